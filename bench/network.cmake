# URI parsing against one regular expression match, the WebSocket echo round
# trip through the loopback test server of tests/support, a 16 MiB message and a
# flood of five million tiny messages received by the engine's client against a
# plain libwebsockets client; frames while 1 to 32 sockets are flooded at once,
# against a plain libwebsockets client with as many connections.
tolvik_add_bench(bench_network
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_network.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_network_sockets.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/WsTestServer.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/WsRawServer.cpp
  LIBS gx)
target_include_directories(bench_network PRIVATE ${CMAKE_SOURCE_DIR}/tests)
