target_sources(qj6150core PRIVATE
    link/comports.cpp link/comports.h
    link/imagelayout.h
    link/linkimage.cpp link/linkimage.h
    link/memoryimage.cpp link/memoryimage.h
    link/portlist.cpp link/portlist.h
    link/readcompletion.cpp link/readcompletion.h
    link/serialportsource.cpp link/serialportsource.h
    link/transferkind.h
    link/versionmanager.cpp link/versionmanager.h
)
target_sources(qj6150gui PRIVATE
    link/portdialog.cpp link/portdialog.h
)
