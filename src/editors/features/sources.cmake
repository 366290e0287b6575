target_sources(qj6150gui PRIVATE
    editors/features/featureeditors.cpp editors/features/featureeditors.h
)
