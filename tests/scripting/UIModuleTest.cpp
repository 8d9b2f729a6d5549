// Module "gxui" as scripts see it: the widget base, layouts and their parameters,
// buttons, texts, images and loading bars, check buttons, scroll, list and page views,
// the helper and the boxes, live on a running scene over a headless GL
// context, with touches sent through the director's event dispatcher.
#include <string>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "base/AutoreleasePool.h"
#include "base/EventDispatcher.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "platform/FreeTypeLibrary.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Image.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/UIModule.h"
#include "scripting/auto/gxui/gxui_bindings.h"
#include "scripting/manual/ManualRegistration.h"
#include "ui/Button.h"
#include "ui/FontAtlasCache.h"
#include "ui/LayoutParameter.h"
#include "ui/ListView.h"
#include "ui/UIHelper.h"
#include "ui/Widget.h"

namespace gx::test {
namespace {

const char* const kUiModuleFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kWidgetClasses[] = {"Widget"};
const char* const kLayoutClasses[] = {"LayoutParameter", "LinearLayoutParameter", "RelativeLayoutParameter",
                                      "Layout"};
const char* const kButtonClasses[] = {"Button"};
const char* const kTextImageClasses[] = {"Text", "TextAtlas", "ImageView", "LoadingBar"};
const char* const kCheckButtonClasses[] = {"AbstractCheckButton", "CheckBox", "RadioButton", "RadioButtonGroup"};
const char* const kScrollViewClasses[] = {"ScrollView"};
const char* const kListViewClasses[] = {"ListView"};
const char* const kPageViewClasses[] = {"PageView", "Helper"};
const char* const kBoxClasses[] = {"HBox", "VBox", "RelativeBox"};

// A widget class scripts have no type for.
class UIModuleUnregisteredWidget : public ui::Widget {};

// The one finger the scripts move; the dispatcher knows a touch by its object.
Touch* uiModuleFinger = nullptr;

// touch(code, x, y): the finger at a world point (y up), through the dispatcher.
int uiModuleTouch(lua_State* L) {
  Director* director = Director::getInstance();
  if (!uiModuleFinger) uiModuleFinger = new Touch();
  const float x = static_cast<float>(luaL_checknumber(L, 2));
  const float y = static_cast<float>(luaL_checknumber(L, 3));
  uiModuleFinger->setTouchInfo(1, x, director->getWinSize().height - y);
  EventTouch event;
  event.setEventCode(static_cast<EventTouch::EventCode>(luaL_checkinteger(L, 1)));
  event.setTouches({uiModuleFinger});
  director->getEventDispatcher()->dispatchEvent(&event);
  return 0;
}

int uiModuleFrame(lua_State*) {
  Director::getInstance()->mainLoop(1.0f / 60);
  return 0;
}

class UIModuleTest : public LuaGLPixelTest {
 protected:
  void installCoreModule() override {
    installLuaCoreModule();
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, register_gx_manual);
    installLuaUIModule();
  }
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    if (HasFatalFailure()) return;
    LuaModuleRegistrar ui = luaEngineRegistrar(LuaEngineStep::UIModules);
    ASSERT_EQ(ui, &register_ui_module);
    ASSERT_EQ(ui(L()), 1);
    scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    luaconv_push_object(L(), "gx.Scene", scene);
    lua_setglobal(L(), "scene");
    luaconv_push_object(L(), "gx.Camera", scene->getDefaultCamera());
    lua_setglobal(L(), "camera");
    lua_register(L(), "touch", uiModuleTouch);
    lua_register(L(), "frame", uiModuleFrame);
    setGlobal("font", kUiModuleFont);
    setGlobal("pngPath", writePicture("w.png", 4, 4));
    setGlobal("charsPath", writePicture("chars.png", 16, 8));
  }
  // Widgets fill the font, program and program-state caches; later tests draw with
  // their own GL and must not meet programs made with this one.
  void TearDown() override {
    ui::Helper::changeLayoutSystemActiveState(true);
    ui::Widget::setContentSizeInsteadBoundingBox(false);
    ui::Widget::enableDpadNavigation(false);
    if (scene) scene->removeAllChildren();
    if (uiModuleFinger) uiModuleFinger->release();
    uiModuleFinger = nullptr;
    LuaGLPixelTest::TearDown();
    PoolManager::getInstance()->getCurrentPool()->clear();
    FontAtlasCache::purgeAllAtlases();
    FreeTypeLibrary::shutdown();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
    EXPECT_EQ(ui::Widget::getCurrentFocusedWidget(), nullptr) << "a focused widget outlived its test";
  }
  void setGlobal(const char* name, const std::string& value) {
    lua_pushlstring(L(), value.data(), value.size());
    lua_setglobal(L(), name);
  }
  std::string writePicture(const std::string& name, int w, int h) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 255);
    auto* image = new Image();
    const std::string path = dir.path() + name;
    EXPECT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8, false) &&
                image->saveToFile(path, false))
        << path;
    image->release();
    return path;
  }
  template <typename T>
  T* objectGlobal(const char* name) {
    lua_getglobal(L(), name);
    void* object = lua_isuserdata(L(), -1) ? tolua_tousertype(L(), -1, nullptr) : nullptr;
    lua_pop(L(), 1);
    return static_cast<T*>(object);
  }
  static bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  }

  Scene* scene = nullptr;
};

TEST_F(UIModuleTest, WidgetScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_widget.lua", kWidgetClasses, 1, "gxui"), "");
}

TEST_F(UIModuleTest, LayoutScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_layout.lua", kLayoutClasses, 4, "gxui"), "");
}

TEST_F(UIModuleTest, ButtonScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_button.lua", kButtonClasses, 1, "gxui"), "");
}

TEST_F(UIModuleTest, TextAndImageScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_text_image_widgets.lua", kTextImageClasses, 4, "gxui"), "");
}

TEST_F(UIModuleTest, CheckButtonScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_check_buttons.lua", kCheckButtonClasses, 4, "gxui"), "");
}

TEST_F(UIModuleTest, ScrollViewScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_scroll_view.lua", kScrollViewClasses, 1, "gxui"), "");
}

TEST_F(UIModuleTest, ListViewScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_list_view.lua", kListViewClasses, 1, "gxui"), "");
}

TEST_F(UIModuleTest, PageViewAndHelperScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_page_view.lua", kPageViewClasses, 2, "gxui"), "");
}

TEST_F(UIModuleTest, BoxScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_boxes.lua", kBoxClasses, 3, "gxui"), "");
}

// Items whose class has no Lua type are left out, and the table stays dense.
TEST_F(UIModuleTest, ListItemsSkipUnregisteredClasses) {
  run("list = gxui.ListView:create() list:pushBackCustomItem(gxui.Widget:create())");
  auto* hidden = new UIModuleUnregisteredWidget();
  hidden->init();
  hidden->autorelease();
  objectGlobal<ui::ListView>("list")->pushBackCustomItem(hidden);
  run("third = gxui.Button:create() third:setTag(3) list:pushBackCustomItem(third)\n"
      "items = list:getItems()\n"
      "assert(#items == 2 and items[2] == third and items[3] == nil and list:getItem(2) == third)\n"
      "assert(tolua.type(list:getItem(1)) == 'gxui.Widget')");
  EXPECT_EQ(objectGlobal<ui::ListView>("list")->getItems().size(), 3u);
}

TEST_F(UIModuleTest, ErrorTexts) {
  run("widget = gxui.Widget:create() t = gx.Touch:new() layout = gxui.Layout:create()\n"
      "button = gxui.Button:create('n.png') text = gxui.Text:create()\n"
      "plain = gxui.LayoutParameter:create()\n"
      "group = gxui.RadioButtonGroup:create() radio = gxui.RadioButton:create() check = gxui.CheckBox:create()\n"
      "group:addRadioButton(radio) group:addRadioButton(gxui.RadioButton:create())\n"
      "group:setSelectedButton(1)\n"
      "scroll = gxui.ScrollView:create() scroll:setContentSize({width = 16, height = 16})\n"
      "scroll:setInnerContainerSize({width = 40, height = 40}) scroll:jumpToPercentVertical(50)\n"
      "list = gxui.ListView:create() list:pushBackCustomItem(gxui.Widget:create()) p = {x = 0, y = 0}\n"
      "pages = gxui.PageView:create() pages:addPage(gxui.Layout:create())\n");
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"widget:hitTest({x = 1, y = 1}, camera)",
       "gxui.Widget:hitTest has wrong number of arguments: 2, was expecting 3 \n"},
      {"widget:hitTest({x = 1, y = 1}, camera, {})",
       "gxui.Widget:hitTest has wrong number of arguments: 3, was expecting 3 \n"},
      {"widget:updateSizeAndPosition({width = 1, height = 1}, 2)",
       "gxui.Widget:updateSizeAndPosition has wrong number of arguments: 2, was expecting 0 \n"},
      {"widget:propagateTouchEvent(0, nil, t)", "invalid arguments in function 'lua_gx_ui_Widget_propagateTouchEvent'"},
      {"widget:propagateTouchEvent(0, widget, nil)",
       "invalid arguments in function 'lua_gx_ui_Widget_propagateTouchEvent'"},
      {"widget:interceptTouchEvent(0, nil, t)", "invalid arguments in function 'lua_gx_ui_Widget_interceptTouchEvent'"},
      {"widget:interceptTouchEvent(0, widget, nil)",
       "invalid arguments in function 'lua_gx_ui_Widget_interceptTouchEvent'"},
      {"widget:setLayoutParameter(widget)", "invalid arguments in function 'lua_gx_ui_Widget_setLayoutParameter'"},
      {"gxui.Widget.isEnabled(gx.Node:create())", "invalid 'cobj' in function 'lua_gx_ui_Widget_isEnabled'"},
      {"layout:setBackGroundColor(5)",
       "gxui.Layout:setBackGroundColor has wrong number of arguments: 1, was expecting 1 \n"},
      {"layout:setBackGroundImage()",
       "gxui.Layout:setBackGroundImage has wrong number of arguments: 0, was expecting 1 \n"},
      {"plain:copyProperties(nil)", "invalid arguments in function 'lua_gx_ui_LayoutParameter_copyProperties'"},
      {"gxui.Button:create({})", "gxui.Button:create has wrong number of arguments: 1, was expecting 0"},
      {"button:init('a', 'b', 'c', 'x')", "invalid arguments in function 'lua_gx_ui_Button_init'"},
      {"button:init('a', 'b', 'c', 0, 1)", "gxui.Button:init has wrong number of arguments: 5, was expecting 1 \n"},
      {"button:loadTextures('a')", "gxui.Button:loadTextures has wrong number of arguments: 1, was expecting 2 \n"},
      {"button:setTitleAlignment({})",
       "gxui.Button:setTitleAlignment has wrong number of arguments: 1, was expecting 1 \n"},
      {"button:setTitleLabel(nil)", "invalid arguments in function 'lua_gx_ui_Button_setTitleLabel'"},
      {"gxui.Text:create('a', 'b')", "gxui.Text:create has wrong number of arguments: 2, was expecting 0"},
      {"gxui.Text:create('a', 'b', {})", "gxui.Text:create has wrong number of arguments: 3, was expecting 0"},
      {"text:disableEffect({})", "gxui.Text:disableEffect has wrong number of arguments: 1, was expecting 0 \n"},
      {"text:enableOutline()", "gxui.Text:enableOutline has wrong number of arguments: 0, was expecting 1 \n"},
      {"gxui.LoadingBar:create({})", "gxui.LoadingBar:create has wrong number of arguments: 1, was expecting 2"},
      {"gxui.LoadingBar:create('a', 1, 2, 3)",
       "gxui.LoadingBar:create has wrong number of arguments: 4, was expecting 2"},
      {"gxui.ImageView:create({})", "gxui.ImageView:create has wrong number of arguments: 1, was expecting 0"},
      {"gxui.TextAtlas:create('a')", "gxui.TextAtlas:create has wrong number of arguments: 1, was expecting 0"},
      {"group:setSelectedButton('x')",
       "gxui.RadioButtonGroup:setSelectedButton has wrong number of arguments: 1, was expecting 1 \n"},
      {"group:setSelectedButton({})",
       "gxui.RadioButtonGroup:setSelectedButton has wrong number of arguments: 1, was expecting 1 \n"},
      {"group:setSelectedButtonWithoutEvent(check)",
       "gxui.RadioButtonGroup:setSelectedButtonWithoutEvent has wrong number of arguments: 1, was expecting 1 \n"},
      {"group:setSelectedButton(radio, 1)",
       "gxui.RadioButtonGroup:setSelectedButton has wrong number of arguments: 2, was expecting 1 \n"},
      {"gxui.CheckBox:create('a', 'b', {})", "gxui.CheckBox:create has wrong number of arguments: 3, was expecting 2"},
      {"gxui.CheckBox:create('a', 'b', 'c', 'd')",
       "gxui.CheckBox:create has wrong number of arguments: 4, was expecting 2"},
      {"check:getBackNormalFile(1)",
       "gxui.AbstractCheckButton:getBackNormalFile has wrong number of arguments: 1, was expecting 0 \n"},
      {"check:loadTextures('a')",
       "gxui.AbstractCheckButton:loadTextures has wrong number of arguments: 1, was expecting 5 \n"},
      {"scroll:scrollToTop(1)", "gxui.ScrollView:scrollToTop has wrong number of arguments: 1, was expecting 2 \n"},
      {"scroll:scrollToPercentVertical(1, 2)",
       "gxui.ScrollView:scrollToPercentVertical has wrong number of arguments: 2, was expecting 3 \n"},
      {"scroll:jumpToBottom(1)", "gxui.ScrollView:jumpToBottom has wrong number of arguments: 1, was expecting 0 \n"},
      {"scroll:scrollToPercentBothDirection(5, 1, true)",
       "invalid arguments in function 'lua_gx_ui_ScrollView_scrollToPercentBothDirection'"},
      {"list:scrollToItem(0, p, 5)", "gxui.ListView:scrollToItem has wrong number of arguments: 3, was expecting 3 \n"},
      {"list:scrollToItem(0, p)", "gxui.ListView:scrollToItem has wrong number of arguments: 2, was expecting 3 \n"},
      {"list:jumpToItem(0, 5, p)", "invalid arguments in function 'lua_gx_ui_ListView_jumpToItem'"},
      {"list:pushBackCustomItem(nil)", "invalid arguments in function 'lua_gx_ui_ListView_pushBackCustomItem'"},
      {"list:insertCustomItem(nil, 0)", "invalid arguments in function 'lua_gx_ui_ListView_insertCustomItem'"},
      {"list:setItemModel(nil)", "invalid arguments in function 'lua_gx_ui_ListView_setItemModel'"},
      {"list:setPadding(1, 2, 3)", "gxui.ListView:setPadding has wrong number of arguments: 3, was expecting 4 \n"},
      {"pages:addWidgetToPage(nil, 0, true)", "invalid arguments in function 'lua_gx_ui_PageView_addWidgetToPage'"},
      {"gxui.Helper:convertBoundingBoxToScreen(nil)",
       "invalid arguments in function 'lua_gx_ui_Helper_convertBoundingBoxToScreen'"},
      {"gxui.HBox:create(1)", "gxui.HBox:create has wrong number of arguments: 1, was expecting 0"},
      {"gxui.RelativeBox:create({}, 2)", "gxui.RelativeBox:create has wrong number of arguments: 2, was expecting 0"},
  };
  for (const auto& c : cases) {
    const std::string error = runError(c.first);
    EXPECT_TRUE(endsWith(error, c.second)) << c.first << " -> " << error;
  }
  // A refused call leaves the objects as they were.
  run("assert(button:getTitleLabel() == nil and plain:getLayoutType() == 0)\n"
      "assert(group:getSelectedButtonIndex() == 1 and math.abs(scroll:getScrolledPercentVertical() - 50) < 0.01)\n"
      "assert(scroll:isAutoScrolling() == false and #list:getItems() == 1 and #pages:getPages() == 1)");
}

// The one-point hit test asks the camera being visited; the three-point form the one
// it is given, and a nil camera hits nothing.
TEST_F(UIModuleTest, HitTestFormsChooseTheirCamera) {
  run("w = gxui.Widget:create() w:ignoreContentAdaptWithSize(false)\n"
      "w:setContentSize({width = 8, height = 8}) w:setPosition(8, 8) scene:addChild(w)");
  run("assert(w:hitTest({x = 8, y = 8}) == false and w:hitTest({x = 8, y = 8}, nil, nil) == false)");
  Camera::setVisitingCamera(scene->getDefaultCamera());
  run("assert(w:hitTest({x = 8, y = 8}) == true and w:hitTest({x = 15, y = 15}) == false)");
  Camera::setVisitingCamera(nullptr);
  run("assert(w:hitTest({x = 8, y = 8}, camera, nil) == true)");
}

TEST_F(UIModuleTest, RegistrationOrderBasesAndTypeNames) {
  // Bases registered earlier: a button reaches Widget, ProtectedNode, Node and Ref.
  run("b = gxui.Button:create() assert(b:setEnabled(false) == b and b:isEnabled() == false)\n"
      "assert(b:setPosition(3, 4) == b and b:getPositionY() == 4 and b:getReferenceCount() >= 1)\n"
      "assert(gxui.LinearLayoutParameter:create():getReferenceCount() >= 1)");
  const std::vector<std::pair<const char*, int>> classes = {
      {"Widget", 73},  {"Layout", 40},          {"TextAtlas", 9},  {"LoadingBar", 13},
      {"Button", 42},  {"LayoutParameter", 6},  {"LinearLayoutParameter", 4},
      {"ImageView", 13}, {"Text", 35},          {"RelativeLayoutParameter", 8},
      {"AbstractCheckButton", 21}, {"CheckBox", 4}, {"RadioButton", 4}, {"RadioButtonGroup", 13},
      {"ScrollView", 62}, {"ListView", 45}, {"PageView", 21}, {"Helper", 8},
      {"HBox", 3},     {"VBox", 3},             {"RelativeBox", 3}};
  for (const auto& c : classes) {
    run(std::string("n = 0 for k, v in pairs(gxui.") + c.first +
        ") do if type(v) == 'function' and k:sub(1, 1) ~= '.' and k:sub(1, 2) ~= '__' then n = n + 1 end end");
    EXPECT_EQ(global("n"), std::to_string(c.second)) << c.first;
  }
  // Classes whose tables do not exist yet are skipped.
  run("assert(gxui.Scale9Sprite == nil)");
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOf(typeid(ui::RelativeLayoutParameter)), "gxui.RelativeLayoutParameter");
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOf(typeid(ui::Button)), "gxui.Button");
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOf(typeid(ui::ListView)), "gxui.ListView");
  // Objects the engine makes come back under their own type.
  auto* parameter = ui::RelativeLayoutParameter::create();
  luaconv_push_object(L(), "gxui.LayoutParameter", static_cast<ui::LayoutParameter*>(parameter));
  lua_setglobal(L(), "p");
  run("assert(tolua.type(p) == 'gxui.RelativeLayoutParameter' and p:getLayoutType() == 2)");
  // Running the module again keeps one class table per name.
  EXPECT_EQ(register_ui_module(L()), 1);
  run("assert(tolua.type(gxui.Button:create()) == 'gxui.Button')");
}

// Objects made by "new" take every function without arguments and with nil arguments
// without harm (the sanitizer build checks).
TEST_F(UIModuleTest, FreshObjectsTakeEveryCallWithoutArguments) {
  run("local classes = {'Widget', 'Layout', 'Button', 'Text', 'TextAtlas', 'ImageView', 'LoadingBar',\n"
      "  'LayoutParameter', 'LinearLayoutParameter', 'RelativeLayoutParameter', 'CheckBox', 'RadioButton',\n"
      "  'RadioButtonGroup', 'ScrollView', 'ListView', 'PageView', 'HBox', 'VBox', 'RelativeBox',\n"
      "  'AbstractCheckButton'}\n"
      "local makers = {AbstractCheckButton = 'CheckBox'}\n"
      "calls = 0\n"
      "for _, cls in ipairs(classes) do\n"
      "  local object = gxui[makers[cls] or cls]:new()\n"
      "  local names = {}\n"
      "  for k, f in pairs(gxui[cls]) do if type(f) == 'function' and k:sub(1, 2) ~= '__' and k ~= 'new'\n"
      "    and k:sub(1, 1) ~= '.' and k ~= 'setContentSizeInsteadBoundingBox' and k ~= 'enableDpadNavigation'\n"
      "    then names[#names + 1] = k end end\n"
      "  table.sort(names)\n"
      "  for _, k in ipairs(names) do\n"
      "    pcall(gxui[cls][k], object) pcall(gxui[cls][k], object, nil, nil, nil, nil, nil)\n"
      "    calls = calls + 1\n"
      "  end\n"
      "end\n");
  // 422 functions less the 19 "new" and the two process-wide switches
  EXPECT_EQ(global("calls"), "401");
}

}  // namespace
}  // namespace gx::test
