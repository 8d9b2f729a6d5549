# The path search's map files; seeds written by the target with tools/mapwriter.
tolvik_add_fuzzer(fuzz_astar_map
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_astar_map.cpp ${CMAKE_SOURCE_DIR}/tools/mapwriter/MapWriter.cpp
  LIBS tolvik_game)
target_compile_definitions(fuzz_astar_map PRIVATE MSGPACK_NO_BOOST)
target_include_directories(fuzz_astar_map PRIVATE ${CMAKE_SOURCE_DIR}/tools/mapwriter)
