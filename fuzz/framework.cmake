tolvik_add_fuzzer(fuzz_framework_stream SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_framework_stream.cpp LIBS cdf)
