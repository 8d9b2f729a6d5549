# generated from bindings/extension/module.bind; do not edit
set(extension_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/control_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extension_module.cpp
)
