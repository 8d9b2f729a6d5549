# generated from bindings/gxui/module.bind; do not edit
set(gxui_binding_sources
  ${CMAKE_CURRENT_LIST_DIR}/boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/check_buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gxui_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout_component_tabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rich_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scale9_sprite_edit_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider_bmfont_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_image_widgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widget.cpp
)
