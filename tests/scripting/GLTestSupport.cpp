/*
 * Brings the engine up on a real GL context for each test and takes it down again. Programs,
 * cached GL state and configuration live in process-wide singletons, so setup throws away what
 * earlier tests left there before the bindings, the Lua state, the director and its view are made.
 * Teardown depends on order: renderer commands go first, then the Lua state, then pooled objects,
 * the director and view, and last the caches.
 */
#include "GLTestSupport.h"

#include <GLES2/gl2.h>

#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "renderer/DrawPrimitives.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "scripting/manual/GLNode.h"

namespace gx::test {

const char* const kLuaGLConstants =
    "GL_POINTS = 0 GL_TRIANGLES = 4 GL_TRIANGLE_STRIP = 5 GL_FLOAT = 0x1406 GL_UNSIGNED_BYTE = 0x1401 "
    "GL_UNSIGNED_SHORT = 0x1403 GL_RGB = 0x1907 GL_RGBA = 0x1908 GL_ARRAY_BUFFER = 0x8892 "
    "GL_ELEMENT_ARRAY_BUFFER = 0x8893 GL_STATIC_DRAW = 0x88E4 GL_VERTEX_SHADER = 0x8B31 "
    "GL_FRAGMENT_SHADER = 0x8B30 GL_COMPILE_STATUS = 0x8B81 GL_LINK_STATUS = 0x8B82 "
    "GL_COLOR_BUFFER_BIT = 0x4000 GL_BLEND = 0x0BE2 GL_SRC_ALPHA = 0x0302 GL_ONE_MINUS_SRC_ALPHA = 0x0303 "
    "GL_TEXTURE_2D = 0x0DE1 GL_TEXTURE0 = 0x84C0 GL_TEXTURE_MIN_FILTER = 0x2801 GL_NEAREST = 0x2600 "
    "GL_PACK_ALIGNMENT = 0x0D05 GL_UNPACK_ALIGNMENT = 0x0CF5 GL_NO_ERROR = 0";

void LuaGLPixelTest::SetUp() {
  // A failure here leaves SetUp at once, with director and view still null, and TearDown runs all
  // the same. That is why it tests both pointers.
  ASSERT_TRUE(context.ok()) << context.error();
  // Programs an earlier test built without this context (a scripted sprite under the
  // silent render backend) name nothing here: every one is built again in it.
  DrawPrimitives::free();
  GLProgramStateCache::destroyInstance();
  GLProgramCache::destroyInstance();
  gl::setApi(nullptr);
  GL::invalidateStateCache();
  RenderState::initialize();
  Configuration::getInstance()->gatherGPUInfo();
  installGLNodeBindings();
  LuaFixture::SetUp();
  director = Director::getInstance();
  view = new testing::TestGLView(Size(16, 16));
  director->setOpenGLView(view);
  run(kLuaGLConstants);
}

void LuaGLPixelTest::TearDown() {
  if (director) director->getRenderer()->clean();
  Camera::setVisitingCamera(nullptr);
  // The Lua state goes first: scripts hold nodes the director's pool releases.
  LuaFixture::TearDown();
  DrawPrimitives::free();
  PoolManager::getInstance()->getCurrentPool()->clear();
  GLProgramStateCache::destroyInstance();
  // Peeking can give null, and then there is nothing to release.
  if (Director* d = Director::peekInstance()) d->release();
  if (view) view->release();
  GLProgramCache::destroyInstance();
  RenderState::finalize();
  GL::invalidateStateCache();
  Configuration::destroyInstance();
  PoolManager::destroyInstance();
}

void LuaGLPixelTest::clearTarget() {
  glViewport(0, 0, 16, 16);
  // glClear obeys the scissor rectangle, so one left enabled by an earlier draw would keep part of
  // the old picture.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  director->loadProjectionIdentityMatrix(0);
  director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

}  // namespace gx::test
