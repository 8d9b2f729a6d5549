// Sprites: textures, frames, flips and trimming, the quad, effects, images that
// arrive late, nine-slice layout, and drawing on llvmpipe.
#include <GLES2/gl2.h>

#include <string>

#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/MissingResourceReporter.h"
#include "base/Utils.h"
#include "renderer/GLProgramCache.h"
#include "scene/Animation.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"
#include "SpriteTestSupport.h"
#include "support/BigPicture.h"

namespace gx::test {
namespace {

// One corner of a quad: its position in the sprite's own space and its texture coordinates. v runs
// down the picture, so the bottom-left corner of an upright, unflipped quad has the larger v.
struct Corner {
  float x, y, u, v;
};

// The name goes into the trace because each case calls this twice, and a failure would otherwise
// point at the same lines for both corners.
void expectCorner(const TexturedVertex& vertex, const Corner& want, const char* name) {
  SCOPED_TRACE(name);
  EXPECT_FLOAT_EQ(vertex.vertices.x, want.x);
  EXPECT_FLOAT_EQ(vertex.vertices.y, want.y);
  EXPECT_FLOAT_EQ(vertex.texCoords.u, want.u);
  EXPECT_FLOAT_EQ(vertex.texCoords.v, want.v);
}

// Two opposite corners are enough to pin down an axis-aligned quad. Texture coordinates are texels
// divided by 64 and 32: the plain case ends at 16/64 = 0.25 and 8/32 = 0.25. The turned one spans
// 8/64 = 0.125 to 16/64 = 0.25 across and 0 to 16/32 = 0.5 down.
TEST_F(SpriteTest, QuadCornersFollowTheFrame) {
  Texture2D* texture = makeTexture("sheet", 64, 32);
  struct Case {
    const char* name;
    Rect rect;
    bool rotated;
    // How far the trimmed picture's centre lies from the centre of the original size. The left
    // edge is (20 - 16) / 2 + 3 = 5 and the bottom edge (12 - 8) / 2 - 2 = 0; with x flipped the
    // left edge becomes 2 - 3 = -1.
    Vec2 offset;
    Size original;
    bool flipX, flipY;
    Corner bl, tr;
  } cases[] = {
      {"plain", Rect(0, 0, 16, 8), false, Vec2(), Size(16, 8), false, false, {0, 0, 0, 0.25f}, {16, 8, 0.25f, 0}},
      {"flipped x", Rect(0, 0, 16, 8), false, Vec2(), Size(16, 8), true, false, {0, 0, 0.25f, 0.25f}, {16, 8, 0, 0}},
      {"flipped y", Rect(0, 0, 16, 8), false, Vec2(), Size(16, 8), false, true, {0, 0, 0, 0}, {16, 8, 0.25f, 0.25f}},
      // Stored turned: 8 wide and 16 high in the texture.
      {"rotated", Rect(8, 0, 16, 8), true, Vec2(), Size(16, 8), false, false, {0, 0, 0.125f, 0}, {16, 8, 0.25f, 0.5f}},
      // Trimmed by (3, -2) inside 20 x 12: the quad sits at (5, 0).
      {"trimmed", Rect(0, 0, 16, 8), false, Vec2(3, -2), Size(20, 12), false, false, {5, 0, 0, 0.25f},
       {21, 8, 0.25f, 0}},
      // Flipped X mirrors the trim: relative offset (-3, -2).
      {"trimmed flipped x", Rect(0, 0, 16, 8), false, Vec2(3, -2), Size(20, 12), true, false, {-1, 0, 0.25f, 0.25f},
       {15, 8, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, c.rect, c.rotated, c.offset, c.original);
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    // The flips are set after creation, so the setters have to rework a quad that already exists
    // rather than one still to be built.
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    // The content size is the untrimmed one, 20 x 12 in the trimmed cases, although the quad
    // itself covers just 16 x 8.
    EXPECT_EQ(sprite->getContentSize(), c.original);
    expectCorner(sprite->getQuad().bl, c.bl, "bottom left");
    expectCorner(sprite->getQuad().tr, c.tr, "top right");
    EXPECT_EQ(sprite->getPolygonInfo().triangles.vertCount, 4);
  }
}

TEST_F(SpriteTest, PlaceholderTextureAndRebuildsAndFrames) {
  Sprite* first = Sprite::create();
  Sprite* second = Sprite::create();
  ASSERT_NE(first, nullptr);
  // Sprites made without an image share one cached 2 x 2 white texture, found under this key.
  // Their texture rect still stays empty and does not take the texture's size.
  Texture2D* white = cache()->getTextureForKey("/gx_2x2_white_image");
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(first->getTexture(), white);
  EXPECT_EQ(second->getTexture(), white);
  EXPECT_EQ(white->getPixelsWide(), 2);
  EXPECT_EQ(first->getTextureRect(), Rect::ZERO);

  Sprite* sprite = Sprite::createWithTexture(makeTexture("t", 8, 8));
  // Creation has already built the geometry, so the count is taken as a difference. The second
  // setFlippedX(true) changes nothing and must not add a build: two calls, one rebuild.
  const unsigned before = sprite->getGeometryBuilds();
  sprite->setFlippedX(true);
  sprite->setFlippedX(true);
  EXPECT_EQ(sprite->getGeometryBuilds() - before, 1u);

  // A sprite made from a texture answers a new frame each time, in pixels.
  SpriteFrame* a = sprite->getSpriteFrame();
  SpriteFrame* b = sprite->getSpriteFrame();
  EXPECT_NE(a, b);
  EXPECT_EQ(a->getRectInPixels(), Rect(0, 0, 8, 8));
  // Both frames are fresh objects, yet one of them still counts as displayed, so callers need not
  // hold on to a particular frame pointer.
  EXPECT_TRUE(sprite->isFrameDisplayed(a));

  // Unknown animations and indices outside one change nothing.
  sprite->setDisplayFrameWithAnimationName("none", 0);
  Animation* animation = Animation::create();
  animation->addSpriteFrame(SpriteFrame::createWithTexture(sprite->getTexture(), Rect(0, 0, 2, 2)));
  // The cache is a singleton. The fixture destroys it in TearDown, which keeps this name from
  // reaching other tests.
  AnimationCache::getInstance()->addAnimation(animation, "anim");
  // The animation holds a single frame, so 0 is its one valid index. With 5 the sprite keeps its
  // full 8 x 8 rect, and the later call with 0 shows that the name itself was found.
  sprite->setDisplayFrameWithAnimationName("anim", 5);
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 8, 8));
  sprite->setDisplayFrameWithAnimationName("anim", 0);
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 2, 2));
}

// With no flags the variant picks one of two plain programs. Otherwise the name carries one bit
// and the variant. Bit 1 gives way to a higher bit, and among the higher ones the lowest wins: 3 =
// 1 + 2 gives 2, 9 = 1 + 8 gives 8, and 12 = 4 + 8 gives 4.
TEST_F(SpriteTest, ProgramNamesFollowTheFirstEffectBit) {
  struct Case {
    int flags, variant;
    const char* name;
  } cases[] = {
      {0, 0, "ShaderPositionTextureColor_noMVP"}, {0, 3, "#ShaderETC1ASPositionTextureColor_noMVP"},
      {3, 0, "effect_program_2_0"},               {12, 3, "effect_program_4_3"},
      {9, 0, "effect_program_8_0"},               {1, 3, "effect_program_1_3"},
  };
  for (const Case& c : cases) EXPECT_EQ(EffectType::getProgramName(c.flags, c.variant), c.name) << c.flags;

  Sprite* sprite = Sprite::createWithTexture(makeTexture("fx", 4, 4));
  GLProgramCache* programs = GLProgramCache::getInstance();
  EXPECT_EQ(sprite->getGLProgram(), programs->getGLProgram("ShaderPositionTextureColor_noMVP"));
  // The white effect has bit 2 and the discoloured one bit 4. With both on, the program for 2
  // wins; turning white off uncovers 4, and turning both off brings the plain program back. Each
  // setter therefore has to choose the program again from the bits that remain.
  sprite->setShaderWhiteEnabled(true);
  sprite->setDiscolored(true);
  EXPECT_EQ(sprite->getGLProgram(), programs->getGLProgram("effect_program_2_0"));
  sprite->setShaderWhiteEnabled(false);
  EXPECT_EQ(sprite->getGLProgram(), programs->getGLProgram("effect_program_4_0"));
  sprite->setDiscolored(false);
  EXPECT_EQ(sprite->getGLProgram(), programs->getGLProgram("ShaderPositionTextureColor_noMVP"));
}

TEST_F(SpriteTest, EffectSettersSwitchTheirBits) {
  Sprite* sprite = Sprite::createWithTexture(makeTexture("bits", 4, 4));
  // Outline and blur both switch the kGlow bit, and the type number tells them apart: 4 for the
  // outline, 5 for the blur. A width of 0.05 is too thin to switch the outline on, while 0.1 is
  // enough.
  sprite->setEffectOutLine(0.05f, Color3B{1, 2, 3}, 1);
  EXPECT_FALSE(sprite->isEffectEnabled(EffectBase::kGlow));
  sprite->setEffectOutLine(0.1f, Color3B{1, 2, 3}, 1);
  EXPECT_TRUE(sprite->isEffectEnabled(EffectBase::kGlow));
  EXPECT_EQ(sprite->getEffectTypeNumber(), 4);
  sprite->setEffectBur(0.5f);
  EXPECT_EQ(sprite->getEffectTypeNumber(), 5);
  EXPECT_FLOAT_EQ(sprite->getEffectIntensity(), 0.5f);
  sprite->setEffectBur(1);
  EXPECT_TRUE(sprite->isEffectEnabled(EffectBase::kGlow)) << "blur is on at amount 1";
  // Amounts above 1 switch the blur off. Since the bit is shared, this clears kGlow altogether and
  // does not bring the earlier outline back.
  sprite->setEffectBur(1.5f);
  EXPECT_FALSE(sprite->isEffectEnabled(EffectBase::kGlow));
  EXPECT_FLOAT_EQ(sprite->getEffectSize(), 3) << "the radius stays";

  float m[9];
  EffectBase::makeHSBMatrix(m, 0, 0, 100);  // brightness factor 11 on the hue matrix of angle 0
  float h[9];
  EffectBase::makeHSBMatrix(h, 0, 0, 0.001f);
  // Both matrices have the same hue and saturation, so dividing one entry by the other cancels
  // that part and leaves the ratio of the two brightness factors.
  EXPECT_NEAR(m[0] / h[0], 11 / 1.00001f, 1e-3);
  EffectBase::makeHSBMatrix(m, 0, -200, -200);  // saturation 0.333 everywhere, brightness 0
  // A brightness of -200 ends at factor 0, which is black, and not at a negative factor that would
  // turn the sign of the entries.
  EXPECT_NEAR(m[0], 0, 1e-6);
  // Three zeros mean no change of colour, so the matrix effect stays off. A hue of 1 alone is
  // enough to switch it on.
  sprite->setHSB(0, 0, 0);
  EXPECT_FALSE(sprite->isEffectEnabled(EffectBase::kColourMatrix));
  sprite->setHSB(1, 0, 0);
  EXPECT_TRUE(sprite->isEffectEnabled(EffectBase::kColourMatrix));
  EXPECT_EQ(sprite->getEffectType() != nullptr, true);
}

// The rect is smaller than the texture, so u is still divided by 128 and not by the sprite's width
// of 100. Growing the quad by 5 moves its left edge to -5 and u to -5/128, outside the texture.
TEST_F(SpriteTest, GlowGrowsTheDrawnQuadByItsRadius) {
  Sprite* sprite = Sprite::createWithTexture(makeTexture("glow", 128, 128), Rect(0, 0, 100, 100));
  Renderer* renderer = director->getRenderer();
  ASSERT_NE(renderer, nullptr);
  sprite->setEffectOutGlow(5, Color3B{255, 0, 0}, 1);
  sprite->draw(renderer, Mat4::IDENTITY, 0);
  // The command is filled by draw(), so it is read after drawing. Here getQuad() is not consulted:
  // the growth is checked on what goes to the renderer.
  const TrianglesCommand& command = sprite->getTrianglesCommand();
  ASSERT_EQ(command.getVertexCount(), 4);
  const TexturedVertex* v = command.getVertices();
  EXPECT_EQ(v[1].vertices, Vec3(-5, -5, 0));   // bottom left
  EXPECT_EQ(v[2].vertices, Vec3(105, 105, 0));  // top right
  EXPECT_NEAR(v[1].texCoords.u, -5.0f / 128, 1e-6);
  // Nothing calls render() in this test, so the queue is emptied by hand before the sprite is
  // drawn again.
  renderer->clean();

  sprite->setEffectOutGlow(0, Color3B{255, 0, 0}, 1);
  sprite->draw(renderer, Mat4::IDENTITY, 0);
  // The pointer is fetched again because the second draw may have put other vertices into the
  // command. With radius 0 the quad is back to 0 to 100.
  v = sprite->getTrianglesCommand().getVertices();
  EXPECT_EQ(v[1].vertices, Vec3(0, 0, 0));
  EXPECT_EQ(v[2].vertices, Vec3(100, 100, 0));
  renderer->clean();
}

// The game's resource manager for late-arriving images.
class ListedSizes : public MissingResourceReporter {
 public:
  // Counts the request and fetches nothing, so an image arrives just when the test writes the file
  // itself.
  void toDownloadRes(const std::string& path) override { ++downloads; }
  std::string getDefaultLoadingImage() override { return std::string(); }
  // Just late.png has a listed size. Other names get an empty one.
  Size getImageSize(const std::string& path) override { return path == "late.png" ? Size(64, 32) : Size(); }
  int downloads = 0;
};

// Tells waiting sprites that the resource with this name has been dealt with. The event carries a
// plain writable char pointer, hence the copy. That copy lives until this function returns, so
// listeners must read the name during the dispatch and not keep the pointer.
void postMissingResource(const char* name) {
  EventCustom event("missing_resource_get");
  std::string copy(name);
  event.setUserData(&copy[0]);
  Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

TEST_F(SpriteTest, MissingImagesTakeTheirListedSizeAndSwapWhenTheyArrive) {
  ListedSizes sizes;
  MissingResourceReporter::set(&sizes);
  Sprite* first = Sprite::create("late.png");
  Sprite* second = Sprite::create("late.png");
  Sprite* other = Sprite::create("other.png");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(first->getTexture()->isDefaultTexture());
  EXPECT_EQ(first->getContentSize(), Size(64, 32));
  EXPECT_EQ(first->getTextureRect(), Rect(0, 0, 64, 32));
  EXPECT_TRUE(other->isWaitingForResource());
  int calls = 0;
  // The handle runs at a swap and not at the mere end of a wait, so the count stays 0 after the
  // first event and reaches 1 once a file has really arrived.
  first->registerUpdateEndHandle([&calls] { ++calls; });

  // Still missing: the wait ends without a swap.
  postMissingResource("late.png");
  EXPECT_FALSE(first->isWaitingForResource());
  EXPECT_TRUE(first->getTexture()->isDefaultTexture());
  EXPECT_EQ(calls, 0);

  // A new sprite is needed because the first event ended the wait of the earlier ones. It must be
  // created before the file is written, or it would load the image directly.
  Sprite* third = Sprite::create("late.png");
  third->registerUpdateEndHandle([&calls] { ++calls; });
  // The file has to exist before the event goes out, since a sprite that still finds nothing stops
  // waiting.
  writePNG("late.png", 64, 32, {0, 255, 0, 255});
  postMissingResource("late.png");
  EXPECT_FALSE(third->getTexture()->isDefaultTexture());
  EXPECT_EQ(third->getTexture(), cache()->addImage("late.png"));
  EXPECT_EQ(third->getTextureRect(), Rect(0, 0, 64, 32));
  // One call, from the third sprite. The first had the same counter in its handle, but it had
  // stopped waiting and is not swapped afterwards.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(third->isWaitingForResource());
  EXPECT_TRUE(other->isWaitingForResource()) << "waits for its own file";
  EXPECT_TRUE(other->getTexture()->isDefaultTexture());
  EXPECT_FALSE(second->isWaitingForResource());
}

// Standard Base64: three bytes become four characters of six bits each. The bytes 1, 2, 3, 4, 5
// give "AQIDBAU=". Empty input gives an empty string.
std::string toBase64(const Bytes& bytes) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Bytes missing from the last group count as zero bits here. The two tests on i below then put
    // '=' where a character would hold nothing but such filler.
    const uint32_t n = (uint32_t(bytes[i]) << 16) | (i + 1 < bytes.size() ? uint32_t(bytes[i + 1]) << 8 : 0) |
                       (i + 2 < bytes.size() ? uint32_t(bytes[i + 2]) : 0);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

TEST_F(SpriteTest, SpriteFromBase64IsDecodedOncePerKey) {
  Bytes pixels;
  for (int i = 0; i < 12; ++i) pixels.insert(pixels.end(), {0, 0, 255, 255});
  const std::string text = toBase64(encodePNG(4, 3, 6, 8, pixels));
  Sprite* first = utils::createSpriteFromBase64Cached(text.c_str(), "b64-key");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getContentSize(), Size(4, 3));
  // The second call finds the key and never looks at the text.
  Sprite* second = utils::createSpriteFromBase64Cached("not an image", "b64-key");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->getTexture(), first->getTexture());
  // The text is valid Base64, but its five bytes are no image. A failed decode must leave no entry
  // behind, or later calls with this key would find it.
  EXPECT_EQ(utils::createSpriteFromBase64Cached(toBase64(Bytes{1, 2, 3, 4, 5}).c_str(), "other"), nullptr);
  EXPECT_EQ(cache()->getTextureForKey("other"), nullptr);
  // A picture past the decode budget makes no sprite either.
  const std::string huge = pngClaiming(16384, 16384);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(utils::createSpriteFromBase64Cached(toBase64(Bytes(huge.begin(), huge.end())).c_str(), "huge"), nullptr);
  // Fetching the captured output also ends the capture, so this has to come after the call that
  // prints the message.
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("of 16384 x 16384 would take"), std::string::npos);
  EXPECT_EQ(cache()->getTextureForKey("huge"), nullptr);
}

// ---- nine-slice ----

// The x positions of the grid's four columns (bottom row).
std::vector<float> gridColumns(const Sprite* sprite) {
  const PolygonInfo& grid = sprite->getPolygonInfo();
  // Four by four vertices make nine cells, each of two triangles: 9 * 6 = 54 indices. These are
  // EXPECTs because googletest's ASSERT macros cannot be used in a function that returns a value.
  EXPECT_EQ(grid.triangles.vertCount, 16);
  EXPECT_EQ(grid.triangles.indexCount, 54);
  std::vector<float> xs;
  // The vertices are stored row by row from the bottom, so the first four hold all the x
  // positions. Without vertices the list stays empty and the caller's comparison fails instead of
  // reading through null.
  for (int i = 0; i < 4 && grid.triangles.verts; ++i) xs.push_back(grid.triangles.verts[i].vertices.x);
  return xs;
}

TEST_F(SpriteTest, NineSliceColumns) {
  Texture2D* texture = makeTexture("slice", 64, 64);
  struct Case {
    const char* name;
    Rect centre;
    bool invert, flipX;
    float width;
    std::vector<float> columns;
  } cases[] = {
      {"stretched centre", Rect(10, 10, 30, 30), false, false, 100, {0, 10, 90, 100}},
      {"inverted borders take the stretch", Rect(10, 10, 30, 30), true, false, 200, {0, 85, 115, 200}},
      {"flipped: the right border is drawn first", Rect(10, 10, 20, 30), false, true, 50, {0, 20, 40, 50}},
      {"too narrow: each border half the width", Rect(10, 10, 30, 30), false, false, 16, {0, 8, 8, 16}},
  };
  // Worked from a 50 wide rect with 10 wide borders. At width 100 the columns are 10 and 100 - 10
  // = 90. Inverted at 200, the centre keeps its 30 and each border gets (200 - 30) / 2 = 85. In
  // the flipped case the centre is 20 wide, so the right border of 20 comes first. At 16 the
  // borders no longer fit and meet at 8.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(0, 0, 50, 50));
    sprite->setCenterRect(c.centre);
    ASSERT_EQ(sprite->getRenderMode(), Sprite::RenderMode::SLICE9);
    sprite->setInvert(c.invert);
    sprite->setFlippedX(c.flipX);
    sprite->setContentSize(Size(c.width, 50));
    EXPECT_EQ(gridColumns(sprite), c.columns);
  }

  Sprite* sprite = Sprite::createWithTexture(texture, Rect(0, 0, 50, 50));
  sprite->setCenterRect(Rect(10, 10, 0.2f, 30));
  // A centre thinner than one pixel is widened to one, so it never collapses to almost nothing.
  EXPECT_NEAR(sprite->getCenterRect().size.width, 1, 1e-4);
  const unsigned builds = sprite->getGeometryBuilds();
  sprite->setCenterRect(Rect(10, 10, 0.2f, 30));
  EXPECT_EQ(sprite->getGeometryBuilds(), builds) << "the same centre computes nothing";
  // A centre covering the whole rect leaves no borders, so the sprite goes back to a plain quad of
  // four vertices.
  sprite->setCenterRectNormalized(Rect(0, 0, 1, 1));
  EXPECT_EQ(sprite->getRenderMode(), Sprite::RenderMode::QUAD);
  EXPECT_EQ(sprite->getPolygonInfo().triangles.vertCount, 4);
}

// ---- pixels ----

class SpritePixelTest : public SpriteTest {
 protected:
  // Draws the sprite over the whole w x h viewport through the renderer.
  void drawFullView(Sprite* sprite, int w, int h) {
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    director->loadProjectionIdentityMatrix(0);
    // The sprite's own space, 0 to its size, is mapped straight to clip space: x becomes 2x /
    // width - 1, so 0 lands on -1 and the full width on 1. The projection is the identity for that
    // reason. Neither side of the content size may be zero.
    const Size size = sprite->getContentSize();
    Mat4 transform;
    Mat4::createScale(2 / size.width, 2 / size.height, 1, &transform);
    transform.m[12] = -1;
    transform.m[13] = -1;
    // draw() just queues the command. The pixels exist after render(), so reading back must wait
    // for it.
    sprite->draw(director->getRenderer(), transform, 0);
    director->getRenderer()->render();
  }
};

const Rgba kTexelRed{255, 0, 0, 255}, kTexelGreen{0, 255, 0, 255};
const Rgba kTexelBlue{0, 0, 255, 255}, kTexelWhite{255, 255, 255, 255};

TEST_F(SpritePixelTest, FlippedSpriteReadsBackMirrored) {
  // Row 0 is the top of the picture.
  Texture2D* texture = makeTexture("four", 2, 2, {kTexelRed, kTexelGreen, kTexelBlue, kTexelWhite});
  texture->setAliasTexParameters();  // whole texels at every pixel
  Sprite* sprite = Sprite::createWithTexture(texture);
  drawFullView(sprite, 16, 16);
  // GL counts rows from the bottom, so y = 12 lies in the upper half. Each texel covers 8 x 8
  // pixels, and the probes at 4 and 12 sit well inside them.
  EXPECT_EQ(context.pixel(4, 12), kTexelRed);
  EXPECT_EQ(context.pixel(12, 12), kTexelGreen);
  EXPECT_EQ(context.pixel(4, 4), kTexelBlue);
  sprite->setFlippedX(true);
  drawFullView(sprite, 16, 16);
  EXPECT_EQ(context.pixel(4, 12), kTexelGreen);
  EXPECT_EQ(context.pixel(12, 12), kTexelRed);
  EXPECT_EQ(context.pixel(12, 4), kTexelBlue);
}

TEST_F(SpritePixelTest, NineSliceStretchesOnlyTheCentre) {
  std::vector<Rgba> nine;
  // Each cell gets its own red value, from 10 to 170, so a wrong cell shows up as a wrong colour.
  for (int i = 0; i < 9; ++i) nine.push_back(Rgba{static_cast<uint8_t>(20 * i + 10), 0, 0, 255});
  Sprite* sprite = Sprite::createWithTexture(makeTexture("nine", 3, 3, nine));
  sprite->setCenterRect(Rect(1, 1, 1, 1));
  sprite->setContentSize(Size(9, 9));
  // View and content are both 9 x 9, one unit per pixel. The probed pixels have their centres on
  // texel centres: pixel 4 lies at 4.5, the middle of the stretch from 1 to 8, so smoothing
  // between texels would not alter the values.
  drawFullView(sprite, 9, 9);
  // Corners one pixel each, edges and centre stretched to seven.
  EXPECT_EQ(context.pixel(0, 8), nine[0]);
  EXPECT_EQ(context.pixel(8, 8), nine[2]);
  EXPECT_EQ(context.pixel(4, 4), nine[4]);
  EXPECT_EQ(context.pixel(0, 0), nine[6]);
  EXPECT_EQ(context.pixel(4, 0), nine[7]);
  EXPECT_EQ(context.pixel(8, 0), nine[8]);
}

}  // namespace
}  // namespace gx::test
