tolvik_add_bench(bench_particles SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_particles.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_particle_quads.cpp LIBS gx)
target_include_directories(bench_particles PRIVATE ${CMAKE_SOURCE_DIR}/tests)
