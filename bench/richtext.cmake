# Rich text: a free-mode format of 200 text elements against making the same 200
# labels directly; the mark-up reader against the bare in-place parse; a wrapped
# format of one long text.
tolvik_add_bench(bench_richtext SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_richtext.cpp LIBS gx)
target_include_directories(bench_richtext PRIVATE ${CMAKE_SOURCE_DIR}/tests)
