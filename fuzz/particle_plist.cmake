# Property lists applied to a particle system, with its texture step on a
# headless context. Seeds: fuzz/corpus/fuzz_particle_plist (tools/particlewriter).
tolvik_add_fuzzer(fuzz_particle_plist SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_particle_plist.cpp
  LIBS fuzz_headless_engine)
