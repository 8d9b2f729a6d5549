# Bitmap font descriptions (.fnt) laid out by a label on a headless context.
# Seeds: fuzz/corpus/fuzz_bmfont (the reader tests' files).
tolvik_add_fuzzer(fuzz_bmfont SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_bmfont.cpp LIBS fuzz_headless_engine)
