# Label layout against FreeType's own advance and kerning loop, and setString from Lua
# against the same calls from C++.
tolvik_add_bench(bench_labels SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_labels.cpp LIBS gx gx_lua)
target_include_directories(bench_labels PRIVATE ${CMAKE_SOURCE_DIR}/tests)
