find_path(FUZZ_SPX_RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
tolvik_add_fuzzer(fuzz_spx
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_spx.cpp ${CMAKE_SOURCE_DIR}/tools/spxwriter/SpxWriter.cpp
  LIBS gx)
target_include_directories(fuzz_spx PRIVATE ${CMAKE_SOURCE_DIR}/tools/spxwriter ${FUZZ_SPX_RAPIDJSON_INCLUDE_DIR})
