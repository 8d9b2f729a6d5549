# The pictures decoded are written by the tests' picture writers, built here from
# their sources, since the bench configuration builds no tests.
tolvik_add_bench(bench_image
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_image.cpp ${CMAKE_SOURCE_DIR}/tests/renderer/ImageFixtures.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/TempDir.cpp
  LIBS gx)
target_include_directories(bench_image PRIVATE ${CMAKE_SOURCE_DIR}/tests)
