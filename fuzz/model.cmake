find_path(FUZZ_MODEL_RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
foreach(kind binary text)
  tolvik_add_fuzzer(fuzz_model_${kind}
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_model_${kind}.cpp ${CMAKE_SOURCE_DIR}/tools/modelwriter/ModelWriter.cpp
    LIBS gx)
  target_include_directories(fuzz_model_${kind} PRIVATE ${CMAKE_SOURCE_DIR}/tools/modelwriter ${FUZZ_MODEL_RAPIDJSON_INCLUDE_DIR})
endforeach()
