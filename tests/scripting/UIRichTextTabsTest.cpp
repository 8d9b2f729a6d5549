// Rich text and its elements, the layout component and the tab control as scripts see
// them, live on a running scene.
#include <string>
#include <utility>
#include <vector>

#include "UIModuleFixture.h"
#include "ui/RichElement.h"
#include "ui/RichText.h"
#include "ui/TabControl.h"

namespace gx::test {
namespace {

// Runs Lua against the bindings and checks the native objects and error messages that result. Two
// tests run a script file and expect no registered name of the listed classes to be left uncalled.
// The others run inline Lua that stores objects in globals, which objectGlobal then fetches for
// C++ checks or later snippets use again, so the setup snippet has to run first.
const char* const kRichTextClasses[] = {"RichElement", "RichElementText", "RichElementImage",
                                        "RichElementCustomNode", "RichElementNewLine", "RichText"};
// The tests pass the array lengths as literals, 6 for the list above and 3 for this one, so a
// changed list needs its number changed too.
const char* const kLayoutComponentTabClasses[] = {"LayoutComponent", "TabHeader", "TabControl"};

using UIRichTextTabsTest = UIModuleTest;

TEST_F(UIRichTextTabsTest, RichTextScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_rich_text.lua", kRichTextClasses, 6, "gxui"), "");
}

TEST_F(UIRichTextTabsTest, LayoutComponentAndTabScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("gxui_layout_component_tabs.lua", kLayoutComponentTabClasses, 3, "gxui"), "");
}

// Missing text-element arguments take the documented defaults; a one-number new line
// has the element start state.
TEST_F(UIRichTextTabsTest, ElementDefaults) {
  // The text element gets six arguments and leaves the rest to defaults. For the new line, the
  // single number 3 is the height and not the tag, as the checks below show.
  run("text = gxui.RichElementText:create(7, {r = 1, g = 2, b = 3}, 300, 'hi', 'f', 12.5)\n"
      "line = gxui.RichElementNewLine:create(3)");
  auto* text = objectGlobal<ui::RichElementText>("text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->_tag, 7);
  // Only the low byte of the opacity is kept: 300 is 256 + 44, so 44 is stored and no error is
  // raised.
  EXPECT_EQ(text->_opacity, 300 & 0xff);
  EXPECT_EQ(text->_flags, 0u);
  EXPECT_EQ(text->_url, "");
  EXPECT_FLOAT_EQ(text->_fontSize, 12.5f);
  EXPECT_EQ(text->_outlineColor, Color3B(255, 255, 255));
  EXPECT_EQ(text->_outlineSize, -1);
  EXPECT_EQ(text->_shadowColor, Color3B(0, 0, 0));
  EXPECT_EQ(text->_shadowOffset, Size(2.0f, -2.0f));
  EXPECT_EQ(text->_shadowBlurRadius, 0);
  EXPECT_EQ(text->_glowColor, Color3B(255, 255, 255));
  auto* line = objectGlobal<ui::RichElementNewLine>("line");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->_tag, -1);
  EXPECT_EQ(line->_color, Color3B(0, 0, 0));
  EXPECT_EQ(line->_opacity, 255);
  EXPECT_EQ(line->_height, 3);
  // The outline colour's alpha has no effect; the size defaults to -1.
  run("text:enableOutline({r = 9, g = 8, b = 7, a = 1})");
  // The pointer fetched before the second snippet is read again, so the script must have changed
  // this same native object.
  EXPECT_EQ(text->_outlineColor, Color3B(9, 8, 7));
  EXPECT_EQ(text->_outlineSize, -1);
}

TEST_F(UIRichTextTabsTest, ErrorTexts) {
  // The snippets below share these globals. node is there as an object of the wrong class, to be
  // passed as self to a TabHeader method.
  run("textElement = gxui.RichElementText:new() richText = gxui.RichText:create()\n"
      "tabs = gxui.TabControl:create() video = nil node = gx.Node:create()\n"
      "header = gxui.TabHeader:create()\n");
  // Each row pairs a snippet with the end of its error. A count message can name equal numbers,
  // such as 3 against 3 for the new line: the count matched, but 5 is no colour table. Closing
  // spaces and line breaks differ between rows and belong to the expected text, so do not even
  // them out.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"textElement:init(1, {}, 255, 'a', 'f', 1, 0)",
       "gxui.RichElementText:init has wrong number of arguments: 7, was expecting 8 \n"},
      {"gxui.RichElementNewLine:create(1, 5, 255)",
       "gxui.RichElementNewLine:create has wrong number of arguments: 3, was expecting 3"},
      {"richText:removeElement('x')", "gxui.RichText:removeElement has wrong number of arguments: 1, was expecting 1 \n"},
      {"richText:pushBackElement(nil)", "invalid arguments in function 'lua_gx_ui_RichText_pushBackElement'"},
      {"richText:insertElement(nil, 0)", "invalid arguments in function 'lua_gx_ui_RichText_insertElement'"},
      {"gxui.RichElementCustomNode:create(1, {}, 255, nil)",
       "invalid arguments in function 'lua_gx_ui_RichElementCustomNode_create'"},
      {"gxui.RichElementCustomNode:new():init(1, {}, 255, nil)",
       "invalid arguments in function 'lua_gx_ui_RichElementCustomNode_init'"},
      {"richText:initWithXML('<font/>')", "gxui.RichText:initWithXML has wrong number of arguments: 1, was expecting 2 \n"},
      {"gxui.TabHeader:create('a', 'b', 'c', 'd', 'e')",
       "gxui.TabHeader:create has wrong number of arguments: 5, was expecting 6"},
      {"tabs:setTabChangedEventListener()",
       "gxui.TabControl:setTabChangedEventListener has wrong number of arguments: 0, was expecting 1 \n"},
      {"gxui.LayoutComponent:create(1)", "gxui.LayoutComponent:create has wrong number of arguments: 1, was expecting 0\n "},
      {"gxui.LayoutComponent:bindLayoutComponent(nil)",
       "invalid arguments in function 'lua_gx_ui_LayoutComponent_bindLayoutComponent'"},
      {"gxui.LayoutComponent:bindLayoutComponent(5)",
       "invalid arguments in function 'lua_gx_ui_LayoutComponent_bindLayoutComponent'"},
      {"tabs:insertTab(0, nil, gxui.Layout:create())", "invalid arguments in function 'lua_gx_ui_TabControl_insertTab'"},
      {"tabs:insertTab(0, header, nil)", "invalid arguments in function 'lua_gx_ui_TabControl_insertTab'"},
      {"gxui.TabHeader.setTitleText(node, 'a')", "invalid 'cobj' in function 'lua_gx_ui_TabHeader_setTitleText'"},
  };
  for (const auto& c : cases) {
    const std::string error = runError(c.first);
    EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> " << error;
  }
  // Refused calls leave the objects as they were; indexes outside the list do nothing.
  run("assert(tabs:getTabCount() == 0 and header:getIndexInTabControl() == -1)\n"
      "richText:pushBackElement(gxui.RichElementNewLine:create(1))\n"
      "richText:insertElement(gxui.RichElementNewLine:create(2), 5) richText:removeElement(7)\n"
      "richText:removeElement(-1) richText:insertElement(gxui.RichElementNewLine:create(2), -1)");
  // Only pushBackElement takes effect. With one element in the list, the indexes 5, 7 and -1 are
  // all outside it, so the size stays 1.
  EXPECT_EQ(objectGlobal<ui::RichText>("richText")->getElements().size(), 1u);
}

}  // namespace
}  // namespace gx::test
