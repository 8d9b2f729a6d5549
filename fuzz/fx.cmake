# Effect and particle descriptions as downloaded bytes.
find_path(FUZZ_FX_RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
tolvik_add_fuzzer(fuzz_fx_archetype SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_fx_archetype.cpp LIBS gx)
target_include_directories(fuzz_fx_archetype PRIVATE ${FUZZ_FX_RAPIDJSON_INCLUDE_DIR})

# Flow-effect files of skinned models: the layers under the GPU's limit.
tolvik_add_fuzzer(fuzz_skin_flow SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_skin_flow.cpp LIBS gx)
