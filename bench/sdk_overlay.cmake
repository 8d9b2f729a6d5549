# One sync of the SDK overlay over an unchanged 1,000-view kit tree against a
# bare walk of the same tree reading each view's revision; and a sync after one
# label's text changed; a key into the comment bar and into a one-line field
# holding 100,000 characters against 100. Null GL: only the mirror's CPU work
# (layout and rasterising included) is measured.
tolvik_add_bench(bench_sdk_overlay SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_sdk_overlay.cpp LIBS tolvik_app)
target_include_directories(bench_sdk_overlay PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR})
