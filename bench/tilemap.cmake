# TMX maps: reading a large base64-zlib map, the set-up of a full tile layer,
# and a whole map's first frame on the real GL.
pkg_check_modules(BENCH_TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(BENCH_TILEMAP_EGL REQUIRED IMPORTED_TARGET egl glesv2)
tolvik_add_bench(bench_tilemap SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_tilemap.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/bench_tilemap_budget.cpp ${CMAKE_SOURCE_DIR}/tests/support/HeadlessGL.cpp
                 LIBS gx PkgConfig::BENCH_TINYXML2 PkgConfig::BENCH_TILEMAP_EGL)
target_include_directories(bench_tilemap PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(bench_tilemap PRIVATE
  TOLVIK_TMX_TILESET="${CMAKE_SOURCE_DIR}/tests/actions/fixtures/tilemaps/tiles.png")
