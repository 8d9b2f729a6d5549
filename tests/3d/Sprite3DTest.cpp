// 3D sprites: loading from files and the model cache, the node tree, textures,
// program choice and the call order the model chain relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3d/AttachNode.h"
#include "3d/BaseLight.h"
#include "3d/Bundle3DData.h"
#include "3d/Mesh.h"
#include "3d/MeshVertexData.h"
#include "3d/Sprite3D.h"
#include "actions/ActionComposite.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/Image.h"
#include "renderer/Material.h"
#include "renderer/Texture2D.h"

#include "Sprite3DFixture.h"

namespace gx::test {
namespace {

using model3d::Quad;

// Turns small generated models into sprites and checks the meshes, child sprites, textures,
// programs and materials that result. The text is written into the fixture's folder and read
// through Sprite3D, which asks the model cache before the file; one test skips both and passes in
// records built in code. Programs are told apart by pointer. Tests about lights need a running
// scene and a draw after each change, because the program is switched while drawing. The last test
// uses a subclass that logs virtual calls to pin their order. These two quads are the geometry of
// the generated models, one quad for each part.
const std::vector<Quad> kTwoQuads = {{-1, -1, 1, 1}, {-2, -2, 2, 2}};

// One root with two boneless parts.
std::string oneRootTwoParts(const std::string& layout = "PNT") {
  // Part ids pair with quads by position: p1 is the quad from -1 to 1, p2 the one from -2 to 2.
  // The material list is empty, so the id "m" matches nothing.
  return model3d::model({model3d::mesh(layout, kTwoQuads, {"p1", "p2"})}, {},
                        {model3d::node("root", {model3d::part("p1", "m"), model3d::part("p2", "m")})});
}

std::string twoRoots() {
  // The same mesh as above, but each part hangs on a root of its own, which sends loading down the
  // child sprite path.
  return model3d::model({model3d::mesh("PNT", kTwoQuads, {"p1", "p2"})}, {},
                        {model3d::node("a", {model3d::part("p1", "m")}),
                         model3d::node("b", {model3d::part("p2", "m")})});
}

// Comparing pointers works because the cache returns the same program object each time a key is
// asked for.
GLProgram* builtIn(const char* key) { return GLProgramCache::getInstance()->getGLProgram(key); }
// The mesh must already have a program state, since the result is used without a null check.
GLProgram* programOf(Mesh* mesh) { return mesh->getGLProgramState()->getGLProgram(); }

class Sprite3DLoadTest : public Sprite3DTest {};

TEST_F(Sprite3DLoadTest, PathsByExtension) {
  // The upper-case extension checks that the choice of reader ignores case.
  writeBinary("model.G3B", oneRootTwoParts());
  writeText("model.g3t", oneRootTwoParts());
  dir.write("model.obj", "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvn 0 0 1\nf 1/1/1 2/2/1 3/3/1\n");
  // This file exists but its extension is no model format, so it must fail without the "cannot
  // find" message.
  dir.write("tex.png", "not a model");
  struct Case {
    const char* file;
    bool loads;
    bool missing;  // named in the log
  };
  const Case cases[] = {{"model.G3B", true, false}, {"model.g3t", true, false}, {"model.obj", true, false},
                        {"tex.png", false, false}, {"missing.g3b", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ::testing::internal::CaptureStdout();
    Sprite3D* sprite = Sprite3D::create(dir.path() + c.file);
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(c.loads, sprite != nullptr);
    if (sprite) {
      EXPECT_GT(sprite->getMeshCount(), 0);
    }
    if (!c.loads) {
      // The output of failed loads is compared whole: the exact message for missing.g3b, and
      // nothing at all for tex.png.
      EXPECT_EQ(c.missing ? "Sprite3D: cannot find the file \"" + dir.path() + c.file + "\"\n" : "", output);
    }
  }
}

TEST_F(Sprite3DLoadTest, SecondLoadComesFromTheCacheWithClonedStates) {
  const std::string path = writeBinary("model.g3b", oneRootTwoParts());
  Sprite3D* first = Sprite3D::create(path);
  ASSERT_NE(first, nullptr);
  // The file is gone: only the cache can build the second sprite.
  dir.write("model.g3b", "garbage");
  Sprite3D* second = Sprite3D::create(path);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(2, second->getMeshCount());
  Sprite3DCache::Sprite3DData* entry = Sprite3DCache::getInstance()->getSprite3DData(path);
  ASSERT_NE(entry, nullptr);
  for (int i = 0; i < 2; ++i) {
    GLProgramState* a = first->getMeshByIndex(i)->getGLProgramState();
    GLProgramState* b = second->getMeshByIndex(i)->getGLProgramState();
    // The entry holds the first sprite's own states, not copies, in mesh order. The second sprite
    // gets clones of them, so its states differ while the program underneath stays shared.
    EXPECT_EQ(a, entry->programStates[i]);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getGLProgram(), b->getGLProgram());
  }
  // Meshes sharing a vertex data: the first takes the state, the second a copy.
  EXPECT_NE(first->getMeshByIndex(0)->getGLProgramState(), first->getMeshByIndex(1)->getGLProgramState());
  // A removed entry leaves live sprites alone.
  Sprite3DCache::getInstance()->removeSprite3DData(path);
  EXPECT_NE(0u, second->getMeshByIndex(1)->getVertexBuffer());
  // With the entry gone the path is read again and now yields garbage, which also proves that the
  // second sprite could not have come from the file.
  EXPECT_EQ(nullptr, Sprite3D::create(path));
}

TEST_F(Sprite3DLoadTest, SingleRootGivesMeshesAndTwoRootsGiveChildSprites) {
  Sprite3D* single = Sprite3D::create(writeBinary("single.g3b", oneRootTwoParts()));
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(2, single->getMeshCount());
  // A single root is merged into the sprite: its id becomes the sprite's name, its parts become
  // meshes, and no child is made.
  EXPECT_EQ("root", single->getName());
  EXPECT_EQ(0, single->getChildrenCount());

  Sprite3D* roots = Sprite3D::create(writeBinary("roots.g3b", twoRoots()));
  ASSERT_NE(roots, nullptr);
  // With two roots the outer sprite holds no mesh itself; each root becomes a child sprite named
  // after its node id.
  EXPECT_EQ(0, roots->getMeshCount());
  ASSERT_EQ(2, roots->getChildrenCount());
  for (const char* name : {"a", "b"}) {
    auto* child = dynamic_cast<Sprite3D*>(roots->getChildByName(name));
    ASSERT_NE(child, nullptr) << name;
    EXPECT_EQ(1, child->getMeshCount());
  }
}

TEST_F(Sprite3DLoadTest, TexturesByMaterial) {
  // Real image files: the effect folder one and a plain one.
  auto* image = new Image();
  const unsigned char pixel[4] = {255, 255, 255, 255};
  ASSERT_TRUE(image->initWithRawData(pixel, 4, 1, 1, 8, false));
  dir.write("EffectSystem/Model/fx.png", "");
  // This replaces the empty file just written with a real one-pixel PNG.
  ASSERT_TRUE(image->saveToFile(dir.path() + "EffectSystem/Model/fx.png", false));
  ASSERT_TRUE(image->saveToFile(dir.path() + "plain.png", false));
  image->release();

  const std::string fx = "EffectSystem/Model/fx.png";
  // Material fx has two textures, one from the effect folder and one marked TRANSPARENCY; material
  // plain has a single ordinary one.
  const std::vector<std::string> materials = {
      model3d::material("fx", {model3d::texture(fx), model3d::texture("plain.png", "TRANSPARENCY")}),
      model3d::material("plain", {model3d::texture("plain.png")})};
  const std::string mesh = model3d::mesh("PNT", kTwoQuads, {"p1", "p2"});
  // Mesh path: one root.
  Sprite3D* own = Sprite3D::create(writeBinary(
      "own.g3b", model3d::model({mesh}, materials,
                                {model3d::node("r", {model3d::part("p1", "fx"), model3d::part("p2", "nomatch")})})));
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(2, own->getMeshCount());
  Texture2D* skipped = own->getMeshByIndex(0)->getTexture();
  // Meshes made on the sprite itself skip textures from the effect folder, so either no texture or
  // one from elsewhere passes.
  EXPECT_TRUE(skipped == nullptr || skipped->getPath().find("EffectSystem") == std::string::npos);
  EXPECT_EQ(nullptr, own->getMeshByIndex(1)->getTexture()) << "an unmatched material id leaves no texture";

  // Child path: two roots.
  Sprite3D* parts = Sprite3D::create(writeBinary(
      "parts.g3b", model3d::model({mesh}, materials,
                                  {model3d::node("a", {model3d::part("p1", "fx")}),
                                   model3d::node("b", {model3d::part("p2", "plain")})})));
  ASSERT_NE(parts, nullptr);
  // The casts hold because roots with a part become child sprites, and getMesh gives the one mesh
  // each of them has.
  Mesh* fxMesh = static_cast<Sprite3D*>(parts->getChildByName("a"))->getMesh();
  Mesh* plainMesh = static_cast<Sprite3D*>(parts->getChildByName("b"))->getMesh();
  ASSERT_NE(fxMesh->getTexture(), nullptr);
  EXPECT_NE(std::string::npos, fxMesh->getTexture()->getPath().find(fx));
  // Transparency marks only the child-path mesh that has it.
  fxMesh->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  // All three meshes are drawn with alpha 1, so the colour gives no reason for a transparent
  // command.
  plainMesh->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  own->getMeshByIndex(0)->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  EXPECT_TRUE(fxMesh->getMeshCommand().isTransparent());
  EXPECT_FALSE(plainMesh->getMeshCommand().isTransparent());
  // This mesh uses the same fx material as the transparent one, but was made on the sprite itself,
  // where the TRANSPARENCY texture does not set the mark.
  EXPECT_FALSE(own->getMeshByIndex(0)->getMeshCommand().isTransparent());
}

TEST_F(Sprite3DLoadTest, PartWithoutMaterialIdTakesTheFirstMaterialsTexture) {
  // The readers refuse such parts; records made in code may still have them.
  auto* image = new Image();
  const unsigned char pixel[4] = {255, 255, 255, 255};
  ASSERT_TRUE(image->initWithRawData(pixel, 4, 1, 1, 8, false));
  ASSERT_TRUE(image->saveToFile(dir.path() + "first.png", false));
  image->release();
  MeshDatas meshes;
  meshes.meshDatas.push_back(new MeshData());
  MeshData& mesh = *meshes.meshDatas[0];
  // Three floats of 4 bytes give the stride of 12, so the nine numbers below are three vertices.
  mesh.attribs.push_back({3, 0x1406, 0, 12});
  mesh.vertex = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  mesh.subMeshIndices = {{0, 1, 2}};
  mesh.subMeshIds = {"p"};
  mesh.subMeshAABB = {AABB(Vec3(0, 0, 0), Vec3(1, 1, 0))};
  MaterialDatas materials;
  // Two materials, with a texture only on the first, so finding first.png shows which one was
  // picked.
  materials.materials.resize(2);
  materials.materials[0].textures.push_back({"t", dir.path() + "first.png", TextureData::Diffuse, 0x2901, 0x2901});
  NodeDatas nodes;
  nodes.nodes.push_back(new NodeData());
  nodes.nodes[0]->id = "n";
  nodes.nodes[0]->modelNodeDatas.push_back(new ModelData());
  // This id must equal the sub-mesh id "p" above for a mesh to be made. The material id is left
  // unset, which is the case under test.
  nodes.nodes[0]->modelNodeDatas[0]->subMeshId = "p";
  Sprite3D* sprite = Sprite3D::create();
  // Passing the records straight in bypasses the file readers and the model cache.
  ASSERT_TRUE(sprite->initFromData(&nodes, &meshes, &materials));
  ASSERT_EQ(1, sprite->getMeshCount());
  ASSERT_NE(nullptr, sprite->getMesh()->getTexture());
  EXPECT_NE(std::string::npos, sprite->getMesh()->getTexture()->getPath().find("first.png"));
}

TEST_F(Sprite3DLoadTest, UnknownSubMeshIdMakesNoMesh) {
  Sprite3D* sprite = Sprite3D::create(writeBinary(
      "unknown.g3b", model3d::model({model3d::mesh("PNT", kTwoQuads, {"p1", "p2"})}, {},
                                    {model3d::node("r", {model3d::part("p1", "m"), model3d::part("nope", "m")})})));
  ASSERT_NE(sprite, nullptr);
  // The part with the unknown id is skipped on its own; p1 still loads and the sprite is not
  // refused.
  EXPECT_EQ(1, sprite->getMeshCount());
}

TEST_F(Sprite3DLoadTest, DefaultProgramsFromTheLayout) {
  struct Case {
    const char* layout;
    bool light;
    const char* key;
  };
  // Light matters only when the layout has normals: PNT switches between two programs, while PT
  // keeps PositionTexture3D even when lit. Layouts with S get the Skin programs in both cases.
  const Case cases[] = {
      {"PNTS", true, ProgramKey::SkinPositionNormalTexture3D}, {"PNTS", false, ProgramKey::SkinPositionTexture3D},
      {"PNT", true, ProgramKey::PositionNormalTexture3D},      {"PNT", false, ProgramKey::PositionTexture3D},
      {"PN", true, ProgramKey::PositionNormal3D},              {"PN", false, ProgramKey::Position3D},
      {"PT", true, ProgramKey::PositionTexture3D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + (c.light ? " lit" : ""));
    Sprite3D* sprite = Sprite3D::create(writeBinary(std::string(c.layout) + ".g3b", oneRootTwoParts(c.layout)));
    ASSERT_NE(sprite, nullptr);
    // The second row of a layout reuses the same path and so loads from the cache; this call must
    // replace the states cloned there as well.
    sprite->genDefaultProgramStates(c.light);
    EXPECT_EQ(builtIn(c.key), programOf(sprite->getMesh()));
  }
}

TEST_F(Sprite3DLoadTest, SceneLightsSwitchProgramsUntilAMaterialIsSet) {
  Scene* scene = runScene();
  Sprite3D* sprite = Sprite3D::create(writeBinary("lit.g3b", oneRootTwoParts()));
  ASSERT_NE(sprite, nullptr);
  DirectionLight* light = DirectionLight::create(Vec3(0, 0, -1), Color3B(255, 255, 255));
  // The light's flag is tested against the sprite's mask: 2 and 1 share no bit, so the light is
  // ignored, while 0xFFFFFFFF contains bit 2 and lets it through.
  light->setLightFlag(2);
  scene->addChild(light);
  // Changing a light or a mask does nothing to the meshes by itself; the next draw picks the
  // program.
  auto draw = [&] { sprite->draw(&renderer, Mat4::IDENTITY, 0); };

  sprite->setLightMask(1);
  draw();
  EXPECT_EQ(builtIn(ProgramKey::PositionTexture3D), programOf(sprite->getMesh())) << "outside the mask";
  sprite->setLightMask(0xFFFFFFFF);
  draw();
  EXPECT_EQ(builtIn(ProgramKey::PositionNormalTexture3D), programOf(sprite->getMesh()));
  light->setEnabled(false);
  draw();
  EXPECT_EQ(builtIn(ProgramKey::PositionTexture3D), programOf(sprite->getMesh()));

  // An outside program state is replaced when the light state changes again.
  sprite->setGLProgram(builtIn(ProgramKey::Position3D));
  // No draw is needed here, as setGLProgram acts on the meshes at once.
  EXPECT_EQ(builtIn(ProgramKey::Position3D), programOf(sprite->getMesh()));
  light->setEnabled(true);
  draw();
  EXPECT_EQ(builtIn(ProgramKey::PositionNormalTexture3D), programOf(sprite->getMesh()));

  // A material ends the switching for good.
  sprite->setMaterial(Material::createWithGLStateProgram(GLProgramState::create(builtIn(ProgramKey::Position3D))));
  // The light is switched off and on again, so both directions of the change are tried against the
  // material.
  light->setEnabled(false);
  draw();
  light->setEnabled(true);
  draw();
  EXPECT_EQ(builtIn(ProgramKey::Position3D), programOf(sprite->getMesh()));
  // Given without an index, the material went to both meshes.
  EXPECT_EQ(builtIn(ProgramKey::Position3D), programOf(sprite->getMeshByIndex(1)));
}

TEST_F(Sprite3DLoadTest, RunActionForcesDepthWrite) {
  Sprite3D* sprite = Sprite3D::create();
  EXPECT_FALSE(sprite->isForceDepthWrite());
  // A delay changes nothing on its target, so the flag can only come from runAction itself.
  sprite->runAction(DelayTime::create(1));
  EXPECT_TRUE(sprite->isForceDepthWrite());
}

TEST_F(Sprite3DLoadTest, MeshIndicesOutOfRange) {
  Sprite3D* sprite = Sprite3D::create(writeBinary("range.g3b", oneRootTwoParts()));
  ASSERT_NE(sprite, nullptr);
  Material* before0 = sprite->getMaterial(0);
  Material* before1 = sprite->getMaterial(1);
  Material* other = Material::createWithGLStateProgram(GLProgramState::create(builtIn(ProgramKey::Position3D)));
  // The sprite has two meshes, so 0 and 1 are valid. -1 is left out because setMaterial takes it
  // to mean all meshes, as checked at the end.
  for (int index : {-2, 2, 1000}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(nullptr, sprite->getMeshByIndex(index));
    EXPECT_EQ(nullptr, sprite->getMaterial(index));
    sprite->setMaterial(other, index);
    // A bad index must leave both materials as they were, not fall back to some other mesh.
    EXPECT_EQ(before0, sprite->getMaterial(0));
    EXPECT_EQ(before1, sprite->getMaterial(1));
  }
  sprite->setMaterial(other, 1);
  EXPECT_EQ(before0, sprite->getMaterial(0));
  EXPECT_EQ(other, sprite->getMaterial(1));
  sprite->setMaterial(other, -1);
  // Only mesh 0 is checked, since mesh 1 already had this material from the call before.
  EXPECT_EQ(other, sprite->getMaterial(0));
}

// Records the model chain's operations as the loading and drawing code calls them.
class RecordingSprite : public Sprite3D {
 public:
  // Every override logs first and then calls the base, so a call stands before those it makes in
  // turn. The list belongs to one object: calls on child sprites do not show up in it.
  std::vector<std::string> calls;

  AttachNode* getAttachNode(const std::string& bone) override {
    calls.push_back("getAttachNode " + bone);
    return Sprite3D::getAttachNode(bone);
  }
  bool loadFromCache(const std::string& path) override {
    calls.push_back("loadFromCache");
    return Sprite3D::loadFromCache(path);
  }
  void genDefaultProgramStates(bool useLight) override {
    // The light choice is part of the logged name, so a lit and an unlit call can be told apart.
    calls.push_back(useLight ? "genDefaultProgramStates lit" : "genDefaultProgramStates");
    Sprite3D::genDefaultProgramStates(useLight);
  }
  void buildNodeTree(NodeData* node, Node* parent, const MaterialDatas& materials, bool single) override {
    calls.push_back("buildNodeTree " + node->id);
    Sprite3D::buildNodeTree(node, parent, materials, single);
  }
  Sprite3D* createPartSprite(NodeData* node, ModelData* part, const MaterialDatas& materials) override {
    calls.push_back("createPartSprite " + node->id);
    return Sprite3D::createPartSprite(node, part, materials);
  }
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {
    calls.push_back("draw");
    Sprite3D::draw(renderer, transform, flags);
  }
};

TEST_F(Sprite3DLoadTest, ModelChainCallOrder) {
  // A loose part, a skinned part, and a skeleton bone carrying a part.
  const std::string path = writeBinary(
      "chain.g3b",
      model3d::model({model3d::mesh("PNTS", kTwoQuads, {"p1", "p2"})}, {},
                     {model3d::node("loose", {model3d::part("p1", "m")}),
                      model3d::node("skinned", {model3d::part("p2", "m", {"bone"})}),
                      model3d::node("bone", {model3d::part("p1", "m")}, "", true)}));
  // Made with new, because create would build a plain Sprite3D; the reference this gives is
  // dropped by release at the end.
  auto* first = new RecordingSprite();
  ASSERT_TRUE(first->initWithFile(path));
  // The cache is asked first and misses. The loose part becomes a child sprite, while the skinned
  // part becomes a mesh and so logs no createPartSprite. The part on the skeleton bone comes after
  // the node trees, as a sprite hung on the bone's attach node. Programs are chosen last, once the
  // meshes exist.
  const std::vector<std::string> fromFile = {
      "loadFromCache",     "buildNodeTree loose", "createPartSprite loose", "buildNodeTree skinned",
      "getAttachNode bone",       "createPartSprite bone", "genDefaultProgramStates"};
  EXPECT_EQ(fromFile, first->calls);

  auto* second = new RecordingSprite();
  ASSERT_TRUE(second->initWithFile(path));
  // The same steps without the final genDefaultProgramStates, because the cached entry already
  // supplies states to clone.
  const std::vector<std::string> fromCache = {"loadFromCache", "buildNodeTree loose", "createPartSprite loose",
                                              "buildNodeTree skinned", "getAttachNode bone",
                                              "createPartSprite bone"};
  EXPECT_EQ(fromCache, second->calls);

  Scene* scene = runScene();
  scene->addChild(DirectionLight::create(Vec3(0, 0, -1), Color3B(255, 255, 255)));
  // Drops the loading calls so that only those of the visit are compared.
  second->calls.clear();
  second->visit(&renderer, Mat4::IDENTITY, 0);
  // Loading left the unlit programs in place, so the first draw finds the scene's light and
  // switches from inside draw, which is why draw is logged first.
  const std::vector<std::string> drawing = {"draw", "genDefaultProgramStates lit"};
  EXPECT_EQ(drawing, second->calls);
  first->release();
  second->release();
}

}  // namespace
}  // namespace gx::test
