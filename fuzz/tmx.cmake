# TMX map text; seeds: fuzz/corpus/fuzz_tmx (tools/tmxwriter).
tolvik_add_fuzzer(fuzz_tmx SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_tmx.cpp LIBS gx)
