/*
 * Prepares a live scene and a Lua state for each test, so that scripts can drive real widgets and
 * the C++ side can check the results. SetUp builds on the base fixture, runs the two module
 * registrars, starts a scene and publishes the objects, functions and file paths that the scripts
 * use as globals. Scripts then move the finger with `touch` and step the director with `frame`,
 * while objectGlobal hands their objects back to C++. The finger, the widget switches and the
 * caches are process-wide, so TearDown has to reset them in a fixed order.
 */
#pragma once
// The fixture of the "gxui" script tests: the UI and extension modules registered on a
// running scene over a headless GL context, a finger moved through the director's event
// dispatcher, and the pictures and fonts the scripts load.
#include <cstdio>
#include <string>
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
#include "scripting/UIModule.h"
#include "scripting/auto/extension/extension_bindings.h"
#include "scripting/auto/gxui/gxui_bindings.h"
#include "scripting/manual/ManualRegistration.h"
#include "scripting/manual/UIManualBindings.h"
#include "ui/FontAtlasCache.h"
#include "ui/UIHelper.h"
#include "ui/Widget.h"

namespace gx::test {

const char* const kUiModuleFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The one finger the scripts move; the dispatcher knows a touch by its object.
inline Touch* uiModuleFinger = nullptr;

// touch(code, x, y): the finger at a world point (y up), through the dispatcher.
inline int uiModuleTouch(lua_State* L) {
  Director* director = Director::getInstance();
  // Made on the first touch and kept between calls, so that the begin, move and end events of one
  // gesture carry the same object. TearDown releases it, and the next test starts with a new one.
  if (!uiModuleFinger) uiModuleFinger = new Touch();
  const float x = static_cast<float>(luaL_checknumber(L, 2));
  const float y = static_cast<float>(luaL_checknumber(L, 3));
  // Scripts give y upwards and the touch takes it downwards: in a window 16 high, y = 4 is passed
  // as 12.
  uiModuleFinger->setTouchInfo(1, x, director->getWinSize().height - y);
  EventTouch event;
  event.setEventCode(static_cast<EventTouch::EventCode>(luaL_checkinteger(L, 1)));
  event.setTouches({uiModuleFinger});
  director->getEventDispatcher()->dispatchEvent(&event);
  return 0;
}

// Advances the director by one step of a sixtieth of a second, the same step SetUp uses for the
// first frame.
inline int uiModuleFrame(lua_State*) {
  Director::getInstance()->mainLoop(1.0f / 60);
  return 0;
}

class UIModuleTest : public LuaGLPixelTest {
 protected:
  // Puts the registrars in place that SetUp later reads back with luaEngineRegistrar and compares
  // by address.
  void installCoreModule() override {
    installLuaCoreModule();
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, register_gx_manual);
    installLuaUIModule();
  }
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it must be checked
    // here before the Lua state is used.
    if (HasFatalFailure()) return;
    LuaModuleRegistrar ui = luaEngineRegistrar(LuaEngineStep::UIModules);
    ASSERT_EQ(ui, &register_ui_modules);
    ASSERT_EQ(ui(L()), 1);
    LuaModuleRegistrar extension = luaEngineRegistrar(LuaEngineStep::ExtensionModules);
    ASSERT_EQ(extension, &register_extension_modules);
    ASSERT_EQ(extension(L()), 1);
    scene = Scene::create();
    director->runWithScene(scene);
    // One frame is run before scripts get the scene, so that the director has already taken it up
    // as the running scene.
    director->mainLoop(1.0f / 60);
    luaconv_push_object(L(), "gx.Scene", scene);
    lua_setglobal(L(), "scene");
    luaconv_push_object(L(), "gx.Camera", scene->getDefaultCamera());
    lua_setglobal(L(), "camera");
    lua_register(L(), "touch", uiModuleTouch);
    lua_register(L(), "frame", uiModuleFrame);
    setGlobal("font", kUiModuleFont);
    setGlobal("pngPath", writePicture("w.png", 4, 4));
    // The size has to match scaleW=16 and scaleH=8 in the font file below, which finds this
    // picture by its bare name in the same directory.
    setGlobal("charsPath", writePicture("chars.png", 16, 8));
    setGlobal("fntPath", writeFile("a.fnt",
                                   "info face=\"A\" size=8\ncommon lineHeight=8 base=8 scaleW=16 scaleH=8 pages=1\n"
                                   "page id=0 file=\"chars.png\"\n"
                                   "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n"));
  }
  // Widgets fill the font, program and program-state caches; later tests draw with
  // their own GL and must not meet programs made with this one.
  void TearDown() override {
    // These three switches are process-wide; a script that changed one would otherwise alter the
    // layout, hit area or key handling of the next test.
    ui::Helper::changeLayoutSystemActiveState(true);
    ui::Widget::setContentSizeInsteadBoundingBox(false);
    ui::Widget::enableDpadNavigation(false);
    // The scene is still null when SetUp stopped at an early assertion.
    if (scene) scene->removeAllChildren();
    if (uiModuleFinger) uiModuleFinger->release();
    uiModuleFinger = nullptr;
    LuaGLPixelTest::TearDown();
    // Objects waiting in the pool may still hold fonts and programs, so they are let go before the
    // caches are emptied. The atlases in turn go before the FreeType library they were built with.
    PoolManager::getInstance()->getCurrentPool()->clear();
    FontAtlasCache::purgeAllAtlases();
    FreeTypeLibrary::shutdown();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
    EXPECT_EQ(ui::Widget::getCurrentFocusedWidget(), nullptr) << "a focused widget outlived its test";
  }
  // Pushes by length, so a value with a zero byte inside would arrive whole.
  void setGlobal(const char* name, const std::string& value) {
    lua_pushlstring(L(), value.data(), value.size());
    lua_setglobal(L(), name);
  }
  std::string writePicture(const std::string& name, int w, int h) {
    // Four bytes a pixel, each 255, make an opaque white picture; 4 by 4 takes 64 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 255);
    auto* image = new Image();
    const std::string path = dir.path() + name;
    EXPECT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8, false) &&
                image->saveToFile(path, false))
        << path;
    image->release();
    return path;
  }
  std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = dir.path() + name;
    FILE* file = fopen(path.c_str(), "wb");
    // An EXPECT is used because the ASSERT macros return without a value and would not compile in
    // a function that returns a string.
    EXPECT_TRUE(file && fwrite(text.data(), 1, text.size(), file) == text.size()) << path;
    if (file) fclose(file);
    return path;
  }
  // Reads a script's global as a native pointer, or null when the global is not userdata. The cast
  // from `void*` checks nothing, so the caller must name the right class. No reference is taken:
  // the object must be kept alive elsewhere, for instance by the scene or the autorelease pool.
  template <typename T>
  T* objectGlobal(const char* name) {
    lua_getglobal(L(), name);
    void* object = lua_isuserdata(L(), -1) ? tolua_tousertype(L(), -1, nullptr) : nullptr;
    lua_pop(L(), 1);
    return static_cast<T*>(object);
  }

  Scene* scene = nullptr;
};

}  // namespace gx::test
