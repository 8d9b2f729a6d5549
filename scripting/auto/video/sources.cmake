# generated from bindings/video/module.bind; do not edit
set(video_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/video_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/video_player.cpp
)
