// Script-made labels through the old "createWithTTF" argument lists.
#include <string>

#include "LuaFixture.h"
#include "base/AutoreleasePool.h"
#include "platform/FreeTypeLibrary.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/LabelBindings.h"
#include "ui/FontAtlasCache.h"
#include "ui/Label.h"

namespace gx::test {
namespace {

// Read from the machine's own fonts, so these tests need DejaVu Sans installed at this path. The
// same text is expected back from the label's configuration.
const char* const kLabelTestFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Fixture that adds only the hand-written label functions to the core module and hands scripts the
// font path as the global "font".
class LabelBindingsTest : public LuaFixture {
 protected:
  void installCoreModule() override { installLuaCoreModule(); }
  void SetUp() override {
    LuaFixture::SetUp();
    // Runs after the base set-up because it needs the Lua state.
    addLabelManualBindings(L());
    lua_pushstring(L(), kLabelTestFont);
    lua_setglobal(L(), "font");
  }
  // Labels fill the font, program and program-state caches; later tests draw
  // with their own GL and must not meet programs made without one.
  void TearDown() override {
    // Users go before what they use: the Lua state and the pool drop their labels, then the
    // atlases go, and only then the font library they were made with.
    LuaFixture::TearDown();
    PoolManager::getInstance()->getCurrentPool()->clear();
    FontAtlasCache::purgeAllAtlases();
    FreeTypeLibrary::shutdown();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
  }
  Label* globalLabel(const char* name) {
    lua_getglobal(L(), name);
    // The userdata is read as a Ref pointer first, since dynamic_cast needs a class type to start
    // from; an object of another class then gives null. The caller gets a borrowed pointer and no
    // reference.
    auto* label = dynamic_cast<Label*>(static_cast<Ref*>(luaToUserType(L(), -1, nullptr)));
    lua_pop(L(), 1);
    return label;
  }
};

TEST_F(LabelBindingsTest, BothFormsCreateLabelsWithTheirArguments) {
  // The file form takes the text first, the configuration form takes it second. Alignments are
  // plain numbers: in "boxed", 2 becomes RIGHT and 1 becomes vertical CENTER, while the 0 in
  // "wide" replaces the default with LEFT.
  run("full = gx.Label:createWithTTF('Hi', font, 20)\n"
      "boxed = gx.Label:createWithTTF('Box', font, 16, {width = 100, height = 40}, 2, 1)\n"
      "conf = gx.Label:createWithTTF({fontFilePath = font, fontSize = 18}, 'Cfg')\n"
      "wide = gx.Label:createWithTTF({fontFilePath = font, fontSize = 10}, 'W', 0, 50)\n");
  Label* full = globalLabel("full");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->getString(), "Hi");
  EXPECT_EQ(full->getTTFConfig().fontFilePath, kLabelTestFont);
  EXPECT_FLOAT_EQ(full->getTTFConfig().fontSize, 20);

  Label* boxed = globalLabel("boxed");
  ASSERT_NE(boxed, nullptr);
  EXPECT_EQ(boxed->getDimensions().width, 100);
  EXPECT_EQ(boxed->getDimensions().height, 40);
  EXPECT_EQ(boxed->getHorizontalAlignment(), TextHAlignment::RIGHT);
  EXPECT_EQ(boxed->getVerticalAlignment(), TextVAlignment::CENTER);

  Label* conf = globalLabel("conf");
  ASSERT_NE(conf, nullptr);
  EXPECT_EQ(conf->getString(), "Cfg");
  EXPECT_FLOAT_EQ(conf->getTTFConfig().fontSize, 18);
  EXPECT_EQ(conf->getHorizontalAlignment(), TextHAlignment::CENTER);  // the configuration form's default

  Label* wide = globalLabel("wide");
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->getHorizontalAlignment(), TextHAlignment::LEFT);
  EXPECT_EQ(wide->getMaxLineWidth(), 50);
}

TEST_F(LabelBindingsTest, UnreadableArgumentsReturnNothingOrRaiseTheCountError) {
  // select('#') counts returned values, so it tells "nothing returned" (0) from a returned nil
  // (1).
  run("n1 = select('#', gx.Label:createWithTTF({fontFilePath = font}, {}))\n"
      "n2 = select('#', gx.Label:createWithTTF('text', {}))\n");
  EXPECT_EQ(global("n1"), "0");
  EXPECT_EQ(global("n2"), "0");
  // The type test lets nil through as a string: it reads as empty text.
  run("empty = gx.Label:createWithTTF(nil, font, 20)");
  Label* empty = globalLabel("empty");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getString(), "");
  // The error text may stand anywhere in the message. Its count leaves out gx.Label itself, so the
  // second call has seven arguments.
  struct Case {
    const char* call;
    const char* error;
  } cases[] = {
      {"gx.Label:createWithTTF('only')",
       "gx.Label:createWithTTF has wrong number of arguments: 1, was expecting 2\n "},
      {"gx.Label:createWithTTF('a', font, 'big', {}, 0, 0, 9)",
       "gx.Label:createWithTTF has wrong number of arguments: 7, was expecting 2\n "},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.call);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.call << " gave " << error;
  }
}

}  // namespace
}  // namespace gx::test
