# The scripts' AES decryption and URL decoding.
tolvik_add_fuzzer(fuzz_crypto_utils SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_crypto_utils.cpp LIBS tolvik_game gx)
