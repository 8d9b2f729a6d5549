find_path(BENCH_FX_RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
tolvik_add_bench(bench_fx_parse SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_fx_parse.cpp LIBS gx)
target_include_directories(bench_fx_parse PRIVATE ${BENCH_FX_RAPIDJSON_INCLUDE_DIR})
