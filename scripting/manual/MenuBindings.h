#pragma once
// Hand-written menu bindings: the tap handler of menu items, the creators of menu
// items, menus and layer multiplexes that take variable argument lists, and the row
// and column layouts of a menu that take a variable list of counts.
struct lua_State;

namespace gx {

// Adds the names to the registered menu classes; classes not registered are skipped.
void addMenuManualBindings(lua_State* L);

}  // namespace gx
