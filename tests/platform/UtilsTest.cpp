#include "base/Utils.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Data.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"
#include "support/EnvironmentMissing.h"
#include "support/RecordingGL.h"
#include "support/SceneDoubles.h"
#include "support/FileServiceReset.h"
#include "support/TempDir.h"
#include "support/TestGLView.h"

namespace gx {
namespace {

// Reads an RGB PNG back: rows top first.
bool readPNG(const std::string& path, int* width, int* height, std::vector<unsigned char>* rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  rgb->resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb->data(), 0, nullptr)) return false;
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  return true;
}

// A scene that paints its top half red and its bottom half blue.
class TwoColourScene : public testing::FakeScene {
 public:
  void render(Renderer*, const Mat4&, const Mat4*) override {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 64, 16);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(0, 16, 64, 16);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
};

// The capture and the hashes read and write through the file service.
class ScreenCapture : public test::FileServiceResetTest {
 protected:
  // What the released director left to the pool goes too (the view's default
  // frame buffer, named in this test's GL), so the next test's view gets its own.
  void TearDown() override {
    PoolManager::getInstance()->getCurrentPool()->clear();
    test::FileServiceResetTest::TearDown();
  }
  // The director drawing into a 64 x 32 headless view, running the two-colour
  // scene; null without headless GL.
  static Director* drawingDirector() {
    NativeGLView::Options options;
    options.width = 64;
    options.height = 32;
    std::unique_ptr<NativeGLView> native = NativeGLView::create(options);
    if (!native) return nullptr;
    Director* director = Director::getInstance();
    director->setOpenGLView(GLViewImpl::createWithEAGLView(std::move(native)));
    runTwoColours(director);
    return director;
  }
  static void runTwoColours(Director* director) {
    auto* scene = new TwoColourScene();
    director->runWithScene(scene);
    scene->release();
  }
};
class EngineUtils : public test::FileServiceResetTest {};

TEST_F(ScreenCapture, ACapturedFrameDecodesTopRowFirstAndASecondRequestIsRefusedAtOnce) {
  Director* director = drawingDirector();
  if (!director) return gx::test::environmentMissing("no headless GL");

  test::TempDir dir;
  const std::string path = dir.path() + "shot.png";
  std::vector<std::pair<bool, std::string>> calls;
  auto callback = [&](bool saved, const std::string& file) { calls.emplace_back(saved, file); };
  utils::captureScreen(callback, path);
  // One is pending: the second is refused at once, by its own name.
  utils::captureScreen(callback, dir.path() + "second.png");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_pair(false, dir.path() + "second.png"));
  for (int i = 0; i < 500 && calls.size() == 1; ++i) director->mainLoop(1.0f / 60);
  for (int i = 0; i < 5; ++i) director->mainLoop(1.0f / 60);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1], std::make_pair(true, path));

  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  ASSERT_TRUE(readPNG(path, &w, &h, &rgb));
  ASSERT_EQ(w, 64);
  ASSERT_EQ(h, 32);
  EXPECT_EQ(rgb[0], 255);  // top-left is red
  EXPECT_EQ(rgb[2], 0);
  const size_t last = (static_cast<size_t>(h - 1) * w) * 3;
  EXPECT_EQ(rgb[last], 0);  // bottom-left is blue
  EXPECT_EQ(rgb[last + 2], 255);
  EXPECT_EQ(std::fopen((dir.path() + "second.png").c_str(), "rb"), nullptr);

  AsyncTaskPool::destroyInstance();
  director->release();
  FileUtils::destroyInstance();  // the capture resolved its path through them
}

TEST_F(ScreenCapture, ACapturePendingWhenTheDirectorResetsIsAnsweredAndTheNextOneStarts) {
  test::RecordingGL gl;
  Director* director = Director::getInstance();
  auto* view = new testing::TestGLView(Size(4, 2));
  director->setOpenGLView(view);  // which enables its events
  EventDispatcher* dispatcher = director->getEventDispatcher();
  std::vector<std::pair<bool, std::string>> calls;
  auto callback = [&](bool saved, const std::string& file) { calls.emplace_back(saved, file); };
  // What a reset does to the listeners: it tells them, then drops them all.
  auto resetListeners = [&] {
    dispatcher->dispatchCustomEvent(Director::EVENT_RESET);
    dispatcher->removeAllEventListeners();
  };

  utils::captureScreen(callback, "first.png");
  EXPECT_TRUE(calls.empty());
  resetListeners();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_pair(false, std::string("first.png")));
  EXPECT_FALSE(utils::isCaptureBusy());

  // Not refused as if the first were still pending; answered at the next reset,
  // where asking again is refused at once: the reset drops what it would wait on.
  utils::captureScreen(callback, "second.png");
  EXPECT_EQ(calls.size(), 1u);
  bool askedAgain = false;
  auto askAgain = [&](bool saved, const std::string& file) {
    calls.emplace_back(saved, file);
    if (askedAgain) return;
    askedAgain = true;
    utils::captureScreen(callback, "again.png");
  };
  resetListeners();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1], std::make_pair(false, std::string("second.png")));
  utils::captureScreen(askAgain, "third.png");
  resetListeners();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[2], std::make_pair(false, std::string("third.png")));
  EXPECT_EQ(calls[3], std::make_pair(false, std::string("again.png")));
  EXPECT_FALSE(utils::isCaptureBusy());
  director->release();
  view->release();
}

// A capture taken in the frame where the game asks for a restart: its file is
// still on the file worker when the director resets, which drops the worker's
// answer. The reset answers it (false while its file waited behind other work,
// true with the file once it was saved whole) and the captures of the
// restarted game start at once and answer true.
TEST_F(ScreenCapture, ASaveAtARestartIsAnsweredByTheResetAndLaterCapturesAnswerTrue) {
  Director* director = drawingDirector();
  if (!director) return gx::test::environmentMissing("no headless GL");
  test::TempDir dir;
  std::vector<std::pair<bool, std::string>> calls;
  auto callback = [&](bool saved, const std::string& file) { calls.emplace_back(saved, file); };
  auto frameUntil = [&](size_t count) {
    for (int i = 0; i < 20000 && calls.size() < count; ++i) {
      director->mainLoop(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };

  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "waiting behind other work" : "saved");
    calls.clear();
    const std::string path = dir.path() + (held ? "held.png" : "saved.png");
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    // Held: the worker is busy until the reset is under way.
    AsyncTaskPool* pool = AsyncTaskPool::getInstance();
    if (held) pool->enqueue(AsyncTaskPool::TASK_FILE, nullptr, nullptr, [opened] { opened.wait(); });
    else gate.set_value();
    utils::captureScreen(callback, path);
    director->mainLoop(1.0f / 60);  // drawn: taken, its file queued
    ASSERT_TRUE(calls.empty());
    EXPECT_TRUE(utils::isCaptureBusy());
    if (!held) {
      // Saved, its answer not yet run: work queued after it has run.
      std::promise<void> marker;
      pool->enqueue(AsyncTaskPool::TASK_FILE, nullptr, nullptr, [&marker] { marker.set_value(); });
      marker.get_future().wait();
    }
    director->getEventDispatcher()->addCustomEventListener(Director::EVENT_RESET, [&](EventCustom*) {
      if (held) gate.set_value();
    });
    director->restart();
    director->mainLoop(1.0f / 60);  // the reset
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(!held, path));
    EXPECT_FALSE(utils::isCaptureBusy());
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    EXPECT_EQ(readPNG(path, &w, &h, &rgb), !held) << "the file is whole when answered true";

    runTwoColours(director);
    for (int i = 0; i < 3; ++i) {
      const std::string next = dir.path() + (held ? "after-held-" : "after-saved-") + std::to_string(i) + ".png";
      utils::captureScreen(callback, next);
      frameUntil(2 + i);
      ASSERT_EQ(calls.size(), 2u + i);
      EXPECT_EQ(calls.back(), std::make_pair(true, next));
    }
    EXPECT_EQ(calls.size(), 4u) << "the reset's answer came once";
  }

  AsyncTaskPool::destroyInstance();
  director->release();
  FileUtils::destroyInstance();
}

TEST_F(ScreenCapture, ReadsTheFrameBackThroughTheGLLayer) {
  test::RecordingGL gl;
  auto* view = new testing::TestGLView(Size(4, 2));
  view->setFrameSize(4, 2);
  Director* director = Director::getInstance();
  director->setOpenGLView(view);
  test::TempDir dir;
  bool done = false;
  bool saved = false;
  gl.clear();
  utils::onCaptureScreen(
      [&](bool ok, const std::string&) {
        done = true;
        saved = ok;
      },
      dir.path() + "recorded.png");
  ASSERT_EQ(gl.calls.size(), 2u);
  EXPECT_EQ(gl.calls[0].name, "glPixelStorei");
  EXPECT_EQ(gl.calls[0].args, (std::vector<double>{GL_PACK_ALIGNMENT, 1}));
  EXPECT_EQ(gl.calls[1].name, "glReadPixels");
  EXPECT_EQ(std::vector<double>(gl.calls[1].args.begin(), gl.calls[1].args.begin() + 6),
            (std::vector<double>{0, 0, 4, 2, GL_RGBA, GL_UNSIGNED_BYTE}));
  for (int i = 0; i < 2000 && !done; ++i) {
    director->getScheduler()->update(0.016f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(done);
  EXPECT_TRUE(saved);
  AsyncTaskPool::destroyInstance();
  director->release();
  view->release();
  FileUtils::destroyInstance();
}

TEST_F(EngineUtils, MD5OfDataIsLowerCaseHexAndEmptyForNothing) {
  Data abc;
  abc.copy(reinterpret_cast<const unsigned char*>("abc"), 3);
  EXPECT_EQ(utils::getDataMD5Hash(abc), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(utils::getDataMD5Hash(Data()), "");
  EXPECT_EQ(utils::getFileMD5Hash("/no/such/file"), "");
}

class NamedNode : public testing::FakeNode {
 public:
  explicit NamedNode(const std::string& name) { setName(name); }
};

TEST_F(EngineUtils, FindChildTriesDirectChildrenBeforeGoingDeeper) {
  testing::DirectorScope directorScope;
  auto* root = new NamedNode("root");
  auto* first = new NamedNode("first");
  auto* deep = new NamedNode("target");
  auto* direct = new NamedNode("target");
  first->addChild(deep);
  root->addChild(first);
  root->addChild(direct);
  EXPECT_EQ(utils::findChild(root, "target"), direct);
  EXPECT_EQ(utils::findChild(root, "first"), first);
  EXPECT_EQ(utils::findChild(first, "target"), deep);
  EXPECT_EQ(utils::findChild(root, ""), nullptr);
  EXPECT_EQ(utils::findChild(nullptr, "target"), nullptr);
  EXPECT_EQ(utils::findChild(root, "missing"), nullptr);
  EXPECT_EQ(utils::findChildren(*root, "target"), (std::vector<Node*>{direct}));
  EXPECT_EQ(utils::findChildren(*root, "//target"), (std::vector<Node*>{direct, deep}));
  for (NamedNode* n : {deep, direct, first}) n->release();
  root->release();
}

}  // namespace
}  // namespace gx
