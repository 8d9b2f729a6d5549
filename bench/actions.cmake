tolvik_add_bench(bench_actions SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_actions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_actions_spline.cpp LIBS gx)
target_include_directories(bench_actions PRIVATE ${CMAKE_SOURCE_DIR}/tests)
