# Typing into a text input label with the cursor on against the label's own
# setString of the same growing strings.
tolvik_add_bench(bench_textinput SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_textinput.cpp LIBS gx)
target_include_directories(bench_textinput PRIVATE ${CMAKE_SOURCE_DIR}/tests)
