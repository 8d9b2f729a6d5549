tolvik_add_fuzzer(fuzz_base_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_base_text.cpp LIBS gx)
