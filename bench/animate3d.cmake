tolvik_add_bench(bench_animate3d SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_animate3d.cpp LIBS gx)
target_include_directories(bench_animate3d PRIVATE ${CMAKE_SOURCE_DIR}/tests)
