target_sources(qj6150core PRIVATE
    link/comports.cpp link/comports.h
    link/demoradio.cpp link/demoradio.h
    link/imagelayout.h
    link/inprocesslink.cpp link/inprocesslink.h
    link/linkengine.cpp link/linkengine.h
    link/linkframes.cpp link/linkframes.h
    link/linkimage.cpp link/linkimage.h
    link/linksession.h
    link/linkstate.h
    link/linktransport.h
    link/portsettings.h
    link/memoryimage.cpp link/memoryimage.h
    link/portlist.cpp link/portlist.h
    link/ptyradio.cpp link/ptyradio.h
    link/radiolink.cpp link/radiolink.h
    link/radiosimulator.cpp link/radiosimulator.h
    link/readcompletion.cpp link/readcompletion.h
    link/receivethreshold.cpp link/receivethreshold.h
    link/replyclassifier.cpp link/replyclassifier.h
    link/seriallink.cpp link/seriallink.h
    link/serialportsource.cpp link/serialportsource.h
    link/transfercommands.cpp link/transfercommands.h
    link/transferkind.h
    link/transferview.h
)
target_sources(qj6150gui PRIVATE
    link/portdialog.cpp link/portdialog.h
    link/progresswindow.cpp link/progresswindow.h
)
