target_sources(qj6150core PRIVATE
    editors/channels/frequencyplan.cpp editors/channels/frequencyplan.h
)
target_sources(qj6150gui PRIVATE
    editors/channels/channeleditors.cpp editors/channels/channeleditors.h
)
