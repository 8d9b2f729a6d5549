# The texture cache's per-frame drain on Mesa llvmpipe (headless context from tests/support).
pkg_check_modules(BENCH_EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(BENCH_GLESV2 REQUIRED IMPORTED_TARGET glesv2)
tolvik_add_bench(bench_texture
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_texture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/HeadlessGL.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/TempDir.cpp
          ${CMAKE_SOURCE_DIR}/tests/renderer/ImageFixtures.cpp
  LIBS gx PkgConfig::BENCH_EGL PkgConfig::BENCH_GLESV2)
target_include_directories(bench_texture PRIVATE ${CMAKE_SOURCE_DIR}/tests)
