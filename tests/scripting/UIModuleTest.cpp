// Module "gxui" as scripts see it: the widget base, layouts and their parameters,
// buttons, texts, images and loading bars, check buttons, scroll, list and page views,
// the helper and the boxes, sliders, text fields, nine-slice sprites and edit boxes, and
// the extension module's control button, live on a running scene over a headless GL
// context, with touches sent through the director's event dispatcher.
#include <string>
#include <utility>
#include <vector>

#include "UIModuleFixture.h"
#include "base/AutoreleasePool.h"
#include "base/EventDispatcher.h"
#include "base/EventTouch.h"
#include "base/IMEDispatcher.h"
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
#include "scripting/auto/extension/extension_bindings.h"
#include "scripting/auto/gxui/gxui_bindings.h"
#include "scripting/manual/ManualRegistration.h"
#include "ui/Button.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/FontAtlasCache.h"
#include "ui/Label.h"
#include "ui/Scale9Sprite.h"
#include "ui/LayoutParameter.h"
#include "ui/ListView.h"
#include "ui/UIHelper.h"
#include "ui/TextFieldTTF.h"
#include "ui/UITextField.h"
#include "ui/Widget.h"

namespace gx::test {
namespace {

// Each of these lists goes with one script below and names the classes whose functions that script
// has to call. The tests pass the length as a separate number, so a name added here needs the
// number raised there as well.
const char* const kWidgetClasses[] = {"Widget"};
const char* const kLayoutClasses[] = {"LayoutParameter", "LinearLayoutParameter", "RelativeLayoutParameter",
                                      "Layout"};
const char* const kButtonClasses[] = {"Button"};
const char* const kTextImageClasses[] = {"Text", "TextAtlas", "ImageView", "LoadingBar"};
const char* const kCheckButtonClasses[] = {"AbstractCheckButton", "CheckBox", "RadioButton", "RadioButtonGroup"};
const char* const kScrollViewClasses[] = {"ScrollView"};
const char* const kListViewClasses[] = {"ListView"};
// Helper is not a widget, but it shares a script with PageView and so stands in the same list.
const char* const kPageViewClasses[] = {"PageView", "Helper"};
const char* const kBoxClasses[] = {"HBox", "VBox", "RelativeBox"};

// A widget class scripts have no type for.
class UIModuleUnregisteredWidget : public ui::Widget {};
const char* const kSliderTextClasses[] = {"Slider", "TextBMFont"};
const char* const kTextFieldClasses[] = {"TextField"};
const char* const kScale9EditBoxClasses[] = {"Scale9Sprite", "EditBox"};
const char* const kExtensionClasses[] = {"ControlButton"};

// An empty result means that the script left no function of the listed classes uncalled. A newly
// bound function therefore fails this test until the script calls it too. The other tests named
// "CallsEveryRegisteredName" work the same way.
TEST_F(UIModuleTest, WidgetScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_widget.lua", kWidgetClasses, 1, "gxui"), "");
}

// The 4 has to equal the length of kLayoutClasses. The two parameter subclasses are listed beside
// their base because each class table is checked for the functions of its own.
TEST_F(UIModuleTest, LayoutScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_layout.lua", kLayoutClasses, 4, "gxui"), "");
}

TEST_F(UIModuleTest, ButtonScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_button.lua", kButtonClasses, 1, "gxui"), "");
}

TEST_F(UIModuleTest, TextAndImageScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_text_image_widgets.lua", kTextImageClasses, 4, "gxui"), "");
}

// CheckBox and RadioButton inherit from AbstractCheckButton, and the shared functions are bound
// under the base's name: ErrorTexts sees `check:getBackNormalFile(1)` reported as a call on
// gxui.AbstractCheckButton. The base thus needs its own place in the list.
TEST_F(UIModuleTest, CheckButtonScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_check_buttons.lua", kCheckButtonClasses, 4, "gxui"), "");
}

TEST_F(UIModuleTest, ScrollViewScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_scroll_view.lua", kScrollViewClasses, 1, "gxui"), "");
}

TEST_F(UIModuleTest, ListViewScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_list_view.lua", kListViewClasses, 1, "gxui"), "");
}

// Covers two classes with one script, hence the count of 2 for kPageViewClasses.
TEST_F(UIModuleTest, PageViewAndHelperScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_page_view.lua", kPageViewClasses, 2, "gxui"), "");
}

TEST_F(UIModuleTest, BoxScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_boxes.lua", kBoxClasses, 3, "gxui"), "");
}

// Items whose class has no Lua type are left out, and the table stays dense.
TEST_F(UIModuleTest, ListItemsSkipUnregisteredClasses) {
  // The list is built from both sides: a registered widget from the script, an unregistered one
  // from C++, then a button from the script. The gap thus falls in the middle, where a conversion
  // that left a hole would show.
  run("list = gxui.ListView:create() list:pushBackCustomItem(gxui.Widget:create())");
  // Scripts cannot make this class, so the usual steps of a `create` function are done by hand:
  // construct, init, and hand the first reference to the autorelease pool.
  auto* hidden = new UIModuleUnregisteredWidget();
  hidden->init();
  hidden->autorelease();
  objectGlobal<ui::ListView>("list")->pushBackCustomItem(hidden);
  // The native list holds widget, hidden, button at indexes 0, 1 and 2. `getItems` drops the
  // hidden one and gives a Lua table with the widget at 1 and the button at 2, so positions in
  // that table do not match native indexes. `getItem(2)` counts from zero in the native list and
  // still finds the button. `getItem(1)` returns the hidden item as its nearest declared type,
  // gxui.Widget.
  run("third = gxui.Button:create() third:setTag(3) list:pushBackCustomItem(third)\n"
      "items = list:getItems()\n"
      "assert(#items == 2 and items[2] == third and items[3] == nil and list:getItem(2) == third)\n"
      "assert(tolua.type(list:getItem(1)) == 'gxui.Widget')");
  // The item is left out of the converted table alone; the native list still has all three.
  EXPECT_EQ(objectGlobal<ui::ListView>("list")->getItems().size(), 3u);
}

TEST_F(UIModuleTest, SliderAndBitmapFontTextScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_slider_bmfont_text.lua", kSliderTextClasses, 2, "gxui"), "");
}

TEST_F(UIModuleTest, TextFieldScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_text_field.lua", kTextFieldClasses, 1, "gxui"), "");
}

TEST_F(UIModuleTest, NineSliceSpriteAndEditBoxScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_scale9_sprite_edit_box.lua", kScale9EditBoxClasses, 2, "gxui"), "");
}

// The last argument is the Lua table in which the class is looked up. ControlButton is registered
// in "gx", unlike the widget classes, so "gxui" would not find it.
TEST_F(UIModuleTest, ControlButtonScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("extension_control_button.lua", kExtensionClasses, 1, "gx"), "");
}

// Pins the exact messages scripts get for calls that no bound form accepts, then checks that the
// refused calls changed nothing. The cases share one Lua state and one set of objects, so a call
// that wrongly went through could show up in the final assertions.
TEST_F(UIModuleTest, ErrorTexts) {
  // Several objects are given a state other than their default, so that a change by a refused call
  // can be noticed. The group has its second button selected, index 1. The scroll view is 16 high
  // with an inner container of 40, which leaves 24 to scroll, and stands at 50 percent. The list
  // and the page view hold one entry each.
  run("widget = gxui.Widget:create() t = gx.Touch:new() layout = gxui.Layout:create()\n"
      "button = gxui.Button:create('n.png') text = gxui.Text:create()\n"
      "plain = gxui.LayoutParameter:create()\n"
      "group = gxui.RadioButtonGroup:create() radio = gxui.RadioButton:create() check = gxui.CheckBox:create()\n"
      "group:addRadioButton(radio) group:addRadioButton(gxui.RadioButton:create())\n"
      "group:setSelectedButton(1)\n"
      "scroll = gxui.ScrollView:create() scroll:setContentSize({width = 16, height = 16})\n"
      "scroll:setInnerContainerSize({width = 40, height = 40}) scroll:jumpToPercentVertical(50)\n"
      "list = gxui.ListView:create() list:pushBackCustomItem(gxui.Widget:create()) p = {x = 0, y = 0}\n"
      "pages = gxui.PageView:create() pages:addPage(gxui.Layout:create())\n"
      "slider = gxui.Slider:create() field = gxui.TextField:create() s9 = gxui.Scale9Sprite:create()\n"
      "editBox = gxui.EditBox:create({width = 4, height = 4}, '') cb = gx.ControlButton:create()\n"
      "node = gx.Node:create() frame0 = gx.SpriteFrame:create(pngPath, {x = 0, y = 0, width = 4, height = 4})\n");
  // Each pair is a script and the end of the message it must raise. "wrong number of arguments"
  // also appears when the count is right but no form takes the types, so "3, was expecting 3" is a
  // valid text. "invalid arguments in function" means that a form was chosen by count and then
  // refused a value, such as a nil object. "invalid 'cobj'" means that the object before the colon
  // has the wrong class. Texts from `create` stop at the number, while those from methods and from
  // `new` go on with a space and a newline.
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
      {"slider:loadSlidBallTextures('n', 'p', 'd', 0, 1)",
       "gxui.Slider:loadSlidBallTextures has wrong number of arguments: 5, was expecting 1 \n"},
      {"slider:loadBarTexture('b', 'x')", "invalid arguments in function 'lua_gx_ui_Slider_loadBarTexture'"},
      {"slider:loadSlidBallTextures('n', 'p', 'd', 'x')",
       "invalid arguments in function 'lua_gx_ui_Slider_loadSlidBallTextures'"},
      {"gxui.Slider:create('a', {})", "gxui.Slider:create has wrong number of arguments: 2, was expecting 0"},
      {"gxui.Slider:create('a')", "gxui.Slider:create has wrong number of arguments: 1, was expecting 0"},
      {"gxui.TextBMFont.setString(node, 'x')", "invalid 'cobj' in function 'lua_gx_ui_TextBMFont_setString'"},
      {"field:setPlaceHolderColor('x')",
       "gxui.TextField:setPlaceHolderColor has wrong number of arguments: 1, was expecting 1 \n"},
      {"gxui.TextField:create('a', 'b')", "gxui.TextField:create has wrong number of arguments: 2, was expecting 0"},
      {"gxui.TextField:create('a', 'b', {})",
       "gxui.TextField:create has wrong number of arguments: 3, was expecting 0"},
      {"field:setCursorFromPoint({x = 0, y = 0}, node)",
       "invalid arguments in function 'lua_gx_ui_TextField_setCursorFromPoint'"},
      {"gxui.Scale9Sprite:create('a', 'b')", "gxui.Scale9Sprite:create has wrong number of arguments: 2, was expecting 1"},
      {"s9:init(nil, {}, false, {}, {})", "gxui.Scale9Sprite:init has wrong number of arguments: 5, was expecting 6 \n"},
      {"s9:init(nil, {}, {})", "gxui.Scale9Sprite:init has wrong number of arguments: 3, was expecting 6 \n"},
      {"s9:updateWithSprite(nil, {}, false, {})",
       "gxui.Scale9Sprite:updateWithSprite has wrong number of arguments: 4, was expecting 4 \n"},
      {"s9:copyTo(nil)", "invalid arguments in function 'lua_gx_ui_Scale9Sprite_copyTo'"},
      {"s9:setSpriteFrame(nil, {})", "invalid arguments in function 'lua_gx_ui_Scale9Sprite_setSpriteFrame'"},
      {"s9:initWithSpriteFrame(nil, {})", "invalid arguments in function 'lua_gx_ui_Scale9Sprite_initWithSpriteFrame'"},
      {"s9:initWithFile('a')", "gxui.Scale9Sprite:initWithFile has wrong number of arguments: 1, was expecting 3 \n"},
      {"editBox:setFontColor(5)", "gxui.EditBox:setFontColor has wrong number of arguments: 1, was expecting 1 \n"},
      {"editBox:initWithSizeAndBackgroundSprite({}, s9, 1)",
       "gxui.EditBox:initWithSizeAndBackgroundSprite has wrong number of arguments: 3, was expecting 2 \n"},
      {"gxui.EditBox:create({}, s9, nil, {})", "gxui.EditBox:create has wrong number of arguments: 4, was expecting 2"},
      {"gxui.EditBox:create({}, nil, nil)", "gxui.EditBox:create has wrong number of arguments: 3, was expecting 2"},
      {"editBox:setPadding(1, 2, 3)", "gxui.EditBox:setPadding has wrong number of arguments: 3, was expecting 4 \n"},
      {"gx.ControlButton:create('x')", "gx.ControlButton:create has wrong number of arguments: 1, was expecting 3"},
      {"gx.ControlButton:create(nil)", "gx.ControlButton:create has wrong number of arguments: 1, was expecting 3"},
      {"gx.ControlButton:create('a', 'b', {})",
       "gx.ControlButton:create has wrong number of arguments: 3, was expecting 3"},
      {"gx.ControlButton:create(nil, s9)", "gx.ControlButton:create has wrong number of arguments: 2, was expecting 3"},
      {"gx.ControlButton:create(1, 2, 3, 4)",
       "gx.ControlButton:create has wrong number of arguments: 4, was expecting 3"},
      {"gx.ControlButton:new(1)", "gx.ControlButton:ControlButton has wrong number of arguments: 1, was expecting 0 \n"},
      {"cb:initWithBackgroundSprite(nil)",
       "invalid arguments in function 'lua_gx_extension_ControlButton_initWithBackgroundSprite'"},
      {"cb:initWithLabelAndBackgroundSprite(node, nil)",
       "invalid arguments in function 'lua_gx_extension_ControlButton_initWithLabelAndBackgroundSprite'"},
      {"cb:setTitleLabelForState(nil, 1)",
       "invalid arguments in function 'lua_gx_extension_ControlButton_setTitleLabelForState'"},
      {"cb:setBackgroundSpriteForState(nil, 1)",
       "invalid arguments in function 'lua_gx_extension_ControlButton_setBackgroundSpriteForState'"},
      {"cb:setBackgroundSpriteFrameForState(nil, 1)",
       "invalid arguments in function 'lua_gx_extension_ControlButton_setBackgroundSpriteFrameForState'"},
      {"node:addChild(cb)", "gx.Node:addChild has wrong number of arguments: 1, was expecting 3 \n"},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the script text
  // in the output tells which pair failed.
  for (const auto& c : cases) {
    const std::string error = runError(c.first);
    EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> " << error;
  }
  // A refused call leaves the objects as they were.
  run("assert(button:getTitleLabel() == nil and plain:getLayoutType() == 0)\n"
      "assert(group:getSelectedButtonIndex() == 1 and math.abs(scroll:getScrolledPercentVertical() - 50) < 0.01)\n"
      "assert(scroll:isAutoScrolling() == false and #list:getItems() == 1 and #pages:getPages() == 1)");
  run("assert(button:getTitleLabel() == nil and plain:getLayoutType() == 0)");
  // Answers the refused calls on these three objects. The sprite's cap insets are still empty
  // after the failed init forms. The control button kept its label for state 1, although
  // `setTitleLabelForState(nil, 1)` was tried. The node has no child, because addChild did not
  // accept the control button.
  run("assert(s9:getCapInsets().width == 0 and cb:getTitleLabelForState(1) ~= nil and node:getChildrenCount() == 0)");
}

// The one-point hit test asks the camera being visited; the three-point form the one
// it is given, and a nil camera hits nothing.
TEST_F(UIModuleTest, HitTestFormsChooseTheirCamera) {
  // The widget must not size itself by its content, or the 8 by 8 given here would not hold. Its
  // anchor is in the middle, so at (8, 8) it covers 4 to 12 on both axes: the point (8, 8) is
  // inside and (15, 15) is outside.
  run("w = gxui.Widget:create() w:ignoreContentAdaptWithSize(false)\n"
      "w:setContentSize({width = 8, height = 8}) w:setPosition(8, 8) scene:addChild(w)");
  // No frame is being drawn here, so there is no visiting camera and the one-point form misses
  // even at the widget's centre. The second call passes nil for the camera outright and misses as
  // well.
  run("assert(w:hitTest({x = 8, y = 8}) == false and w:hitTest({x = 8, y = 8}, nil, nil) == false)");
  // Stands in for the moment within a frame when the scene's camera is being visited. The same
  // point that missed above must now hit, which shows that the camera alone made the difference.
  Camera::setVisitingCamera(scene->getDefaultCamera());
  run("assert(w:hitTest({x = 8, y = 8}) == true and w:hitTest({x = 15, y = 15}) == false)");
  // Cleared for two reasons: the static pointer must not outlast this scene, and the next check
  // has to succeed through the camera it is given, with no visiting camera to fall back on.
  Camera::setVisitingCamera(nullptr);
  // The last nil leaves out the point that would receive the hit position; a hit is reported
  // without it.
  run("assert(w:hitTest({x = 8, y = 8}, camera, nil) == true)");
}

// Guards the shape of the registered tables: which bases a class reaches, how many functions each
// table has of its own, and which Lua name a native type maps to. Binding or dropping a function
// changes a number here, and also the total in FreshObjectsTakeEveryCallWithoutArguments.
TEST_F(UIModuleTest, RegistrationOrderBasesAndTypeNames) {
  // Bases registered earlier: a button reaches Widget, ProtectedNode, Node and Ref.
  run("b = gxui.Button:create() assert(b:setEnabled(false) == b and b:isEnabled() == false)\n"
      "assert(b:setPosition(3, 4) == b and b:getPositionY() == 4 and b:getReferenceCount() >= 1)\n"
      "assert(gxui.LinearLayoutParameter:create():getReferenceCount() >= 1)");
  // Generated functions, with the hand-written ones that add names: the widget's two
  // listener setters, the margins, the list's scroll listener and the edit box's padding.
  const std::vector<std::pair<const char*, int>> classes = {
      {"Widget", 75},  {"Layout", 40},          {"TextAtlas", 9},  {"LoadingBar", 13},
      {"Button", 42},  {"LayoutParameter", 8},  {"LinearLayoutParameter", 4},
      {"ImageView", 13}, {"Text", 35},          {"RelativeLayoutParameter", 8},
      {"AbstractCheckButton", 21}, {"CheckBox", 4}, {"RadioButton", 4}, {"RadioButtonGroup", 13},
      {"ScrollView", 62}, {"ListView", 46}, {"PageView", 21}, {"Helper", 8},
      {"HBox", 3},     {"VBox", 3},             {"RelativeBox", 3},
      {"Slider", 32},  {"TextBMFont", 9},       {"TextField", 48},
      {"Scale9Sprite", 33}, {"EditBox", 38},
      {"RichElement", 4}, {"RichElementText", 5}, {"RichElementImage", 6}, {"RichElementCustomNode", 3},
      {"RichElementNewLine", 2}, {"RichText", 50}, {"LayoutComponent", 52}, {"TabHeader", 11},
      {"TabControl", 20}};
  // `pairs` walks the class table itself and not the bases behind its metatable, so inherited
  // functions are not counted. That is why HBox has 3 although it can do all that a Layout can.
  // Names starting with a dot or two underscores are the binding layer's own entries and are left
  // out.
  for (const auto& c : classes) {
    run(std::string("n = 0 for k, v in pairs(gxui.") + c.first +
        ") do if type(v) == 'function' and k:sub(1, 1) ~= '.' and k:sub(1, 2) ~= '__' then n = n + 1 end end");
    // The global is read back as text, so the expected number is turned into text too: 75 is
    // compared as "75".
    EXPECT_EQ(global("n"), std::to_string(c.second)) << c.first;
  }
  // The module is whole: 35 class tables; Helper is a plain class with no "gx.Ref" function.
  run("n = 0 for k, v in pairs(gxui) do if type(v) == 'table' and k:sub(1, 1) ~= '.' then n = n + 1 end end\n"
      "assert(gxui.Helper.retain == nil and gxui.Helper.getReferenceCount == nil)\n"
      "assert(gxui.LayoutComponent.getOwner ~= nil and tolua.type(gxui.TabHeader:create()) == 'gxui.TabHeader')");
  // Equals the number of rows in `classes` above. A class table added to the module without a row
  // there fails here, even if its functions are never counted.
  EXPECT_EQ(global("n"), "35");
  // The extension module's class goes into "gx"; its Lua base is registered nowhere.
  run("n = 0 for k, v in pairs(gx.ControlButton) do if type(v) == 'function' and k:sub(1, 1) ~= '.'\n"
      "  and k:sub(1, 2) ~= '__' then n = n + 1 end end\n"
      "assert(gx.Control == nil and gxui.ControlButton == nil and gx.ControlButton.setPosition == nil)");
  // ControlButton has no registered base to inherit from, so these 40 are the functions of its own
  // table, and setPosition is absent.
  EXPECT_EQ(global("n"), "40");
  // The lookup goes from the native type to the Lua name, which lets an object made in C++ reach a
  // script under its own class. ControlButton has to be found even though its base class has no
  // Lua type.
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOf(typeid(extension::ControlButton)), "gx.ControlButton");
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOf(typeid(ui::Scale9Sprite)), "gxui.Scale9Sprite");
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOf(typeid(ui::RelativeLayoutParameter)), "gxui.RelativeLayoutParameter");
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOf(typeid(ui::Button)), "gxui.Button");
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOf(typeid(ui::ListView)), "gxui.ListView");
  // Objects the engine makes come back under their own type.
  auto* parameter = ui::RelativeLayoutParameter::create();
  // The object is pushed through a base pointer and under the base's name, so only its runtime
  // type can lead to the right class. The script must see RelativeLayoutParameter and layout type
  // 2; a plain LayoutParameter reports 0, as ErrorTexts checks.
  luaconv_push_object(L(), "gxui.LayoutParameter", static_cast<ui::LayoutParameter*>(parameter));
  lua_setglobal(L(), "p");
  run("assert(tolua.type(p) == 'gxui.RelativeLayoutParameter' and p:getLayoutType() == 2)");
  // Running the module again keeps one class table per name.
  EXPECT_EQ(register_ui_module(L()), 1);
  // If the second registration had made a fresh table, new buttons and the name lookup could
  // disagree about their class.
  run("assert(tolua.type(gxui.Button:create()) == 'gxui.Button')");
}

// Objects made by "new" take every function without arguments and with nil arguments
// without harm (the sanitizer build checks).
TEST_F(UIModuleTest, FreshObjectsTakeEveryCallWithoutArguments) {
  // Calls each function twice, once with the object alone and once with five nils. `pcall`
  // swallows the Lua errors, since a refusal is as good as a success here; what counts is that the
  // native side survives. The `makers` table supplies objects for classes not made through their
  // own `new`: a CheckBox serves AbstractCheckButton, and the tab classes go through `create`.
  // Names are sorted first because `pairs` has no fixed order, and a crash should come at the same
  // call in each run. The two skipped switches are process-wide and would affect the objects made
  // later.
  run("local classes = {'Widget', 'Layout', 'Button', 'Text', 'TextAtlas', 'ImageView', 'LoadingBar',\n"
      "  'LayoutParameter', 'LinearLayoutParameter', 'RelativeLayoutParameter', 'CheckBox', 'RadioButton',\n"
      "  'RadioButtonGroup', 'ScrollView', 'ListView', 'PageView', 'HBox', 'VBox', 'RelativeBox',\n"
      "  'AbstractCheckButton', 'Slider', 'TextBMFont', 'TextField', 'Scale9Sprite', 'EditBox',\n"
      "  'RichElement', 'RichElementText', 'RichElementImage', 'RichElementCustomNode', 'RichElementNewLine',\n"
      "  'RichText', 'LayoutComponent', 'TabHeader', 'TabControl'}\n"
      "local makers = {AbstractCheckButton = gxui.CheckBox,\n"
      "  TabHeader = {new = function() return gxui.TabHeader:create() end},\n"
      "  TabControl = {new = function() return gxui.TabControl:create() end}}\n"
      "local tables = {}\n"
      "for _, cls in ipairs(classes) do tables[#tables + 1] = {makers[cls] or gxui[cls], gxui[cls]} end\n"
      "tables[#tables + 1] = {gx.ControlButton, gx.ControlButton}\n"
      "calls = 0\n"
      "for _, pair in ipairs(tables) do\n"
      "  local object, t = pair[1]:new(), pair[2]\n"
      "  local names = {}\n"
      "  for k, f in pairs(t) do if type(f) == 'function' and k:sub(1, 2) ~= '__' and k ~= 'new'\n"
      "    and k:sub(1, 1) ~= '.' and k ~= 'setContentSizeInsteadBoundingBox' and k ~= 'enableDpadNavigation'\n"
      "    then names[#names + 1] = k end end\n"
      "  table.sort(names)\n"
      "  for _, k in ipairs(names) do\n"
      "    pcall(t[k], object) pcall(t[k], object, nil, nil, nil, nil, nil)\n"
      "    calls = calls + 1\n"
      "  end\n"
      "end\n");
  // Every function of the tables but Helper's, less each "new" and the two process-wide switches.
  EXPECT_EQ(global("calls"), "746");
}

// Text reaches a field through the input-method dispatcher once the field is attached;
// the cursor character is the low byte of the number, the password text stops at a
// zero byte while the field's own text keeps it.
TEST_F(UIModuleTest, TextFieldTakesInputAndKeepsTextWhole) {
  // The field gets a real font, the one SetUp published, and joins the scene before it attaches to
  // the input method. The cursor is switched on so that its character becomes part of the text
  // shown, which is checked below.
  run("field = gxui.TextField:create('', font, 10) scene:addChild(field)\n"
      "field:setCursorEnabled(true) field:attachWithIME()");
  auto* field = objectGlobal<ui::TextField>("field");
  // Fatal, because the lines below go through the pointer.
  ASSERT_NE(field, nullptr);
  // Sends the text the way a keyboard would, by way of the dispatcher and without naming the
  // field. It arrives only because the field attached itself in the script above.
  IMEDispatcher::sharedDispatcher()->dispatchInsertText("hi", 2);
  // 298 is 256 + 42, so its low byte is 42, the asterisk that is looked for below.
  run("assert(field:getString() == 'hi', field:getString()) field:setCursorChar(298)");
  // The qualified name bypasses the renderer's own getString and takes the label's version,
  // because the cursor is found in the displayed string and not in the text typed, which is just
  // "hi".
  const std::string shown = field->getTextFieldRenderer()->Label::getString();  // the text shown
  // In the displayed string the cursor is a backspace character followed by the cursor character.
  EXPECT_NE(shown.find("\b*"), std::string::npos) << shown;
  // The doubled backslash reaches Lua as the escape for a zero byte, so the string has three
  // bytes: a, zero, b. The password text comes back as one byte, the field's own text as three.
  // The colour table gives no alpha, and 255 is filled in.
  run("field:setPasswordStyleText('a\\0b') assert(field:getPasswordStyleText() == 'a')\n"
      "field:setString('a\\0b') assert(field:getString() == 'a\\0b' and #field:getString() == 3)\n"
      "field:setPlaceHolderColor({r = 10, g = 20, b = 30})\n"
      "local c = field:getPlaceHolderColor() assert(c.r == 10 and c.g == 20 and c.b == 30 and c.a == 255)\n"
      "assert(gxui.TextBMFont:create('t', 'f.fnt'):getString() == 't')\n"
      "field:didNotSelectSelf()");
  // Asks the native object too, so that the shortened text is known to be what is stored and not a
  // result of the conversion back to Lua.
  EXPECT_EQ(field->getPasswordStyleText(), "a");
}

// The edit box's text setters stop at a zero byte; a size and nil take the file form; a
// number from a script never becomes the box's script handler.
TEST_F(UIModuleTest, EditBoxFormsAndZeroTerminatedText) {
  // The text 'ab\0c' has four bytes and reads back as two; 'p\0q' has three and reads back as one.
  // The text field in the test above keeps such a string whole, so the two classes must not be
  // given the same conversion. A colour without alpha gets 255 here too. After 7 is offered as a
  // handler, the getter still gives 0, which stands for no handler.
  run("box = gxui.EditBox:create({width = 20, height = 10}, nil)\n"
      "assert(tolua.type(box) == 'gxui.EditBox')\n"
      "box:setText('ab\\0c') assert(box:getText() == 'ab')\n"
      "box:setPlaceHolder('p\\0q') assert(box:getPlaceHolder() == 'p')\n"
      "box:setFontColor({r = 10, g = 20, b = 30}) local c = box:getFontColor() assert(c.r == 10 and c.a == 255)\n"
      "box:registerScriptEditBoxHandler(7) assert(box:getScriptEditBoxHandler() == 0)");
  auto* box = objectGlobal<ui::EditBox>("box");
  // Fatal, because the next line calls through the pointer.
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getBackgroundSprite(), nullptr);  // the file "" gives no picture
}

// Per-state getters fall back to the normal state; a font that makes no label leaves
// the state's label alone; the button never passes as a node.
TEST_F(UIModuleTest, ControlButtonStatesAndItsUnregisteredBase) {
  // State 1 is the normal one. 'N' is set for it alone, and asking for state 4 gives 'N' as well.
  // State 2 gets its own label, which must still be the same object after a font file that does
  // not exist is tried on that state. The last line uses the form of addChild with an order and a
  // tag, so the call has the right count and can fail only over the button's type.
  run("cb = gx.ControlButton:create()\n"
      "assert(cb:getTitleForState(2) == '' and cb:getTitleBMFontForState(2) == '')\n"
      "cb:setTitleForState('N', 1) assert(cb:getTitleForState(4) == 'N')\n"
      "label = gx.Label:create() cb:setTitleLabelForState(label, 2)\n"
      "cb:setTitleBMFontForState('missing.fnt', 2) assert(cb:getTitleLabelForState(2) == label)\n"
      "assert(cb.setPosition == nil and cb.addChild == nil)\n"
      "local ok = pcall(function() gx.Node:create():addChild(cb, 0, 0) end) assert(not ok)");
  auto* button = objectGlobal<extension::ControlButton>("cb");
  ASSERT_NE(button, nullptr);
  // The `pcall` above shows that an error was raised; this shows that the button was not attached
  // before it.
  EXPECT_EQ(button->getParent(), nullptr);
}

}  // namespace
}  // namespace gx::test
