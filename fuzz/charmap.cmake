# Character-map property lists read by the atlas label and the character-map font
# on a headless context. Seeds: written by the target itself.
tolvik_add_fuzzer(fuzz_charmap SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_charmap.cpp LIBS fuzz_headless_engine)
