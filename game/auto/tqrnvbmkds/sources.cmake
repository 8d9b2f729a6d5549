# generated from bindings/tqrnvbmkds/module.bind; do not edit
set(tqrnvbmkds_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/astar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/debugserver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http.cpp
  ${CMAKE_CURRENT_LIST_DIR}/md5task.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tqrnvbmkds_module.cpp
)
