# Requests to the debug HTTP server on a loopback port, answered by a Lua
# handler. Seeds: fuzz/corpus/fuzz_debug_http (requests in the target's form: a
# byte of switches, then the method, path, query, headers and body by line).
tolvik_add_fuzzer(fuzz_debug_http SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_debug_http.cpp LIBS tolvik_game)
target_compile_definitions(fuzz_debug_http PRIVATE MSGPACK_NO_BOOST)
