# Transfer benchmark (bench/run-transfer.sh runs it on a release build).
add_executable(bench_transfer transfer.cpp)
target_link_libraries(bench_transfer PRIVATE qj6150core)
