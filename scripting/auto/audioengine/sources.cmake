# generated from bindings/audioengine/module.bind; do not edit
set(audioengine_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/audioengine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audioengine_module.cpp
)
