# Transfer benchmark (bench/run-transfer.sh runs it on a release build).
add_executable(bench_transfer transfer.cpp benchsession.cpp benchsession.h)
target_link_libraries(bench_transfer PRIVATE qj6150core)

# The same transfers through the application window (bench/run-transfer.sh).
add_executable(bench_apptransfer apptransfer.cpp)
target_link_libraries(bench_apptransfer PRIVATE qj6150gui)

# Opening the channel list on a full band against the channel window (bench/run-channellist.sh).
add_executable(bench_channellist channellist.cpp)
target_link_libraries(bench_channellist PRIVATE qj6150gui)

# Writing 1, 2, 4 and 8 paced radios at once (bench/run-groupwrite.sh).
add_executable(bench_groupwrite groupwrite.cpp benchsession.cpp benchsession.h)
target_link_libraries(bench_groupwrite PRIVATE qj6150core)
