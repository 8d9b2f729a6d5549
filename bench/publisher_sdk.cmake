# The transport benchmark talks to the tests' loopback fake server, built here
# from its sources since the bench configuration builds no tests.
find_library(TOLVIK_BENCH_CIVETWEB civetweb REQUIRED)
pkg_check_modules(TOLVIK_BENCH_TLS REQUIRED IMPORTED_TARGET libssl libcrypto libcurl)
tolvik_add_bench(bench_publisher_sdk
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_transport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_login.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_pay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_kit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_toast.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_web.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_urlcache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_cashdesk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_coupons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_ledger.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_facade.cpp
    ${CMAKE_SOURCE_DIR}/tests/publisher-sdk/FakeAccountServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_comment.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/PublisherFakeServer.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/TlsFront.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_usercentre.cpp
    ${CMAKE_SOURCE_DIR}/tests/publisher-sdk/FakeAccountCentreServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bench_publisher_sdk_scenario.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/FakePublisherWorld.cpp
    ${CMAKE_SOURCE_DIR}/tests/publisher-sdk/FakePayServer.cpp
    ${CMAKE_SOURCE_DIR}/tests/publisher-sdk/FakeUserCentreServer.cpp
    ${CMAKE_SOURCE_DIR}/tests/publisher-sdk/FakeCommentServer.cpp
  LIBS publisher_sdk tolvik_civetweb_stop ${TOLVIK_BENCH_CIVETWEB} PkgConfig::TOLVIK_BENCH_TLS)
target_include_directories(bench_publisher_sdk PRIVATE ${CMAKE_SOURCE_DIR}/tests)
