# generated from bindings/gxaudio/module.bind; do not edit
set(gxaudio_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/audio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gxaudio_module.cpp
)
