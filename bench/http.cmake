# The HTTP client's queue against a plain libcurl loop, a large file through the
# downloader against a bare libcurl download, and the peak memory of a body at
# the in-memory cap against a plain libcurl transfer, on the loopback test server.
pkg_check_modules(BENCH_HTTP_CRYPTO REQUIRED IMPORTED_TARGET libssl libcrypto)
pkg_check_modules(BENCH_HTTP_CURL REQUIRED IMPORTED_TARGET libcurl)
tolvik_add_bench(bench_http
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_http.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/HttpTestServer.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/TlsFront.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/TempDir.cpp
  LIBS gx tolvik_civetweb_stop PkgConfig::BENCH_HTTP_CRYPTO PkgConfig::BENCH_HTTP_CURL)
target_include_directories(bench_http PRIVATE ${CMAKE_SOURCE_DIR}/tests)
