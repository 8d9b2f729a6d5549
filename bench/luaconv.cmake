tolvik_add_bench(bench_luaconv SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_luaconv.cpp LIBS gx_lua)
