tolvik_add_bench(bench_skin SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_skin.cpp LIBS gx)
