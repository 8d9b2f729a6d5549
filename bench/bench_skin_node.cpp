// Skin nodes on a null GL: 50 characters of one 60-bone model playing one action,
// each with its 30 Hz update, visit and draw, against 50 plain 3D sprites of the
// same model each running a quality-2 Animate3D of the same action; and the same
// skin nodes drawn with one shadow layer around them.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "3d/Animation3D.h"
#include "3d/Sprite3D.h"
#include "3d/Sprite3DCache.h"
#include "actions/Animate3D.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "fx/SkinAnimate3D.h"
#include "fx/SkinAnimation3D.h"
#include "fx/SkinNode.h"
#include "fx/SkinShadowRenderer.h"
#include "fx/SkinSprite3DCache.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"

#include "ModelWriter.h"

namespace {

using namespace gx;

// Generates a model and an action as JSON text, converts them to binary files in a temporary
// folder, and times whole frames of 50 characters loaded from them. SkinNodeBenchWorld owns the
// folder, the director and the camera; the run functions build a node tree of their own, advance
// it by a fixed step and draw it by hand through skinNodeBenchDraw. Draw calls are read from the
// counting GL, so that object must exist before the world and outlive it.
constexpr int kSkinNodeBenchBones = 60;
constexpr int kSkinNodeBenchCount = 50;
constexpr float kSkinNodeBenchStep = 1.0f / 30;

// Counts the draw calls reaching GL.
class SkinNodeBenchGL : public test::NullGL {
 public:
  void drawArrays(GLenum, GLint, GLsizei) override { ++draws; }
  void drawElements(GLenum, GLsizei, GLenum, const void*) override { ++draws; }
  // Runs on from frame to frame; callers subtract the value read before a frame.
  int64_t draws = 0;
};

std::string skinNodeBenchBoneName(int i) { return "bone" + std::to_string(i); }

// A quad skinned to a chain of 60 bones, every bone in the mesh's palette. The
// plain sprite reads the same meshes and bones under the older version.
std::string skinNodeBenchModel(const char* version = "0.8") {
  const char* identity = "[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]";
  // The matrix is column-major, so 0.1 is a move along y: after 59 such lifts the last bone rests
  // 5.9 above bone0.
  const char* lift = "[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0.1,0,1]";
  std::string vertices;
  const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    if (i) vertices += ",";
    vertices += std::to_string(corners[i][0]) + "," + std::to_string(corners[i][1]) + ",0,";
    vertices += std::to_string(corners[i][2]) + "," + std::to_string(corners[i][3]);
    // Four weights, then four bone indices. The bottom corners follow bone 0 alone, while the top
    // ones are shared half and half by bones 30 and 59. With position and texture coordinates that
    // makes 13 floats a vertex, which must match the sizes 3, 2, 4 and 4 in the attribute list.
    vertices += i < 2 ? ",1,0,0,0,0,0,0,0" : ",0.5,0.5,0,0,30,59,0,0";
  }
  std::string chain;
  // Built from the inside out: each turn wraps the text so far as the children of bone i, so the
  // loop must run from 59 down to leave bone0 outermost.
  for (int i = kSkinNodeBenchBones - 1; i >= 0; --i) {
    chain = R"({"id": ")" + skinNodeBenchBoneName(i) + R"(", "skeleton": true, "transform": )" +
            (i ? lift : identity) + R"(, "parts": [], "children": [)" + chain + "]}";
  }
  std::string bones;
  // The order here gives the indices their meaning: index 30 in a vertex is the 31st entry,
  // bone30.
  for (int i = 0; i < kSkinNodeBenchBones; ++i)
    bones += std::string(i ? "," : "") + R"({"node": ")" + skinNodeBenchBoneName(i) + R"(", "transform": )" + identity + "}";
  return R"({"version": ")" + std::string(version) + R"(", "meshes": [{"attributes": [
      {"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_POSITION"},
      {"size": 2, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_TEX_COORD"},
      {"size": 4, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_BLEND_WEIGHT"},
      {"size": 4, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_BLEND_INDEX"}],
    "vertices": [)" + vertices + R"(], "parts": [{"id": "p", "indices": [0,1,2,0,2,3]}]}],
    "materials": [{"id": "m", "textures": []}],
    "nodes": [)" + chain + R"(, {"id": "body", "transform": )" + identity + R"(,
      "parts": [{"meshpartid": "p", "materialid": "m", "bones": [)" + bones + R"(]}], "children": []}]})";
}

// A 2 s action moving and turning every bone.
std::string skinNodeBenchAction(const char* version = "0.8") {
  std::string bones;
  for (int i = 0; i < kSkinNodeBenchBones; ++i) {
    // The middle key turns a bone by about 0.2 radians around z, as 0.0998 and 0.995 are the sine
    // and cosine of half that angle. The last key equals the first, so the action can repeat
    // without a jump.
    bones += std::string(i ? "," : "") + R"({"boneId": ")" + skinNodeBenchBoneName(i) + R"(", "keyframes": [
        {"keytime": 0, "translation": [0,0.1,0], "rotation": [0,0,0,1], "scale": [1,1,1]},
        {"keytime": 0.5, "translation": [0.05,0.1,0], "rotation": [0,0,0.0998,0.995], "scale": [1,1,1]},
        {"keytime": 1, "translation": [0,0.1,0], "rotation": [0,0,0,1], "scale": [1,1,1]}]})";
  }
  return R"({"version": ")" + std::string(version) + R"(", "animations": [{"id": "act", "length": 2, "bones": [)" + bones + "]}]}";
}

// The constructor returns early when the folder or a conversion fails, leaving ready false and the
// later pointers null. The destructor still runs then, which is why it tests them before
// releasing.
struct SkinNodeBenchWorld {
  SkinNodeBenchWorld() {
    // A writable array, because mkdtemp replaces the six X characters in place with the name it
    // made.
    char folder[] = "/tmp/skin-node-bench-XXXXXX";
    if (!mkdtemp(folder)) return;
    root = folder;
    std::string model, action, plainModel, plainAction, error;
    if (!modelwriter::writeBinaryModel(skinNodeBenchModel(), model, error) ||
        !modelwriter::writeBinaryModel(skinNodeBenchAction(), action, error) ||
        !modelwriter::writeBinaryModel(skinNodeBenchModel("0.6"), plainModel, error) ||
        !modelwriter::writeBinaryModel(skinNodeBenchAction("0.6"), plainAction, error))
      return;
    FileUtils* files = FileUtils::getInstance();
    files->createDirectory(root + "/role/a01");
    files->writeStringToFile(model, root + "/role/a01/skin");
    files->writeStringToFile(action, root + "/role/a01/walk");
    files->writeStringToFile(plainModel, root + "/model.g3b");
    files->writeStringToFile(plainAction, root + "/walk.g3b");
    files->setSearchPaths({root});
    files->purgeCachedEntries();
    view = new testing::TestGLView(Size(1136, 640));
    director = Director::getInstance();
    director->setOpenGLView(view);
    scene = Scene::create();
    director->runWithScene(scene);
    // One loop runs here so that starting the scene stays out of the timed frames.
    director->mainLoop(1.0f / 60);
    camera = Camera::createPerspective(60, 1136.0f / 640, 1, 1000);
    camera->retain();
    ready = true;
  }
  ~SkinNodeBenchWorld() {
    Camera::setVisitingCamera(nullptr);
    if (camera) camera->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    SkinSprite3DCache::destroyInstance();
    SkinAnimation3D::destroyCache();
    Sprite3DCache::destroyInstance();
    if (director) director->release();
    if (view) view->release();
    // Cleared a second time for objects autoreleased while the caches and the director were being
    // torn down.
    PoolManager::getInstance()->getCurrentPool()->clear();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
    // Without the test, an empty root (mkdtemp failed) would turn this path into "/".
    if (!root.empty()) FileUtils::getInstance()->removeDirectory(root + "/");
  }
  // Rows of ten, 3 apart, 40 in front of the camera: i = 23 gives x = 3 * 3 - 15 = -6 and y = 2 *
  // 3 - 7 = -1.
  Vec3 place(int i) const { return Vec3(static_cast<float>(i % 10) * 3 - 15, static_cast<float>(i / 10) * 3 - 7, -40); }

  bool ready = false;
  std::string root;
  testing::TestGLView* view = nullptr;
  Director* director = nullptr;
  Scene* scene = nullptr;
  Camera* camera = nullptr;
};

// Visiting queues the commands and render issues them; clear then empties the queue for the next
// frame. Staying out of line lets a profiler show drawing apart from the animation step.
__attribute__((noinline)) void skinNodeBenchDraw(Node* root, Renderer& renderer) {
  root->visit(&renderer, Mat4::IDENTITY, 0);
  renderer.render();
  renderer.clear();
}

void skinNodeBenchRun(benchmark::State& state, bool shadowLayer) {
  // Locals are destroyed in reverse order, so the GL table is still there while the world and the
  // renderer go, on the early returns too.
  SkinNodeBenchGL gl;
  SkinNodeBenchWorld world;
  if (!world.ready) {
    state.SkipWithError("files not written");
    return;
  }
  Node* root = Node::create();
  // The tree is not attached to the running scene, so this reference keeps it alive; each way out
  // below has to release it.
  root->retain();
  Node* parent = root;
  if (shadowLayer) {
    parent = SkinShadowLayer::create();
    root->addChild(parent);
  }
  std::vector<SkinNode*> nodes;
  for (int i = 0; i < kSkinNodeBenchCount; ++i) {
    SkinNode* node = SkinNode::create();
    if (!node->setSource("role/a01")) {
      state.SkipWithError("model did not load");
      root->release();
      return;
    }
    node->setAction("walk");
    if (!node->getAnimate()) {
      state.SkipWithError("action did not load");
      root->release();
      return;
    }
    node->setShadowEnabled(shadowLayer);
    node->setPosition3D(world.place(i));
    parent->addChild(node);
    nodes.push_back(node);
  }
  Renderer renderer;
  renderer.initGLView();
  // The tree is visited directly, not through a scene, so the camera has to be set by hand.
  Camera::setVisitingCamera(world.camera);
  int64_t batches = 0;
  for (auto _ : state) {
    for (SkinNode* node : nodes) node->update(kSkinNodeBenchStep);
    const int64_t before = gl.draws;
    skinNodeBenchDraw(root, renderer);
    // Overwritten each time: the counter reports the last frame, not a sum or an average.
    batches = gl.draws - before;
  }
  Camera::setVisitingCamera(nullptr);
  root->release();
  state.counters["draw_calls"] = static_cast<double>(batches);
  state.SetItemsProcessed(state.iterations() * kSkinNodeBenchCount);
}

void BM_SkinNodeFrame(benchmark::State& state) { skinNodeBenchRun(state, false); }
BENCHMARK(BM_SkinNodeFrame)->Unit(benchmark::kMicrosecond);

void BM_SkinNodeFrameWithShadowLayer(benchmark::State& state) { skinNodeBenchRun(state, true); }
BENCHMARK(BM_SkinNodeFrameWithShadowLayer)->Unit(benchmark::kMicrosecond);

// Baseline: plain 3D sprites of the same model, each stepping a quality-2 Animate3D.
void BM_SkinNodeSprite3DBaseline(benchmark::State& state) {
  SkinNodeBenchGL gl;
  SkinNodeBenchWorld world;
  if (!world.ready) {
    state.SkipWithError("files not written");
    return;
  }
  const std::string modelPath = world.root + "/model.g3b";
  Animation3D* animation = Animation3D::create(world.root + "/walk.g3b");
  if (!animation) {
    state.SkipWithError("action did not load");
    return;
  }
  Node* root = Node::create();
  root->retain();
  std::vector<Animate3D*> animates;
  for (int i = 0; i < kSkinNodeBenchCount; ++i) {
    Sprite3D* sprite = Sprite3D::create(modelPath);
    if (!sprite) {
      state.SkipWithError("model did not load");
      root->release();
      return;
    }
    sprite->setPosition3D(world.place(i));
    root->addChild(sprite);
    Animate3D* animate = Animate3D::create(animation);
    // No action manager runs these; they are held, started and stepped by hand, and released after
    // the loop.
    animate->retain();
    animate->setQuality(Animate3D::Animate3DQuality::QUALITY_HIGH);
    animate->startWithTarget(sprite);
    animates.push_back(animate);
  }
  Renderer renderer;
  renderer.initGLView();
  Camera::setVisitingCamera(world.camera);
  int64_t batches = 0;
  for (auto _ : state) {
    for (Animate3D* animate : animates) {
      // At 1/30 s a step the 2 s action ends after about 60 steps. Restarting it before the step
      // keeps all 50 sprites animating however many iterations are run.
      if (animate->isDone()) animate->startWithTarget(animate->getTarget());
      animate->step(kSkinNodeBenchStep);
    }
    const int64_t before = gl.draws;
    skinNodeBenchDraw(root, renderer);
    batches = gl.draws - before;
  }
  Camera::setVisitingCamera(nullptr);
  for (Animate3D* animate : animates) animate->release();
  root->release();
  state.counters["draw_calls"] = static_cast<double>(batches);
  state.SetItemsProcessed(state.iterations() * kSkinNodeBenchCount);
}
BENCHMARK(BM_SkinNodeSprite3DBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
