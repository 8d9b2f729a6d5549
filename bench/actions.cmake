tolvik_add_bench(bench_actions SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_actions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_actions_spline.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_actions_cycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_actions_lists.cpp LIBS gx)
target_include_directories(bench_actions PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# The grid effects need a headless GL context.
target_sources(bench_actions PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/HeadlessGL.cpp)
pkg_check_modules(BENCH_ACTIONS_EGL REQUIRED IMPORTED_TARGET egl glesv2)
target_link_libraries(bench_actions PRIVATE PkgConfig::BENCH_ACTIONS_EGL)
