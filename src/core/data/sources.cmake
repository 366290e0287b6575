target_sources(qj6150core PRIVATE
    core/data/bandgroup.h
    core/data/bytefields.h
    core/data/channelentry.cpp core/data/channelentry.h
    core/data/channeltable.h
    core/data/configuration.h
    core/data/configurationdocument.cpp core/data/configurationdocument.h
    core/data/configurationjson.cpp core/data/configurationjson.h
    core/data/configurationjsonschema.cpp core/data/configurationjsonschema.h
    core/data/datafiles.cpp core/data/datafiles.h
    core/data/defaultdata.cpp core/data/defaultdata.h
    core/data/documentchange.h
    core/data/documentview.h
    core/data/fileidentity.cpp core/data/fileidentity.h
    core/data/fixedtext.h
    core/data/frequencyplan.cpp core/data/frequencyplan.h
    core/data/groups.cpp core/data/groups.h
    core/data/inisettings.cpp core/data/inisettings.h
    core/data/optionwords.h
    core/data/radiogroups.h
    core/data/radiolimits.cpp core/data/radiolimits.h
    core/data/radiosettings.cpp core/data/radiosettings.h
    core/data/rogertoneset.cpp core/data/rogertoneset.h
    core/data/datacontext.h
    core/data/dataprofile.h
    core/data/programsettings.h
    core/data/tonecodes.cpp core/data/tonecodes.h
    core/data/versionmanager.cpp core/data/versionmanager.h
    core/data/weatherchannel.cpp core/data/weatherchannel.h
)
# Opened on demand: linked after everything else (see src/CMakeLists.txt).
list(APPEND QJ_ON_DEMAND_CORE_SOURCES
    core/data/configurationjsonloader.cpp core/data/configurationjsonloader.h
)
