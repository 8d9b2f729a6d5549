# generated from bindings/gxexp/module.bind; do not edit
set(gxexp_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/gxexp_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmx.cpp
)
