# generated from tests/scripting/bindings/gxt/module.bind; do not edit
set(gxt_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/gxt_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plain.cpp
)
