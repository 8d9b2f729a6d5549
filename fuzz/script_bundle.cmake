# Script bundles (index, archive, enciphered file, the loader) and the content envelope.
pkg_check_modules(FUZZ_BUNDLE_MINIZIP REQUIRED IMPORTED_TARGET minizip)
tolvik_add_fuzzer(fuzz_script_bundle
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_script_bundle.cpp ${CMAKE_SOURCE_DIR}/tools/respack/ScriptPacking.cpp
  LIBS tolvik_game gx PkgConfig::FUZZ_BUNDLE_MINIZIP)
target_include_directories(fuzz_script_bundle PRIVATE ${CMAKE_SOURCE_DIR}/tools/respack)
