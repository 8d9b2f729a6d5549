tolvik_add_bench(bench_rmi SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_rmi.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_rmi_calls.cpp
                 LIBS cdf cde)
