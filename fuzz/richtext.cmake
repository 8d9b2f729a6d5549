# Rich text mark-up read and laid out once at a fixed width, labels drawn on a
# headless context.
tolvik_add_fuzzer(fuzz_richtext SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_richtext.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/HeadlessGL.cpp LIBS gx)
target_include_directories(fuzz_richtext PRIVATE ${CMAKE_SOURCE_DIR}/tests)
pkg_check_modules(FUZZ_RICHTEXT_EGL REQUIRED IMPORTED_TARGET egl glesv2)
target_link_libraries(fuzz_richtext PRIVATE PkgConfig::FUZZ_RICHTEXT_EGL)
