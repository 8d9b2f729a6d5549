find_path(BENCH_SPRITE3D_RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
tolvik_add_bench(bench_sprite3d
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_sprite3d.cpp ${CMAKE_SOURCE_DIR}/tools/modelwriter/ModelWriter.cpp
  LIBS gx)
target_include_directories(bench_sprite3d PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools/modelwriter
                           ${BENCH_SPRITE3D_RAPIDJSON_INCLUDE_DIR})
