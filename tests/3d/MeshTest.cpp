// Meshes: the queued command, textures, blending, lights and the bone palette,
// with the built-in 3D programs on the real GL.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <limits>
#include <memory>
#include <vector>

#include "3d/BaseLight.h"
#include "3d/Mesh.h"
#include "3d/MeshVertexData.h"
#include "3d/Skeleton3D.h"
#include "base/Director.h"
#include "gl/HeadlessFixture.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Material.h"
#include "renderer/Pass.h"
#include "renderer/Renderer.h"
#include "renderer/Technique.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/Scene.h"
#include "support/SceneDoubles.h"
#include "support/TestGLView.h"

namespace gx::test {
namespace {

// Position (0), normal (6) and texture coordinate (2) of a single triangle.
MeshData meshTestTriangle(bool withNormals) {
  MeshData mesh;
  // An entry is component count, type, semantic and size in bytes, so three floats take 12. The
  // order of the entries is the order inside a vertex.
  mesh.attribs.push_back({3, GL_FLOAT, 0, 12});
  if (withNormals) mesh.attribs.push_back({3, GL_FLOAT, 6, 12});
  mesh.attribs.push_back({2, GL_FLOAT, 2, 8});
  // Position and texture coordinate take 3 + 2 = 5 floats a vertex; the normal adds 3 and makes 8.
  const int floats = withNormals ? 8 : 5;
  // All vertices are zero, so the triangle covers no area. It serves checks of commands, uniforms
  // and boxes; the tests that read pixels build their own vertices.
  mesh.vertex.assign(3 * floats, 0.0f);
  // The second index list is empty for EmptyMeshesDoNothing, which asks for part 1; part() takes
  // list 0.
  mesh.subMeshIndices = {{0, 1, 2}, {}};
  return mesh;
}

// Gives each test a director with a test view and a renderer of its own, on top of the headless GL
// context. The helpers build parts, materials, meshes and a running scene, and read uniforms back
// from GL.
class MeshTest : public HeadlessGLTest {
 protected:
  MeshTest() : HeadlessGLTest(64, 64) {}
  void SetUp() override {
    HeadlessGLTest::SetUp();
    director = Director::getInstance();
    view = new testing::TestGLView(Size(480, 320));
    director->setOpenGLView(view);
  }
  void TearDown() override {
    // The queues are emptied before the pool lets the meshes go, so no queued command outlives the
    // mesh it belongs to.
    renderer.clear();
    PoolManager::getInstance()->getCurrentPool()->clear();
    if (Director* d = Director::peekInstance()) d->release();
    // Balances the new in SetUp, after the director that was given the view has been released.
    view->release();
    GLProgramStateCache::destroyInstance();
    HeadlessGLTest::TearDown();
  }

  // The returned part is not retained, so it has to be given to a mesh before the autorelease pool
  // is next cleared.
  MeshIndexData* part(bool withNormals) {
    MeshData data = meshTestTriangle(withNormals);
    return MeshVertexData::create(data)->getMeshIndexDataByIndex(0);
  }
  Material* material(const char* key) {
    // The program is shared through the cache, but each call makes a state of its own, so meshes
    // with the same key can carry different uniform values.
    return Material::createWithGLStateProgram(
        GLProgramState::create(GLProgramCache::getInstance()->getGLProgram(key)));
  }
  Mesh* mesh(bool withNormals, const char* key) {
    Mesh* m = Mesh::create("part", part(withNormals));
    m->setMaterial(material(key));
    return m;
  }
  Scene* runScene() {
    Scene* scene = Scene::create();
    // One pass of the main loop makes the scene the running one, so lights added afterwards enter
    // at once and are listed.
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    return scene;
  }
  // Reads a float uniform (or the first n floats of an array) after applying the state.
  std::vector<float> uniform(GLProgramState* state, const char* name, int n) {
    // Uniform values live in the GL program, which several states may share. Applying the state
    // just before reading makes sure the values are its own and not those of the state applied
    // last.
    state->apply(Mat4::IDENTITY);
    // One location yields at most a mat4, 16 floats, so n must not exceed 16. For a vec4 array
    // such as u_matrixPalette the call fills in one element of 4 floats.
    std::vector<float> out(16, 0.0f);
    const GLuint program = state->getGLProgram()->getProgram();
    const GLint location = glGetUniformLocation(program, name);
    // A uniform the program does not have gives location -1: the test fails here, and zeros are
    // returned instead of reading from GL.
    EXPECT_GE(location, 0) << name;
    if (location >= 0) glGetUniformfv(program, location, out.data());
    out.resize(n);
    return out;
  }
  bool blending(Mesh* m) { return m->getMaterial()->getStateBlock()->getBlend(); }

  Director* director = nullptr;
  testing::TestGLView* view = nullptr;
  Renderer renderer;
};

TEST_F(MeshTest, DrawQueuesByTransparencyAndQueue) {
  struct Case {
    const char* name;
    float alpha;
    bool force2D;
    float z;
    // The values expected after draw; transparent is also what isSkipBatching must return.
    bool transparent, is3D, blend;
  };
  // Each draw is given a global order of 5. The half transparent 3D mesh ends up with 0 and the
  // others keep 5, while the forced 2D mesh blends in spite of its alpha of 1 and does not count
  // as transparent.
  const Case cases[] = {
      {"half alpha", 0.5f, false, 0.0f, true, true, true},
      {"opaque", 1.0f, false, 5.0f, false, true, false},
      {"forced 2D", 1.0f, true, 5.0f, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new mesh for each row, so the queue choice and blend state of one case cannot reach the
    // next.
    Mesh* m = mesh(false, ProgramKey::PositionTexture3D);
    m->setForce2DQueue(c.force2D);
    m->draw(&renderer, 5.0f, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, c.alpha), false);
    const MeshCommand& command = m->getMeshCommand();
    EXPECT_EQ(c.z, command.getGlobalOrder());
    EXPECT_EQ(c.transparent, command.isTransparent());
    EXPECT_EQ(c.transparent, command.isSkipBatching());
    EXPECT_EQ(c.is3D, command.is3D());
    EXPECT_EQ(c.blend, blending(m));
    EXPECT_EQ(3, command.getIndexCount());
  }
}

TEST_F(MeshTest, TexturesReachThePassesAndThePlaceholderIsMadeOnce) {
  TextureCache* cache = director->getTextureCache();
  ASSERT_NE(cache, nullptr);
  Mesh* m = Mesh::create("part", part(true));
  // A null texture makes the mesh fall back to the placeholder, kept in the cache under
  // "/dummyTexture". The second null call must find that same texture and not make another.
  m->setTexture(static_cast<Texture2D*>(nullptr));
  Texture2D* placeholder = cache->getTextureForKey("/dummyTexture");
  ASSERT_NE(placeholder, nullptr);
  m->setTexture(static_cast<Texture2D*>(nullptr));
  EXPECT_EQ(placeholder, cache->getTextureForKey("/dummyTexture"));
  EXPECT_EQ(placeholder, m->getTexture());

  // Set before the material, replayed when it arrives; an asked-for usage gets the placeholder.
  EXPECT_EQ(nullptr, m->getTextureByUsage(7));
  m->setMaterial(material(ProgramKey::PositionBumpedNormalTexture3D));
  // The mesh had no material until now, so the pass can have got the earlier texture only through
  // setMaterial.
  Pass* pass = m->getMaterial()->getTechnique()->getPassByIndex(0);
  EXPECT_EQ(placeholder, pass->getTexture());
  EXPECT_EQ(placeholder, m->getTextureByUsage(7));
  // Usage 7 feeds the u_normalTex sampler, which thus has a texture bound even though none was set
  // for that usage.
  EXPECT_EQ(placeholder, pass->getGLProgramState()->getUniformValue("u_normalTex")->getTexture());
}

TEST_F(MeshTest, BlendAndMaterialId) {
  Mesh* m = mesh(false, ProgramKey::PositionTexture3D);
  // The current function is still pushed into a new material's state block.
  m->setBlendFunc(m->getBlendFunc());
  // 0x0302 is GL_SRC_ALPHA.
  EXPECT_EQ(0x0302u, m->getMaterial()->getStateBlock()->getBlendSrc());
  const uint32_t id = m->getMeshCommand().getMaterialID();
  // The id depends on the program state and buffers, which do not change here, so a hundred draws
  // must leave it as it was.
  for (int i = 0; i < 100; ++i) m->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  EXPECT_EQ(id, m->getMeshCommand().getMaterialID());
  Mesh* other = mesh(false, ProgramKey::PositionTexture3D);
  EXPECT_NE(id, other->getMeshCommand().getMaterialID()) << "another program state and buffers";
  // These draws were queued but never rendered; the queues are emptied while both meshes are still
  // alive.
  renderer.clear();
}

TEST_F(MeshTest, LightsBecomeUniforms) {
  Scene* scene = runScene();
  // Lights start with flag 1, which shares its bit with the mask of 1 that most draws below pass.
  DirectionLight* first = DirectionLight::create(Vec3(0, 0, -1), Color3B(255, 0, 0));
  DirectionLight* second = DirectionLight::create(Vec3(1, 0, 0), Color3B(0, 255, 0));
  // Divided by 255 the channels are 0.2, 0.4 and 1, the factors used for u_color further down.
  AmbientLight* ambient = AmbientLight::create(Color3B(51, 102, 255));
  // A disabled light stays in the scene's list, which is why three are counted below; it is left
  // out when the mesh gathers its lights.
  ambient->setEnabled(false);
  scene->addChild(first);
  scene->addChild(second);
  scene->addChild(ambient);
  ASSERT_EQ(3u, scene->getLights().size());

  Mesh* lit = mesh(true, ProgramKey::PositionNormalTexture3D);
  lit->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  GLProgramState* state = lit->getGLProgramState();
  // The first element comes from the light added first: red 255 becomes 1, and the green light
  // does not replace it.
  EXPECT_EQ((std::vector<float>{1, 0, 0}), uniform(state, "u_DirLightSourceColor", 3));
  EXPECT_EQ((std::vector<float>{0, 0, -1}), uniform(state, "u_DirLightSourceDirection", 3));

  // A point light of range 0 passes an infinite inverse range.
  Mesh* pointLit = mesh(true, ProgramKey::PositionNormalTexture3D);
  scene->addChild(PointLight::create(Vec3(1, 2, 3), Color3B(0, 0, 255), 0.0f));
  pointLit->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  EXPECT_EQ(std::numeric_limits<float>::infinity(),
            uniform(pointLit->getGLProgramState(), "u_PointLightSourceRangeInverse", 1)[0]);
  EXPECT_EQ((std::vector<float>{1, 2, 3}),
            uniform(pointLit->getGLProgramState(), "u_PointLightSourcePosition", 3));

  // Without normals only ambient lights count, and a disabled one changes nothing.
  Mesh* flat = mesh(false, ProgramKey::PositionTexture3D);
  flat->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(0.5f, 1, 1, 1), false);
  EXPECT_EQ((std::vector<float>{0.5f, 1, 1, 1}), uniform(flat->getGLProgramState(), "u_color", 4));
  ambient->setEnabled(true);
  flat->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(0.5f, 1, 1, 1), false);
  const std::vector<float> color = uniform(flat->getGLProgramState(), "u_color", 4);
  // Passed colour times ambient light: 0.5 x 0.2 = 0.1, 1 x 0.4 = 0.4 and 1 x 1 = 1.
  EXPECT_FLOAT_EQ(0.1f, color[0]);
  EXPECT_FLOAT_EQ(0.4f, color[1]);
  EXPECT_FLOAT_EQ(1.0f, color[2]);
  // A light mask sharing no bit with the flag lights nothing.
  flat->draw(&renderer, 0, Mat4::IDENTITY, 0, 2, Vec4(0.5f, 1, 1, 1), false);
  EXPECT_EQ((std::vector<float>{0.5f, 1, 1, 1}), uniform(flat->getGLProgramState(), "u_color", 4));
  renderer.clear();
}

// Owns the node data of a skeleton with a single bone, "bone", moved by x along the x axis. A test
// picks a different x for each skeleton, so the number found in a palette tells whose palette it
// is.
struct MeshTestSkeleton {
  std::vector<NodeData*> roots;
  explicit MeshTestSkeleton(float x) {
    auto* bone = new NodeData;
    bone->id = "bone";
    Mat4::createTranslation(x, 0, 0, &bone->transform);
    roots.push_back(bone);
  }
  ~MeshTestSkeleton() {
    for (NodeData* n : roots) delete n;
  }
};

TEST_F(MeshTest, ClonedStatesDrawWithTheirOwnPalette) {
  MeshTestSkeleton bonesA(3), bonesB(7);
  Skeleton3D* skeletonA = Skeleton3D::create(bonesA.roots);
  Skeleton3D* skeletonB = Skeleton3D::create(bonesB.roots);
  // The palettes are made from the bones' world matrices, so these are brought up to date before
  // the first draw.
  skeletonA->updateBoneMatrix();
  skeletonB->updateBoneMatrix();
  Mesh* a = Mesh::create("a", part(true), MeshSkin::create(skeletonA, {"bone"}, {Mat4()}));
  // Both meshes are retained because the pool is cleared before the last check; a is then let go
  // on purpose while b has to live on.
  a->retain();
  a->setMaterial(material(ProgramKey::SkinPositionNormalTexture3D));
  a->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  // The palette stores a bone as rows of four floats, with the translation in the fourth column.
  // Element 3 of the first row is therefore the bone's x: 3 for a and 7 for b.
  EXPECT_EQ(3.0f, uniform(a->getGLProgramState(), "u_matrixPalette", 4)[3]);

  Mesh* b = Mesh::create("b", part(true), MeshSkin::create(skeletonB, {"bone"}, {Mat4()}));
  b->retain();
  b->setMaterial(material(ProgramKey::SkinPositionNormalTexture3D));
  b->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  // Now clean, b's palette meets a state cloned from a's, which points at a's palette.
  b->setGLProgramState(a->getGLProgramState()->clone());
  // The palette has not changed since b's last draw, but the state has, so this draw must still
  // point the new state at b's palette.
  b->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  // A clean palette is not sent again, yet each mesh keeps its own.
  b->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  EXPECT_EQ(7.0f, uniform(b->getGLProgramState(), "u_matrixPalette", 4)[3]);
  renderer.clear();
  // This frees a together with its skin and palette. Reading 7 afterwards shows that the cloned
  // state no longer depends on a's data.
  a->release();
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(7.0f, uniform(b->getGLProgramState(), "u_matrixPalette", 4)[3]);
  b->release();
}

TEST_F(MeshTest, SkinnedBoxFollowsTheRootSkinBone) {
  // parent(child): only the child is a skin bone, so it is the root of the rule.
  auto* parent = new NodeData;
  parent->id = "parent";
  Mat4::createTranslation(10, 0, 0, &parent->transform);
  auto* child = new NodeData;
  child->id = "child";
  Mat4::createTranslation(0, 5, 0, &child->transform);
  parent->children.push_back(child);
  std::vector<NodeData*> roots{parent};
  Skeleton3D* skeleton = Skeleton3D::create(roots);
  skeleton->updateBoneMatrix();
  MeshData data = meshTestTriangle(false);
  data.vertex[0] = 1;  // x of the first vertex: the part's box runs x 0..1
  // Both meshes use this part, so any difference between their boxes comes from the skins.
  MeshIndexData* indexData = MeshVertexData::create(data)->getMeshIndexDataByIndex(0);
  // The first skin bone's parent is in the skin: the box follows the parent.
  Mesh* climbs = Mesh::create("a", indexData, MeshSkin::create(skeleton, {"child", "parent"}, {Mat4(), Mat4()}));
  // The local box from (0, 0, 0) to (1, 0, 0) is moved by the parent's (10, 0, 0). Had the child
  // been chosen, y would be 5.
  EXPECT_EQ(Vec3(10, 0, 0), climbs->getAABB()._min);
  EXPECT_EQ(Vec3(11, 0, 0), climbs->getAABB()._max);
  // Its parent outside the skin: the first bone itself is the root.
  Mesh* stays = Mesh::create("b", indexData, MeshSkin::create(skeleton, {"child"}, {Mat4()}));
  // The child's world position includes its parent's: (10, 0, 0) + (0, 5, 0) = (10, 5, 0), even
  // though the parent is not in the skin.
  EXPECT_EQ(Vec3(10, 5, 0), stays->getAABB()._min);
  delete parent;
}

TEST_F(MeshTest, TexturedQuadUnderTheUnlitProgram) {
  // A screen-filling quad with a 2 x 2 texture: red, green over blue, white.
  MeshData data;
  data.attribs.push_back({3, GL_FLOAT, 0, 12});
  data.attribs.push_back({2, GL_FLOAT, 2, 8});
  // Each corner is x, y, z, s, t. With identity matrices, -1 to 1 in x and y fills the whole
  // viewport.
  data.vertex = {-1, -1, 0, 0, 0, 1, -1, 0, 1, 0, 1, 1, 0, 1, 1, -1, 1, 0, 0, 1};
  data.subMeshIndices = {{0, 1, 2, 0, 2, 3}};
  Mesh* m = Mesh::create("quad", MeshVertexData::create(data)->getMeshIndexDataByIndex(0));
  m->setMaterial(material(ProgramKey::PositionTexture3D));
  const unsigned char texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  auto* texture = new Texture2D();
  ASSERT_TRUE(texture->initWithData(texels, 16, PixelFormat::RGBA8888, 2, 2, Size(2, 2)));
  // Without smoothing between texels, each 32 x 32 quarter of the target keeps one pure colour, so
  // the pixels can be compared exactly.
  texture->setAliasTexParameters();
  m->setTexture(texture);
  // The mesh keeps its own reference, so the one from new can be given up.
  texture->release();
  // The vertices are already in clip space; any other projection left on the stack would move them
  // away from the pixels read below.
  director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);

  renderer.initGLView();
  glViewport(0, 0, 64, 64);
  glClearColor(0.2f, 0.2f, 0.2f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  m->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  // draw only queues the command; the pixels are written here.
  renderer.render();
  // The program flips t, so the first texel row lands at the top.
  EXPECT_EQ((Rgba{255, 0, 0, 255}), context.pixel(16, 48));
  // Pixel rows count from the bottom, so y 48 is the middle of the upper half and y 16 that of the
  // lower half, where the second texel row, blue and white, ends up.
  EXPECT_EQ((Rgba{0, 255, 0, 255}), context.pixel(48, 48));
  EXPECT_EQ((Rgba{0, 0, 255, 255}), context.pixel(16, 16));
  EXPECT_EQ((Rgba{255, 255, 255, 255}), context.pixel(48, 16));
}

TEST_F(MeshTest, QuadLitByOneDirectionalLight) {
  // The light must enter a running scene to be listed, and the mesh takes its lights from that
  // list.
  Scene* scene = runScene();
  const Vec3 direction(1, 0, -1);
  scene->addChild(DirectionLight::create(direction, Color3B(255, 128, 0)));
  MeshData data;
  data.attribs.push_back({3, GL_FLOAT, 0, 12});
  data.attribs.push_back({3, GL_FLOAT, 6, 12});
  // Each corner is a position followed by the normal (0, 0, 1).
  data.vertex = {-1, -1, 0, 0, 0, 1, 1, -1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, -1, 1, 0, 0, 0, 1};
  data.subMeshIndices = {{0, 1, 2, 0, 2, 3}};
  Mesh* m = Mesh::create("quad", MeshVertexData::create(data)->getMeshIndexDataByIndex(0));
  m->setMaterial(material(ProgramKey::PositionNormal3D));
  director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);

  renderer.initGLView();
  glViewport(0, 0, 64, 64);
  glClearColor(0.2f, 0.2f, 0.2f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  m->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  renderer.render();
  // colour x max(dot(normal, -direction), 0), normal (0, 0, 1).
  Vec3 toLight = direction * -1.0f;
  toLight.normalize();
  // The unit vector to the light is (-1, 0, 1) / sqrt(2), and its dot product with the normal is
  // simply its z, about 0.707. Red should then be near 255 x 0.707 = 180 and green near 128 x
  // 0.707 = 90.5.
  const float lambert = std::max(toLight.z, 0.0f);
  const Rgba got = context.pixel(32, 32);
  // The slack of 2 allows for rounding to 8 bits and for the shader's own float precision.
  EXPECT_NEAR(255 * lambert, got.r, 2);
  EXPECT_NEAR(128 * lambert, got.g, 2);
  EXPECT_NEAR(0, got.b, 2);
}

TEST_F(MeshTest, QuadLitByOnePointLight) {
  Scene* scene = runScene();
  // The light is off centre, so the sampled pixels get different values. All three are within its
  // range: the farthest, (8, 50), has a squared distance of about 2.3 against 2 x 2 = 4.
  const Vec3 position(0.25f, 0, 1);
  const float range = 2;
  const Color3B color(255, 200, 100);
  auto* light = PointLight::create(position, color, range);
  scene->addChild(light);
  MeshData data;
  data.attribs.push_back({3, GL_FLOAT, 0, 12});
  data.attribs.push_back({3, GL_FLOAT, 6, 12});
  data.vertex = {-1, -1, 0, 0, 0, 1, 1, -1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, -1, 1, 0, 0, 0, 1};
  data.subMeshIndices = {{0, 1, 2, 0, 2, 3}};
  Mesh* m = Mesh::create("quad", MeshVertexData::create(data)->getMeshIndexDataByIndex(0));
  m->setMaterial(material(ProgramKey::PositionNormal3D));
  director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);

  renderer.initGLView();
  glViewport(0, 0, 64, 64);
  glClearColor(0.2f, 0.2f, 0.2f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  m->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  renderer.render();
  // colour x max(dot(normal, toLight), 0) x clamp(1 - |toLight / range|^2, 0, 1), normal (0, 0, 1).
  for (const auto& at : {std::pair<int, int>{32, 32}, {40, 36}, {8, 50}}) {
    // Turns a pixel into the clip-space point at its centre, where it is shaded: (32 + 0.5) / 32 -
    // 1 is about 0.016.
    const Vec3 point((at.first + 0.5f) / 32 - 1, (at.second + 0.5f) / 32 - 1, 0);
    const Vec3 toLight = position - point;
    // At pixel (32, 32) toLight is about (0.234, -0.016, 1) with a squared length of 1.055.
    // Attenuation is 1 - 1.055 / 4 = 0.736 and lambert 1 / 1.027 = 0.974, so red should be near
    // 183.
    const float attenuation = std::clamp(1 - toLight.dot(toLight) / (range * range), 0.0f, 1.0f);
    const float lambert = std::max(toLight.z / toLight.length(), 0.0f);
    const Rgba got = context.pixel(at.first, at.second);
    SCOPED_TRACE(std::to_string(at.first) + "," + std::to_string(at.second));
    EXPECT_NEAR(color.r * lambert * attenuation, got.r, 2);
    EXPECT_NEAR(color.g * lambert * attenuation, got.g, 2);
    EXPECT_NEAR(color.b * lambert * attenuation, got.b, 2);
  }
}

TEST_F(MeshTest, TwoBoneStripBentByTheSkin) {
  // Bones a and b (b a child of a) at the origin; the left quad on a, the right one on b.
  auto* a = new NodeData;
  a->id = "a";
  auto* b = new NodeData;
  b->id = "b";
  a->children.push_back(b);
  std::vector<NodeData*> roots{a};
  Skeleton3D* skeleton = Skeleton3D::create(roots);
  // The skeleton is still used after this, so create must have taken all it needs from the node
  // data.
  delete a;
  MeshData data;
  data.attribs.push_back({3, GL_FLOAT, 0, 12});
  // Semantic 7 holds four bone weights and 8 four bone indices, stored as floats. A vertex is 3 +
  // 4 + 4 + 2 = 13 floats, the number inserted for each corner below.
  data.attribs.push_back({4, GL_FLOAT, 7, 16});
  data.attribs.push_back({4, GL_FLOAT, 8, 16});
  data.attribs.push_back({2, GL_FLOAT, 2, 8});
  for (int bone = 0; bone < 2; ++bone) {
    // Bone 0 gets x from -1 to 0 and bone 1 from 0 to 1. The quads meet at the origin, the point b
    // turns about. Every corner has its full weight on one bone, so the quads move rigidly.
    const float x0 = bone - 1.0f, x1 = x0 + 1;
    const float corners[4][2] = {{x0, -0.25f}, {x1, -0.25f}, {x1, 0.25f}, {x0, 0.25f}};
    for (const auto& c : corners)
      data.vertex.insert(data.vertex.end(), {c[0], c[1], 0, 1, 0, 0, 0, static_cast<float>(bone), 0, 0, 0, 0, 0});
  }
  // The second quad's vertices follow the first's, so its indices are the same plus 4.
  data.subMeshIndices = {{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}};
  // The order of the names in the skin is the palette order: index 0 in a vertex means a and index
  // 1 means b.
  Mesh* m = Mesh::create("strip", MeshVertexData::create(data)->getMeshIndexDataByIndex(0),
                         MeshSkin::create(skeleton, {"a", "b"}, {Mat4(), Mat4()}));
  m->setMaterial(material(ProgramKey::SkinPositionTexture3D));
  const unsigned char white[4] = {255, 255, 255, 255};
  auto* texture = new Texture2D();
  ASSERT_TRUE(texture->initWithData(white, 4, PixelFormat::RGBA8888, 1, 1, Size(1, 1)));
  m->setTexture(texture);
  texture->release();
  director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  renderer.initGLView();

  auto frame = [&] {
    // Both steps are needed after a pose change: the bones get new matrices, and the dirty mark
    // makes the mesh send the palette again, which it skips for a clean one.
    skeleton->updateBoneMatrix();
    m->getSkin()->setPaletteDirty(true);
    glViewport(0, 0, 64, 64);
    glClearColor(0.2f, 0.2f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
    renderer.render();
  };
  // The clear colour is 0.2 x 255 = 51, so empty means nothing was drawn at that pixel.
  const Rgba covered{255, 255, 255, 255}, empty{51, 51, 51, 255};
  frame();
  // The strip spans y -0.25 to 0.25, rows 24 to 40. The first two points lie on a's and b's quads,
  // the third above both.
  EXPECT_EQ(covered, context.pixel(8, 32));
  EXPECT_EQ(covered, context.pixel(56, 32));
  EXPECT_EQ(empty, context.pixel(32, 56));

  // A quarter turn of b about z: its quad swings from +x to +y; a's stays.
  const float half = std::sqrt(0.5f);
  // A quaternion in x, y, z, w order: a 90 degree turn has sin 45 and cos 45, both sqrt(0.5), as z
  // and w.
  const float quarterTurn[4] = {0, 0, half, half};
  int tag = 0;
  skeleton->getBoneByName("b")->setAnimationValue(nullptr, quarterTurn, nullptr, &tag, 1.0f);
  frame();
  EXPECT_EQ(covered, context.pixel(8, 32));
  // The turn takes (x, y) to (-y, x), so b's quad now covers x -0.25 to 0.25 and y 0 to 1: columns
  // 24 to 40 and rows 32 to 64.
  EXPECT_EQ(empty, context.pixel(56, 32));
  EXPECT_EQ(covered, context.pixel(32, 56));
}

TEST_F(MeshTest, MeshOutlivesItsVertexDataOwner) {
  Mesh* m = nullptr;
  {
    MeshData data = meshTestTriangle(true);
    MeshVertexData* vertexData = MeshVertexData::create(data);
    m = Mesh::create("kept", vertexData->getMeshIndexDataByIndex(0));
    m->retain();
  }
  // Drops the pool's hold on the vertex data, so whatever the mesh still needs must be kept alive
  // by the mesh itself.
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_NE(0u, m->getVertexBuffer());
  // Position, normal and texture coordinate: (3 + 3 + 2) x 4 bytes.
  EXPECT_EQ(32, m->getVertexSizeInBytes());
  EXPECT_EQ(3, m->getIndexCount());
  m->release();
}

TEST_F(MeshTest, EmptyMeshesDoNothing) {
  // Made with new, this mesh has no part, material or skin, and draw and the getters must all cope
  // with that.
  auto* empty = new Mesh();
  empty->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  EXPECT_EQ(0, empty->getVertexSizeInBytes());
  EXPECT_EQ(0, empty->getMeshVertexAttribute(3).size);
  EXPECT_EQ(0u, empty->getVertexBuffer());
  empty->release();

  // An empty index list: a part without a buffer draws nothing.
  MeshData data = meshTestTriangle(false);
  Mesh* m = Mesh::create("empty", MeshVertexData::create(data)->getMeshIndexDataByIndex(1));
  m->setMaterial(material(ProgramKey::PositionTexture3D));
  m->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
  // The material is set, so only the missing index buffer keeps the command out of the queue.
  EXPECT_EQ(0u, renderer.getRenderQueue(0).size());
  EXPECT_EQ(0, m->getMeshVertexAttribute(-1).size);
}

// A skin none of whose bones is in the skeleton has a palette of no rows: the mesh
// is left out of the frame, and an upload of no rows is skipped (it has no data).
TEST_F(MeshTest, SkinWithoutBonesIsNotDrawn) {
  MeshTestSkeleton bones(2);
  Skeleton3D* skeleton = Skeleton3D::create(bones.roots);
  // The skeleton's one bone is called "bone", so this name matches nothing.
  Mesh* m = Mesh::create("boneless", part(true), MeshSkin::create(skeleton, {"missing"}, {Mat4()}));
  m->setMaterial(material(ProgramKey::SkinPositionNormalTexture3D));
  ASSERT_EQ(0, m->getSkin()->getMatrixPaletteSize());
  // Drawn twice, so that nothing left by the first draw can let the second one through.
  for (int frame = 0; frame < 2; ++frame) {
    m->draw(&renderer, 0, Mat4::IDENTITY, 0, 1, Vec4(1, 1, 1, 1), false);
    EXPECT_EQ(0u, renderer.getRenderQueue(0).size());
  }

  GLProgram* program = m->getGLProgramState()->getGLProgram();
  // glUniform calls act on the program in use, so it has to be made current before the uploads.
  program->use();
  const GLint location = program->getUniformLocationForName("u_matrixPalette");
  // GL silently ignores uploads to location -1, so without this check the error test below would
  // prove nothing.
  ASSERT_GE(location, 0);
  for (int upload = 0; upload < 2; ++upload) program->setUniformLocationWith4fv(location, nullptr, 0);
  EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

}  // namespace
}  // namespace gx::test
