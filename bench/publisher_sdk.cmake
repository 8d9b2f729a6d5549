tolvik_add_bench(bench_publisher_sdk
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk.cpp
  LIBS publisher_sdk)
