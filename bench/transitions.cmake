tolvik_add_bench(bench_transitions SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_transitions.cpp LIBS gx)
target_include_directories(bench_transitions PRIVATE ${CMAKE_SOURCE_DIR}/tests)
