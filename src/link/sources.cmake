target_sources(qj6150core PRIVATE
    link/transferkind.h
    link/versionmanager.cpp link/versionmanager.h
)
