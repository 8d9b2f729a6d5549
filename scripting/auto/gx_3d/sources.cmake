# generated from bindings/gx_3d/module.bind; do not edit
set(gx_3d_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/animate3d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animation3d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/billboard_skybox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gx_3d_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite3d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terrain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textures_materials.cpp
  ${CMAKE_CURRENT_LIST_DIR}/types.cpp
)
