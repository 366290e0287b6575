target_sources(qj6150core PRIVATE
    core/radio/image/imagelayout.h
    core/radio/image/linkimage.cpp core/radio/image/linkimage.h
    core/radio/image/memoryimage.cpp core/radio/image/memoryimage.h
    core/radio/image/readcompletion.cpp core/radio/image/readcompletion.h
)
