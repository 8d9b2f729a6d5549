tolvik_add_bench(bench_events SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_events.cpp LIBS gx)
target_include_directories(bench_events PRIVATE ${CMAKE_SOURCE_DIR}/tests)
