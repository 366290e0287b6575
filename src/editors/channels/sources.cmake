target_sources(qj6150core PRIVATE
    editors/channels/frequencyplan.cpp editors/channels/frequencyplan.h
)
