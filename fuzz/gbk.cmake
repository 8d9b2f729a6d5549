# Characters converted to GBK codes for GB2312 fonts. Seeds: fuzz/corpus/fuzz_gbk.
tolvik_add_fuzzer(fuzz_gbk SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_gbk.cpp LIBS gx)
