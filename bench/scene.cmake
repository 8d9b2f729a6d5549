tolvik_add_bench(bench_scene SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_scene.cpp LIBS gx)
target_include_directories(bench_scene PRIVATE ${CMAKE_SOURCE_DIR}/tests)
