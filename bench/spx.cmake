find_path(BENCH_SPX_RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
tolvik_add_bench(bench_spx
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_spx.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_spx_sprites.cpp
          ${CMAKE_SOURCE_DIR}/tools/spxwriter/SpxWriter.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/TempDir.cpp
          ${CMAKE_SOURCE_DIR}/tests/renderer/ImageFixtures.cpp
  LIBS gx)
target_include_directories(bench_spx PRIVATE ${CMAKE_SOURCE_DIR}/tools/spxwriter ${CMAKE_SOURCE_DIR}/tests
                           ${BENCH_SPX_RAPIDJSON_INCLUDE_DIR})
