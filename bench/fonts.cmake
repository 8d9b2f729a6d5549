# Filling font atlases from DejaVu Sans against FreeType rendering on its own.
tolvik_add_bench(bench_fonts SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_fonts.cpp LIBS gx)
target_include_directories(bench_fonts PRIVATE ${CMAKE_SOURCE_DIR}/tests)
