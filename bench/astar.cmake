tolvik_add_bench(bench_astar SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_astar.cpp LIBS tolvik_game)
