# Sprite-frame and animation description files (property lists) read into the
# caches and used by sprites on a headless context. Seeds: fuzz/corpus/fuzz_sprite_plist
# (the sprite tests' files).
tolvik_add_fuzzer(fuzz_sprite_plist SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_sprite_plist.cpp LIBS fuzz_headless_engine)
