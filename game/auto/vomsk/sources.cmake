# generated from bindings/vomsk/module.bind; do not edit
set(vomsk_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/framenode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vomsk_module.cpp
)
