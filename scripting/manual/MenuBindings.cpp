/*
 * Lets scripts build menus, menu items and layer multiplexes, lay out menus and attach tap
 * handlers. In these functions slot 1 holds the object or class table before the colon and the
 * script's arguments start at slot 2, which is why loops run from 2 to argc + 1. Engine objects
 * among the arguments go through a checked read that yields null for a wrong type. Tap handlers
 * are kept in ScriptHandlerMgr under the pair of item and event type, so registering and
 * unregistering must use the same type. The registration function attaches everything to the Lua
 * classes.
 */
#include "scripting/manual/MenuBindings.h"

#include <string>
#include <vector>

#include "base/Value.h"
#include "base/Vector.h"
#include "scene/LayerMultiplex.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/MenuItemLabel.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvContainers.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {
namespace {

// The engine object of a reference-counted userdata at `index` when it is a `T`;
// anything else (nil, numbers, other userdata) gives null.
template <typename T>
T* menuBindingReadRef(lua_State* L, int index) {
  // The order of the three tests matters. The stored pointer may be cast to Ref only once the
  // usertype check has passed, and dynamic_cast then decides whether the object really is a T. A
  // null pointer passes through dynamic_cast as null.
  if (lua_type(L, index) != LUA_TUSERDATA) return nullptr;
  if (!luaconv_is_usertype(L, index, "gx.Ref", false)) return nullptr;
  return dynamic_cast<T*>(static_cast<Ref*>(luaToUserType(L, index, nullptr)));
}

// A node argument of the item creators; a value that is no node gives null rather
// than being taken for one.
Node* menuBindingReadNode(lua_State* L, int index) { return menuBindingReadRef<Node>(L, index); }

// Slot 1 is the object before the colon. Any menu item class is accepted, and callers raise an
// error on null.
MenuItem* menuBindingItemSelf(lua_State* L) { return menuBindingReadRef<MenuItem>(L, 1); }

// Same read for menus, so calling a layout on another kind of object ends in an error and not in a
// wrong cast.
Menu* menuBindingMenuSelf(lua_State* L) { return menuBindingReadRef<Menu>(L, 1); }

// Expects one argument, the Lua function to run on a tap. Object and count are checked before the
// function is stored, so a call rejected by these checks leaves no stored reference behind.
int tolua_gx_MenuItem_registerScriptTapHandler(lua_State* L) {
  if (!L) return 0;
  MenuItem* self = menuBindingItemSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::CobjNewline, "tolua_gx_MenuItem_registerScriptTapHandler");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat1, "gx.MenuItem:registerScriptTapHandler", argc, 1);
  // The function is replaced by an integer id, which is what the handler manager keeps, since C++
  // cannot hold a Lua function directly.
  const int handler = toluafix_store_function(L, 2, 0);
  ScriptHandlerMgr::getInstance()->registerScriptHandler(self, handler, ScriptHandlerMgr::HandlerType::MENU_ITEM_TAP);
  return 0;
}

// Takes no arguments: the item together with MENU_ITEM_TAP identifies the handler, so the script
// need not pass the function again.
int tolua_gx_MenuItem_unregisterScriptTapHandler(lua_State* L) {
  if (!L) return 0;
  MenuItem* self = menuBindingItemSelf(L);
  if (!self) {
    return luaRaiseNullObject(L, LuaNullObjectText::CobjNewline, "tolua_gx_MenuItem_unregisterScriptTapHandler");
  }
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat1, "gx.MenuItem:unregisterScriptTapHandler", argc, 0);
  ScriptHandlerMgr::getInstance()->unregisterScriptHandler(self, ScriptHandlerMgr::HandlerType::MENU_ITEM_TAP);
  return 0;
}

// Accepts no arguments, two image names or three. A single argument raises an error, as do more
// than three.
int lua_gx_MenuItemImage_create(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  MenuItemImage* item = nullptr;
  if (argc == 0) {
    item = MenuItemImage::create();
  } else if (argc == 2) {
    item = MenuItemImage::create(luaStringOrEmpty(L, 2), luaStringOrEmpty(L, 3));
  } else if (argc == 3) {
    item = MenuItemImage::create(luaStringOrEmpty(L, 2), luaStringOrEmpty(L, 3), luaStringOrEmpty(L, 4));
  } else {
    return luaRaiseCount(L, kLuaCountFormat1, "gx.MenuItemImage:create", argc, 0);
  }
  luaconv_push_object(L, "gx.MenuItemImage", item);
  return 1;
}

// The argument must be a node. Anything else reaches MenuItemLabel::create as null and not as a
// wrongly cast pointer.
int lua_gx_MenuItemLabel_create(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat1, "gx.MenuItemLabel:create", argc, 1);
  luaconv_push_object(L, "gx.MenuItemLabel", MenuItemLabel::create(menuBindingReadNode(L, 2)));
  return 1;
}

int lua_gx_MenuItemFont_create(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat1, "gx.MenuItemFont:create", argc, 1);
  const char* text = tolua_tostring(L, 2, nullptr);
  // A std::string must not be built from a null pointer, so a value without a string form becomes
  // empty text.
  luaconv_push_object(L, "gx.MenuItemFont", MenuItemFont::create(text ? text : ""));
  return 1;
}

// Takes the normal and selected nodes and optionally a disabled one.
int lua_gx_MenuItemSprite_create(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc != 2 && argc != 3) return luaRaiseCount(L, kLuaCountFormat1, "gx.MenuItemSprite:create", argc, 3);
  // Slot 4 is read only when a third argument was passed. With two arguments the disabled node is
  // null.
  Node* disabled = argc == 3 ? menuBindingReadNode(L, 4) : nullptr;
  MenuItemSprite* item = MenuItemSprite::create(menuBindingReadNode(L, 2), menuBindingReadNode(L, 3), disabled);
  luaconv_push_object(L, "gx.MenuItemSprite", item);
  return 1;
}

// Needs at least one argument. Arguments that are no menu items are skipped, so create(itemA, 5,
// itemB) makes a toggle with two sub-items.
int lua_gx_MenuItemToggle_create(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc < 1) return luaRaiseCount(L, kLuaCountFormat1, "gx.MenuItemToggle:create", argc, 1);
  MenuItemToggle* toggle = MenuItemToggle::create();
  if (!toggle) return 0;
  // argc leaves out slot 1. With three items argc is 3 and the loop visits slots 2, 3 and 4.
  for (int index = 2; index <= argc + 1; ++index) {
    if (MenuItem* item = menuBindingReadRef<MenuItem>(L, index)) toggle->addSubItem(item);
  }
  // The selection is an index into the sub-items, so it is set after they have been added.
  toggle->setSelectedIndex(0);
  luaconv_push_object(L, "gx.MenuItemToggle", toggle);
  return 1;
}

// Makes an empty menu without arguments, otherwise one from the listed items in argument order.
int lua_gx_Menu_create(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  // The count can be negative: a call with a dot and no arguments lacks even slot 1, which gives
  // -1.
  if (argc < 0) return luaRaiseCount(L, "%s wrong number of arguments: %d, was expecting %d\n", "create", argc, 0);
  Menu* menu = nullptr;
  if (argc == 0) {
    menu = Menu::create();
  } else {
    Vector<MenuItem*> items;  // retained while the menu is made
    for (int index = 2; index <= argc + 1; ++index) items.pushBack(menuBindingReadRef<MenuItem>(L, index));
    // The array is a plain copy of the pointers and holds no references. It is items that keeps
    // the objects alive until the menu has been made.
    menu = Menu::createWithArray(std::vector<MenuItem*>(items.begin(), items.end()));
  }
  luaconv_push_object(L, "gx.Menu", menu);
  return 1;
}

// Reads the counts after self and hands them to one of the menu's layouts.
template <void (Menu::*Layout)(const ValueVector&)>
int menuBindingAlign(lua_State* L, const char* bindingName, const char* countFormat) {
  // The layout is a template argument, so both script functions share this body and differ in the
  // member they call and in their error texts.
  if (!L) return 0;
  Menu* self = menuBindingMenuSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, bindingName);
  const int argc = luaArgCount(L);
  // The format has room for the two counts only, because the function name is already part of the
  // text.
  if (argc < 1) return luaL_error(L, countFormat, argc, 1);
  ValueVector counts;
  // The layout runs only if the arguments could be read as a whole. Otherwise the menu keeps its
  // present arrangement and the script gets no error from here.
  if (luaconv_read_value_args(L, argc, &counts)) (self->*Layout)(counts);
  return 0;
}

// Each argument is the count for one row, so (2, 3) passes a list of two values to the layout.
int lua_gx_Menu_alignItemsInRows(lua_State* L) {
  return menuBindingAlign<&Menu::alignItemsInRowsWithArray>(
      L, "lua_gx_Menu_alignItemsInRows",
      "'alignItemsInRows' has wrong number of arguments in tolua_gx_Menu_alignItemsInRows: %d, was expecting %d\n");
}

// Works like the row layout, with each argument giving the count for one column.
int tolua_gx_Menu_alignItemsInColumns(lua_State* L) {
  return menuBindingAlign<&Menu::alignItemsInColumnsWithArray>(
      L, "tolua_gx_Menu_alignItemsInColumns",
      "'alignItemsInColumns' has wrong number of arguments in tolua_gx_Menu_alignItemsInColumns: %d, was expecting "
      "%d\n");
}

// Needs at least one argument. Values that are not full userdata, such as nil or numbers, are
// skipped, while a userdata that is no engine object raises an error.
int tolua_gx_LayerMultiplex_create(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc < 1) return luaRaiseCount(L, kLuaCountFormat1, "gx.LayerMultiplex:create", argc, 1);
  Vector<Layer*> layers;  // retained while the multiplex is made
  for (int index = 2; index <= argc + 1; ++index) {
    if (lua_type(L, index) != LUA_TUSERDATA) continue;
    if (!luaconv_is_usertype(L, index, "gx.Ref", false)) {
      return luaL_error(L, "%s", "error in tolua_gx_LayerMultiplex_create \n");
    }
    // Only layers can be multiplexed; another engine object is left out.
    layers.pushBack(dynamic_cast<Layer*>(static_cast<Ref*>(luaToUserType(L, index, nullptr))));
  }
  luaconv_push_object(L, "gx.LayerMultiplex", LayerMultiplex::createWithArray(std::vector<Layer*>(layers.begin(), layers.end())));
  return 1;
}

}  // namespace

// Each array belongs to one Lua class, and its strings are the names scripts call. The tap handler
// functions go to gx.MenuItem, while each creator goes to the class it creates. A new function has
// to be added to the array of its class here, or scripts cannot reach it.
void addMenuManualBindings(lua_State* L) {
  if (!L) return;
  const LuaManualFunction menuItem[] = {
      {"registerScriptTapHandler", luaGuarded<tolua_gx_MenuItem_registerScriptTapHandler>},
      {"unregisterScriptTapHandler", luaGuarded<tolua_gx_MenuItem_unregisterScriptTapHandler>},
  };
  const LuaManualFunction itemImage[] = {{"create", luaGuarded<lua_gx_MenuItemImage_create>}};
  const LuaManualFunction itemLabel[] = {{"create", luaGuarded<lua_gx_MenuItemLabel_create>}};
  const LuaManualFunction itemFont[] = {{"create", luaGuarded<lua_gx_MenuItemFont_create>}};
  const LuaManualFunction itemSprite[] = {{"create", luaGuarded<lua_gx_MenuItemSprite_create>}};
  const LuaManualFunction itemToggle[] = {{"create", luaGuarded<lua_gx_MenuItemToggle_create>}};
  const LuaManualFunction menu[] = {
      {"create", luaGuarded<lua_gx_Menu_create>},
      {"alignItemsInRows", luaGuarded<lua_gx_Menu_alignItemsInRows>},
      {"alignItemsInColumns", luaGuarded<tolua_gx_Menu_alignItemsInColumns>},
  };
  const LuaManualFunction multiplex[] = {{"create", luaGuarded<tolua_gx_LayerMultiplex_create>}};
  luaAddClassFunctions(L, "gx.MenuItem", menuItem);
  luaAddClassFunctions(L, "gx.MenuItemImage", itemImage);
  luaAddClassFunctions(L, "gx.MenuItemLabel", itemLabel);
  luaAddClassFunctions(L, "gx.MenuItemFont", itemFont);
  luaAddClassFunctions(L, "gx.MenuItemSprite", itemSprite);
  luaAddClassFunctions(L, "gx.MenuItemToggle", itemToggle);
  luaAddClassFunctions(L, "gx.Menu", menu);
  luaAddClassFunctions(L, "gx.LayerMultiplex", multiplex);
}

}  // namespace gx
