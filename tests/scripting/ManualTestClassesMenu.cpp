/*
 * Hands a fixed table of scene and menu classes to registerMinimalGxClasses, with bases ahead of
 * the classes built on them. gx.Ref, the base of gx.Node, is not in the table and has to come from
 * elsewhere.
 */
#include "ManualTestClassesMenu.h"

#include "ManualTestClassesActions.h"

namespace gx::test {

void registerMenuTestClasses(lua_State* L) {
  static const MinimalGxClass kMenuTestClasses[] = {
      {"Node", "Ref"},
      {"Layer", "Node"},
      {"MenuItem", "Node"},
      {"MenuItemSprite", "MenuItem"},
      {"MenuItemImage", "MenuItemSprite"},
      {"MenuItemLabel", "MenuItem"},
      {"MenuItemFont", "MenuItemLabel"},
      {"MenuItemToggle", "MenuItem"},
      {"Menu", "Layer"},
      {"LayerMultiplex", "Layer"},
  };
  registerMinimalGxClasses(L, kMenuTestClasses, sizeof kMenuTestClasses / sizeof kMenuTestClasses[0]);
}

}  // namespace gx::test
