// Script-built menus: tap handlers, item creators, menus and multiplexes from
// argument lists, and row and column layouts from counts.
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Value.h"
#include "scene/Layer.h"
#include "scene/LayerMultiplex.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/MenuItemLabel.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/MenuBindings.h"

namespace gx::test {
namespace {

// Runs scripts against the core module with the menu bindings added on top. Tests hand engine
// objects to Lua through globals, let a script build or change something, then fetch the results
// back as C++ objects to inspect them.
class MenuBindingsTest : public LuaFixture {
 protected:
  void installCoreModule() override { installLuaCoreModule(); }
  void SetUp() override {
    // The base set-up creates the Lua state that the menu bindings are added to.
    LuaFixture::SetUp();
    addMenuManualBindings(L());
  }
  void pushGlobal(const char* name, Ref* object, const char* type) {
    luaconv_push_object(L(), type, object);
    lua_setglobal(L(), name);
  }
  // Gives null for a null pointer and for an object of another class, because dynamic_cast checks
  // the real type. The step through Ref is needed since a void pointer cannot be cast dynamically.
  template <typename T>
  T* globalObject(const char* name) {
    lua_getglobal(L(), name);
    auto* object = dynamic_cast<T*>(static_cast<Ref*>(luaToUserType(L(), -1, nullptr)));
    lua_pop(L(), 1);
    return object;
  }
  // The item belongs to the autorelease pool. The Lua global does not keep it alive, so it is
  // valid until the pool is cleared.
  MenuItem* pushItem(const char* name) {
    MenuItem* item = MenuItem::create();
    pushGlobal(name, item, "gx.MenuItem");
    return item;
  }
};

TEST_F(MenuBindingsTest, TapHandlerIsCalledOnActivationAndTheSecondReplacesTheFirst) {
  MenuItem* item = pushItem("item");
  item->setTag(7);
  run("calls = ''\n"
      "item:registerScriptTapHandler(function(tag, it) calls = calls .. 'f' .. tag end)\n"
      "item:registerScriptTapHandler(function(tag, it) calls = calls .. 'g' .. tag .. tostring(it == item) end)\n");
  item->activate();
  // The text has no 'f', so the first handler was replaced and not called alongside the second. It
  // also shows that the handler receives the tag 7 and the very item held by the global.
  EXPECT_EQ(global("calls"), "g7true");
  run("item:unregisterScriptTapHandler()");
  // A handler id of 0 means that none is registered.
  EXPECT_EQ(ScriptHandlerMgr::getInstance()->findHandler(item, ScriptHandlerMgr::HandlerType::MENU_ITEM_TAP), 0);
  item->activate();
  // The second activation added nothing, so the text is unchanged.
  EXPECT_EQ(global("calls"), "g7true");
}

TEST_F(MenuBindingsTest, MenuTakesItemsInOrderAndSkipsWhatIsNoItem) {
  MenuItem* a = pushItem("a");
  MenuItem* b = pushItem("b");
  MenuItem* c = pushItem("c");
  MenuItem* d = pushItem("d");
  pushGlobal("layer", Layer::create(), "gx.Layer");
  // The nil between a and b must not end the list. The second menu mixes in a number, a string, a
  // table and a layer; the layer is a node but no menu item, so it is skipped as well.
  run("m1 = gx.Menu:create(a, nil, b)\n"
      "m2 = gx.Menu:create(d, 5, 'x', {}, layer, c)\n"
      "m3 = gx.Menu:create()\n");
  struct Case {
    const char* name;
    std::vector<Node*> children;
  } cases[] = {{"m1", {a, b}}, {"m2", {d, c}}, {"m3", {}}};
  for (const Case& c : cases) {
    auto* menu = globalObject<Menu>(c.name);
    ASSERT_NE(menu, nullptr) << c.name;
    // A wrong count ends the test here, before the loop could index past the last child.
    ASSERT_EQ(menu->getChildrenCount(), c.children.size()) << c.name;
    for (size_t i = 0; i < c.children.size(); ++i) EXPECT_EQ(menu->getChildren().at(i), c.children[i]) << c.name;
  }
}

TEST_F(MenuBindingsTest, ToggleHoldsItsItemsAndSelectsTheFirst) {
  MenuItem* a = pushItem("a");
  MenuItem* b = pushItem("b");
  // The nil and the number are skipped, so b becomes the second item and not the fourth.
  run("t = gx.MenuItemToggle:create(a, nil, 3, b)");
  auto* toggle = globalObject<MenuItemToggle>("t");
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->getSubItems(), (std::vector<MenuItem*>{a, b}));
  EXPECT_EQ(toggle->getSelectedIndex(), 0u);
  EXPECT_EQ(toggle->getSelectedItem(), a);
}

TEST_F(MenuBindingsTest, ItemCreatorsBuildTheirClassesFromNodesAndTexts) {
  Node* normal = Node::create();
  Node* selected = Node::create();
  Node* disabled = Node::create();
  Node* text = Node::create();
  pushGlobal("normal", normal, "gx.Node");
  pushGlobal("selected", selected, "gx.Node");
  pushGlobal("disabled", disabled, "gx.Node");
  pushGlobal("text", text, "gx.Node");
  // The second sprite item gets nodes of its own, so no node is asked to belong to two items.
  pushGlobal("normal2", Node::create(), "gx.Node");
  pushGlobal("selected2", Node::create(), "gx.Node");
  pushGlobal("item", MenuItem::create(), "gx.MenuItem");
  // This userdata has no metatable and no engine object behind it. It stands for anything a script
  // may pass from another library.
  lua_newuserdata(L(), 8);  // a userdata no engine class made
  lua_setglobal(L(), "foreign");
  // The first sprite item leaves out the disabled image, and the second gives all three. The two
  // bad creators check that unusable arguments still produce an item.
  run("s2 = gx.MenuItemSprite:create(normal, selected)\n"
      "s3 = gx.MenuItemSprite:create(normal2, selected2, disabled)\n"
      "l = gx.MenuItemLabel:create(text)\n"
      "f = gx.MenuItemFont:create('Start')\n"
      "i0 = gx.MenuItemImage:create()\n"
      "sBad = gx.MenuItemSprite:create(item, foreign, 4)\n"
      "lBad = gx.MenuItemLabel:create(foreign)\n");
  auto* two = globalObject<MenuItemSprite>("s2");
  auto* three = globalObject<MenuItemSprite>("s3");
  ASSERT_NE(two, nullptr);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(two->getNormalImage(), normal);
  EXPECT_EQ(two->getSelectedImage(), selected);
  // An omitted third argument leaves the disabled image null.
  EXPECT_EQ(two->getDisabledImage(), nullptr);
  EXPECT_EQ(three->getDisabledImage(), disabled);
  auto* label = globalObject<MenuItemLabel>("l");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getLabel(), text);
  EXPECT_NE(globalObject<MenuItemFont>("f"), nullptr);
  EXPECT_NE(globalObject<MenuItemImage>("i0"), nullptr);
  // A menu item is a node and stands; a foreign userdata or a number is no node at all.
  auto* bad = globalObject<MenuItemSprite>("sBad");
  ASSERT_NE(bad, nullptr);
  EXPECT_NE(bad->getNormalImage(), nullptr);
  EXPECT_EQ(bad->getSelectedImage(), nullptr);
  EXPECT_EQ(bad->getDisabledImage(), nullptr);
  auto* badLabel = globalObject<MenuItemLabel>("lBad");
  ASSERT_NE(badLabel, nullptr);
  // The label item exists but carries no label, since the foreign userdata was read as null.
  EXPECT_EQ(badLabel->getLabel(), nullptr);
}

// Compares a menu laid out by a script with a twin laid out by the C++ call. Both hold items of
// the same sizes, so equal positions mean the counts arrived whole and in order, without fixing
// any coordinates here.
TEST_F(MenuBindingsTest, LayoutsHandTheCountsToTheMenu) {
  for (const char* layout : {"alignItemsInRows", "alignItemsInColumns"}) {
    std::vector<MenuItem*> items;
    std::vector<MenuItem*> twinItems;
    for (int i = 0; i < 3; ++i) {
      items.push_back(MenuItem::create());
      // Sizes differ from item to item, 10 x 20, 11 x 23 and 12 x 26, so items put in each other's
      // places are easier to notice.
      items.back()->setContentSize(Size(10.0f + i, 20.0f + 3 * i));
      twinItems.push_back(MenuItem::create());
      twinItems.back()->setContentSize(Size(10.0f + i, 20.0f + 3 * i));
    }
    Menu* menu = Menu::createWithArray(items);
    Menu* twin = Menu::createWithArray(twinItems);
    pushGlobal("menu", menu, "gx.Menu");
    // The counts 2 and 1 add up to the three items, so each item has a place in the layout.
    run(std::string("menu:") + layout + "(2, 1)");
    const ValueVector counts{Value(2), Value(1)};
    if (std::string(layout) == "alignItemsInRows") {
      twin->alignItemsInRowsWithArray(counts);
    } else {
      twin->alignItemsInColumnsWithArray(counts);
    }
    // Guards against an empty success: if neither menu had been laid out, all positions would be
    // zero and still match. At least one item must have moved.
    bool moved = false;
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->getPosition(), twinItems[i]->getPosition()) << layout << " " << i;
      moved = moved || items[i]->getPosition() != Vec2::ZERO;
    }
    EXPECT_TRUE(moved) << layout;
  }
}

TEST_F(MenuBindingsTest, MultiplexTakesLayersAndSkipsOtherArguments) {
  Layer* layer = Layer::create();
  pushGlobal("layer", layer, "gx.Layer");
  pushGlobal("item", MenuItem::create(), "gx.MenuItem");
  // The number and the menu item are no layers and are skipped, which leaves one layer to switch
  // between.
  run("mx = gx.LayerMultiplex:create(layer, 4, item)");
  auto* multiplex = globalObject<LayerMultiplex>("mx");
  ASSERT_NE(multiplex, nullptr);
  ASSERT_EQ(multiplex->getChildrenCount(), 1u);
  EXPECT_EQ(multiplex->getChildren().at(0), layer);
  // Index 1 is out of range here, and the switch must leave the first layer in place.
  multiplex->switchTo(1);  // no second layer was taken
  EXPECT_EQ(multiplex->getChildren().at(0), layer);
}

TEST_F(MenuBindingsTest, ErrorTextsAreExact) {
  // Called through pcall directly so that the message carries no chunk position.
  pushItem("item");
  pushGlobal("menu", Menu::create(), "gx.Menu");
  // Used by the last case: a foreign userdata makes the multiplex creator raise an error, whereas
  // a number or a menu item is skipped.
  lua_newuserdata(L(), 8);
  lua_setglobal(L(), "foreign");
  // Each call text is placed inside pcall( ), so it starts with the function, followed by its
  // arguments with self written out. Counts in the messages leave self out: gx.Menu.create without
  // its class has 0 values and reports 0 - 1 = -1.
  struct Case {
    const char* call;
    const char* message;
  } cases[] = {
      {"gx.MenuItem.registerScriptTapHandler, nil, print",
       "invalid 'cobj' in function 'tolua_gx_MenuItem_registerScriptTapHandler'\n"},
      {"gx.MenuItem.unregisterScriptTapHandler, 3",
       "invalid 'cobj' in function 'tolua_gx_MenuItem_unregisterScriptTapHandler'\n"},
      {"item.registerScriptTapHandler, item",
       "gx.MenuItem:registerScriptTapHandler has wrong number of arguments: 0, was expecting 1\n"},
      {"item.unregisterScriptTapHandler, item, print",
       "gx.MenuItem:unregisterScriptTapHandler has wrong number of arguments: 1, was expecting 0\n"},
      {"gx.MenuItemImage.create, gx.MenuItemImage, 'a.png'",
       "gx.MenuItemImage:create has wrong number of arguments: 1, was expecting 0\n"},
      {"gx.MenuItemLabel.create, gx.MenuItemLabel",
       "gx.MenuItemLabel:create has wrong number of arguments: 0, was expecting 1\n"},
      {"gx.MenuItemFont.create, gx.MenuItemFont, 'a', 'b'",
       "gx.MenuItemFont:create has wrong number of arguments: 2, was expecting 1\n"},
      {"gx.MenuItemSprite.create, gx.MenuItemSprite, item",
       "gx.MenuItemSprite:create has wrong number of arguments: 1, was expecting 3\n"},
      {"gx.MenuItemToggle.create, gx.MenuItemToggle",
       "gx.MenuItemToggle:create has wrong number of arguments: 0, was expecting 1\n"},
      {"gx.Menu.create", "create wrong number of arguments: -1, was expecting 0\n"},
      {"menu.alignItemsInRows, menu",
       "'alignItemsInRows' has wrong number of arguments in tolua_gx_Menu_alignItemsInRows: 0, was expecting 1\n"},
      {"menu.alignItemsInColumns, menu",
       "'alignItemsInColumns' has wrong number of arguments in tolua_gx_Menu_alignItemsInColumns: 0, was "
       "expecting 1\n"},
      {"gx.Menu.alignItemsInRows, item, 1", "invalid 'self' in function 'lua_gx_Menu_alignItemsInRows'\n"},
      {"gx.Menu.alignItemsInColumns, nil, 1", "invalid 'self' in function 'tolua_gx_Menu_alignItemsInColumns'\n"},
      {"gx.LayerMultiplex.create, gx.LayerMultiplex",
       "gx.LayerMultiplex:create has wrong number of arguments: 0, was expecting 1\n"},
      {"gx.LayerMultiplex.create, gx.LayerMultiplex, foreign", "error in tolua_gx_LayerMultiplex_create \n"},
  };
  for (const Case& c : cases) {
    run(std::string("ok, err = pcall(") + c.call + ")");
    EXPECT_EQ(global("ok"), "false") << c.call;
    // The whole message is compared, including its final line break, so a change in wording or
    // spacing fails the test.
    EXPECT_EQ(global("err"), c.message) << c.call;
  }
}

TEST_F(MenuBindingsTest, ImageFilesThatAreNoTextReadAsEmpty) {
  // An empty error text means the script ran through. Nil, a table and a function in place of file
  // names raise nothing.
  EXPECT_EQ(runError("i2 = gx.MenuItemImage:create(nil, {})\n"
                     "i3 = gx.MenuItemImage:create('none.png', print, nil)\n"),
            "");
  // Both items exist although no image could be loaded for them, so a creator that returned nil
  // would fail here.
  EXPECT_NE(globalObject<MenuItemImage>("i2"), nullptr);
  EXPECT_NE(globalObject<MenuItemImage>("i3"), nullptr);
}

TEST_F(MenuBindingsTest, DestroyedItemsAndMenusRaiseTheirNullObjectTexts) {
  pushItem("deadItem");
  pushGlobal("deadMenu", Menu::create(), "gx.Menu");
  // The pool held the sole references to the item and the menu. From here on the globals are
  // userdata whose engine object is gone.
  PoolManager::getInstance()->getCurrentPool()->clear();  // both die; Lua keeps their userdata
  // The methods are looked up through the dead objects themselves, so their userdata must keep its
  // class. The call then fails with the same texts as a self that is nil or of the wrong type.
  struct Case {
    const char* call;
    const char* message;
  } cases[] = {
      {"deadItem.registerScriptTapHandler, deadItem, print",
       "invalid 'cobj' in function 'tolua_gx_MenuItem_registerScriptTapHandler'\n"},
      {"deadItem.unregisterScriptTapHandler, deadItem",
       "invalid 'cobj' in function 'tolua_gx_MenuItem_unregisterScriptTapHandler'\n"},
      {"deadMenu.alignItemsInRows, deadMenu, 1", "invalid 'self' in function 'lua_gx_Menu_alignItemsInRows'\n"},
      {"deadMenu.alignItemsInColumns, deadMenu, 1",
       "invalid 'self' in function 'tolua_gx_Menu_alignItemsInColumns'\n"},
  };
  for (const Case& c : cases) {
    run(std::string("ok, err = pcall(") + c.call + ")");
    EXPECT_EQ(global("ok"), "false") << c.call;
    EXPECT_EQ(global("err"), c.message) << c.call;
  }
}

}  // namespace
}  // namespace gx::test
