tolvik_add_bench(bench_trail SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_trail.cpp LIBS gx)
target_include_directories(bench_trail PRIVATE ${CMAKE_SOURCE_DIR}/tests)
