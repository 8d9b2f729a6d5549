# A 20-page view dragged one point per touch move against moving its pages by
# hand; a control's nine-bit dispatch against nine direct member calls.
tolvik_add_bench(bench_controls SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_controls.cpp LIBS gx)
target_include_directories(bench_controls PRIVATE ${CMAKE_SOURCE_DIR}/tests)
