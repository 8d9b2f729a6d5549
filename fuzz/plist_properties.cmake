tolvik_add_fuzzer(fuzz_plist_properties SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_plist_properties.cpp LIBS gx)
