# What a hostile local file or service costs the player: the shipped program's
# start with planted state files, a picked 16384 x 16384 picture, and ten
# thousand notifications handed over going to the background. The tests' file
# planter, picture writer and bus fakes are built here from their sources, since
# the bench configuration builds no tests.
pkg_check_modules(BENCH_HOSTILE_ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(BENCH_HOSTILE_GIO REQUIRED IMPORTED_TARGET gio-2.0)
tolvik_add_bench(bench_hostile_files
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_hostile_files.cpp ${CMAKE_SOURCE_DIR}/tests/support/PlantedFiles.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/BigPicture.cpp ${CMAKE_SOURCE_DIR}/tests/support/BusFake.cpp
  LIBS tolvik_game PkgConfig::BENCH_HOSTILE_ZLIB PkgConfig::BENCH_HOSTILE_GIO)
target_include_directories(bench_hostile_files PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(bench_hostile_files PRIVATE TOLVIK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  TOLVIK_PROGRAM="$<TARGET_FILE:tolvik>" TOLVIK_SETTINGS="${CMAKE_BINARY_DIR}/tolvik-settings.json")
add_dependencies(bench_hostile_files tolvik)
