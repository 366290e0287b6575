target_sources(qj6150core PRIVATE
    link/comports.cpp link/comports.h
    link/serialportsource.cpp link/serialportsource.h
    link/transferkind.h
    link/versionmanager.cpp link/versionmanager.h
)
