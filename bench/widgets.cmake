tolvik_add_bench(bench_widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_widgets.cpp LIBS gx)
target_include_directories(bench_widgets PRIVATE ${CMAKE_SOURCE_DIR}/tests)
