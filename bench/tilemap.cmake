# TMX maps: reading a large base64-zlib map, and the set-up of a full tile layer.
pkg_check_modules(BENCH_TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
tolvik_add_bench(bench_tilemap SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_tilemap.cpp
                 LIBS gx PkgConfig::BENCH_TINYXML2)
target_include_directories(bench_tilemap PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(bench_tilemap PRIVATE
  TOLVIK_TMX_TILESET="${CMAKE_SOURCE_DIR}/tests/actions/fixtures/tilemaps/tiles.png")
