# generated from bindings/qd_rmi/module.bind; do not edit
set(qd_rmi_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/outgoing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qd_rmi_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sessions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stream.cpp
)
