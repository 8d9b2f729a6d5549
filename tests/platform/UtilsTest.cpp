#include "base/Utils.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/Data.h"
#include "base/Director.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"
#include "support/SceneDoubles.h"
#include "support/FileServiceReset.h"
#include "support/TempDir.h"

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
class ScreenCapture : public test::FileServiceResetTest {};
class EngineUtils : public test::FileServiceResetTest {};

TEST_F(ScreenCapture, ACapturedFrameDecodesTopRowFirstAndOneRequestPerFrameCounts) {
  NativeGLView::Options options;
  options.width = 64;
  options.height = 32;
  std::unique_ptr<NativeGLView> native = NativeGLView::create(options);
  if (!native) GTEST_SKIP() << "no headless GL";
  Director* director = Director::getInstance();
  director->setOpenGLView(GLViewImpl::createWithEAGLView(std::move(native)));
  auto* scene = new TwoColourScene();
  director->runWithScene(scene);
  scene->release();

  test::TempDir dir;
  const std::string path = dir.path() + "shot.png";
  int calls = 0;
  bool ok = false;
  std::string reported;
  auto callback = [&](bool saved, const std::string& file) {
    ++calls;
    ok = saved;
    reported = file;
  };
  utils::captureScreen(callback, path);
  utils::captureScreen(callback, dir.path() + "second.png");  // dropped: one is pending
  for (int i = 0; i < 500 && calls == 0; ++i) director->mainLoop(1.0f / 60);
  for (int i = 0; i < 5; ++i) director->mainLoop(1.0f / 60);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ok);
  EXPECT_EQ(reported, path);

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

  director->release();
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
  explicit NamedNode(std::string name) : name_(std::move(name)) {}
  std::string getName() const override { return name_; }

 private:
  std::string name_;
};

TEST_F(EngineUtils, FindChildTriesDirectChildrenBeforeGoingDeeper) {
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
  const std::vector<Node*> all = utils::findChildren(*root, "target");
  EXPECT_EQ(all, (std::vector<Node*>{deep, direct}));
  for (NamedNode* n : {deep, direct, first}) n->release();
  root->release();
}

}  // namespace
}  // namespace gx
