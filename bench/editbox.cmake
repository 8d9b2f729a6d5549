# Setting an edit box's text against the inactive label's own setString and size; a key
# at the end of a long text against one at the end of a short one.
tolvik_add_bench(bench_editbox SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_editbox.cpp LIBS gx)
target_include_directories(bench_editbox PRIVATE ${CMAKE_SOURCE_DIR}/tests)
