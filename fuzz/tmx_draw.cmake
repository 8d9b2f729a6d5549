# TMX text read into the fast tile map and its layers' first frames culled and
# drawn on a headless context, in a bounded amount of memory. Seeds: the TMX
# reader's (fuzz/corpus/fuzz_tmx).
tolvik_add_fuzzer(fuzz_tmx_draw SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_tmx_draw.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/HeadlessGL.cpp LIBS gx)
target_include_directories(fuzz_tmx_draw PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(fuzz_tmx_draw PRIVATE TOLVIK_TMX_CORPUS="${CMAKE_CURRENT_LIST_DIR}/corpus/fuzz_tmx")
pkg_check_modules(FUZZ_TMX_DRAW_EGL REQUIRED IMPORTED_TARGET egl glesv2)
target_link_libraries(fuzz_tmx_draw PRIVATE PkgConfig::FUZZ_TMX_DRAW_EGL)
