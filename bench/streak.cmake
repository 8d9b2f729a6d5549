tolvik_add_bench(bench_streak SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_streak.cpp LIBS gx)
target_include_directories(bench_streak PRIVATE ${CMAKE_SOURCE_DIR}/tests)
