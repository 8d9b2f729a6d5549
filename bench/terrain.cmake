tolvik_add_bench(bench_terrain
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_terrain.cpp ${CMAKE_SOURCE_DIR}/tests/renderer/ImageFixtures.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/TempDir.cpp
  LIBS gx)
target_include_directories(bench_terrain PRIVATE ${CMAKE_SOURCE_DIR}/tests)
