tolvik_add_bench(bench_math SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_math.cpp LIBS gx)
