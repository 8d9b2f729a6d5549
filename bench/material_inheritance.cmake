# Material files of every shape section inheritance meets, resolved against a
# plain copy of the tree they resolve to.
tolvik_add_bench(bench_material_inheritance SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_material_inheritance.cpp LIBS gx)
target_include_directories(bench_material_inheritance PRIVATE ${CMAKE_SOURCE_DIR}/tests)
