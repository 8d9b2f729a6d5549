// Sprite effects drawn on llvmpipe and read back: each effect's colour inside
// the picture and in the margin around it. The sprite shows the left frame of a
// two-frame sheet, so a glow that reached into the texture around its frame
// would show the neighbouring frame's green.
#include <GLES2/gl2.h>

#include <functional>
#include <string>

#include "renderer/GLProgramCache.h"
#include "scene/Camera.h"
#include "scene/Sprite.h"
#include "SpriteTestSupport.h"

namespace gx::test {
namespace {

constexpr int kTarget = 64;
// The frame is 16 x 16 pixels and sits at 24..40 on both axes.
constexpr int kLow = 24, kHigh = 40;
constexpr float kGlowSize = 6;

const Rgba kSpriteBlue{0, 0, 255, 255}, kSpriteGreen{0, 255, 0, 255};

class SpriteEffectPixelTest : public SpriteTest {
 protected:
  SpriteEffectPixelTest() : SpriteTest(kTarget, kTarget) {}

  void SetUp() override {
    SpriteTest::SetUp();
    savedViewport_ = Camera::getDefaultViewport();
    director->setProjection(Director::Projection::_2D);
    Camera::storeDefaultViewport(experimental::Viewport(0, 0, kTarget, kTarget));
  }
  void TearDown() override {
    Camera::storeDefaultViewport(savedViewport_);
    SpriteTest::TearDown();
  }

  // A 32 x 16 sheet with premultiplied alpha, as pictures load: an opaque blue
  // frame on the left, an opaque green one on the right.
  Texture2D* sheet() {
    Bytes bytes;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 32; ++x) {
        const Rgba p = x < 16 ? kSpriteBlue : kSpriteGreen;
        bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
      }
    auto* image = new Image();
    EXPECT_TRUE(image->initWithRawData(bytes.data(), static_cast<ssize_t>(bytes.size()), 32, 16, 8, true));
    Texture2D* texture = cache()->addImage(image, "sheet");
    image->release();
    return texture;
  }
  Sprite* blueFrame() {
    Sprite* sprite = Sprite::createWithTexture(sheet(), Rect(0, 0, 16, 16));
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(Vec2(kLow, kLow));
    return sprite;
  }

  void render(Node* node, Rgba background) {
    glViewport(0, 0, kTarget, kTarget);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    director->setProjection(Director::Projection::_2D);
    node->visit(director->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    director->getRenderer()->render();
  }

 private:
  experimental::Viewport savedViewport_;
};

::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 3) {
  const int channels[][2] = {{actual.r, expected.r}, {actual.g, expected.g}, {actual.b, expected.b}};
  for (const auto& c : channels)
    if (std::abs(c[0] - c[1]) > tolerance)
      return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                           << int(actual.b) << "), want (" << int(expected.r) << ", "
                                           << int(expected.g) << ", " << int(expected.b) << ")";
  return ::testing::AssertionSuccess();
}

std::string describe(Rgba p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

// The glow family: the picture stays as it is, its colour shows in the margin on
// every side, and nothing of the neighbouring frame does.
TEST_F(SpriteEffectPixelTest, EveryGlowKindShowsItsColourAroundThePictureAndNothingElse) {
  const Rgba grey{128, 128, 128, 255};
  struct Case {
    const char* name;
    std::function<void(Sprite*)> apply;
    bool blackGlow;  // blur: its glow is black, seen as a darker margin on grey
  } cases[] = {
      {"glow", [](Sprite* s) { s->setEffectOutGlow(kGlowSize, Color3B(255, 0, 0), 1); }, false},
      {"high glow", [](Sprite* s) { s->setEffectOutGlowHigh(kGlowSize, Color3B(255, 0, 0), 1); }, false},
      {"PCF glow", [](Sprite* s) { s->setEffectOutGlowPCF(kGlowSize, Color3B(255, 0, 0), 1); }, false},
      {"outline", [](Sprite* s) { s->setEffectOutLine(kGlowSize, Color3B(255, 0, 0), 1); }, false},
      {"blur", [](Sprite* s) { s->setEffectBur(0.5f); }, true},
      {"glow, flipped", [](Sprite* s) {
         s->setFlippedX(true);
         s->setFlippedY(true);
         s->setEffectOutGlow(kGlowSize, Color3B(255, 0, 0), 1);
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* sprite = blueFrame();
    c.apply(sprite);
    render(sprite, c.blackGlow ? grey : Rgba{0, 0, 0, 255});
    // Inside, at all four edges and the centre.
    for (const Vec2& p : {Vec2(kLow, 32), Vec2(kHigh - 1, 32), Vec2(32, kLow), Vec2(32, kHigh - 1), Vec2(32, 32)})
      EXPECT_TRUE(near(context.pixel(int(p.x), int(p.y)), kSpriteBlue)) << "inside at " << p.x << ", " << p.y;
    // The first pixel of the margin on each side.
    for (const Vec2& p : {Vec2(kLow - 1, 32), Vec2(kHigh, 32), Vec2(32, kLow - 1), Vec2(32, kHigh)}) {
      const Rgba m = context.pixel(int(p.x), int(p.y));
      SCOPED_TRACE(::testing::Message() << "margin at " << p.x << ", " << p.y << ": " << describe(m));
      if (c.blackGlow) {
        EXPECT_LT(m.r, grey.r - 10);
        EXPECT_TRUE(m.r == m.g && m.g == m.b);
      } else {
        EXPECT_GT(m.r, 40);
        EXPECT_EQ(m.g, 0);
        EXPECT_EQ(m.b, 0);
      }
    }
    // Past the grown quad the background is untouched.
    const Rgba outside = context.pixel(kHigh + int(kGlowSize) + 1, 32);
    EXPECT_TRUE(near(outside, c.blackGlow ? grey : Rgba{0, 0, 0, 255}, 0)) << describe(outside);
  }
}

// The other effects recolour the picture and leave the margin alone.
TEST_F(SpriteEffectPixelTest, ColourEffectsRecolourThePicture) {
  // Rows R, G, B: red takes blue, green takes red, blue takes green.
  static const float kRotate[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
  struct Case {
    const char* name;
    std::function<void(Sprite*)> apply;
    Rgba inside;
  } cases[] = {
      {"colour matrix", [](Sprite* s) { s->setColorMatrix(kRotate); }, {255, 0, 0, 255}},
      // Saturation -100 averages the channels.
      {"hue, saturation, brightness", [](Sprite* s) { s->setHSB(0, -100, 0); }, {85, 85, 85, 255}},
      {"white flash", [](Sprite* s) {
         s->setShaderWhiteEnabled(true);
         s->setShaderWhiteRate(0.5f);
       }, {128, 128, 255, 255}},
      {"discolour", [](Sprite* s) { s->setDiscolored(true); }, {29, 29, 29, 255}},
      {"white flash wins over the colour matrix", [](Sprite* s) {
         s->setColorMatrix(kRotate);
         s->setShaderWhiteEnabled(true);
         s->setShaderWhiteRate(1);
       }, {255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* sprite = blueFrame();
    c.apply(sprite);
    render(sprite, Rgba{0, 0, 0, 255});
    EXPECT_TRUE(near(context.pixel(32, 32), c.inside));
    EXPECT_TRUE(near(context.pixel(kHigh - 1, kLow), c.inside));
    EXPECT_TRUE(near(context.pixel(kHigh, 32), Rgba{0, 0, 0, 255}, 0)) << "the margin stays empty";
  }
}

}  // namespace
}  // namespace gx::test
