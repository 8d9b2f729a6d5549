tolvik_add_bench(bench_skin_anim
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_skin_anim.cpp
  LIBS gx)
