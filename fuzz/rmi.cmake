tolvik_add_fuzzer(fuzz_rmi_framing SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_rmi_framing.cpp LIBS cdf)
