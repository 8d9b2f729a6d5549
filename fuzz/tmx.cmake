tolvik_add_fuzzer(fuzz_tmx SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_tmx.cpp LIBS gx)
target_compile_definitions(fuzz_tmx PRIVATE TOLVIK_TMX_CORPUS="${CMAKE_CURRENT_LIST_DIR}/corpus/fuzz_tmx")
