# Zip archives in memory and the extraction of downloaded zip files.
pkg_check_modules(FUZZ_ZIP_MINIZIP REQUIRED IMPORTED_TARGET minizip)
tolvik_add_fuzzer(fuzz_zip SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_zip.cpp LIBS tolvik_game gx PkgConfig::FUZZ_ZIP_MINIZIP)
