# Frames of a headless scene while the debug console is flooded with
# connections from another process, against the same frames without the flood.
pkg_check_modules(BENCH_CONSOLE_EGL REQUIRED IMPORTED_TARGET egl glesv2)
tolvik_add_bench(bench_console SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_console.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/HeadlessGL.cpp LIBS gx PkgConfig::BENCH_CONSOLE_EGL)
target_include_directories(bench_console PRIVATE ${CMAKE_SOURCE_DIR}/tests)
