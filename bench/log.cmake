# A log line through the log's writer thread against the old write and flush on
# the caller's thread, into /dev/null and into a pipe being read.
tolvik_add_bench(bench_log SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_log.cpp LIBS gx_log_output)
