qj_add_fuzzer(fuzz_link fuzz_link.cpp)
qj_add_fuzzer(fuzz_channelcsv fuzz_channelcsv.cpp)
