// generated from bindings/gxui/module.bind; do not edit
#include "gxui_bindings.h"

int register_ui_module(lua_State* L) {
  const int top = lua_gettop(L);
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gxui", 0);
  tolua_beginmodule(L, "gxui");
  register_gx_ui_Widget(L);
  register_gx_ui_Layout(L);
  register_gx_ui_RelativeBox(L);
  register_gx_ui_AbstractCheckButton(L);
  register_gx_ui_CheckBox(L);
  register_gx_ui_TextAtlas(L);
  register_gx_ui_TextBMFont(L);
  register_gx_ui_LoadingBar(L);
  register_gx_ui_TextField(L);
  register_gx_ui_Scale9Sprite(L);
  register_gx_ui_Slider(L);
  register_gx_ui_RichElement(L);
  register_gx_ui_RichElementCustomNode(L);
  register_gx_ui_VBox(L);
  register_gx_ui_RadioButtonGroup(L);
  register_gx_ui_TabControl(L);
  register_gx_ui_ScrollView(L);
  register_gx_ui_ListView(L);
  register_gx_ui_TabHeader(L);
  register_gx_ui_RichElementNewLine(L);
  register_gx_ui_LayoutComponent(L);
  register_gx_ui_Button(L);
  register_gx_ui_LayoutParameter(L);
  register_gx_ui_LinearLayoutParameter(L);
  register_gx_ui_RadioButton(L);
  register_gx_ui_ImageView(L);
  register_gx_ui_HBox(L);
  register_gx_ui_RichElementText(L);
  register_gx_ui_PageView(L);
  register_gx_ui_Helper(L);
  register_gx_ui_EditBox(L);
  register_gx_ui_Text(L);
  register_gx_ui_RichText(L);
  register_gx_ui_RichElementImage(L);
  register_gx_ui_RelativeLayoutParameter(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  lua_settop(L, top);
  return 1;
}
