tolvik_add_bench(bench_skin_anim
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_skin_anim.cpp
  LIBS gx)
find_path(BENCH_SKIN_NODE_RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
tolvik_add_bench(bench_skin_node
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_skin_node.cpp ${CMAKE_SOURCE_DIR}/tools/modelwriter/ModelWriter.cpp
  LIBS gx)
target_include_directories(bench_skin_node PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools/modelwriter
                           ${BENCH_SKIN_NODE_RAPIDJSON_INCLUDE_DIR})
