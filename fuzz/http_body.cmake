# HTTP answers to the scripts' request objects: inflated bodies, saved remainders, header lines.
tolvik_add_fuzzer(fuzz_http_body SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_http_body.cpp LIBS tolvik_game gx_lua gx)
