# Property lists applied to a particle system, with its texture step on a
# headless context. Seeds: fuzz/corpus/particle_plist (tools/particlewriter).
tolvik_add_fuzzer(fuzz_particle_plist SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_particle_plist.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/HeadlessGL.cpp LIBS gx)
target_include_directories(fuzz_particle_plist PRIVATE ${CMAKE_SOURCE_DIR}/tests)
pkg_check_modules(FUZZ_PARTICLE_EGL REQUIRED IMPORTED_TARGET egl glesv2)
target_link_libraries(fuzz_particle_plist PRIVATE PkgConfig::FUZZ_PARTICLE_EGL)
