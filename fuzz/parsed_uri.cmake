# URLs as a page, a script or a server gives them.
tolvik_add_fuzzer(fuzz_parsed_uri SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_parsed_uri.cpp LIBS gx)
