tolvik_add_bench(bench_rmi SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_rmi.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_rmi_calls.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/bench_rmi_server.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/RmiLoopbackServer.cpp
                 LIBS cdf cde)
# The loopback server harness lives with the test support; bench builds have no tests.
target_include_directories(bench_rmi PRIVATE ${CMAKE_SOURCE_DIR}/tests)
