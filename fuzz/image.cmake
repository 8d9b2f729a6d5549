# Picture bytes of every format; without a corpus folder the run starts from the
# hostile block-format files the image tests build (tests/renderer/ImageFixtures).
tolvik_add_fuzzer(fuzz_image SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_image.cpp
  ${CMAKE_SOURCE_DIR}/tests/renderer/ImageFixtures.cpp ${CMAKE_SOURCE_DIR}/tests/support/TempDir.cpp LIBS gx)
target_include_directories(fuzz_image PRIVATE ${CMAKE_SOURCE_DIR}/tests)
