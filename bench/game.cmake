pkg_check_modules(BENCH_GAME_MINIZIP REQUIRED IMPORTED_TARGET minizip)
tolvik_add_bench(bench_game_boot
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_game_boot.cpp ${CMAKE_SOURCE_DIR}/tools/respack/ScriptPacking.cpp
  LIBS tolvik_game PkgConfig::BENCH_GAME_MINIZIP)
target_include_directories(bench_game_boot PRIVATE ${CMAKE_SOURCE_DIR}/tools/respack)
tolvik_add_bench(bench_game_digest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_game_digest.cpp
  LIBS tolvik_game)
# Script calls against C++ calls through one script session to the in-process loopback server.
tolvik_add_bench(bench_game_rmi
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_game_rmi.cpp ${CMAKE_SOURCE_DIR}/tests/support/RmiLoopbackServer.cpp
  LIBS tolvik_game)
target_include_directories(bench_game_rmi PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/game/auto/qd_rmi)
tolvik_add_bench(bench_profiler
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_game_profiler.cpp
  LIBS tolvik_game)
