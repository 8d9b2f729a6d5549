// Sprite frames, the sprite-frame cache and its description files, animations
// and the animation cache.
#include <string>

#include "scene/Animation.h"
#include "scene/AnimationCache.h"
#include "scene/SpriteFrame.h"
#include "scene/SpriteFrameCache.h"
#include "SpriteTestSupport.h"

namespace gx::test {
namespace {

// One sheet with an entry of each layout-3 kind the tests look at.
const char kLayout3Frames[] =
    "<key>frames</key><dict>\n"
    " <key>a.png</key><dict>\n"
    "  <key>spriteSize</key><string>{40,30}</string>\n"
    "  <key>spriteOffset</key><string>{1,-1}</string>\n"
    "  <key>spriteSourceSize</key><string>{42,32}</string>\n"
    "  <key>textureRect</key><string>{{10,20},{30,40}}</string>\n"
    "  <key>textureRotated</key><false/>\n"
    "  <key>aliases</key><array><string>b.png</string><string>alias.png</string></array>\n"
    " </dict>\n"
    " <key>b.png</key><dict>\n"
    "  <key>spriteSize</key><string>{10,10}</string>\n"
    "  <key>spriteSourceSize</key><string>{10,10}</string>\n"
    "  <key>textureRect</key><string>{{0,0},{10,10}}</string>\n"
    "  <key>vertices</key><string>0 0 10 0 10 10</string>\n"
    "  <key>verticesUV</key><string>0 0 10 0 10 10</string>\n"
    "  <key>triangles</key><string>0 1 2</string>\n"
    "  <key>anchor</key><string>{0.25,0.75}</string>\n"
    " </dict>\n"
    " <key>bad.png</key><dict>\n"
    "  <key>spriteSize</key><string>{10,10}</string>\n"
    "  <key>spriteSourceSize</key><string>{10,10}</string>\n"
    "  <key>textureRect</key><string>{{0,0},{10,10}}</string>\n"
    "  <key>vertices</key><string>0 0 10 0 10 10</string>\n"
    "  <key>verticesUV</key><string>0 0 10 0</string>\n"
    "  <key>triangles</key><string>0 1 7</string>\n"
    " </dict>\n"
    "</dict>\n"
    "<key>metadata</key><dict><key>format</key><integer>3</integer>"
    "<key>size</key><string>{64,64}</string></dict>\n";

// Reads one sheet description for each of three layouts and checks the frames they give. The
// layout follows the format entry in the metadata; zero.plist has no such entry and spells out x,
// y, width and height one by one.
TEST_F(SpriteTest, FramesOfEveryLayoutAreReadFromDescriptionFiles) {
  // This picture serves zero.plist and two.plist, which name it in their metadata. three.plist
  // names no texture.
  writePNG("sheet.png", 64, 64, {255, 255, 255, 255});
  writeText("three.plist", plist(kLayout3Frames));
  writeText("zero.plist",
            plist("<key>frames</key><dict><key>z.png</key><dict>"
                  "<key>x</key><real>1</real><key>y</key><real>2</real><key>width</key><real>3</real>"
                  "<key>height</key><real>4</real><key>offsetX</key><real>0.5</real><key>offsetY</key><real>0</real>"
                  "<key>originalWidth</key><integer>-64</integer><key>originalHeight</key><integer>8</integer>"
                  "</dict></dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>"));
  writeText("two.plist",
            plist("<key>frames</key><dict><key>r.png</key><dict>"
                  "<key>frame</key><string>{{2,4},{6,8}}</string><key>rotated</key><true/>"
                  "<key>offset</key><string>{1,2}</string><key>sourceSize</key><string>{10,12}</string>"
                  "</dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                  "<key>textureFileName</key><string>sheet.png</string></dict>"));
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  // The texture path defaults to the description file's name with ".png".
  writePNG("three.png", 64, 64, {255, 255, 255, 255});
  frames->addSpriteFramesWithFile("three.plist");
  frames->addSpriteFramesWithFile("zero.plist");
  frames->addSpriteFramesWithFile("two.plist");

  SpriteFrame* a = frames->getSpriteFrameByName("a.png");
  ASSERT_NE(a, nullptr);
  // The origin comes from textureRect {10,20}, but the size comes from spriteSize {40,30}, not
  // from the {30,40} inside textureRect.
  EXPECT_EQ(a->getRectInPixels(), Rect(10, 20, 40, 30));
  EXPECT_EQ(a->getOffsetInPixels(), Vec2(1, -1));
  EXPECT_EQ(a->getTexture(), cache()->addImage("three.png"));
  // "b.png" is both a frame and an alias: the frame wins; the other alias finds "a.png".
  SpriteFrame* b = frames->getSpriteFrameByName("b.png");
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  // An alias leads to the same frame object, not to a copy of it.
  EXPECT_EQ(frames->getSpriteFrameByName("alias.png"), a);
  EXPECT_EQ(frames->getSpriteFrameByName("nothing.png"), nullptr);

  // The mesh: three vertices, three indices, y measured down from the top.
  ASSERT_TRUE(b->hasPolygonInfo());
  const PolygonInfo& mesh = b->getPolygonInfo();
  EXPECT_EQ(mesh.getVertCount(), 3);
  EXPECT_EQ(mesh.triangles.indexCount, 3);
  // The second vertex is written as 10 0. With a source height of 10 its y becomes 10 - 0 = 10.
  EXPECT_EQ(mesh.triangles.verts[1].vertices, Vec3(10, 10, 0));
  // The third vertex has u = 10 pixels, divided by the texture's width of 64.
  EXPECT_FLOAT_EQ(mesh.triangles.verts[2].texCoords.u, 10.0f / 64);
  EXPECT_EQ(b->getAnchorPoint(), Vec2(0.25f, 0.75f));
  // A mesh whose lists do not fit together is dropped; the frame stays.
  SpriteFrame* bad = frames->getSpriteFrameByName("bad.png");
  ASSERT_NE(bad, nullptr);
  // This entry has three vertices but only two texture coordinates, and its index 7 points past
  // the three vertices.
  EXPECT_FALSE(bad->hasPolygonInfo());
  EXPECT_FALSE(bad->hasAnchorPoint());

  SpriteFrame* z = frames->getSpriteFrameByName("z.png");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->getRectInPixels(), Rect(1, 2, 3, 4));
  // The file says -64 for the width; the sign is dropped.
  EXPECT_EQ(z->getOriginalSizeInPixels(), Size(64, 8));
  EXPECT_FALSE(z->isRotated());

  SpriteFrame* r = frames->getSpriteFrameByName("r.png");
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->isRotated());
  // The rect keeps the 6 x 8 written in the file; being rotated does not swap width and height
  // here.
  EXPECT_EQ(r->getRectInPixels(), Rect(2, 4, 6, 8));
  EXPECT_EQ(r->getOriginalSizeInPixels(), Size(10, 12));
}

// Follows one description file through loading, repeated loading and two ways of being forgotten.
// The cache keeps a record of the files it has read, and that record decides whether another add
// reads the file again.
TEST_F(SpriteTest, DescriptionFilesAreReadOnceUntilUnusedFramesGo) {
  writePNG("once.png", 16, 16, {255, 255, 255, 255});
  writeText("once.plist",
            plist("<key>frames</key><dict><key>f.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
                  "</dict></dict><key>metadata</key><dict><key>format</key><integer>1</integer></dict>"));
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("once.plist");
  SpriteFrame* first = frames->getSpriteFrameByName("f.png");
  ASSERT_NE(first, nullptr);
  frames->removeSpriteFrameByName("f.png");  // forgets the loaded files too
  // This add reads the file again only because the removal dropped the record; otherwise the frame
  // would stay missing.
  frames->addSpriteFramesWithFile("once.plist");
  SpriteFrame* second = frames->getSpriteFrameByName("f.png");
  ASSERT_NE(second, nullptr);

  // Read once: the stored frame is not replaced.
  frames->addSpriteFramesWithFile("once.plist");
  // The same pointer shows that the second add left the stored frame alone.
  EXPECT_EQ(frames->getSpriteFrameByName("f.png"), second);
  EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("once.plist"));

  // A frame someone else holds survives; once only the cache holds it, it goes
  // and the file can be read again.
  PoolManager::getInstance()->getCurrentPool()->clear();
  // Stands in for a sprite or other user that holds the frame outside the cache.
  second->retain();
  frames->removeUnusedSpriteFrames();
  EXPECT_EQ(frames->getSpriteFrameByName("f.png"), second);
  // As long as a frame was kept and none removed, the file still counts as loaded.
  EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("once.plist"));
  // Leaves the cache as the only holder, so the next call may drop the frame.
  second->release();
  frames->removeUnusedSpriteFrames();
  EXPECT_EQ(frames->getSpriteFrameByName("f.png"), nullptr);
  EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("once.plist"));
  frames->addSpriteFramesWithFile("once.plist");
  // The frame is back, so the record of the file went together with the unused frame.
  EXPECT_NE(frames->getSpriteFrameByName("f.png"), nullptr);
}

// Textures upload decoded images in their own format, so only the restored default shows here.
TEST_F(SpriteTest, AFramesNinePatchInsetGoesWithTheFrameOrItsTexture) {
  auto* sheet = new Texture2D();
  auto* other = new Texture2D();
  // A null frame sets the sheet's own inset, the answer for any frame without an entry. It differs
  // from the inset below, so the two cannot be mixed up.
  sheet->addSpriteFrameCapInset(nullptr, Rect(1, 1, 1, 1));
  const Rect inset(2, 3, 4, 5);
  for (bool destroyed : {true, false}) {
    SCOPED_TRACE(destroyed ? "frame destroyed" : "frame moved to another texture");
    SpriteFrame* frame = SpriteFrame::createWithTexture(sheet, Rect(0, 0, 8, 8));
    ASSERT_NE(frame, nullptr);
    // The extra reference lets each pass of the loop decide when the frame goes.
    frame->retain();
    sheet->addSpriteFrameCapInset(frame, inset);
    // Confirms that the entry exists first; otherwise the check after the change could pass
    // without anything having been removed.
    ASSERT_EQ(sheet->getSpriteFrameCapInset(frame), inset);
    // Kept for the lookup only. After the destroyed case it points to a dead object and must not
    // be followed.
    const SpriteFrame* address = frame;
    if (destroyed) {
      frame->release();
      // The release gave up the test's reference; the pool holds the last one, so the frame is
      // destroyed here.
      PoolManager::getInstance()->getCurrentPool()->clear();
    } else {
      // The frame stays alive in this case, so the entry must be dropped by the change of texture
      // itself.
      frame->setTexture(other);
    }
    // Only the address is looked up: a frame made there later gets the sheet's own inset.
    EXPECT_EQ(sheet->getSpriteFrameCapInset(const_cast<SpriteFrame*>(address)), Rect(1, 1, 1, 1));
    // The destroyed case has already given up this reference; a second release there would be one
    // too many.
    if (!destroyed) frame->release();
  }
  // Both textures were made with new, so the test gives up its own references.
  sheet->release();
  other->release();
}

// A sheet may ask for a pixel format of its own, which applies to its texture alone. The global
// default must be back in place afterwards, or the pictures loaded next would take the sheet's
// format.
TEST_F(SpriteTest, PixelFormatOfASheetLeavesTheDefaultAsItWas) {
  writePNG("fmt.png", 8, 8, {255, 0, 0, 255});
  writeText("fmt.plist",
            plist("<key>frames</key><dict><key>p.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
                  "</dict></dict><key>metadata</key><dict><key>format</key><integer>1</integer>"
                  "<key>pixelFormat</key><string>RGBA4444</string></dict>"));
  // Set to a known value other than the sheet's RGBA4444, so that a default left behind would
  // show.
  Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fmt.plist");
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("p.png");
  // Proves that the sheet was read; without that the format check would pass trivially.
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGBA8888);
}

// A frame made from a file name loads its texture when asked for it. Its clone gets the rect but
// neither the texture nor the file name, so it cannot load one later and needs a texture set
// before it can be drawn.
TEST_F(SpriteTest, CloneOfAFileNameFrameHasNoTexture) {
  writePNG("lazy.png", 8, 8, {255, 255, 255, 255});
  SpriteFrame* frame = SpriteFrame::create("lazy.png", Rect(0, 0, 4, 4));
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(frame->getTexture(), nullptr) << "loaded from the file on demand";
  SpriteFrame* copy = frame->clone();
  EXPECT_EQ(copy->getTexture(), nullptr);
  EXPECT_TRUE(copy->getTextureFilename().empty());
  EXPECT_EQ(copy->getRectInPixels(), Rect(0, 0, 4, 4));
  EXPECT_FALSE(copy->hasAnchorPoint());
  // A missing file: the two-argument form still gives a frame, the five-argument one none.
  EXPECT_NE(SpriteFrame::create("gone.png", Rect(0, 0, 1, 1)), nullptr);
  // The longer form needs the picture at creation and gives null when it is missing, so callers
  // must check the result.
  EXPECT_EQ(SpriteFrame::create("gone.png", Rect(0, 0, 1, 1), false, Vec2(), Size(1, 1)), nullptr);
}

// Checks what animations and their clones share: a cloned animation has its own list, but the
// entries in it are the original's animation frames. A change to one of them shows in both.
TEST_F(SpriteTest, AnimationsSumTheirFramesAndClonesShareThem) {
  Texture2D* texture = makeTexture("anim", 4, 4);
  std::vector<SpriteFrame*> frames;
  for (int i = 0; i < 3; ++i) frames.push_back(SpriteFrame::createWithTexture(texture, Rect(0, 0, 1, 1)));
  Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f);
  // Each sprite frame counts as one delay unit, so three frames give 3 units and 3 * 0.1 = 0.3
  // seconds.
  EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 3);
  EXPECT_NEAR(animation->getDuration(), 0.3f, 1e-6);

  Animation* copy = animation->clone();
  ASSERT_EQ(copy->getFrames().size(), 3u);
  EXPECT_EQ(copy->getFrames()[0], animation->getFrames()[0]);
  // Changed through the copy and read back through the original below.
  copy->getFrames()[0]->setDelayUnits(5);
  EXPECT_FLOAT_EQ(animation->getFrames()[0]->getDelayUnits(), 5);
  // The total was summed when the animation was made and does not follow later changes: it stays 3
  // although the frames now add up to 5 + 1 + 1 = 7.
  EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 3);
  // A cloned animation frame has a cloned sprite frame.
  AnimationFrame* frameCopy = animation->getFrames()[1]->clone();
  // Cloning a single animation frame goes one level deeper than cloning the animation: the sprite
  // frame is a new object with an equal rect.
  EXPECT_NE(frameCopy->getSpriteFrame(), frames[1]);
  EXPECT_EQ(frameCopy->getSpriteFrame()->getRect(), frames[1]->getRect());
}

// Covers the two animation layouts and a format that only loads sheets. The order of the loads
// matters: one.plist lists no sheet, so its frame w1 must already be in the sprite-frame cache.
TEST_F(SpriteTest, AnimationFilesOfBothLayouts) {
  writePNG("walk.png", 16, 16, {255, 255, 255, 255});
  writeText("walk.plist",
            plist("<key>frames</key><dict><key>w1</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
                  "</dict></dict><key>metadata</key><dict><key>format</key><integer>1</integer></dict>"));
  // The first layout: frames are plain names with one delay for all. The name none matches no
  // sprite frame, so found loses one of its two entries and lost loses its only one.
  writeText("one.plist",
            plist("<key>animations</key><dict>"
                  "<key>found</key><dict><key>frames</key><array><string>w1</string><string>none</string></array>"
                  "<key>delay</key><real>0.5</real></dict>"
                  "<key>lost</key><dict><key>frames</key><array><string>none</string></array>"
                  "<key>delay</key><real>0.5</real></dict></dict>"));
  // The second layout: each frame is a dictionary with its own delay units and optional
  // notification data, and the properties list the sheets to load.
  writeText("two.plist",
            plist("<key>animations</key><dict>"
                  "<key>lost2</key><dict><key>frames</key><array><dict><key>spriteframe</key><string>none</string>"
                  "<key>delayUnits</key><real>1</real></dict></array><key>delayPerUnit</key><real>0.2</real></dict>"
                  "<key>kept</key><dict><key>frames</key><array><dict><key>spriteframe</key><string>w1</string>"
                  "<key>delayUnits</key><real>2</real><key>notification</key><dict><key>k</key><string>v</string>"
                  "</dict></dict></array><key>delayPerUnit</key><real>0.2</real>"
                  "<key>restoreOriginalFrame</key><true/></dict></dict>"
                  "<key>properties</key><dict><key>format</key><integer>2</integer>"
                  "<key>spritesheets</key><array><string>walk.plist</string></array></dict>"));
  writeText("three.plist",
            plist("<key>animations</key><dict><key>never</key><dict><key>frames</key><array><string>w1</string>"
                  "</array><key>delay</key><real>1</real></dict></dict>"
                  "<key>properties</key><dict><key>format</key><integer>3</integer>"
                  "<key>spritesheets</key><array><string>walk.plist</string></array></dict>"));
  AnimationCache* animations = AnimationCache::getInstance();

  // Format 3 loads the sheets and stores no animation.
  animations->addAnimationsWithFile(bundle.path() + "/three.plist");
  // The sheet was loaded, which also makes w1 available for one.plist below.
  EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("w1"), nullptr);
  EXPECT_EQ(animations->getAnimation("never"), nullptr);

  animations->addAnimationsWithFile("one.plist");
  ASSERT_NE(animations->getAnimation("found"), nullptr);
  // The missing name is skipped and the rest of the animation is kept.
  EXPECT_EQ(animations->getAnimation("found")->getFrames().size(), 1u);
  // The file gives no loop count; the default is to play once.
  EXPECT_EQ(animations->getAnimation("found")->getLoops(), 1u);
  // In the first layout an animation with no frame left is not stored at all.
  EXPECT_EQ(animations->getAnimation("lost"), nullptr);

  animations->addAnimationsWithFile(bundle.path() + "/two.plist");
  Animation* lost2 = animations->getAnimation("lost2");
  ASSERT_NE(lost2, nullptr);
  // In the second layout it is stored even without frames, so callers cannot take a found
  // animation to have a first frame.
  EXPECT_TRUE(lost2->getFrames().empty());
  EXPECT_EQ(lost2->getLoops(), 1u);
  Animation* kept = animations->getAnimation("kept");
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->getRestoreOriginalFrame());
  // One frame of 2 units; at 0.2 seconds for each unit it would last 0.4 seconds.
  EXPECT_FLOAT_EQ(kept->getTotalDelayUnits(), 2);
  // The notification dictionary of the file becomes the user info of the frame.
  EXPECT_EQ(kept->getFrames()[0]->getUserInfo().at("k").asString(), "v");
}

// A sheet's texture and an animation file's sheets are named from the file's
// folder and may not leave the folders content may name: refused (logged), the
// texture is then treated as missing and the sheet is not read.
TEST_F(SpriteTest, NamesInDescriptionFilesLeavingTheFoldersAreRefused) {
  // The texture name is resolved from sheets/, and its parent steps climb far out of that folder.
  writeText("sheets/out.plist",
            plist("<key>frames</key><dict><key>o.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string>"
                  "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{2,2}</string></dict></dict>"
                  "<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
                  "<string>../../../../../../../../etc/x.png</string></dict>"));
  ::testing::internal::CaptureStdout();
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheets/out.plist");
  std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("refused"), std::string::npos) << log;
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("o.png");
  // Only the texture is refused: the frame is still made and gets the default texture, so code
  // that uses it does not meet a null.
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->getTexture()->isDefaultTexture());

  // A valid sheet whose frame w1 would appear in the sprite-frame cache if it were read.
  writeText("walk.plist",
            plist("<key>frames</key><dict><key>w1</key><dict><key>frame</key><string>{{0,0},{2,2}}</string>"
                  "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{2,2}</string></dict></dict>"
                  "<key>metadata</key><dict><key>format</key><integer>2</integer></dict>"));
  // Format 3 does nothing but load sheets. The first name is an absolute path; the second climbs
  // two folders from anims/, one more than it takes to reach the top of the bundle.
  writeText("anims/leave.plist",
            plist("<key>animations</key><dict/><key>properties</key><dict><key>format</key><integer>3</integer>"
                  "<key>spritesheets</key><array><string>" + bundle.path() + "walk.plist</string>"
                  "<string>../../walk.plist</string></array></dict>"));
  ::testing::internal::CaptureStdout();
  AnimationCache::getInstance()->addAnimationsWithFile("anims/leave.plist");
  log = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("is an absolute path; refused"), std::string::npos) << log;
  // The second name is logged as well, so refusing the first does not end the walk through the
  // list.
  EXPECT_NE(log.find("\"../../walk.plist\""), std::string::npos) << log;
  // Neither name led to a sheet being read.
  EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("w1"), nullptr);
}

}  // namespace
}  // namespace gx::test
