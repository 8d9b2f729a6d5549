# generated from bindings/gx/module.bind; do not edit
set(gx_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/base_objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/director.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gx_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listeners.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scheduling.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture.cpp
)
