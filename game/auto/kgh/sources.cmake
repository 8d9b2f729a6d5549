# generated from bindings/kgh/module.bind; do not edit
set(kgh_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/bridges.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kgh_module.cpp
)
