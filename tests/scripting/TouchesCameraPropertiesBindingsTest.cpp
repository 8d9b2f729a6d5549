// The touches down on the GL view, camera unprojection and property trees owned by
// Lua's collector, driven from scripts over the generated module "gx".
#include <fstream>
#include <string>

#include "LuaFixture.h"
#include "ManualTestClassesActions.h"
#include "base/ScriptEngineManager.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "renderer/Properties.h"
#include "scene/Camera.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/ScriptFileSource.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/ManualRegistration.h"
#include "support/SceneDoubles.h"
#include "support/TestGLView.h"

namespace gx::test {
namespace {

class TouchesCameraPropertiesTest : public LuaFixture {
 protected:
  void SetUp() override {
    auto files = std::make_unique<DirectoryScriptFileSource>();
    files->setSearchPaths({dir.path()});
    setScriptFileSource(std::move(files));
    installLuaCoreModule();
    engine = LuaEngine::getInstance();
    ASSERT_NE(engine, nullptr);
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    // The tests' stand-in for the property tree class.
    static const MinimalGxClass kClasses[] = {{"Properties", ""}};
    // The class table has to exist before the manual registration that follows, which adds
    // functions to it. The last argument is the length of the array.
    registerMinimalGxClasses(L(), kClasses, 1);
    register_gx_manual(L());
    directorScope.director->onDesignResolutionChanged(Size(200, 100));
  }
  void TearDown() override {
    // Slots are static and outlast the view. The touch test ends with two fingers still down,
    // which would otherwise show up as touches in the next test.
    GLView::resetTouchSlots();
    LuaFixture::TearDown();
    FileUtils::destroyInstance();
  }

  // The object held by a global's userdata (null once collected).
  void* globalObject(const char* name) {
    lua_getglobal(L(), name);
    // The pointer is borrowed from the userdata: it stays valid only as long as the object itself,
    // and popping the value does not affect it.
    void* object = luaToUserType(L(), -1, nullptr);
    lua_pop(L(), 1);
    return object;
  }

  // As a member it is built before SetUp, which already uses its director, and destroyed after
  // TearDown.
  testing::DirectorScope directorScope;
};

TEST_F(TouchesCameraPropertiesTest, AllTouchesAreTheFingersDownInSlotOrder) {
  auto* view = new testing::TestGLView(Size(200, 100));
  luaconv_push_object(L(), "gx.GLView", view);
  lua_setglobal(L(), "view");
  // Builds the number of touches followed by their ids, so three touches with ids 0, 1 and 2 read
  // as "3,0,1,2".
  const char* count = "local t = view:getAllTouches() r = #t for i, touch in ipairs(t) do r = r .. ',' .. touch:getId() end";
  run(count);
  EXPECT_EQ(global("r"), "0");

  // These are the platform's finger ids. Scripts see the slot numbers 0, 1 and 2 instead.
  intptr_t ids[] = {71, 72, 73};
  float xs[] = {1, 2, 3};
  float ys[] = {4, 5, 6};
  // The qualified name runs GLView's own handling, whatever TestGLView declares under the same
  // name.
  view->GLView::handleTouchesBegin(3, ids, xs, ys);
  run(count);
  EXPECT_EQ(global("r"), "3,0,1,2");
  run("first = view:getAllTouches()[1]");
  // The script gets the view's own touch object, not a copy.
  EXPECT_EQ(globalObject("first"), view->getAllTouches()[0]);

  // A count of 1 with pointers to the second elements lifts finger 72 alone. Slots 0 and 2 keep
  // their numbers, so the list then reads "2,0,2".
  view->GLView::handleTouchesEnd(1, &ids[1], &xs[1], &ys[1]);  // the second finger lifts
  run(count);
  EXPECT_EQ(global("r"), "2,0,2");
  view->release();
}

TEST_F(TouchesCameraPropertiesTest, UnprojectTakesAPointOrAViewportWithSourceAndDestination) {
  Camera* camera = Camera::create();
  luaconv_push_object(L(), "gx.Camera", camera);
  lua_setglobal(L(), "camera");
  // The first call passes a point alone, the second a viewport, a source and a destination. The
  // destination starts at 9,9,9 while the C++ one starts as a default Vec3, so equal results show
  // that its old contents do not matter. In the last call 5 cannot be read as a viewport: the call
  // returns no values at all and raises no error, which select counts as 0.
  run("local p = camera:unproject({x = 50, y = 25, z = 0})\n"
      "one = string.format('%g,%g,%g', p.x, p.y, p.z)\n"
      "local q = camera:unproject({width = 400, height = 200}, {x = 50, y = 25, z = 0}, {x = 9, y = 9, z = 9})\n"
      "three = string.format('%g,%g,%g', q.x, q.y, q.z)\n"
      "unread = select('#', camera:unproject(5, {x = 1}, {x = 2}))\n");
  const Vec3 source(50, 25, 0);
  const Vec3 one = camera->unproject(source);
  Vec3 three;
  camera->unproject(Size(400, 200), &source, &three);
  char expected[64];
  // Both sides are formatted with %g, so the comparison is between equally rounded texts and not
  // between a float and a Lua number.
  std::snprintf(expected, sizeof expected, "%g,%g,%g", one.x, one.y, one.z);
  EXPECT_EQ(global("one"), expected);
  std::snprintf(expected, sizeof expected, "%g,%g,%g", three.x, three.y, three.z);
  EXPECT_EQ(global("three"), expected);
  EXPECT_NE(global("one"), global("three"));  // the viewport given is the one used
  EXPECT_EQ(global("unread"), "0");
}

TEST_F(TouchesCameraPropertiesTest, PropertiesBelongToTheCollectorAndNullTreesGiveNil) {
  const std::string file = dir.path() + "/look.material";
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the script opens it.
  std::ofstream(file) << "material shiny\n{\n  colour = red\n  technique t1\n  {\n  }\n}\n";
  // The part after # picks a section by its id. With "#shiny" the result is that section itself,
  // with "#dull" nothing matches and the result is nil, and without # it is a root holding the
  // sections as children.
  run("whole = gx.Properties:createNonRefCounted('" + file + "')\n"
      "section = gx.Properties:createNonRefCounted('" + file + "#shiny')\n"
      "missing = gx.Properties:createNonRefCounted('" + dir.path() + "/none.material')\n"
      "nothing = tostring(gx.Properties:createNonRefCounted('" + file + "#dull'))\n"
      "empty = tostring(gx.Properties:createNonRefCounted(''))\n");
  // The userdata owns the tree, so this pointer is good only while the global whole keeps it from
  // being collected.
  auto* whole = static_cast<Properties*>(globalObject("whole"));
  ASSERT_NE(whole, nullptr);
  ASSERT_EQ(whole->getChildren().size(), 1u);
  EXPECT_STREQ(whole->getChildren()[0]->getId(), "shiny");
  auto* section = static_cast<Properties*>(globalObject("section"));
  ASSERT_NE(section, nullptr);
  EXPECT_STREQ(section->getNamespace(), "material");
  EXPECT_STREQ(section->getString("colour"), "red");
  // A file that is not there reads as an empty tree, as the engine makes it.
  auto* missing = static_cast<Properties*>(globalObject("missing"));
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->getChildren().empty());
  EXPECT_TRUE(missing->getProperties().empty());
  EXPECT_EQ(global("nothing"), "nil");
  EXPECT_EQ(global("empty"), "nil");

  // The collector deletes once and clears the userdata: running it again frees
  // nothing, and neither does the state's own collection afterwards.
  run("local collect = getmetatable(section)['.collector']\n"
      "collect(section) collect(section)\n");
  EXPECT_EQ(globalObject("section"), nullptr);
  // Clearing the globals lets the collector delete whole and missing, and takes the already
  // emptied section through the same finaliser. The C++ pointers above must not be used from here
  // on.
  run("whole, section, missing = nil, nil, nil collectgarbage() collectgarbage()");
}

TEST_F(TouchesCameraPropertiesTest, ErrorTextsAreExact) {
  auto* view = new testing::TestGLView(Size(200, 100));
  luaconv_push_object(L(), "gx.GLView", view);
  lua_setglobal(L(), "view");
  luaconv_push_object(L(), "gx.Camera", Camera::create());
  lua_setglobal(L(), "camera");
  // The call is the argument list for pcall: the function, then self, then the arguments. The
  // counts in the messages leave self out, so "view.getAllTouches, view, 1" reports 1.
  struct Case {
    const char* call;
    const char* message;
  } cases[] = {
      {"view.getAllTouches, view, 1", "gx.GLView:getAllTouches has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.GLView.getAllTouches", "invalid 'cobj' in function 'lua_gx_GLView_getAllTouches'"},
      {"camera.unproject, camera, {}, {}", "gx.Camera:unproject has wrong number of arguments: 2, was expecting 3 \n"},
      {"camera.unproject, camera", "gx.Camera:unproject has wrong number of arguments: 0, was expecting 3 \n"},
      {"camera.unproject, camera, 5", "invalid arguments in function 'lua_gx_Camera_project': "
                                      "argument #1 (to gx.Camera:unproject) expected Vec3, got number"},
      {"camera.unproject, view, {}", "invalid 'cobj' in function 'lua_gx_Camera_unproject'"},
      {"gx.Properties.createNonRefCounted, gx.Properties",
       "gx.Properties:createNonRefCounted has wrong number of arguments: 0, was expecting 1\n "},
      {"gx.Properties.createNonRefCounted, gx.Properties, 'a', 'b'",
       "gx.Properties:createNonRefCounted has wrong number of arguments: 2, was expecting 1\n "},
      {"gx.Properties.createNonRefCounted, gx.Properties, {}",
       "invalid arguments in function 'lua_gx_Properties_createNonRefCounted': "
       "argument #1 (to gx.Properties:createNonRefCounted) expected string, got table"},
  };
  for (const Case& c : cases) {
    // The error is caught inside Lua and left in err, so the whole text can be compared, including
    // trailing spaces and line breaks.
    run(std::string("ok, err = pcall(") + c.call + ")");
    EXPECT_EQ(global("ok"), "false") << c.call;
    EXPECT_EQ(global("err"), c.message) << c.call;
  }
  // The test created the view with new and gives up its own reference here.
  view->release();
}

}  // namespace
}  // namespace gx::test
