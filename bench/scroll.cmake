# A 1,000-item list dragged one point a frame against moving its inner container
# by hand; the closest-item bisection against a linear scan.
tolvik_add_bench(bench_scroll SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_scroll.cpp LIBS gx)
target_include_directories(bench_scroll PRIVATE ${CMAKE_SOURCE_DIR}/tests)
