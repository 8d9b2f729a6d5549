// generated from bindings/gxui/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Opens module "gxui" in the global table and registers its classes in order.
int register_ui_module(lua_State* L);

int register_gx_ui_Widget(lua_State* L);
int register_gx_ui_Layout(lua_State* L);
int register_gx_ui_RelativeBox(lua_State* L);
int register_gx_ui_AbstractCheckButton(lua_State* L);
int register_gx_ui_CheckBox(lua_State* L);
int register_gx_ui_TextAtlas(lua_State* L);
int register_gx_ui_TextBMFont(lua_State* L);
int register_gx_ui_LoadingBar(lua_State* L);
int register_gx_ui_TextField(lua_State* L);
int register_gx_ui_Scale9Sprite(lua_State* L);
int register_gx_ui_Slider(lua_State* L);
int register_gx_ui_RichElement(lua_State* L);
int register_gx_ui_RichElementCustomNode(lua_State* L);
int register_gx_ui_VBox(lua_State* L);
int register_gx_ui_RadioButtonGroup(lua_State* L);
int register_gx_ui_TabControl(lua_State* L);
int register_gx_ui_ScrollView(lua_State* L);
int register_gx_ui_ListView(lua_State* L);
int register_gx_ui_TabHeader(lua_State* L);
int register_gx_ui_RichElementNewLine(lua_State* L);
int register_gx_ui_LayoutComponent(lua_State* L);
int register_gx_ui_Button(lua_State* L);
int register_gx_ui_LayoutParameter(lua_State* L);
int register_gx_ui_LinearLayoutParameter(lua_State* L);
int register_gx_ui_RadioButton(lua_State* L);
int register_gx_ui_ImageView(lua_State* L);
int register_gx_ui_HBox(lua_State* L);
int register_gx_ui_RichElementText(lua_State* L);
int register_gx_ui_PageView(lua_State* L);
int register_gx_ui_Helper(lua_State* L);
int register_gx_ui_EditBox(lua_State* L);
int register_gx_ui_Text(lua_State* L);
int register_gx_ui_RichText(lua_State* L);
int register_gx_ui_RichElementImage(lua_State* L);
int register_gx_ui_RelativeLayoutParameter(lua_State* L);
