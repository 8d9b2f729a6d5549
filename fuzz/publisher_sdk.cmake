tolvik_add_fuzzer(fuzz_publisher_reply SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_publisher_reply.cpp LIBS publisher_sdk)
tolvik_add_fuzzer(fuzz_publisher_url SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_publisher_url.cpp LIBS publisher_sdk)
tolvik_add_fuzzer(fuzz_url_cache_index SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_url_cache_index.cpp LIBS publisher_sdk)
tolvik_add_fuzzer(fuzz_keychain_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_keychain_file.cpp LIBS publisher_sdk)
# The SDK's settings file through its loader, its stored user defaults through the
# store's start, and reply header fields through the URL cache's policy.
tolvik_add_fuzzer(fuzz_sdk_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_sdk_settings.cpp LIBS publisher_sdk)
tolvik_add_fuzzer(fuzz_sdk_defaults SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_sdk_defaults.cpp LIBS publisher_sdk)
tolvik_add_fuzzer(fuzz_cache_policy SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_cache_policy.cpp LIBS publisher_sdk)
