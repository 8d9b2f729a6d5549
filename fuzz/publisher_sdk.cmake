tolvik_add_fuzzer(fuzz_publisher_reply SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_publisher_reply.cpp LIBS publisher_sdk)
tolvik_add_fuzzer(fuzz_publisher_url SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_publisher_url.cpp LIBS publisher_sdk)
tolvik_add_fuzzer(fuzz_url_cache_index SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_url_cache_index.cpp LIBS publisher_sdk)
tolvik_add_fuzzer(fuzz_keychain_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_keychain_file.cpp LIBS publisher_sdk)
