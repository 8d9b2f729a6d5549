// Scenes and cameras: creation defaults, camera registration and order, the
// per-camera render loop, the scene's visit flags, projections and the touch
// walk through the scene's cameras. GL calls go to a recording fake.
#include <climits>
#include <string>
#include <vector>

#include "base/EventDispatcher.h"
#include "base/EventListenerTouch.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "base/Vec4.h"
#include "scene/CameraBackgroundBrush.h"
#include "scene/Scene.h"
#include "support/RecordingGL.h"
#include "SceneTestSupport.h"

namespace gx::test {
namespace {

// Observes cameras through three recorders: the fake GL, a node that notes which camera is
// visiting it, and a brush that notes which camera asked for a clear. Most tests build a scene,
// enter it and call render() directly; the last two go through the director's main loop instead.
// Entering comes before rendering, because a camera registers with its scene on enter and only
// registered cameras are drawn. The visiting camera and the default viewport are static state, so
// tests check that the first is null again and reset the second.
class SceneCameraTest : public SceneTest {
 protected:
  RecordingGL gl;  // apply and restore reach GL
};

// Records which camera asked it to clear.
class RecordingBrush : public CameraBackgroundBrush {
 public:
  // The brush autoreleases itself, so it can be passed straight to setBackgroundBrush() without a
  // release. The vector is borrowed and must outlive every draw.
  explicit RecordingBrush(std::vector<Camera*>* cleared) : cleared_(cleared) { autorelease(); }
  void drawBackground(Camera* camera) override { cleared_->push_back(camera); }

 private:
  std::vector<Camera*>* cleared_;
};

// Records the visiting camera of each of its draws.
class CameraLog : public Node {
 public:
  static CameraLog* make() {
    auto* node = new CameraLog();
    node->autorelease();
    return node;
  }
  // Keeps every visiting camera but only the flags of the latest draw. Nothing is really drawn, so
  // the tests can pass a null renderer.
  void draw(Renderer*, const Mat4&, uint32_t flags) override {
    seen.push_back(Camera::getVisitingCamera());
    lastFlags = flags;
  }
  std::vector<Camera*> seen;
  // Starts at a value that no test expects, so a node that was never drawn cannot pass for one
  // drawn with flags 0.
  uint32_t lastFlags = 0xFF;
};

TEST_F(SceneCameraTest, TheDepthBrushDrawsNothingWithoutADepthBuffer) {
  // The recording GL answers 0 depth bits; the colour brush still draws.
  Camera* camera = Camera::create();
  // A new camera carries a depth brush by default, so this goes through it.
  camera->clearBackground();
  EXPECT_EQ(gl.count("glDrawElements"), 0u);
  EXPECT_EQ(gl.count("glColorMask"), 0u) << "no state touched either";
  CameraBackgroundBrush* colour = CameraBackgroundBrush::createColorBrush(Color4F(0, 1, 0, 1), 1);
  ASSERT_NE(colour, nullptr);
  colour->drawBackground(camera);
  EXPECT_EQ(gl.count("glDrawElements"), 1u);
}

TEST_F(SceneCameraTest, CreationDefaults) {
  Camera* camera = Camera::create();
  EXPECT_EQ(camera->getType(), Camera::Type::ORTHOGRAPHIC);
  EXPECT_EQ(camera->getNearPlane(), -10240);
  EXPECT_EQ(camera->getFarPlane(), 10240);
  EXPECT_EQ(camera->getDepth(), 0);
  EXPECT_EQ(camera->getCameraFlag(), 1);
  // The order follows the depth: 32512 at depth 0, and 32512 - 1 = 32511 for the cameras below
  // that start at depth -1.
  EXPECT_EQ(camera->getRenderOrder(), 32512);
  ASSERT_NE(camera->getBackgroundBrush(), nullptr);
  EXPECT_EQ(camera->getBackgroundBrush()->getBrushType(), CameraBackgroundBrush::BrushType::DEPTH);

  Camera* perspective = Camera::createPerspective(60, 1.5f, 1, 1000);
  EXPECT_EQ(perspective->getType(), Camera::Type::PERSPECTIVE);
  EXPECT_EQ(perspective->getDepth(), -1);
  EXPECT_EQ(perspective->getRenderOrder(), 32511);
  EXPECT_EQ(Camera::createOrthographic(10, 10, 0, 1)->getRenderOrder(), 32511);

  Scene* scene = Scene::create();
  EXPECT_EQ(scene->getContentSize(), Size(480, 320));
  EXPECT_EQ(scene->getDescription(), "<Scene | tag = -1>");
  ASSERT_NE(scene->getDefaultCamera(), nullptr);
  // The default camera is an ordinary child of the scene, so code that counts or walks the
  // children meets it too.
  EXPECT_EQ(scene->getChildren(), Node::Children{scene->getDefaultCamera()});
  scene->addChild(Node::create());
  // Drops the plain node added above and leaves the camera, so the list is back to a single entry.
  scene->removeAllChildren();
  EXPECT_EQ(scene->getChildren(), Node::Children{scene->getDefaultCamera()});
}

TEST_F(SceneCameraTest, CamerasRegisterOnEnterAndRenderInOrder) {
  Scene* scene = Scene::create();
  CameraLog* content = CameraLog::make();
  content->setCameraMask(0xFFFF);
  scene->addChild(content);
  Camera* defaultCamera = scene->getDefaultCamera();
  Camera* second = Camera::create();
  // Depth 1 sorts it behind the default camera, which has depth 0.
  second->setDepth(1);
  Node* holder = Node::create();
  scene->addChild(holder);
  // The holder enters together with the scene, which is what makes the later adds to it register
  // cameras at once.
  scene->onEnter();
  holder->addChild(second);  // entering a running tree registers it
  EXPECT_EQ(scene->getCameras().size(), 2u);

  std::vector<Camera*> cleared;
  defaultCamera->setBackgroundBrush(new RecordingBrush(&cleared));
  second->setBackgroundBrush(new RecordingBrush(&cleared));
  scene->render(nullptr, Mat4::IDENTITY, nullptr);
  EXPECT_EQ(content->seen, (std::vector<Camera*>{defaultCamera, second}));
  EXPECT_EQ(cleared, std::vector<Camera*>{defaultCamera}) << "only the first camera clears";
  // The loop must not leave its last camera behind as the visiting one.
  EXPECT_EQ(Camera::getVisitingCamera(), nullptr);

  // A perspective camera keeps depth -1: it goes first and clears in place of the default one.
  Camera* early = Camera::createPerspective(60, 1.5f, 1, 1000);
  early->setBackgroundBrush(new RecordingBrush(&cleared));
  holder->addChild(early);
  // Hiding a camera skips it in the loop but does not unregister it.
  defaultCamera->setVisible(false);  // skipped
  content->seen.clear();
  cleared.clear();
  scene->render(nullptr, Mat4::IDENTITY, nullptr);
  EXPECT_EQ(content->seen, (std::vector<Camera*>{early, second}));
  EXPECT_EQ(cleared, std::vector<Camera*>{early});

  holder->removeChild(second);
  // Three cameras were registered, the hidden default one included; removing one leaves 2.
  EXPECT_EQ(scene->getCameras().size(), 2u) << "a leaving camera unregisters";
  scene->onExit();
}

TEST_F(SceneCameraTest, MovedSceneDirtiesTheVisitAndAnUnchangedOneDoesNot) {
  Scene* scene = Scene::create();
  CameraLog* content = CameraLog::make();
  scene->addChild(content);
  scene->onEnter();
  scene->getDefaultCamera()->setBackgroundBrush(CameraBackgroundBrush::createNoneBrush());
  scene->render(nullptr, Mat4::IDENTITY, nullptr);
  // The first render is dirty because everything is new, so only a second, identical one can show
  // clean flags.
  scene->render(nullptr, Mat4::IDENTITY, nullptr);
  EXPECT_EQ(content->lastFlags, 0u);
  EXPECT_FALSE(scene->getDefaultCamera()->isViewProjectionUpdated()) << "the same eye transform again";
  Mat4 eye;
  Mat4::createTranslation(0, 0, 3, &eye);
  // Only the eye transform differs here, so the camera alone has to notice the change.
  scene->render(nullptr, eye, nullptr);
  EXPECT_TRUE(scene->getDefaultCamera()->isViewProjectionUpdated()) << "another eye transform";
  scene->render(nullptr, eye, nullptr);
  EXPECT_FALSE(scene->getDefaultCamera()->isViewProjectionUpdated());
  scene->setPosition(5, 0);
  // The move is reported by one visit only; the identical render that follows must be clean again.
  scene->render(nullptr, Mat4::IDENTITY, nullptr);
  EXPECT_EQ(content->lastFlags, 3u);
  scene->render(nullptr, Mat4::IDENTITY, nullptr);
  EXPECT_EQ(content->lastFlags, 0u);
  scene->onExit();
}

TEST_F(SceneCameraTest, HugeViewCountDrawsTheViewsTheStacksHold) {
  Scene* scene = Scene::create();
  CameraLog* content = CameraLog::make();
  scene->addChild(content);
  scene->onEnter();
  scene->getDefaultCamera()->setBackgroundBrush(CameraBackgroundBrush::createNoneBrush());
  // The count far exceeds what the matrix stacks can hold, and no eye transforms are given. The
  // render has to limit the count before looping, and the content is still drawn just once.
  scene->render(nullptr, nullptr, nullptr, UINT_MAX);  // what a script can pass
  EXPECT_EQ(content->seen.size(), 1u);
  EXPECT_EQ(director()->getProjectionMatrixStackCount(), 4u);  // the multi-view matrices
  scene->onExit();
  // The enlarged stacks stay in the director after the render, so they are reset for whatever runs
  // next.
  director()->resetMatrixStack();
}

TEST_F(SceneCameraTest, ApplyUsesTheDefaultViewportAndRestoresTheSavedOne) {
  Camera::storeDefaultViewport(experimental::Viewport(10, 20, 300, 200));
  Camera* camera = Camera::create();
  gl.clear();
  camera->apply();
  camera->restore();
  // Reset before the assertions, because a failing ASSERT returns at once and would leave the
  // static viewport set for other tests.
  Camera::storeDefaultViewport(experimental::Viewport());
  const std::vector<GLCall> viewports = gl.callsTo("glViewport");
  // One call comes from apply() and one from restore(); the single glGetIntegerv below is the read
  // of the viewport that restore() puts back.
  ASSERT_EQ(viewports.size(), 2u);
  EXPECT_EQ(viewports[0].args, (std::vector<double>{10, 20, 300, 200}));
  EXPECT_EQ(gl.count("glGetIntegerv"), 1u);
}

TEST_F(SceneCameraTest, ProjectThenUnprojectReturnsThePoint) {
  Camera* ortho = Camera::create();
  const Vec2 onScreen = ortho->projectGL(Vec3(100, 50, 0));
  EXPECT_NEAR(onScreen.x, 100, 1e-3);
  EXPECT_NEAR(onScreen.y, 50, 1e-3);
  const Vec2 yDown = ortho->project(Vec3(100, 50, 0));
  // project() counts y from the top of the 320 point high view: 320 - 50 = 270.
  EXPECT_NEAR(yDown.y, 270, 1e-3);

  Camera* perspective = Camera::createPerspective(60, 1.5f, 1, 1000);
  perspective->setPosition3D(Vec3(0, 0, 500));
  const Vec3 point(30, -40, 10);
  Vec4 clip;
  perspective->getViewProjectionMatrix().transformVector(Vec4(point.x, point.y, point.z, 1), &clip);
  // Maps the depth after the divide from -1..1 to the 0..1 that unprojecting expects. The point
  // lies 490 in front of the eye, which gives about 0.999.
  const float depth = (clip.z / clip.w + 1) / 2;
  for (Camera* camera : {ortho, perspective}) {
    const Vec3 source = camera == ortho ? Vec3(100, 50, 0) : point;
    const Vec2 gl2 = camera->projectGL(source);
    // For the orthographic camera z = 0 lies halfway between -10240 and 10240, hence 0.5.
    const Vec3 back = camera->unprojectGL(Vec3(gl2.x, gl2.y, camera == ortho ? 0.5f : depth));
    EXPECT_NEAR(back.x, source.x, 1e-2);
    EXPECT_NEAR(back.y, source.y, 1e-2);
    // The tolerance is wider for z because perspective depth is crowded near 1: at distance 490 a
    // single float step of about 6e-8 already moves z by roughly 0.014.
    EXPECT_NEAR(back.z, source.z, 1e-1);
    const Vec2 down = camera->project(source);
    const Vec3 back2 = camera->unproject(Vec3(down.x, down.y, camera == ortho ? 0.5f : depth));
    // y is the axis that both calls flip, so it shows whether the two flips cancel out.
    EXPECT_NEAR(back2.y, source.y, 1e-2);
  }
  // The camera sits at z = 500, so the origin is 500 away along its view.
  EXPECT_NEAR(perspective->getDepthInView(Mat4::IDENTITY), 500, 1e-3);
}

TEST_F(SceneCameraTest, ProjectionChangeReinitialisesTheDefaultCamera) {
  Scene* scene = Scene::create();
  Camera* camera = scene->getDefaultCamera();
  // Puts in a far plane of 1 so that the 10240 expected below can only come from the event.
  camera->initOrthographic(1, 1, 0, 1);
  director()->getEventDispatcher()->dispatchCustomEvent(Director::EVENT_PROJECTION_CHANGED);
  EXPECT_EQ(camera->getFarPlane(), 10240);
}

// Every way of emptying the scene keeps its default camera; taking the camera out on
// its own (the scene's children holding its last reference) leaves the scene without
// one, and a projection change then does nothing.
TEST_F(SceneCameraTest, DefaultCameraSurvivesEmptyingAndIsForgottenWhenRemoved) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*remove)(Scene*, Camera*);
    bool kept;
  };
  const Case cases[] = {
      {"removeAllChildren", [](Scene* s, Camera*) { s->removeAllChildren(); }, true},
      {"removeAllChildrenWithCleanup(true)", [](Scene* s, Camera*) { s->removeAllChildrenWithCleanup(true); }, true},
      {"removeAllChildrenWithCleanup(false)", [](Scene* s, Camera*) { s->removeAllChildrenWithCleanup(false); }, true},
      {"removeFromParent", [](Scene*, Camera* c) { c->removeFromParent(); }, false},
      {"removeFromParentAndCleanup(false)", [](Scene*, Camera* c) { c->removeFromParentAndCleanup(false); }, false},
      {"removeChild", [](Scene* s, Camera* c) { s->removeChild(c); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene* scene = Scene::create();
    scene->addChild(Node::create());
    director()->replaceScene(scene);
    // The replacement takes effect in the main loop, so one frame has to pass before the scene is
    // running.
    director()->mainLoop(1.0f / 60);
    Camera* camera = scene->getDefaultCamera();
    ASSERT_NE(camera, nullptr);
    c.remove(scene, camera);
    director()->getEventDispatcher()->dispatchCustomEvent(Director::EVENT_PROJECTION_CHANGED);
    // The camera pointer is followed only in this branch; in the other the camera may already be
    // destroyed, so only the scene is asked.
    if (c.kept) {
      EXPECT_EQ(scene->getDefaultCamera(), camera);
      EXPECT_EQ(camera->getParent(), scene);
      // The plain node is gone and the camera is the one child left.
      EXPECT_EQ(scene->getChildrenCount(), 1);
      EXPECT_EQ(camera->getFarPlane(), 10240);
    } else {
      EXPECT_EQ(scene->getDefaultCamera(), nullptr);
    }
    director()->mainLoop(1.0f / 60);  // the scene renders without its default camera
  }
}

TEST_F(SceneCameraTest, TouchListenersSeeTheVisitingCameraDuringDispatch) {
  Scene* scene = Scene::create();
  Node* button = Node::create();
  scene->addChild(button);
  director()->runWithScene(scene);
  // One frame makes the scene the running one, with its default camera registered, before a touch
  // is sent.
  director()->mainLoop(1.0f / 60);
  ASSERT_EQ(director()->getRunningScene(), scene);

  Camera* visiting = nullptr;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) {
    // Read inside the callback, because the visiting camera is set only while the touch is being
    // handed out.
    visiting = Camera::getVisitingCamera();
    return true;
  };
  director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
  auto* touch = new Touch();
  touch->setTouchInfo(1, 10, 10);
  EventTouch event;
  event.setEventCode(EventTouch::EventCode::BEGAN);
  event.setTouches({touch});
  // Dispatch is synchronous, so the captured local is filled in when this returns.
  director()->getEventDispatcher()->dispatchEvent(&event);
  EXPECT_EQ(visiting, scene->getDefaultCamera());
  EXPECT_EQ(Camera::getVisitingCamera(), nullptr);
  // The touch came from new and was not autoreleased, so the test gives up its own reference.
  touch->release();
}

}  // namespace
}  // namespace gx::test
