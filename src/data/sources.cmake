target_sources(qj6150core PRIVATE
    data/bandgroup.h
    data/bytefields.h
    data/channelentry.cpp data/channelentry.h
    data/channeltable.h
    data/configuration.h
    data/configurationjson.cpp data/configurationjson.h
    data/configurationdocument.cpp data/configurationdocument.h
    data/datafiles.cpp data/datafiles.h
    data/defaultdata.cpp data/defaultdata.h
    data/documentchange.h
    data/documentview.h
    data/fileidentity.cpp data/fileidentity.h
    data/fixedtext.h
    data/frequencyplan.cpp data/frequencyplan.h
    data/groups.cpp data/groups.h
    data/optionwords.h
    data/radiosettings.cpp data/radiosettings.h
    data/sessionstate.h
    data/rogertoneset.cpp data/rogertoneset.h
    data/tonecodes.cpp data/tonecodes.h
    data/versionmanager.cpp data/versionmanager.h
    data/weatherchannel.cpp data/weatherchannel.h
)
