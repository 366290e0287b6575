target_sources(qj6150-cli PRIVATE
    cli/main.cpp
)
