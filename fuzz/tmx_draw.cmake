# TMX text read into the fast tile map and its layers' first frames culled and
# drawn with the GL calls made to a stand-in, in a bounded amount of memory.
# Seeds: the TMX reader's (fuzz/corpus/fuzz_tmx).
tolvik_add_fuzzer(fuzz_tmx_draw SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_tmx_draw.cpp LIBS fuzz_headless_engine)
target_compile_definitions(fuzz_tmx_draw PRIVATE TOLVIK_TMX_CORPUS="${CMAKE_CURRENT_LIST_DIR}/corpus/fuzz_tmx")
