# generated from bindings/zul/module.bind; do not edit
set(zul_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nodes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/visuals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zul_module.cpp
)
