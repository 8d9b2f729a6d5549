# The URL cache's recency at 1,000 to 60,000 replies (its index at its cap): a
# 16 MiB reply kept, one small reply kept, a start under a lower cap; each beside
# the same work on a cache that holds (almost) nothing.
tolvik_add_bench(bench_urlcache SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_urlcache_lru.cpp LIBS publisher_sdk)
target_include_directories(bench_urlcache PRIVATE ${CMAKE_SOURCE_DIR}/tests)
