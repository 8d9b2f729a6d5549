tolvik_add_bench(bench_gl SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_gl.cpp LIBS gx)
