# OBJ models with their MTL materials. Seeds: fuzz/corpus/fuzz_obj (the model tests' files).
tolvik_add_fuzzer(fuzz_obj SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_obj.cpp LIBS gx)
