// Skinned sprites and their use-counted model cache, on models from our writer.
#include <gtest/gtest.h>

#include "3d/Mesh.h"
#include "3d/MeshVertexData.h"
#include "3d/Skeleton3D.h"
#include "fx/SkinAnimation3D.h"
#include "fx/SkinSetting.h"
#include "fx/SkinSprite3D.h"
#include "fx/SkinSprite3DCache.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "renderer/Material.h"
#include "renderer/RenderState.h"

#include "3d/Sprite3DFixture.h"
#include "SkinFixture.h"
#include "renderer/ImageFixtures.h"

namespace gx::test {
namespace {

// Checks what loadModel gives a skinned sprite and how sprites share parsed models. The first load
// of a name parses the file into a record in SkinSprite3DCache. Later loads take that record, and
// its useCount follows the sprites that hold it. Tests write model files into a temporary folder,
// load them and then look at both the sprite and the record. On tear-down the sprites are released
// before the cache is destroyed, since a dying sprite hands its use back to the cache.
class SkinSpriteTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
  }
  void TearDown() override {
    for (SkinSprite3D* sprite : sprites) sprite->release();
    SkinSprite3DCache::destroyInstance();
    SkinAnimation3D::destroyCache();
    // One test changes this static setting, so the usual value is restored for the others.
    SkinSetting::setMeshFileName("/skin");
    Sprite3DTest::TearDown();
  }
  void writeModel(const std::string& name, const std::string& layout = "PTS") {
    dir.write(name + "/skin", skin::binary(skin::model("0.8", layout)));
    // A path may have been looked up before it was written. Purging drops such remembered results.
    FileUtils::getInstance()->purgeCachedEntries();
  }
  // Retaining the new sprite and then clearing the autorelease pool leaves a reference count of
  // exactly 1, which drop() depends on. The clearing also releases whatever else waits in the
  // pool, so a test must retain such objects itself if it still needs them.
  SkinSprite3D* sprite() {
    SkinSprite3D* s = SkinSprite3D::create();
    s->retain();
    PoolManager::getInstance()->getCurrentPool()->clear();
    sprites.push_back(s);
    return s;
  }
  // Destroys the sprite (the test holds its only reference).
  void drop(SkinSprite3D* s) {
    // The sprite leaves the list before its release, otherwise TearDown would release it a second
    // time. It must be in the list, because erasing the end iterator is undefined.
    sprites.erase(std::find(sprites.begin(), sprites.end(), s));
    EXPECT_EQ(1u, s->getReferenceCount());
    s->release();
  }
  // Returns null when the sprite has no mesh or the mesh has no index data, so it can be called on
  // a cleared sprite too.
  static MeshVertexData* vertexDataOf(SkinSprite3D* s) {
    Mesh* mesh = s->getMesh();
    return mesh && mesh->getMeshIndexData() ? mesh->getMeshIndexData()->getMeshVertexData() : nullptr;
  }

  std::vector<SkinSprite3D*> sprites;
};

TEST_F(SkinSpriteTest, TwoSpritesParseOnceAndCountTheirUses) {
  writeModel("role/a01");
  SkinSprite3D* first = sprite();
  ASSERT_TRUE(first->loadModel("role/a01"));
  SkinSpriteData* record = SkinSprite3DCache::getInstance()->getSpriteData("role/a01");
  ASSERT_NE(nullptr, record);
  // Once the vertex data is built, the record no longer holds the parsed mesh data it came from.
  EXPECT_EQ(nullptr, record->meshDatas);
  EXPECT_EQ(1u, record->meshVertexDatas.size());
  ASSERT_NE(nullptr, first->getSkeleton());
  EXPECT_EQ(2, first->getSkeleton()->getBoneCount());
  ASSERT_NE(nullptr, first->getMesh());
  EXPECT_NE(nullptr, first->getMesh()->getSkin());

  // The file is now unreadable: the second sprite must come from the record.
  dir.write("role/a01/skin", "broken");
  FileUtils::getInstance()->purgeCachedEntries();
  SkinSprite3D* second = sprite();
  ASSERT_TRUE(second->loadModel("role/a01"));
  // Equal pointers mean that both sprites draw from one set of vertex data instead of two copies.
  EXPECT_EQ(vertexDataOf(first), vertexDataOf(second));
  EXPECT_EQ(2, record->useCount);
  drop(second);
  EXPECT_EQ(1, record->useCount);
  EXPECT_EQ("role/a01", first->getModelName());
  // The folder keeps its closing slash.
  EXPECT_EQ("role/", first->getModelFolder());
}

TEST_F(SkinSpriteTest, SweepKeepsShownRecordsAndMissingModelsClearTheSprite) {
  writeModel("role/a01");
  writeModel("role/b02");
  SkinSprite3D* shown = sprite();
  ASSERT_TRUE(shown->loadModel("role/a01"));
  SkinSprite3DCache* cache = SkinSprite3DCache::getInstance();
  // Adding by name loads a record without any sprite using it, so its use count stays 0 and the
  // sweep below may take it.
  ASSERT_TRUE(cache->addSprite3DData("role/b02"));
  EXPECT_TRUE(cache->addSprite3DData("role/b02"));  // loaded, not stored twice
  EXPECT_EQ(2u, cache->size());
  // With an empty list of names to keep, use alone decides: role/a01 is held by a sprite and
  // stays, role/b02 is not and goes.
  cache->removeSprite3DDataExcept({});
  EXPECT_EQ(1u, cache->size());
  EXPECT_NE(nullptr, cache->getSpriteData("role/a01"));
  EXPECT_EQ(nullptr, cache->getSpriteData("role/b02"));

  // A missing model: false, cleared, no use taken, the old record given back.
  EXPECT_FALSE(shown->loadModel("role/none"));
  EXPECT_EQ("", shown->getModelName());
  EXPECT_EQ("", shown->getModelFolder());
  EXPECT_EQ(0, shown->getMeshCount());
  EXPECT_EQ(nullptr, shown->getSkeleton());
  // Giving the use back does not delete the record. It stays in the cache with a count of 0.
  EXPECT_EQ(0, cache->getSpriteData("role/a01")->useCount);
  EXPECT_FALSE(cache->addSprite3DData("role/none"));
}

TEST_F(SkinSpriteTest, SpecularComesFromTheFirstMaterialOnlyWithNormals) {
  writeModel("plain/a01", "PTS");
  writeModel("lit/a01", "PNTS");
  // Colour type 2 at 8 bits is RGB, so a 4 by 4 image takes 4 * 4 * 3 = 48 bytes.
  const Bytes white(4 * 4 * 3, 255);
  const Bytes png = encodePNG(4, 4, 2, 8, white);
  dir.write("lit/a01/spec.png", std::string(png.begin(), png.end()));  // beside the model
  SkinSprite3D* plain = sprite();
  ASSERT_TRUE(plain->loadModel("plain/a01"));
  EXPECT_FALSE(plain->hasNormals());
  // Both models are written with the same material, but without normals its specular values are
  // ignored: the colour stays at 1 and no texture is set.
  EXPECT_EQ(1.0f, plain->getSpecularColor().x);
  EXPECT_EQ(1.0f, plain->getSpecularColor().w);
  EXPECT_EQ(nullptr, plain->getSpecularTexture());

  SkinSprite3D* lit = sprite();
  ASSERT_TRUE(lit->loadModel("lit/a01"));
  EXPECT_TRUE(lit->hasNormals());
  EXPECT_FLOAT_EQ(0.25f, lit->getSpecularColor().x);
  EXPECT_FLOAT_EQ(0.5f, lit->getSpecularColor().y);
  EXPECT_FLOAT_EQ(0.75f, lit->getSpecularColor().z);
  EXPECT_FLOAT_EQ(8.0f, lit->getSpecularColor().w);
  ASSERT_NE(nullptr, lit->getSpecularTexture());
  // A texture that is not the default one shows that the image was found in the model's own
  // folder.
  EXPECT_FALSE(lit->getSpecularTexture()->isDefaultTexture());
  ASSERT_NE(nullptr, lit->getMaterialDatas());
  EXPECT_EQ(1u, lit->getMaterialDatas()->materials.size());
}

TEST_F(SkinSpriteTest, FoldersJoinsAndAlphaFormats) {
  struct FolderCase {
    const char* name;
    const char* folder;
  };
  writeModel("a01");
  writeModel("role/a01");
  // The folder is what precedes the last name, and a closing slash does not count as a separator:
  // "role/a01/" gives "role/", while a bare "a01" gives an empty folder.
  for (const FolderCase& c : {FolderCase{"a01", ""}, FolderCase{"role/a01/", "role/"},
                              FolderCase{"role/a01", "role/"}}) {
    SkinSprite3D* s = sprite();
    ASSERT_TRUE(s->loadModel(c.name)) << c.name;
    EXPECT_EQ(c.folder, s->getModelFolder()) << c.name;
  }

  struct JoinCase {
    const char *a, *b, *joined;
  };
  // Exactly one slash ends up at the seam, whether both, one or neither of the parts brings it. An
  // empty part adds no slash, so "a" joined with nothing stays "a".
  for (const JoinCase& c : {JoinCase{"", "x", "x"}, JoinCase{"a", "", "a"}, JoinCase{"a/", "/b", "a/b"},
                            JoinCase{"a/", "b", "a/b"}, JoinCase{"a", "/b", "a/b"}, JoinCase{"a", "b", "a/b"}}) {
    EXPECT_EQ(c.joined, SkinSprite3DCache::joinPath(c.a, c.b)) << c.a << " + " << c.b;
  }

  // The numbers run from -1 to 20, and just 2, 8, 11 and 13 may count as having alpha. Reordering
  // the PixelFormat values would fail here.
  for (int format = -1; format <= 20; ++format) {
    const bool alpha = format == 2 || format == 8 || format == 11 || format == 13;
    EXPECT_EQ(alpha, SkinSprite3D::pixelFormatHasAlpha(static_cast<PixelFormat>(format))) << format;
  }
  // Loaded textures: RGB has none, RGBA has alpha, RGB with a companion has it.
  const Bytes png3 = encodePNG(2, 2, 2, 8, Bytes(12, 200));
  // Type 6 is RGBA, so 2 * 2 pixels take 16 bytes, against 12 for the RGB image above.
  const Bytes png4 = encodePNG(2, 2, 6, 8, Bytes(16, 200));
  dir.write("rgb.png", std::string(png3.begin(), png3.end()));
  dir.write("rgba.png", std::string(png4.begin(), png4.end()));
  MaterialDatas materials;
  materials.materials.emplace_back();
  materials.materials[0].textures.emplace_back();
  materials.materials[0].textures[0].filename = "rgb.png";
  EXPECT_FALSE(SkinSprite3D::materialsHaveAlphaTexture(materials));
  // The texture cache hands out one object per file, so a companion set on this pointer is also
  // seen by the check, which knows the texture by its file name alone.
  Texture2D* rgb = director->getTextureCache()->addImage("rgb.png");
  ASSERT_NE(nullptr, rgb);
  rgb->setAlphaTexture(director->getTextureCache()->addImage("rgba.png"));
  EXPECT_TRUE(SkinSprite3D::materialsHaveAlphaTexture(materials));
  rgb->setAlphaTexture(nullptr);
  materials.materials[0].textures[0].filename = "rgba.png";
  EXPECT_TRUE(SkinSprite3D::materialsHaveAlphaTexture(materials));
}

TEST_F(SkinSpriteTest, RemovedRecordLeavesTheSpriteDrawingWithItsBoxes) {
  writeModel("role/a01");
  SkinSprite3D* old = sprite();
  ASSERT_TRUE(old->loadModel("role/a01"));
  SkinSprite3DCache* cache = SkinSprite3DCache::getInstance();
  // The record is removed while the sprite still uses it. The names, boxes and transforms read
  // below must therefore belong to the sprite or be kept alive by it.
  cache->removeSprite3DData("role/a01");
  EXPECT_EQ(nullptr, cache->getSpriteData("role/a01"));
  ASSERT_EQ(2u, old->getBoneBoxNames().size());
  EXPECT_EQ("arm", old->getBoneBoxNames()[1]);
  // Entry 1 is the arm: its box reaches to z 3 and its transform scales by 2, hence the 2 in the
  // first matrix element.
  EXPECT_EQ(3.0f, old->getBoneBoxes()[1].second.z);
  EXPECT_EQ(2.0f, old->getBoneBoxTransforms()[1].m[0]);
  EXPECT_TRUE(old->hasClipBox());
  Scene* scene = runScene();
  scene->addChild(old);
  // One whole frame is run to show that the sprite can still be drawn after its record has gone.
  director->mainLoop(1.0f / 60);

  // A new record of the same name is not given the old sprite's use back.
  SkinSprite3D* fresh = sprite();
  // This load creates a second record under the same name, with a count of 1. If the old sprite
  // gave its use back by name alone, dropping it would bring this count to 0.
  ASSERT_TRUE(fresh->loadModel("role/a01"));
  EXPECT_EQ(1, cache->getSpriteData("role/a01")->useCount);
  // The scene holds a reference of its own, so the sprite must leave it before drop(), which
  // expects a count of 1.
  old->removeFromParent();
  drop(old);
  EXPECT_EQ(1, cache->getSpriteData("role/a01")->useCount);

  // Another mesh file name part.
  SkinSetting::setMeshFileName("/body");
  // The setting is appended to the model name, slash included: "role/c03" and "/body" make this
  // path.
  dir.write("role/c03/body", skin::binary(skin::model()));
  FileUtils::getInstance()->purgeCachedEntries();
  SkinSprite3D* body = sprite();
  EXPECT_TRUE(body->loadModel("role/c03"));
}

TEST_F(SkinSpriteTest, PartSpritesFollowTheMaterialRules) {
  const Bytes png = encodePNG(2, 2, 6, 8, Bytes(16, 200));
  dir.write("parts/a01/part.png", std::string(png.begin(), png.end()));  // beside the model
  // One quad for each of the parts p1, p2 and p3. The third node below names a material that does
  // not exist.
  const std::vector<model3d::Quad> quads = {{-1, -1, 1, 1}, {-2, -2, 2, 2}, {0, 0, 1, 1}};
  // The first material has no Diffuse texture; "m2" has one and a Transparency one.
  dir.write("parts/a01/skin",
            skin::binary(model3d::model(
                {model3d::mesh("PT", quads, {"p1", "p2", "p3"})},
                {model3d::material("m1", {model3d::texture("spec.png", "AMBIENT")}),
                 model3d::material("m2", {model3d::texture("part.png"), model3d::texture("part.png", "TRANSPARENCY")})},
                {model3d::node("first", {model3d::part("p1", "m1")}), model3d::node("second", {model3d::part("p2", "m2")}),
                 model3d::node("third", {model3d::part("p3", "nothing")})})));
  SkinSprite3D* s = sprite();
  ASSERT_TRUE(s->loadModel("parts/a01"));
  // Each node yields one part sprite, in file order, named after the node and added as a child of
  // the loaded sprite.
  ASSERT_EQ(3u, s->getPartSprites().size());
  EXPECT_EQ("first", s->getPartSprites()[0]->getName());
  EXPECT_EQ(s, s->getPartSprites()[1]->getParent());
  Mesh* first = s->getPartSprites()[0]->getMesh();
  Mesh* second = s->getPartSprites()[1]->getMesh();
  Mesh* third = s->getPartSprites()[2]->getMesh();
  ASSERT_TRUE(first && second && third);
  // Having no texture may show as null or as the engine's default texture, and both are accepted.
  // The third part, whose material is unknown, is treated the same way.
  EXPECT_TRUE(first->getTexture() == nullptr || first->getTexture()->isDefaultTexture());
  ASSERT_NE(nullptr, second->getTexture());
  EXPECT_FALSE(second->getTexture()->isDefaultTexture());
  EXPECT_TRUE(third->getTexture() == nullptr || third->getTexture()->isDefaultTexture());
  ASSERT_NE(nullptr, second->getMaterial());
  // A Transparency texture on the material does not turn off depth writes for the part.
  EXPECT_TRUE(second->getMaterial()->getStateBlock()->getDepthWrite());
  // Part sprites are never skinned; no part of them has normals.
  EXPECT_EQ(nullptr, second->getSkin());
  EXPECT_FALSE(s->hasNormals());
  EXPECT_TRUE(s->hasAlphaTexture());

  // Removal has to empty the list and also detach the sprites from the parent, which is why the
  // child count is checked too.
  s->removePartSprites();
  EXPECT_TRUE(s->getPartSprites().empty());
  EXPECT_EQ(0, s->getChildrenCount());
}

}  // namespace
}  // namespace gx::test
