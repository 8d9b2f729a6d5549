tolvik_add_bench(bench_astar SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_astar.cpp LIBS tolvik_game)
target_include_directories(bench_astar PRIVATE ${CMAKE_SOURCE_DIR}/game/auto/tqrnvbmkds)
