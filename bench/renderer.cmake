tolvik_add_bench(bench_renderer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_renderer.cpp ${CMAKE_SOURCE_DIR}/tests/support/HeadlessGL.cpp
  LIBS gx)
target_include_directories(bench_renderer PRIVATE ${CMAKE_SOURCE_DIR}/tests)
pkg_check_modules(BENCH_EGL REQUIRED IMPORTED_TARGET egl)
target_link_libraries(bench_renderer PRIVATE PkgConfig::BENCH_EGL)
