# Label layout against FreeType's own advance and kerning loop.
tolvik_add_bench(bench_labels SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_labels.cpp LIBS gx)
target_include_directories(bench_labels PRIVATE ${CMAKE_SOURCE_DIR}/tests)
