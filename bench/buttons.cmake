# Sliced buttons with titles: a frame's visit and submission against the same
# sprites and labels as plain nodes; pressing and releasing them all.
tolvik_add_bench(bench_buttons SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_buttons.cpp LIBS gx)
target_include_directories(bench_buttons PRIVATE ${CMAKE_SOURCE_DIR}/tests)
