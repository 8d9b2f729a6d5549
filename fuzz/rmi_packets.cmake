# Received RMI packets through a connection, with Lua reply and push handlers
# reading the bodies. Seeds: fuzz/corpus/fuzz_rmi_packets (the wire tests' packets).
tolvik_add_fuzzer(fuzz_rmi_packets SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_rmi_packets.cpp LIBS tolvik_game)
target_include_directories(fuzz_rmi_packets PRIVATE ${CMAKE_SOURCE_DIR}/game/auto/qd_rmi)
target_compile_definitions(fuzz_rmi_packets PRIVATE MSGPACK_NO_BOOST)
