tolvik_add_bench(bench_drawnode SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_drawnode.cpp LIBS gx)
target_include_directories(bench_drawnode PRIVATE ${CMAKE_SOURCE_DIR}/tests)
