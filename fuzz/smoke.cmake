tolvik_add_fuzzer(fuzz_smoke SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_smoke.cpp LIBS gx)
