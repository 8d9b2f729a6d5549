# Layout runs: a vertical layout of 1,000 widgets against a plain placing loop,
# and a relative layout of 200 widgets chained by name.
tolvik_add_bench(bench_layouts SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_layouts.cpp LIBS gx)
target_include_directories(bench_layouts PRIVATE ${CMAKE_SOURCE_DIR}/tests)
