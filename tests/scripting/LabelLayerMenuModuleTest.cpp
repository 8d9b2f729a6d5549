// Module "gx" as scripts see it: the text and character-map labels, the layer family
// and the menus, on a headless GL context.
#include <string>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "ManualTestClassesSprite.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "platform/FreeTypeLibrary.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Image.h"
#include "renderer/TextureAtlas.h"
#include "scene/LayerColor.h"
#include "scene/LayerMultiplex.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/MenuItemLabel.h"
#include "scene/Scene.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/manual/ManualRegistration.h"
#include "ui/FontAtlasCache.h"
#include "ui/Label.h"
#include "ui/LabelAtlas.h"

namespace gx::test {
namespace {

// Must be installed on the machine; SetUp hands it to scripts as the global "font".
const char* const kUiTestFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The three lists below go to uncalledAfter with their lengths written out as 2, 5 and 8, so a
// name added here needs the number in its test changed as well.
const char* const kLabelClasses[] = {"Label", "LabelAtlas"};
const char* const kLayerClasses[] = {"Layer", "LayerColor", "LayerGradient", "LayerRadialGradient",
                                     "LayerMultiplex"};
const char* const kMenuClasses[] = {"MenuItem",       "MenuItemLabel",  "MenuItemAtlasFont", "MenuItemFont",
                                    "MenuItemSprite", "MenuItemImage",  "MenuItemToggle",    "Menu"};

// Records the effect arguments the bindings hand to the label.
class EffectRecordingLabel : public Label {
 public:
  // The arguments are stored before the base call, and the base still runs, so the label behaves
  // as an ordinary one.
  void enableShadow(const Color4B& color, const Size& offset, int blurRadius) override {
    shadow = {color, offset, blurRadius};
    Label::enableShadow(color, offset, blurRadius);
  }
  void enableOutline(const Color4B& color, int size) override {
    outlineSize = size;
    Label::enableOutline(color, size);
  }
  // The 99 here and in outlineSize is a start value that no test expects. A blur of 0 or an
  // outline of -1 can therefore only have come from a call.
  struct Shadow {
    Color4B color;
    Size offset;
    int blur = 99;
  } shadow;
  int outlineSize = 99;
};

// Generated module "gx" only; scripts get a TrueType font and a 16 x 8 picture (two
// 8 x 8 characters) as globals.
class LabelLayerMenuModuleTest : public LuaGLPixelTest {
 protected:
  // Subclasses override this to add the hand-written bindings; everything else in the fixture is
  // shared.
  void installCoreModule() override { installLuaCoreModule(); }
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    // A fatal failure in the base only returns from the base's own SetUp, so it has to be checked
    // here before the Lua state is used.
    if (HasFatalFailure()) return;
    // Font size and name belong to the MenuItemFont class and not to one item. They are saved
    // before any script runs and put back in TearDown, so a test may change them freely.
    fontSize = MenuItemFont::getFontSize();
    fontName = MenuItemFont::getFontName();
    setGlobal("font", kUiTestFont);
    setGlobal("pngPath", writePicture("chars.png", 16, 8));
  }
  // Labels fill the font, program and program-state caches; later tests draw with
  // their own GL and must not meet programs made with this one.
  void TearDown() override {
    MenuItemFont::setFontSize(fontSize);
    MenuItemFont::setFontName(fontName);
    LuaGLPixelTest::TearDown();
    // The pool is emptied after the base tear-down and before the caches, so labels waiting in it
    // are gone when their atlases and programs go. The font library is shut down only after the
    // atlases.
    PoolManager::getInstance()->getCurrentPool()->clear();
    FontAtlasCache::purgeAllAtlases();
    FreeTypeLibrary::shutdown();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
  }
  void setGlobal(const char* name, const std::string& value) {
    // The length is passed along, so the text reaches Lua whole even with a zero byte in it.
    lua_pushlstring(L(), value.data(), value.size());
    lua_setglobal(L(), name);
  }
  // Gives scripts an object made in C++ under the class name in type. The caller still has its own
  // reference to settle: some tests release it right away to leave a global that names a destroyed
  // object.
  void pushGlobal(const char* name, Ref* object, const char* type) {
    luaconv_push_object(L(), type, object);
    lua_setglobal(L(), name);
  }
  std::string writePicture(const std::string& name, int w, int h) {
    // Four bytes a pixel, all 255, make an opaque white picture: 16 x 8 takes 512 bytes. The cast
    // comes first so that the product is worked out in size_t.
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 255);
    auto* image = new Image();
    const std::string path = dir.path() + name;
    // Saving is tried only if the image took the pixels. The path is returned either way, and a
    // failure here shows it.
    EXPECT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8, false) &&
                image->saveToFile(path, false))
        << path;
    image->release();
    return path;
  }
  template <typename T>
  T* objectGlobal(const char* name) {
    lua_getglobal(L(), name);
    // Anything but userdata, such as nil from a script that did not set the name, gives null,
    // which the callers test for.
    void* object = lua_isuserdata(L(), -1) ? tolua_tousertype(L(), -1, nullptr) : nullptr;
    lua_pop(L(), 1);
    // A cast from void* checks nothing, so T has to suit the class the script stored under this
    // name.
    return static_cast<T*>(object);
  }
  void expectErrors(const std::vector<std::pair<const char*, const char*>>& cases) {
    // Cases run in order in one Lua state, so they can share globals the test set beforehand. A
    // miss does not stop the rest.
    for (const auto& c : cases) {
      const std::string error = runError(c.first);
      EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> " << error;
    }
  }

  int fontSize = 0;
  std::string fontName;
};

TEST_F(LabelLayerMenuModuleTest, LabelScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("label.lua", kLabelClasses, 2), "");
}

TEST_F(LabelLayerMenuModuleTest, LayerScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("layers.lua", kLayerClasses, 5), "");
}

TEST_F(LabelLayerMenuModuleTest, MenuScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("menus.lua", kMenuClasses, 8), "");
}

// Objects made by "new" (labels by "create") take every function without arguments
// and with nil arguments without harm (the sanitizer build checks).
TEST_F(LabelLayerMenuModuleTest, FreshObjectsTakeEveryCallWithoutArguments) {
  // Each class table is walked on its own, so inherited functions are tried only on the class that
  // registers them. Names are gathered and sorted first because pairs has no fixed order. Each
  // function is called twice, with the object alone and with six nils; pcall swallows the errors,
  // since only surviving the call matters. The two font setters are left out as they would change
  // the class for the objects that follow.
  run("local made = {Label = gx.Label:create(), LabelAtlas = gx.LabelAtlas:new(), Layer = gx.Layer:new(),\n"
      "  LayerColor = gx.LayerColor:new(), LayerGradient = gx.LayerGradient:new(),\n"
      "  LayerRadialGradient = gx.LayerRadialGradient:new(), LayerMultiplex = gx.LayerMultiplex:new(),\n"
      "  MenuItem = gx.MenuItem:new(), MenuItemLabel = gx.MenuItemLabel:new(),\n"
      "  MenuItemAtlasFont = gx.MenuItemAtlasFont:new(), MenuItemFont = gx.MenuItemFont:new(),\n"
      "  MenuItemSprite = gx.MenuItemSprite:new(), MenuItemImage = gx.MenuItemImage:new(),\n"
      "  MenuItemToggle = gx.MenuItemToggle:new(), Menu = gx.Menu:new()}\n"
      "calls = 0\n"
      "for cls, object in pairs(made) do\n"
      "  local names = {}\n"
      "  for k, f in pairs(gx[cls]) do if type(f) == 'function' and k:sub(1, 2) ~= '__' and k ~= 'new'\n"
      "    and k ~= 'setFontName' and k ~= 'setFontSize' then names[#names + 1] = k end end\n"
      "  table.sort(names)\n"
      "  for _, k in ipairs(names) do\n"
      "    pcall(gx[cls][k], object) pcall(gx[cls][k], object, nil, nil, nil, nil, nil, nil)\n"
      "    calls = calls + 1\n"
      "  end\n"
      "end\n");
  // Counts names and not calls. There are 15 objects but only 14 "new", because Label is made by
  // "create" and its table adds none. A newly registered function changes this number.
  EXPECT_EQ(global("calls"), "171");  // 187 less the 14 "new" and the two class-wide setters
}

TEST_F(LabelLayerMenuModuleTest, LabelErrorTexts) {
  // One label serves the cases below that write "label:".
  run("label = gx.Label:create()");
  // Functions with several argument lists report a count even when only the types are wrong, which
  // gives texts like "1, was expecting 1" for setAlignment('x'). Functions with a single list say
  // "invalid arguments" instead, as enableOutline(5) does. LabelAtlas:_create reports itself under
  // the name "create".
  expectErrors({
      {"gx.Label:create(1)", "gx.Label:create has wrong number of arguments: 1, was expecting 0\n "},
      {"label:setAlignment('x')", "gx.Label:setAlignment has wrong number of arguments: 1, was expecting 1 \n"},
      {"label:setAlignment(1, 2, 3)", "gx.Label:setAlignment has wrong number of arguments: 3, was expecting 1 \n"},
      {"label:disableEffect({})", "gx.Label:disableEffect has wrong number of arguments: 1, was expecting 0 \n"},
      {"label:enableShadow({}, {}, 1, 2)", "gx.Label:enableShadow has wrong number of arguments: 4, was expecting 0 \n"},
      {"label:enableOutline()", "gx.Label:enableOutline has wrong number of arguments: 0, was expecting 1 \n"},
      {"label:enableOutline(5)", "invalid arguments in function 'lua_gx_Label_enableOutline'"},
      {"label:initWithTTF('t')", "gx.Label:initWithTTF has wrong number of arguments: 1, was expecting 3 \n"},
      {"label:initWithTTF(5, {}, 1)", "gx.Label:initWithTTF has wrong number of arguments: 3, was expecting 3 \n"},
      {"label:setCharMap()", "gx.Label:setCharMap has wrong number of arguments: 0, was expecting 1 \n"},
      {"label:setBMFontFilePath()", "gx.Label:setBMFontFilePath has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.Label:createWithCharMap(1, 2)", "gx.Label:createWithCharMap has wrong number of arguments: 2, was expecting 1"},
      {"gx.Label:createWithSystemFont('t', {}, 20)",
       "invalid arguments in function 'lua_gx_Label_createWithSystemFont'"},
      {"gx.Label:createWithSystemFont('t')",
       "gx.Label:createWithSystemFont has wrong number of arguments: 1, was expecting 3\n "},
      {"gx.Label:createWithBMFont('a.fnt')", "gx.Label:createWithBMFont has wrong number of arguments: 1, was expecting 2\n "},
      {"gx.Label.getString(gx.Node:create())", "invalid 'cobj' in function 'lua_gx_Label_getString'"},
      {"gx.LabelAtlas:_create('a')", "gx.LabelAtlas:create has wrong number of arguments: 1, was expecting 2"},
      {"gx.LabelAtlas:_create('a', 'b', 1, 2)", "gx.LabelAtlas:create has wrong number of arguments: 4, was expecting 2"},
      {"gx.LabelAtlas:new():initWithString('a')",
       "gx.LabelAtlas:initWithString has wrong number of arguments: 1, was expecting 5 \n"},
  });
}

// The defaults the binding supplies reach the engine's effect operations.
TEST_F(LabelLayerMenuModuleTest, EffectDefaultsReachTheLabel) {
  // The pool owns the label. Pushed as a plain gx.Label, it is reached through the generated
  // binding, whose calls land in the recording overrides.
  auto* label = new EffectRecordingLabel();
  label->autorelease();
  pushGlobal("label", label, "gx.Label");
  run("label:enableShadow()");
  // With no arguments the binding fills in opaque black, an offset of (2, -2) and no blur.
  EXPECT_EQ(label->shadow.color, Color4B(0, 0, 0, 255));
  EXPECT_EQ(label->shadow.offset, Size(2, -2));
  EXPECT_EQ(label->shadow.blur, 0);
  run("label:enableShadow({r = 1, g = 2, b = 3, a = 4})");
  EXPECT_EQ(label->shadow.color, Color4B(1, 2, 3, 4));
  // Giving only the colour leaves the offset at its default; each missing argument is filled in by
  // itself.
  EXPECT_EQ(label->shadow.offset, Size(2, -2));
  run("label:enableShadow({r = 1, g = 2, b = 3, a = 4}, {width = 5, height = 6}, 7)");
  EXPECT_EQ(label->shadow.offset, Size(5, 6));
  EXPECT_EQ(label->shadow.blur, 7);
  run("label:enableOutline({r = 255, g = 0, b = 0, a = 255})");
  // The size left out arrives as -1, which differs from the starting 99 and so shows that the call
  // came through.
  EXPECT_EQ(label->outlineSize, -1);
  run("label:enableOutline({r = 255, g = 0, b = 0, a = 255}, 3)");
  EXPECT_EQ(label->outlineSize, 3);
}

// The argument lists of initWithTTF and setCharMap chosen by what the slots hold.
TEST_F(LabelLayerMenuModuleTest, OverloadListsFollowTheArguments) {
  // A table in the first slot picks the configuration list, where the text comes second and the 1
  // is the alignment, read back as CENTER. Further down, a string in that slot picks the list of
  // text, font file and size.
  run("label = gx.Label:create()\n"
      "cfg = label:initWithTTF({fontFilePath = font, fontSize = 11}, 't', 1)\n");
  auto* label = objectGlobal<Label>("label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(global("cfg"), "true");
  EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 11);
  EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
  run("file = label:initWithTTF('t', font, 20)");
  EXPECT_EQ(global("file"), "true");
  // The second initialisation replaces the first on the same label: the size goes from 11 to 20.
  EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 20);
  // Dimensions that are left out arrive as zero.
  EXPECT_EQ(label->getDimensions(), Size::ZERO);
  // A null texture takes the texture list; the engine refuses it and keeps the label.
  run("nilMap = label:setCharMap(nil, 8, 8, 32)\n"
      "nilMade = gx.Label:createWithCharMap(nil, 8, 8, 32)\n"
      "fileMap = label:setCharMap(pngPath, 8, 8, 48)\n");
  // The same refusal shows in two ways: the method answers false and the creator answers nil.
  EXPECT_EQ(global("nilMap"), "false");
  EXPECT_EQ(global("nilMade"), "nil");
  EXPECT_EQ(global("fileMap"), "true");
  // The label began as a TrueType one, so the type shows that the accepted picture took over.
  EXPECT_EQ(label->getLabelType(), LabelType::CHARMAP);
}

// An alignment code outside the enumeration lays out as LEFT; letters stay readable
// after the font changes under them (the sanitizer build checks the reads).
TEST_F(LabelLayerMenuModuleTest, OddAlignmentsAndFontChangesStaySafe) {
  // Both labels have the same text, font and box, and "left" keeps its default alignment as the
  // reference. The box is 200 wide, far more than "ab" needs, so centred or right-aligned text
  // would start elsewhere. The letter of "odd" is fetched before and after the font change. Index
  // 999 lies far past the two letters.
  run("odd = gx.Label:createWithSystemFont('x', 'Sans', 10)\n"
      "odd:initWithTTF('ab', font, 20, {width = 200, height = 40})\n"
      "left = gx.Label:create()\n"
      "left:initWithTTF('ab', font, 20, {width = 200, height = 40})\n"
      "odd:setAlignment(7) odd:setHorizontalAlignment(-3) odd:setAlignment(9, 12)\n"
      "odd:updateContent() left:updateContent()\n"
      "first = odd:getLetter(0)\n"
      "odd:setTTFConfig({fontFilePath = font, fontSize = 30})\n"
      "again = odd:getLetter(1)\n"
      "past = odd:getLetter(999)\n");
  auto* odd = objectGlobal<Label>("odd");
  auto* left = objectGlobal<Label>("left");
  ASSERT_NE(odd, nullptr);
  ASSERT_NE(left, nullptr);
  ASSERT_FALSE(left->getLetterPlacements().empty());
  // The sizes have to match before the first entries are compared, and a label without letters
  // would prove nothing.
  ASSERT_EQ(odd->getLineOffsets().size(), left->getLineOffsets().size());
  EXPECT_FLOAT_EQ(odd->getLineOffsets()[0], left->getLineOffsets()[0]);
  EXPECT_EQ(global("past"), "nil");
  EXPECT_NE(global("again"), "nil");
}

TEST_F(LabelLayerMenuModuleTest, LabelAtlasTakesNilAsAnEmptyFileName) {
  // A table is neither a file name nor a texture, so no list fits and the error names a count that
  // is in fact right: 5 against 5.
  expectErrors({{"gx.LabelAtlas:new():initWithString('1', {}, 8, 8, 48)",
                 "gx.LabelAtlas:initWithString has wrong number of arguments: 5, was expecting 5 \n"}});
  // nil is a file name (""), never the texture form: it answers as "" does.
  run("viaNil = gx.LabelAtlas:new():initWithString('1', nil, 8, 8, 48)\n"
      "viaEmpty = gx.LabelAtlas:new():initWithString('1', '', 8, 8, 48)\n"
      "made = gx.LabelAtlas:_create('1', nil):getString()\n");
  // The two results are compared with each other and not with a fixed value, because only their
  // being alike matters here.
  EXPECT_EQ(global("viaNil"), global("viaEmpty"));
  EXPECT_EQ(global("made"), "1");
}

// The first character is the low byte of the number.
TEST_F(LabelLayerMenuModuleTest, AtlasFontItemTakesTheLowByteAsFirstCharacter) {
  // 304 is 256 + 48, so its low byte is 48, the code of '0', as in "plain". For -1 the low byte is
  // 255, as in "high", and '\255' is the character with that code.
  run("wrapped = gx.MenuItemAtlasFont:new() wrapped:initWithString('1', pngPath, 8, 8, 304, nil)\n"
      "plain = gx.MenuItemAtlasFont:new() plain:initWithString('1', pngPath, 8, 8, 48, nil)\n"
      "negative = gx.MenuItemAtlasFont:new() negative:initWithString('\\255', pngPath, 8, 8, -1, nil)\n"
      "high = gx.MenuItemAtlasFont:new() high:initWithString('\\255', pngPath, 8, 8, 255, nil)\n");
  // Gives the left texture edge of the first character drawn. ASSERT cannot be used in a function
  // that returns a value, hence EXPECT and an early return.
  auto u = [this](const char* name) {
    auto* item = objectGlobal<MenuItemAtlasFont>(name);
    auto* atlas = item ? dynamic_cast<LabelAtlas*>(item->getLabel()) : nullptr;
    EXPECT_NE(atlas, nullptr) << name;
    // -1 lies outside the texture range, so a missing quad fails the comparisons with 0.5 and 0
    // below.
    if (!atlas || !atlas->getTextureAtlas() || atlas->getQuadsToDraw() < 1) return -1.0f;
    return atlas->getTextureAtlas()->getQuads()[0].tl.texCoords.u;
  };
  // '1' is code 49, one past the first character 48, so it is the second 8-wide cell of the
  // 16-wide picture: 8 / 16 = 0.5. An unwrapped 304 could not give this.
  EXPECT_FLOAT_EQ(u("wrapped"), 0.5f);
  EXPECT_FLOAT_EQ(u("wrapped"), u("plain"));
  // Code 255 less the first character 255 is 0, the first cell, which starts at the left edge.
  EXPECT_FLOAT_EQ(u("negative"), 0.0f);
  EXPECT_FLOAT_EQ(u("negative"), u("high"));
}

TEST_F(LabelLayerMenuModuleTest, MenuErrorTexts) {
  // The initialisers count their last slot, the callback, even when a script has none:
  // initWithString('a') is one short.
  expectErrors({
      {"gx.MenuItemFont:new():initWithString('a')",
       "gx.MenuItemFont:initWithString has wrong number of arguments: 1, was expecting 2 \n"},
      {"gx.MenuItemLabel:new():initWithLabel(gx.Node:create())",
       "gx.MenuItemLabel:initWithLabel has wrong number of arguments: 1, was expecting 2 \n"},
      {"gx.MenuItemAtlasFont:new():initWithString('a', 'b', 1, 2, 3)",
       "gx.MenuItemAtlasFont:initWithString has wrong number of arguments: 5, was expecting 6 \n"},
      {"gx.MenuItemSprite:new():initWithNormalSprite(nil, nil, nil)",
       "gx.MenuItemSprite:initWithNormalSprite has wrong number of arguments: 3, was expecting 4 \n"},
      {"gx.MenuItemImage:new():initWithNormalImage('a', 'b', 'c')",
       "gx.MenuItemImage:initWithNormalImage has wrong number of arguments: 3, was expecting 4 \n"},
      {"gx.MenuItemToggle:new():addSubItem(nil)", "invalid arguments in function 'lua_gx_MenuItemToggle_addSubItem'"},
      {"gx.MenuItemToggle:new():setSubItems(5)", "invalid arguments in function 'lua_gx_MenuItemToggle_setSubItems'"},
      {"gx.Menu:new():initWithArray('x')", "invalid arguments in function 'lua_gx_Menu_initWithArray'"},
      {"gx.MenuItemToggle:new():setSelectedIndex({})",
       "invalid arguments in function 'lua_gx_MenuItemToggle_setSelectedIndex'"},
  });
  // An explicit nil fills the callback slot, so the same initialiser succeeds without a handler.
  run("ok = gx.MenuItemFont:new():initWithString('a', nil)");
  EXPECT_EQ(global("ok"), "true");
}

// Live items only, in table order: numbers, destroyed items and other nodes are left out.
TEST_F(LabelLayerMenuModuleTest, MenuArrayTakesLiveItemsInOrder) {
  // Pushed to Lua first and released afterwards, so the script holds a global whose object is
  // already destroyed.
  auto* dead = new MenuItem();
  pushGlobal("deadItem", dead, "gx.MenuItem");
  dead->release();
  // Of the five entries only i1 and i2 are live menu items. The other three are skipped without
  // failing the call, which still answers true.
  run("i1 = gx.MenuItem:new() i2 = gx.MenuItem:new() aNode = gx.Node:create()\n"
      "menu = gx.Menu:new()\n"
      "ok = menu:initWithArray({i1, 5, deadItem, aNode, i2})\n");
  EXPECT_EQ(global("ok"), "true");
  auto* menu = objectGlobal<Menu>("menu");
  ASSERT_NE(menu, nullptr);
  // The count is asserted first because the two lookups below need both children to be there.
  ASSERT_EQ(menu->getChildrenCount(), 2u);
  EXPECT_EQ(menu->getChildren().at(0), objectGlobal<Node>("i1"));
  EXPECT_EQ(menu->getChildren().at(1), objectGlobal<Node>("i2"));
  // The toggle's list alike; the shown item and the index stay.
  run("t = gx.MenuItemToggle:new() t:initWithItem(i1) t:setSelectedIndex(0)\n"
      "t:setSubItems({i2, deadItem, 'x', i1})\n"
      "index = t:getSelectedIndex()\n"
      "t:setSelectedIndex(9)\n"
      "after = t:getSelectedIndex()\n");
  // The new list drops deadItem and 'x' and keeps i2 and i1.
  auto* toggle = objectGlobal<MenuItemToggle>("t");
  ASSERT_NE(toggle, nullptr);
  ASSERT_EQ(toggle->getSubItems().size(), 2u);
  EXPECT_EQ(toggle->getSubItems()[0], objectGlobal<MenuItem>("i2"));
  // The index is not moved along with the item: i1 was at 0 and now stands second, yet the index
  // still reads 0.
  EXPECT_EQ(global("index"), "0");
  // Two items allow the indexes 0 and 1, so 9 is refused and the old index remains.
  EXPECT_EQ(global("after"), "0");
}

TEST_F(LabelLayerMenuModuleTest, LayerErrorTexts) {
  // Both objects are globals made once and used by several of the cases below.
  run("multiplex = gx.LayerMultiplex:new() multiplex:initWithArray({gx.Layer:create()})\n"
      "radial = gx.LayerRadialGradient:new()\n");
  // The same wrong argument reads differently in two related methods: switchTo({}) gives the count
  // text "1, was expecting 1", while switchToAndReleaseMe({}) gives "invalid arguments". Both
  // texts are fixed here, so a change in how either binding picks its argument list shows up.
  expectErrors({
      {"gx.LayerColor:create(5)", "gx.LayerColor:create has wrong number of arguments: 1, was expecting 1"},
      {"gx.LayerColor:new():initWithColor({}, 1)",
       "gx.LayerColor:initWithColor has wrong number of arguments: 2, was expecting 3 \n"},
      {"gx.LayerGradient:create({}, {}, 5)", "gx.LayerGradient:create has wrong number of arguments: 3, was expecting 3"},
      {"gx.LayerGradient:new():setStartOpacity('x')",
       "invalid arguments in function 'lua_gx_LayerGradient_setStartOpacity'"},
      {"radial:setStartColor(5)", "gx.LayerRadialGradient:setStartColor has wrong number of arguments: 1, was expecting 1 \n"},
      {"radial:initWithColor({}, {}, 1, {x = 0, y = 0})",
       "gx.LayerRadialGradient:initWithColor has wrong number of arguments: 4, was expecting 5 \n"},
      {"radial:initWithColor({}, {}, 'r', {x = 0, y = 0}, 1)",
       "invalid arguments in function 'lua_gx_LayerRadialGradient_initWithColor'"},
      {"gx.LayerRadialGradient:create(1)", "gx.LayerRadialGradient:create has wrong number of arguments: 1, was expecting 5"},
      {"multiplex:switchTo({})", "gx.LayerMultiplex:switchTo has wrong number of arguments: 1, was expecting 1 \n"},
      {"multiplex:switchToAndReleaseMe({})",
       "invalid arguments in function 'lua_gx_LayerMultiplex_switchToAndReleaseMe'"},
      {"multiplex:addLayer(nil)", "invalid arguments in function 'lua_gx_LayerMultiplex_addLayer'"},
      {"multiplex:initWithArray(5)", "invalid arguments in function 'lua_gx_LayerMultiplex_initWithArray'"},
  });
}

// Live layers only, in table order; indexes past the layers are refused and the
// shown layer stays.
TEST_F(LabelLayerMenuModuleTest, MultiplexTakesLiveLayersAndRefusesMissingOnes) {
  // Destroyed after being pushed, so the table below contains a dead layer.
  auto* dead = new Layer();
  pushGlobal("deadLayer", dead, "gx.Layer");
  dead->release();
  // The hole at the second place does not end the reading: l2, the sixth entry, is still found.
  // Skipped entries take no index, so l1 is 0 and l2 is 1.
  run("l1 = gx.Layer:create() l2 = gx.LayerColor:create()\n"
      "multiplex = gx.LayerMultiplex:new()\n"
      "ok = multiplex:initWithArray({l1, nil, 7, deadLayer, gx.Node:create(), l2})\n"
      "multiplex:switchTo(1)\n");
  EXPECT_EQ(global("ok"), "true");
  auto* multiplex = objectGlobal<LayerMultiplex>("multiplex");
  ASSERT_NE(multiplex, nullptr);
  EXPECT_EQ(multiplex->getEnabledLayer(), 1);
  // Only the shown layer is a child of the multiplex, so there is one child although two layers
  // are held.
  ASSERT_EQ(multiplex->getChildrenCount(), 1u);
  EXPECT_EQ(multiplex->getChildren().at(0), objectGlobal<Node>("l2"));
  // Covers an index past the end, a negative one with the extra argument, and the releasing form,
  // which must not drop the shown layer when it refuses.
  for (const char* call : {"multiplex:switchTo(9)", "multiplex:switchTo(-1, false)", "multiplex:switchToAndReleaseMe(9)"}) {
    ::testing::internal::CaptureStdout();
    run(call);
    // Fetching the text also ends the capture, so it happens before the checks and once for each
    // round.
    const std::string logged = ::testing::internal::GetCapturedStdout();
    // The two parts of the log line are looked for separately, which leaves the method name
    // between them open.
    EXPECT_NE(logged.find("LayerMultiplex::"), std::string::npos) << call;
    EXPECT_NE(logged.find("no layer at"), std::string::npos) << call;
    EXPECT_EQ(multiplex->getEnabledLayer(), 1) << call;
    // The same layer object has to remain, not merely the same index.
    EXPECT_EQ(multiplex->getChildren().at(0), objectGlobal<Node>("l2")) << call;
  }
}

// With the hand-written additions registered over the generated tables.
class LabelLayerMenuManualTest : public LabelLayerMenuModuleTest {
 protected:
  // The generated module is installed as in the base fixture, then register_gx_manual is set for
  // the manual step. Tests on this fixture therefore see both sets of functions.
  void installCoreModule() override {
    installLuaCoreModule();
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, register_gx_manual);
  }
};

TEST_F(LabelLayerMenuManualTest, HandWrittenCreatorsJoinTheGeneratedTables) {
  // setFontSize answers the class itself, so the comparison is true and "and" passes on the size
  // read back. The 30 stays set for the whole class until TearDown restores the saved size.
  run("label = gx.Label:createWithTTF('a', font, 20)\n"
      "text = label:getString()\n"
      "item = gx.MenuItemFont:create('go')\n"
      "kind = tolua.type(item)\n"
      "size = gx.MenuItemFont:setFontSize(30) == gx.MenuItemFont and gx.MenuItemFont:getFontSize()\n");
  EXPECT_EQ(global("text"), "a");
  EXPECT_EQ(global("kind"), "gx.MenuItemFont");
  EXPECT_EQ(global("size"), "30");
}

// The hand-written setBlendFunc takes two numbers and hands one table to the
// generated binding.
TEST_F(LabelLayerMenuManualTest, BothLayerColorBlendFuncFormsReachTheLayer) {
  run("layer = gx.LayerColor:create()");
  auto* layer = objectGlobal<LayerColor>("layer");
  ASSERT_NE(layer, nullptr);
  // The forms differ in what they return: the table form gives the layer back, and the form with
  // two numbers returns nothing, so select('#') counts 0.
  const std::pair<const char*, const char*> cases[] = {{"layer:setBlendFunc({src = 1, dst = 771}) == layer", "true"},
                                                       {"select('#', layer:setBlendFunc(1, 771))", "0"}};
  for (const auto& c : cases) {
    // Cleared before each form; otherwise the second would pass on the values the first one left.
    layer->setBlendFunc(BlendFunc{0, 0});
    run(std::string("result = ") + c.first);
    EXPECT_EQ(global("result"), c.second) << c.first;
    EXPECT_EQ(layer->getBlendFunc().src, 1u) << c.first;
    EXPECT_EQ(layer->getBlendFunc().dst, 771u) << c.first;
  }
}

// Counts that run out before the items lay out what they cover and log the rest.
TEST_F(LabelLayerMenuManualTest, ShortLayoutCountsFromScriptsLeaveTheRestInPlace) {
  // Fresh items are made in each round, so the second layout does not start from positions the
  // first one set.
  for (const char* layout : {"alignItemsInColumns", "alignItemsInRows"}) {
    run("a = gx.MenuItem:new() b = gx.MenuItem:new() c = gx.MenuItem:new()\n"
        "c:setPosition(5, 6)\n"
        "menu = gx.Menu:create(a, b, c)\n");
    ::testing::internal::CaptureStdout();
    // A single count of 1 covers one of the three items, so the list runs out before c is reached.
    run(std::string("menu:") + layout + "(1)");
    const std::string logged = ::testing::internal::GetCapturedStdout();
    // The log has to name the layout method that ran short.
    EXPECT_NE(logged.find(std::string("Menu::") + layout), std::string::npos) << layout << ": " << logged;
    auto* last = objectGlobal<Node>("c");
    ASSERT_NE(last, nullptr);
    // (5, 6) was set before the layout, so finding it again shows that c was not moved.
    EXPECT_EQ(last->getPosition(), Vec2(5, 6)) << layout;
  }
}

// A tap on a script-made menu reaches the item's tap handler through the dispatcher.
TEST_F(LabelLayerMenuManualTest, TapThroughTheDispatcherCallsTheTapHandler) {
  // One pass of the main loop makes the new scene the running one before the menu is added, so the
  // menu enters a live scene and can receive touches.
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  director->mainLoop(1.0f / 60);
  pushGlobal("scene", scene, "gx.Scene");
  // The handler appends its tag and whether it was given the same item, so one tap leaves "12true"
  // and a second call would show as a repeat.
  run("calls = ''\n"
      "item = gx.MenuItemImage:create(pngPath, pngPath)\n"
      "item:setTag(12)\n"
      "item:registerScriptTapHandler(function(tag, it) calls = calls .. tag .. tostring(it == item) end)\n"
      "menu = gx.Menu:create(item)\n"
      "scene:addChild(menu)\n");
  auto* menu = objectGlobal<Menu>("menu");
  ASSERT_NE(menu, nullptr);
  // The item sits at the menu's centre, the window's centre (view y runs down).
  const Vec2 centre = menu->convertToWorldSpace(Vec2::ZERO);
  auto* touch = new Touch();
  // Touches are given in view coordinates with y running down, while the centre is in world
  // coordinates with y running up, hence the subtraction from the window height.
  touch->setTouchInfo(1, centre.x, director->getWinSize().height - centre.y);
  // A tap needs both halves in this order. Each half is a new event, but they share one Touch
  // object, as a real finger would.
  for (auto code : {EventTouch::EventCode::BEGAN, EventTouch::EventCode::ENDED}) {
    EventTouch event;
    event.setEventCode(code);
    event.setTouches({touch});
    director->getEventDispatcher()->dispatchEvent(&event);
  }
  // Released only after both events are dispatched, since both refer to it.
  touch->release();
  EXPECT_EQ(global("calls"), "12true");
}

}  // namespace
}  // namespace gx::test
