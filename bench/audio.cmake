# Sound decoding against plain libsndfile reads, and the time from play2d to a
# playing source for a cached and an uncached file (OpenAL's null output).
pkg_check_modules(BENCH_AUDIO_SNDFILE REQUIRED IMPORTED_TARGET sndfile)
tolvik_add_bench(bench_audio SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_audio.cpp
  LIBS gx PkgConfig::BENCH_AUDIO_SNDFILE)
target_include_directories(bench_audio PRIVATE ${CMAKE_SOURCE_DIR}/tests)
