// generated from bindings/gx/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Opens module "gx" in the global table and registers its classes in order.
int register_core_module(lua_State* L);

int register_cc_Ref(lua_State* L);
int register_cc_Console(lua_State* L);
int register_cc_Node(lua_State* L);
int register_cc_Scene(lua_State* L);
int register_cc_AtlasNode(lua_State* L);
int register_cc_AnimationCache(lua_State* L);
int register_cc_EventListener(lua_State* L);
int register_cc_EventListenerKeyboard(lua_State* L);
int register_cc_EventListenerMouse(lua_State* L);
int register_cc_Event(lua_State* L);
int register_cc_EventController(lua_State* L);
int register_cc_Director(lua_State* L);
int register_cc_Scheduler(lua_State* L);
int register_cc_Texture2D(lua_State* L);
int register_cc_EventListenerCustom(lua_State* L);
int register_cc_EventMouse(lua_State* L);
int register_cc_GLView(lua_State* L);
int register_cc_AutoPolygon(lua_State* L);
int register_cc_SpriteBatchNode(lua_State* L);
int register_cc_AsyncTaskPool(lua_State* L);
int register_cc_EventAcceleration(lua_State* L);
int register_cc_TextureCache(lua_State* L);
int register_cc_EventKeyboard(lua_State* L);
int register_cc_Timer(lua_State* L);
int register_cc_EventListenerAcceleration(lua_State* L);
int register_cc_GLProgram(lua_State* L);
int register_cc_ClippingNode(lua_State* L);
int register_cc_Image(lua_State* L);
int register_cc_Touch(lua_State* L);
int register_cc_EventListenerTouchAllAtOnce(lua_State* L);
int register_cc_DrawNode(lua_State* L);
int register_cc_Properties(lua_State* L);
int register_cc_SpriteFrame(lua_State* L);
int register_cc_UserDefault(lua_State* L);
int register_cc_EventFocus(lua_State* L);
int register_cc_SpriteFrameCache(lua_State* L);
int register_cc_EventListenerFocus(lua_State* L);
int register_cc_GLProgramState(lua_State* L);
int register_cc_PolygonInfo(lua_State* L);
int register_cc_EventListenerController(lua_State* L);
int register_cc_EventTouch(lua_State* L);
int register_cc_Animation(lua_State* L);
int register_cc_EventDispatcher(lua_State* L);
int register_cc_ParallaxNode(lua_State* L);
int register_cc_ClippingRectangleNode(lua_State* L);
int register_cc_EventCustom(lua_State* L);
int register_cc_Component(lua_State* L);
int register_cc_EventListenerTouchOneByOne(lua_State* L);
int register_cc_FileUtils(lua_State* L);
int register_cc_Sprite(lua_State* L);
int register_cc_AnimationFrame(lua_State* L);

// Bindings that hand-written code calls.
int lua_gx_AtlasNode_setBlendFunc(lua_State* L);
int lua_gx_SpriteBatchNode_setBlendFunc(lua_State* L);
int lua_gx_DrawNode_setBlendFunc(lua_State* L);
int lua_gx_Sprite_setBlendFunc(lua_State* L);
