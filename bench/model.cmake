find_path(BENCH_MODEL_RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
tolvik_add_bench(bench_model
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_model.cpp ${CMAKE_SOURCE_DIR}/tools/modelwriter/ModelWriter.cpp
  LIBS gx)
target_include_directories(bench_model PRIVATE ${CMAKE_SOURCE_DIR}/tools/modelwriter ${BENCH_MODEL_RAPIDJSON_INCLUDE_DIR})
