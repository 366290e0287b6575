target_sources(qj6150core PRIVATE
    core/radio/ports/comports.cpp core/radio/ports/comports_${QJ_SYSTEM}.cpp
    core/radio/ports/comports.h
    core/radio/ports/inprocessline.h
    core/radio/ports/linksession.h
    core/radio/ports/portlist.cpp core/radio/ports/portlist.h
    core/radio/ports/portsettings.h
    core/radio/ports/serialportsource.cpp core/radio/ports/serialportsource_${QJ_SYSTEM}.cpp
    core/radio/ports/serialportsource.h
    core/radio/ports/transferkind.h
)
