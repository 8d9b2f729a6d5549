tolvik_add_bench(bench_glnode SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_glnode.cpp LIBS gx_lua)
target_include_directories(bench_glnode PRIVATE ${CMAKE_SOURCE_DIR}/tests)
