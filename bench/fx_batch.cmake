tolvik_add_bench(bench_fx_batch SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_fx_batch.cpp LIBS gx)
target_include_directories(bench_fx_batch PRIVATE ${CMAKE_SOURCE_DIR}/tests)
