# Rich text mark-up read and laid out once at a fixed width, its labels' textures
# made against a GL stand-in.
tolvik_add_fuzzer(fuzz_richtext SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_richtext.cpp LIBS fuzz_headless_engine)
