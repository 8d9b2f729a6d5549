// Render textures: clearing, reading back and saving on llvmpipe through the
// director's renderer; viewport and extension branches on a recording GL.
#include <GLES2/gl2.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "platform/FileUtils.h"
#include "renderer/GLStateCache.h"
#include "renderer/Texture2D.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"
#include "support/RecordingGL.h"
#include "PixelTestSupport.h"
#include "SceneTestSupport.h"

namespace gx::test {
namespace {

// Exercises a render texture against real pixels, with saved files going to a temporary folder.
// Calls such as clear() and saveToFile() only queue work; frame() or render() then runs the queue,
// and only after that are images, files and callbacks checked. The second fixture further down
// swaps in a recording GL and inspects the calls themselves, because viewport arguments and
// extension branches leave no picture to compare. Images from newImage() belong to the test, which
// releases them.
class RenderTexturePixelTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    FileUtils::getInstance()->setWritablePath(out.path());
  }
  // Runs what is queued without visiting a node. Blue is set first so that a test can tell whether
  // a render texture's own clear put the previous clear colour back.
  void frame() {
    glClearColor(0, 0, 1, 1);
    director->getRenderer()->render();
  }
  // Every pixel of the image equals the colour.
  static bool allPixels(Image* image, Rgba colour) {
    // A missing image counts as a mismatch, so callers need no null check of their own. The walk
    // assumes four bytes per pixel.
    if (!image || !image->getData()) return false;
    const unsigned char* p = image->getData();
    for (int i = 0; i < image->getWidth() * image->getHeight(); ++i, p += 4) {
      if (!(Rgba{p[0], p[1], p[2], p[3]} == colour)) return false;
    }
    return true;
  }
  // Tells the format by the file's leading bytes, not its name: \"PNG\" after the first byte, or
  // FF D8 for JPEG. A file that cannot be opened leaves the zeros in place and the stream failed,
  // which gives \"missing\"; so does one shorter than four bytes.
  static std::string magic(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char bytes[4] = {0, 0, 0, 0};
    file.read(bytes, 4);
    if (bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') return "png";
    if (static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8) return "jpeg";
    return file ? "other" : "missing";
  }

  TempDir out;
};

TEST_F(RenderTexturePixelTest, ClearThenSaveInOneFrameWritesTheClearColour) {
  RenderTexture* rt = RenderTexture::create(4, 4);
  ASSERT_NE(rt, nullptr);
  rt->clear(1, 0, 0, 1);
  Image* before = rt->newImage();
  EXPECT_TRUE(allPixels(before, Rgba{0, 0, 0, 0})) << "nothing rendered yet";
  before->release();

  std::vector<std::string> saved;
  // True means only that the capture was queued; the callback runs inside frame(), while the
  // locals it captures by reference are still alive.
  ASSERT_TRUE(rt->saveToFile("red.png", true, [&](RenderTexture* sender, const std::string& path) {
    EXPECT_EQ(sender, rt);
    EXPECT_EQ(magic(path), "png") << "written before the callback";
    saved.push_back(path);
  }));
  frame();
  ASSERT_EQ(saved, std::vector<std::string>{out.path() + "red.png"});
  GLfloat clear[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_EQ(std::vector<float>(clear, clear + 4), (std::vector<float>{0, 0, 1, 1})) << "clear colour restored";

  auto* file = new Image();
  ASSERT_TRUE(file->initWithImageFile(saved[0]));
  EXPECT_EQ(file->getWidth(), 4);
  // The clear was queued ahead of the capture in the same frame, so the file must hold red and not
  // the empty texture seen before.
  EXPECT_TRUE(allPixels(file, Rgba{255, 0, 0, 255}));
  file->release();
  Image* after = rt->newImage(false);
  EXPECT_TRUE(allPixels(after, Rgba{255, 0, 0, 255}));
  after->release();
}

// Two captures in one frame: each writes its own file in its own format and
// calls its own callback, in the order they were asked for, even when the first
// callback lets go of the node's last reference.
TEST_F(RenderTexturePixelTest, EveryCaptureOfAFrameWritesItsOwnFileAndCallsItsOwnCallback) {
  RenderTexture* rt = RenderTexture::create(4, 4);
  ASSERT_NE(rt, nullptr);
  rt->retain();
  PoolManager::getInstance()->getCurrentPool()->clear();  // the test's reference is the only one
  rt->clear(0, 1, 0, 1);
  std::vector<std::string> heard;
  ASSERT_TRUE(rt->saveToFile("first.png", true, [&](RenderTexture* sender, const std::string& path) {
    heard.push_back("first " + magic(path));
    // Drops the test's only reference while the second and third captures are still pending, so
    // those captures have to keep the node alive themselves.
    sender->release();
  }));
  ASSERT_TRUE(rt->saveToFile("second.jpg", true, [&](RenderTexture* sender, const std::string& path) {
    // Here rt is only compared as an address and never followed.
    heard.push_back("second " + magic(path) + (sender == rt ? "" : " from another node"));
  }));
  // A capture without a callback must still write its file, and it adds nothing to the heard list.
  ASSERT_TRUE(rt->saveToFile("third.png", false));
  frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"first png", "second jpeg"}));
  EXPECT_EQ(magic(out.path() + "third.png"), "png");
  auto* file = new Image();
  ASSERT_TRUE(file->initWithImageFile(out.path() + "first.png"));
  // Pixels are compared in the PNG only, since JPEG is lossy and need not give back exact values.
  EXPECT_TRUE(allPixels(file, Rgba{0, 255, 0, 255}));
  file->release();
  PoolManager::getInstance()->getCurrentPool()->clear();  // the node goes now
}

TEST_F(RenderTexturePixelTest, TheNameChoosesTheFormatAndMayNotLeaveTheFolder) {
  RenderTexture* rt = RenderTexture::create(2, 2);
  const struct {
    const char* name;
    // Matching ignores case, names without .png fall back to JPEG, and .png counts anywhere in the
    // name: a.png.jpg becomes a PNG.
    const char* written;
  } cases[] = {{"shot.PNG", "png"}, {"shot.jpg", "jpeg"}, {"shot.bmp", "jpeg"}, {"a.png.jpg", "png"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(rt->saveToFile(c.name, true));
    frame();
    EXPECT_EQ(magic(out.path() + c.name), c.written) << c.name;
  }

  int calls = 0;
  // The third name enters a folder and then climbs two levels, ending one above the writable
  // folder; a check of the first characters alone would miss it.
  for (const char* name : {"../x.png", "/tmp/x.png", "a/../../x.png", ".."}) {
    EXPECT_FALSE(rt->saveToFile(name, true, [&](RenderTexture*, const std::string&) { ++calls; })) << name;
  }
  frame();
  EXPECT_EQ(calls, 0) << "nothing was queued";

  // A write that fails still reports back: callers wait for the callback.
  std::string reported;
  ASSERT_TRUE(rt->saveToFile("no-such-folder/x.png", true,
                             [&](RenderTexture*, const std::string& path) { reported = path; }));
  frame();
  EXPECT_EQ(reported, out.path() + "no-such-folder/x.png");
  EXPECT_EQ(magic(reported), "missing");
}

TEST_F(RenderTexturePixelTest, ContentScaleMultipliesThePixels) {
  director->setContentScaleFactor(2);
  RenderTexture* rt = RenderTexture::create(100, 50);
  // The factor goes back before the checks, so the sizes below can only come from the creation:
  // 100 * 2 = 200 and 50 * 2 = 100.
  director->setContentScaleFactor(1);
  ASSERT_NE(rt, nullptr);
  Texture2D* texture = rt->getSprite()->getTexture();
  EXPECT_EQ(texture->getPixelsWide(), 200);
  EXPECT_EQ(texture->getPixelsHigh(), 100);
  Image* image = rt->newImage();
  EXPECT_EQ(image->getWidth(), 200);
  EXPECT_EQ(image->getHeight(), 100);
  image->release();
}

TEST_F(RenderTexturePixelTest, AutoDrawRendersTheChildrenOnlyWhileVisible) {
  RenderTexture* rt = RenderTexture::create(4, 4);
  std::vector<std::string> drawn;
  rt->addChild(DrawLog::make(&drawn, "child"));
  rt->setClearFlags(GL_COLOR_BUFFER_BIT);
  rt->setClearColor(Color4F(0, 1, 0, 1));
  render(rt);
  EXPECT_TRUE(drawn.empty()) << "no auto draw";

  rt->setAutoDraw(true);
  render(rt);
  EXPECT_EQ(drawn, std::vector<std::string>{"child"});
  Image* image = rt->newImage();
  EXPECT_TRUE(allPixels(image, Rgba{0, 255, 0, 255})) << "cleared with the stored colour first";
  image->release();

  rt->setVisible(false);
  drawn.clear();
  // Wipes the green left by the previous pass. If the hidden node drew itself again, its stored
  // clear colour would bring the green back.
  rt->clear(0, 0, 0, 0);
  frame();
  render(rt);
  EXPECT_TRUE(drawn.empty());
  image = rt->newImage();
  EXPECT_TRUE(allPixels(image, Rgba{0, 0, 0, 0}));
  image->release();
}

// ---- on a recording GL ----

class ProbeRenderTexture : public RenderTexture {
 public:
  using RenderTexture::onBegin;
  using RenderTexture::onEnd;
};

class RenderTextureGLTest : public SceneTest {
 protected:
  void SetUp() override {
    // The cache may remember bindings made on another GL and skip calls that the recorder should
    // see, so it is emptied before anything is set up.
    GL::invalidateStateCache();
    SceneTest::SetUp();
  }
  void TearDown() override {
    SceneTest::TearDown();
    // One test feeds in GPU facts of its own; dropping the instance keeps them from reaching later
    // tests. The cache is emptied last because it still describes the fake GL.
    Configuration::destroyInstance();
    GL::invalidateStateCache();
  }
  ProbeRenderTexture* make(int w, int h) {
    auto* rt = new ProbeRenderTexture();
    // EXPECT is used because ASSERT needs a function that returns void.
    EXPECT_TRUE(rt->initWithWidthAndHeight(w, h, PixelFormat::RGBA8888));
    rt->autorelease();
    return rt;
  }

  RecordingGL gl;
};

TEST_F(RenderTextureGLTest, ASizeWithoutPixelsIsRefused) {
  for (auto size : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-2, 4}}) {
    EXPECT_EQ(RenderTexture::create(size.first, size.second), nullptr) << size.first << " x " << size.second;
  }
  // The size is checked before any framebuffer is made, so a refusal leaves nothing to free.
  EXPECT_EQ(gl.count("glGenFramebuffers"), 0u);
}

TEST_F(RenderTextureGLTest, VirtualViewportPlacesTheTexture) {
  ProbeRenderTexture* rt = make(100, 100);
  rt->setVirtualViewport(Vec2(10, 10), Rect(0, 0, 100, 100), Rect(0, 0, 200, 200));
  gl.clear();
  rt->onBegin();
  const auto viewports = gl.callsTo("glViewport");
  ASSERT_EQ(viewports.size(), 1u);
  // 100 units shown on 200 pixels make 2 pixels per unit, so a texture starting at (10, 10) shifts
  // the view by -10 * 2 = -20 on both axes.
  EXPECT_EQ(viewports[0].args, (std::vector<double>{-20, -20, 200, 200}));
  rt->onEnd();
}

TEST_F(RenderTextureGLTest, QcomDriversClearThroughACopyTexture) {
  Configuration::GPUFacts facts;
  facts.hasExtensions = true;
  facts.extensions = "GL_OES_rgb8_rgba8 GL_QCOM_tiled_rendering";
  // The facts must be in place before make(), because the copy texture is created during
  // initialisation.
  Configuration::getInstance()->gatherGPUInfo(facts);
  gl.clear();
  ProbeRenderTexture* rt = make(8, 8);
  EXPECT_EQ(gl.count("glTexImage2D"), 2u) << "the texture and its copy";
  gl.clear();
  rt->onBegin();
  const auto attaches = gl.callsTo("glFramebufferTexture2D");
  ASSERT_EQ(attaches.size(), 2u);
  // Argument 3 of glFramebufferTexture2D is the texture name.
  EXPECT_NE(attaches[0].args[3], attaches[1].args[3]) << "the copy, then the texture again";
  EXPECT_EQ(gl.count("glClear"), 1u);
  rt->onEnd();

  // Without the extension facts a new render texture needs no copy, so one upload remains.
  Configuration::destroyInstance();
  gl.clear();
  make(8, 8);
  EXPECT_EQ(gl.count("glTexImage2D"), 1u);
}

}  // namespace
}  // namespace gx::test
