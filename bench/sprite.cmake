tolvik_add_bench(bench_sprite SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_sprite.cpp LIBS gx_lua)
target_include_directories(bench_sprite PRIVATE ${CMAKE_SOURCE_DIR}/tests)

# N rotating sprites drawn headless or in a window; a program of its own, not a
# Google Benchmark one.
add_executable(sprite_scene ${CMAKE_CURRENT_LIST_DIR}/sprite_scene.cpp)
target_link_libraries(sprite_scene PRIVATE gx_lua)
set_property(GLOBAL APPEND PROPERTY TOLVIK_BENCHES sprite_scene)
