# Lines a debug console client sends, served on a local socket. Seeds:
# fuzz/corpus/fuzz_console_lines (the console tests' lines).
tolvik_add_fuzzer(fuzz_console_lines SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_console_lines.cpp LIBS gx)
