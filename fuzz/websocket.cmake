# What a WebSocket peer sends, with the library's network replaced by the few
# library functions the client calls (defined in the program). Seeds:
# fuzz/corpus/fuzz_websocket (the protocol tests' frames).
tolvik_add_fuzzer(fuzz_websocket SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_websocket.cpp LIBS gx)
