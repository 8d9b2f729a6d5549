# The resource manager's enciphered file lists.
pkg_check_modules(FUZZ_LISTS_MINIZIP REQUIRED IMPORTED_TARGET minizip)
tolvik_add_fuzzer(fuzz_resource_lists
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_resource_lists.cpp ${CMAKE_SOURCE_DIR}/tools/respack/ScriptPacking.cpp
  LIBS tolvik_game gx PkgConfig::FUZZ_LISTS_MINIZIP)
target_include_directories(fuzz_resource_lists PRIVATE ${CMAKE_SOURCE_DIR}/tools/respack)
