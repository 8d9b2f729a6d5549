# TrueType font files as labels load them, glyphs rendered into atlas pages on a
# headless context. Seeds: fuzz/corpus/fuzz_truetype (tools/ttfwriter).
tolvik_add_fuzzer(fuzz_truetype SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_truetype.cpp LIBS fuzz_headless_engine)
