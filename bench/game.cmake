pkg_check_modules(BENCH_GAME_MINIZIP REQUIRED IMPORTED_TARGET minizip)
tolvik_add_bench(bench_game_boot
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_game_boot.cpp ${CMAKE_SOURCE_DIR}/tools/respack/ScriptPacking.cpp
  LIBS tolvik_game PkgConfig::BENCH_GAME_MINIZIP)
target_include_directories(bench_game_boot PRIVATE ${CMAKE_SOURCE_DIR}/tools/respack)
tolvik_add_bench(bench_game_digest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_game_digest.cpp
  LIBS tolvik_game)
tolvik_add_bench(bench_profiler
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_game_profiler.cpp
  LIBS tolvik_game)
