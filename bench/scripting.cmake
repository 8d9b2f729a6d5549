tolvik_add_bench(bench_scripting SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_scripting.cpp LIBS gx_lua)
