include(${CMAKE_SOURCE_DIR}/tests/scripting/auto/gxt/sources.cmake)
tolvik_add_bench(bench_bindings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_bindings.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_bindings_3d.cpp
          ${CMAKE_CURRENT_LIST_DIR}/bench_bindings_widgets.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_bindings_effect.cpp
          ${CMAKE_CURRENT_LIST_DIR}/bench_bindings_dispatch.cpp
          ${CMAKE_SOURCE_DIR}/tests/scripting/BindgenFixture.cpp
          ${gxt_binding_sources}
  LIBS gx_lua tolvik_game)
target_include_directories(bench_bindings PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/scripting
                           ${CMAKE_SOURCE_DIR}/tests/scripting/auto/gxt ${CMAKE_SOURCE_DIR}/game/auto/zul)
