find_path(FUZZ_SKIN_RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
tolvik_add_fuzzer(fuzz_skin_bundle
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_skin_bundle.cpp ${CMAKE_SOURCE_DIR}/tools/modelwriter/ModelWriter.cpp
  LIBS gx)
target_include_directories(fuzz_skin_bundle PRIVATE ${CMAKE_SOURCE_DIR}/tools/modelwriter ${FUZZ_SKIN_RAPIDJSON_INCLUDE_DIR})
