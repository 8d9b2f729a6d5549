// 3D sprites on a null GL: the visit and draw of 1,000 static sprites of one
// cached 3-mesh model under a camera, against a plain loop doing the same
// matrix, frustum, uniform and command work; creating the sprites from the
// model cache and from the file; rotation-curve evaluation against a plain
// bisection and slerp; and one lit mesh's draw against the same uniform work
// written out.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "3d/AnimationCurve.h"
#include "3d/BaseLight.h"
#include "3d/Mesh.h"
#include "3d/MeshVertexData.h"
#include "3d/Sprite3D.h"
#include "3d/Sprite3DCache.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/GLApi.h"
#include "renderer/GLFunctions.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Material.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"

#include "ModelWriter.h"

namespace {

using namespace gx;

using Sprite3DBenchSilentGL = gx::test::SilentGL;

// Names are handed out and programs link. Every program reports the engine's
// attributes at their bound slots and the 3D uniforms a mesh writes, so bindings,
// masks and uniform writes take their real paths.
class Sprite3DBenchNullGL : public Sprite3DBenchSilentGL {
 public:
  // Pre-increment makes the first name 1, because GL reserves 0 for "no object". Buffers,
  // textures, programs and shaders draw on the same counter, so two objects of different kinds
  // never share a number either.
  void genBuffers(GLsizei n, GLuint* buffers) override {
    for (GLsizei i = 0; i < n; ++i) buffers[i] = ++next_;
  }
  void genTextures(GLsizei n, GLuint* names) override {
    for (GLsizei i = 0; i < n; ++i) names[i] = ++next_;
  }
  GLuint createProgram() override { return ++next_; }
  GLuint createShader(GLenum) override { return ++next_; }
  // Compile status is the one query answered with 1. Others, such as the info log length, get 0.
  void getShaderiv(GLuint, GLenum pname, GLint* params) override { *params = pname == GL_COMPILE_STATUS ? 1 : 0; }
  void getProgramiv(GLuint, GLenum pname, GLint* params) override {
    switch (pname) {
      case GL_LINK_STATUS: *params = 1; break;
      // The counts come from the tables themselves, so a caller looping below them stays within
      // the range that getActiveAttrib and getActiveUniform index without a check. Adding a table
      // entry needs no change here.
      case GL_ACTIVE_ATTRIBUTES: *params = static_cast<GLint>(kAttributes.size()); break;
      case GL_ACTIVE_UNIFORMS: *params = static_cast<GLint>(kUniforms.size()); break;
      case GL_ACTIVE_ATTRIBUTE_MAX_LENGTH:
      // Callers size their name buffers from this. The longest names in the tables have 30
      // characters, so 64 leaves room for the terminator and copyName has nothing to cut.
      case GL_ACTIVE_UNIFORM_MAX_LENGTH: *params = 64; break;
      default: *params = 0;
    }
  }
  void getIntegerv(GLenum pname, GLint* data) override {
    *data = pname == GL_MAX_TEXTURE_SIZE ? 4096 : pname == GL_MAX_VERTEX_ATTRIBS ? 16 : 0;
  }
  void getActiveAttrib(GLuint, GLuint index, GLsizei bufSize, GLsizei* length, GLint* size, GLenum* type,
                       GLchar* name) override {
    *size = 1;
    *type = GL_FLOAT_VEC4;
    *length = copyName(kAttributes[index], bufSize, name);
  }
  void getActiveUniform(GLuint, GLuint index, GLsizei bufSize, GLsizei* length, GLint* size, GLenum* type,
                        GLchar* name) override {
    *size = kUniforms[index].size;
    *type = kUniforms[index].type;
    *length = copyName(kUniforms[index].name, bufSize, name);
  }
  // The location is the position in kAttributes, so "a_position" is 0 and "a_normal" is 6. Names
  // outside the table get -1, GL's answer for an inactive attribute.
  GLint getAttribLocation(GLuint, const GLchar* name) override {
    for (size_t i = 0; i < kAttributes.size(); ++i)
      if (kAttributes[i] == name) return static_cast<GLint>(i);
    return -1;
  }
  // The name is ignored and each call hands out a new number, so no uniform looks absent. Asking
  // twice for one name gives two different locations, so a location has to be looked up once and
  // kept.
  GLint getUniformLocation(GLuint, const GLchar*) override { return nextLocation_++; }

 private:
  struct Uniform {
    std::string name;
    GLint size;
    GLenum type;
  };
  // Follows the GL contract for name queries: at most bufSize - 1 characters are copied, the
  // terminator is added, and the returned length leaves it out. bufSize must be at least 1, or the
  // terminator would land before the buffer.
  static GLsizei copyName(const std::string& text, GLsizei bufSize, GLchar* name) {
    const GLsizei n = std::min(static_cast<GLsizei>(text.size()), bufSize - 1);
    text.copy(name, static_cast<size_t>(n));
    name[n] = '\0';
    return n;
  }
  // Order is meaningful here: the index becomes the attribute location. Sprite3DBenchLitMesh
  // relies on position being 0 and normal being 6, so moving an entry would break its vertex
  // layout.
  const std::vector<std::string> kAttributes = {"a_position",  "a_color",     "a_texCoord", "a_texCoord1",
                                                "a_texCoord2", "a_texCoord3", "a_normal"};
  // Each light uniform is an array of one, matching the count of 1 that BM_MeshDrawLitPlain passes
  // for its light arrays.
  const std::vector<Uniform> kUniforms = {
      {"u_color", 1, GL_FLOAT_VEC4},
      {"u_DirLightSourceColor", 1, GL_FLOAT_VEC3},
      {"u_DirLightSourceDirection", 1, GL_FLOAT_VEC3},
      {"u_PointLightSourceColor", 1, GL_FLOAT_VEC3},
      {"u_PointLightSourcePosition", 1, GL_FLOAT_VEC3},
      {"u_PointLightSourceRangeInverse", 1, GL_FLOAT},
      {"u_SpotLightSourceColor", 1, GL_FLOAT_VEC3},
      {"u_SpotLightSourcePosition", 1, GL_FLOAT_VEC3},
      {"u_SpotLightSourceDirection", 1, GL_FLOAT_VEC3},
      {"u_SpotLightSourceInnerAngleCos", 1, GL_FLOAT},
      {"u_SpotLightSourceOuterAngleCos", 1, GL_FLOAT},
      {"u_SpotLightSourceRangeInverse", 1, GL_FLOAT},
      {"u_AmbientLightSourceColor", 1, GL_FLOAT_VEC3},
  };
  GLuint next_ = 0;
  GLint nextLocation_ = 0;
};

constexpr int kSprite3DBenchCount = 1000;

// One root with three quads as three parts: three meshes of the sprite itself.
std::string sprite3DBenchModel() {
  std::string vertices, parts;
  for (int q = 0; q < 3; ++q) {
    const float x0 = static_cast<float>(q), x1 = x0 + 1;
    // Each corner is x, y, u, v. Quad q covers x from q to q + 1 and y from 0 to 1, so the three
    // quads sit side by side in the z = 0 plane.
    const float corners[4][4] = {{x0, 0, 0, 0}, {x1, 0, 1, 0}, {x1, 1, 1, 1}, {x0, 1, 0, 1}};
    for (const auto& c : corners) {
      // Writes eight floats a vertex: x, y, z = 0, the normal (0, 0, 1), then u and v. That must
      // stay in step with the 3 + 3 + 2 attribute sizes declared in the returned JSON.
      vertices += std::string(vertices.empty() ? "" : ",") + std::to_string(c[0]) + "," + std::to_string(c[1]) +
                  ",0,0,0,1," + std::to_string(c[2]) + "," + std::to_string(c[3]);
    }
    // The parts share one vertex list, so indices are offset by the four vertices of each earlier
    // quad. For q = 2, b is 8 and the two triangles are 8, 9, 10 and 8, 10, 11.
    const int b = q * 4;
    parts += std::string(q ? "," : "") + R"({"id": "p)" + std::to_string(q) + R"(", "indices": [)" +
             std::to_string(b) + "," + std::to_string(b + 1) + "," + std::to_string(b + 2) + "," +
             std::to_string(b) + "," + std::to_string(b + 2) + "," + std::to_string(b + 3) + "]}";
  }
  return R"({"version": "0.6", "meshes": [{"attributes": [
      {"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_POSITION"},
      {"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_NORMAL"},
      {"size": 2, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_TEX_COORD"}],
    "vertices": [)" + vertices + R"(], "parts": [)" + parts + R"(]}],
    "materials": [{"id": "m", "textures": []}],
    "nodes": [{"id": "root", "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1], "parts": [
      {"meshpartid": "p0", "materialid": "m"}, {"meshpartid": "p1", "materialid": "m"},
      {"meshpartid": "p2", "materialid": "m"}]}]})";
}

// Each benchmark declares its GL table before this object, so the table is destroyed after it and
// is still there for the teardown below. Path stays empty when the temporary folder could not be
// made, and then there is no model to load.
struct Sprite3DBenchWorld {
  Sprite3DBenchWorld() {
    // mkdtemp overwrites the trailing X characters in place, so this has to be a writable array
    // and not a pointer to a literal.
    char folder[] = "/tmp/sprite3d-bench-XXXXXX";
    if (mkdtemp(folder)) path = std::string(folder) + "/model.g3b";
    std::string bytes, error;
    if (!path.empty() && modelwriter::writeBinaryModel(sprite3DBenchModel(), bytes, error))
      FileUtils::getInstance()->writeStringToFile(bytes, path);
    view = new testing::TestGLView(Size(1136, 640));
    director = Director::getInstance();
    director->setOpenGLView(view);
    scene = Scene::create();
    director->runWithScene(scene);
    // One pass runs here so that its cost stays out of the timed loops.
    director->mainLoop(1.0f / 60);
    camera = Camera::createPerspective(60, 1136.0f / 640, 1, 1000);
    // The camera is not added to the scene, so this reference is what keeps it alive when a
    // benchmark clears the autorelease pool. The destructor gives it back.
    camera->retain();
  }
  ~Sprite3DBenchWorld() {
    // Reset before the release below, so that the visiting camera never points at a freed one. The
    // pool is cleared further down while the program caches still exist, so objects waiting in it
    // go before the programs they may use.
    Camera::setVisitingCamera(nullptr);
    camera->release();
    Sprite3DCache::destroyInstance();
    director->release();
    view->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
    if (!path.empty()) {
      // The file goes first because remove deletes a directory only when it is empty. Cutting the
      // path at its last slash gives the folder.
      remove(path.c_str());
      remove(path.substr(0, path.rfind('/')).c_str());
    }
  }

  std::string path;
  testing::TestGLView* view = nullptr;
  Director* director = nullptr;
  Scene* scene = nullptr;
  Camera* camera = nullptr;
};

// 1,000 sprites in a grid in front of the camera, all inside its frustum.
Node* sprite3DBenchField(const std::string& path, std::vector<Sprite3D*>& sprites) {
  // The root is not retained, so it and its children live until the current autorelease pool is
  // cleared. Callers must not clear the pool while they still use the field.
  Node* root = Node::create();
  for (int i = 0; i < kSprite3DBenchCount; ++i) {
    Sprite3D* sprite = Sprite3D::create(path);
    if (!sprite) return nullptr;
    // Columns run from -20 to 19 and rows from -12 to 12; sprite 999 lands at column 19, row 12.
    // At a depth of 60, a 60 degree view reaches about 34.6 units each side of its axis, which
    // leaves room for the 3-unit width of the model.
    sprite->setPosition3D(Vec3(static_cast<float>(i % 40) - 20, static_cast<float>(i / 40) - 12, -60));
    root->addChild(sprite);
    // The vector only borrows the sprites; the root holds them as children.
    sprites.push_back(sprite);
  }
  return root;
}

// Out of line, so instruction counts can be taken per frame.
__attribute__((noinline)) void sprite3DBenchVisitFrame(Node* root, Renderer& renderer) {
  root->visit(&renderer, Mat4::IDENTITY, 0);
}

void BM_Sprite3DVisitAndDraw(benchmark::State& state) {
  Sprite3DBenchNullGL gl;
  Sprite3DBenchWorld world;
  std::vector<Sprite3D*> sprites;
  Node* root = sprite3DBenchField(world.path, sprites);
  if (!root) {
    state.SkipWithError("model did not load");
    return;
  }
  Renderer renderer;
  // The visiting camera is set by hand because the field is visited directly, outside a scene's
  // own render pass.
  Camera::setVisitingCamera(world.camera);
  for (auto _ : state) {
    sprite3DBenchVisitFrame(root, renderer);
    // Nothing in the loop renders the queue, so it is emptied here. Otherwise up to 3,000
    // commands, three for each sprite, would pile up on every pass.
    renderer.clear();
  }
  Camera::setVisitingCamera(nullptr);
  // Items are sprites, so the reported rate is sprites per second and can be compared directly
  // with BM_Sprite3DPlainLoop.
  state.SetItemsProcessed(state.iterations() * kSprite3DBenchCount);
}
BENCHMARK(BM_Sprite3DVisitAndDraw)->Unit(benchmark::kMicrosecond);

// One sprite's inputs, copied out of the engine objects. The material and state pointers are
// borrowed, so the sprites must outlive this. The commands are stored here because the renderer is
// given their addresses, which have to stay valid until it is cleared.
struct Sprite3DBenchPlain {
  Mat4 local, world;
  AABB box;
  Material* materials[3];
  GLProgramState* states[3];
  GLuint vertexBuffer[3], indexBuffer[3];
  GLenum primitive[3];
  int indexCount[3];
  MeshCommand commands[3];
};

// Out of line, so instruction counts can be taken per frame.
__attribute__((noinline)) void sprite3DBenchPlainFrame(std::vector<Sprite3DBenchPlain>& plain, Camera* camera,
                                                       Renderer& renderer) {
  const Vec4 color(1, 1, 1, 1);
  for (Sprite3DBenchPlain& p : plain) {
    Mat4::multiplyInto(Mat4::IDENTITY, p.local, &p.world);
    // The box is not recomputed from the world matrix; it stays correct because the sprites do not
    // move after setup. A culled sprite skips its uniform writes and commands too.
    if (!camera->isVisibleInFrustum(&p.box)) continue;
    for (int k = 0; k < 3; ++k) {
      p.states[k]->setUniformVec4("u_color", color);
      p.commands[k].init(0, p.materials[k], p.vertexBuffer[k], p.indexBuffer[k], p.primitive[k], GL_UNSIGNED_SHORT,
                         p.indexCount[k], p.world, 8);
      renderer.addCommand(&p.commands[k]);
    }
  }
}

// The same work written out: each world matrix multiplied, the cached box tested
// against the camera's frustum, "u_color" written on each mesh's program state and
// the three mesh commands initialised and queued.
void BM_Sprite3DPlainLoop(benchmark::State& state) {
  Sprite3DBenchNullGL gl;
  Sprite3DBenchWorld world;
  std::vector<Sprite3D*> sprites;
  Node* root = sprite3DBenchField(world.path, sprites);
  if (!root) {
    state.SkipWithError("model did not load");
    return;
  }
  // Sized once and never grown, since moving the elements would change the addresses of queued
  // commands.
  std::vector<Sprite3DBenchPlain> plain(sprites.size());
  for (size_t i = 0; i < sprites.size(); ++i) {
    // The root has an identity transform, so each sprite's transform to its parent is also its
    // world transform.
    plain[i].local = sprites[i]->getNodeToParentTransform();
    plain[i].box = sprites[i]->getAABB();
    for (int k = 0; k < 3; ++k) {
      // Indices 0 to 2 exist because the model gives its single root node three parts, each of
      // which becomes a mesh.
      Mesh* mesh = sprites[i]->getMeshByIndex(k);
      plain[i].materials[k] = mesh->getMaterial();
      plain[i].states[k] = mesh->getGLProgramState();
      plain[i].vertexBuffer[k] = mesh->getVertexBuffer();
      plain[i].indexBuffer[k] = mesh->getIndexBuffer();
      plain[i].primitive[k] = mesh->getPrimitiveType();
      plain[i].indexCount[k] = mesh->getIndexCount();
    }
  }
  Renderer renderer;
  Camera::setVisitingCamera(world.camera);
  for (auto _ : state) {
    sprite3DBenchPlainFrame(plain, world.camera, renderer);
    renderer.clear();
  }
  Camera::setVisitingCamera(nullptr);
  state.SetItemsProcessed(state.iterations() * kSprite3DBenchCount);
}
BENCHMARK(BM_Sprite3DPlainLoop)->Unit(benchmark::kMicrosecond);

void BM_Sprite3DCreateFromCache(benchmark::State& state) {
  Sprite3DBenchNullGL gl;
  Sprite3DBenchWorld world;
  // This untimed load checks the model and fills the cache, so the loop below measures creation
  // from cached data alone.
  if (!Sprite3D::create(world.path)) {
    state.SkipWithError("model did not load");
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < kSprite3DBenchCount; ++i) benchmark::DoNotOptimize(Sprite3D::create(world.path));
    // Destroys the 1,000 sprites just created. It runs inside the timed loop, so the result covers
    // destruction as well as creation, and memory does not grow with the iteration count.
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  state.SetItemsProcessed(state.iterations() * kSprite3DBenchCount);
}
BENCHMARK(BM_Sprite3DCreateFromCache)->Unit(benchmark::kMillisecond);

void BM_Sprite3DCreateFromFile(benchmark::State& state) {
  Sprite3DBenchNullGL gl;
  Sprite3DBenchWorld world;
  for (auto _ : state) {
    for (int i = 0; i < kSprite3DBenchCount; ++i) {
      // Dropping the entry before each create forces the file to be read and parsed again; without
      // it only the first sprite would load from disk.
      Sprite3DCache::getInstance()->removeSprite3DData(world.path);
      benchmark::DoNotOptimize(Sprite3D::create(world.path));
    }
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  state.SetItemsProcessed(state.iterations() * kSprite3DBenchCount);
}
BENCHMARK(BM_Sprite3DCreateFromFile)->Unit(benchmark::kMillisecond);

// A 30-key rotation track evaluated at 1,000 times across its length.
struct Sprite3DBenchTrack {
  Sprite3DBenchTrack() {
    for (int k = 0; k < 30; ++k) {
      // Key times run from 0 to exactly 1 in steps of 1/29, strictly ascending, which the
      // bisection and its division both depend on.
      times.push_back(static_cast<float>(k) / 29);
      const Quaternion q(Vec3(0, 0, 1), 0.1f * static_cast<float>(k));
      // Four floats a key in x, y, z, w order, so key k starts at k * 4. Neighbouring keys are 0.1
      // apart in angle, and the last one stands at 2.9.
      values.insert(values.end(), {q.x, q.y, q.z, q.w});
    }
    // Dividing by 999 puts samples on both ends, 0 and 1, so the end cases are evaluated along
    // with the interpolated ones.
    for (int i = 0; i < 1000; ++i) at.push_back(static_cast<float>(i) / 999);
  }
  std::vector<float> times, values, at;
};

void BM_Sprite3DCurveSlerp(benchmark::State& state) {
  Sprite3DBenchTrack track;
  AnimationCurve<4>* curve =
      AnimationCurve<4>::create(track.times.data(), track.values.data(), static_cast<int>(track.times.size()));
  // Held across the timed loop and released after it, independent of the autorelease pool.
  curve->retain();
  float out[4];
  for (auto _ : state) {
    for (float t : track.at) {
      curve->evaluate(t, out, EvaluateType::INT_QUAT_SLERP);
      benchmark::DoNotOptimize(out);
    }
  }
  curve->release();
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(track.at.size()));
}
BENCHMARK(BM_Sprite3DCurveSlerp);

void BM_Sprite3DPlainBisectionSlerp(benchmark::State& state) {
  Sprite3DBenchTrack track;
  const int count = static_cast<int>(track.times.size());
  const float* keys = track.times.data();
  const float* values = track.values.data();
  float out[4];
  for (auto _ : state) {
    for (float t : track.at) {
      // Times at or outside the ends take the end key unblended. This also guarantees that keys[0]
      // < t < keys[count - 1] when the search starts.
      if (t <= keys[0] || t >= keys[count - 1]) {
        const float* v = t <= keys[0] ? values : values + (count - 1) * 4;
        out[0] = v[0], out[1] = v[1], out[2] = v[2], out[3] = v[3];
      } else {
        int low = 0, high = count - 1;
        // Keeps keys[low] <= t < keys[high] until the two are neighbours. For t = 0.5, low and
        // high go from 0, 29 to 14, 29, then 14, 21, then 14, 17 and end at 14, 15.
        while (high - low > 1) {
          const int mid = (low + high) / 2;
          if (keys[mid] <= t)
            low = mid;
          else
            high = mid;
        }
        // The fraction of the way from key low to the next one; for t = 0.5 between 14/29 and
        // 15/29 it is about 0.5. Low is at most count - 2, so the next key and a[4] to a[7] are in
        // range.
        const float s = (t - keys[low]) / (keys[low + 1] - keys[low]);
        const float* a = values + low * 4;
        Quaternion q;
        Quaternion::slerp(Quaternion(a[0], a[1], a[2], a[3]), Quaternion(a[4], a[5], a[6], a[7]), s, &q);
        out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
      }
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(track.at.size()));
}
BENCHMARK(BM_Sprite3DPlainBisectionSlerp);

// One lit mesh (position and normal) under one directional light in the running scene.
struct Sprite3DBenchLitMesh {
  explicit Sprite3DBenchLitMesh(Scene* scene) {
    MeshData data;
    // Three floats of 4 bytes make the 12. The 0 and 6 are the places of "a_position" and
    // "a_normal" in the null GL's attribute table.
    data.attribs.push_back({3, GL_FLOAT, 0, 12});
    data.attribs.push_back({3, GL_FLOAT, 6, 12});
    data.vertex = {-1, -1, 0, 0, 0, 1, 1, -1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1};
    data.subMeshIndices = {{0, 1, 2}};
    mesh = Mesh::create("lit", MeshVertexData::create(data)->getMeshIndexDataByIndex(0));
    mesh->setMaterial(Material::createWithGLStateProgram(
        GLProgramState::create(GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionNormal3D))));
    // The mesh belongs to no node, so it is retained here and released in the destructor. The
    // light needs neither, because the scene holds it as a child.
    mesh->retain();
    light = DirectionLight::create(Vec3(1, 0, -1), Color3B(255, 128, 0));
    scene->addChild(light);
  }
  ~Sprite3DBenchLitMesh() { mesh->release(); }
  Mesh* mesh = nullptr;
  DirectionLight* light = nullptr;
};

void BM_MeshDrawLit(benchmark::State& state) {
  Sprite3DBenchNullGL gl;
  Sprite3DBenchWorld world;
  Sprite3DBenchLitMesh lit(world.scene);
  Renderer renderer;
  const Vec4 color(1, 1, 1, 1);
  for (auto _ : state) {
    lit.mesh->draw(&renderer, 0, Mat4::IDENTITY, 0, 0xFFFFFFFF, color, false);
    renderer.clear();
  }
}
BENCHMARK(BM_MeshDrawLit);

// The lit mesh's uniform and command work written out: colour, the light's colour
// and world direction into the light arrays, every array uniform, the command.
void BM_MeshDrawLitPlain(benchmark::State& state) {
  Sprite3DBenchNullGL gl;
  Sprite3DBenchWorld world;
  Sprite3DBenchLitMesh lit(world.scene);
  Renderer renderer;
  const Vec4 color(1, 1, 1, 1);
  GLProgramState* programState = lit.mesh->getGLProgramState();
  Material* material = lit.mesh->getMaterial();
  // Declared outside the loop because the renderer is handed its address; it is initialised afresh
  // on each pass and the queue is cleared before the next.
  MeshCommand command;
  Vec3 dirColor[1], dirDirection[1], pointColor[1], pointPosition[1], spotColor[1], spotPosition[1],
      spotDirection[1];
  float pointRange[1], spotInner[1], spotOuter[1], spotRange[1];
  for (auto _ : state) {
    command.init(0, material, lit.mesh->getVertexBuffer(), lit.mesh->getIndexBuffer(), GL_TRIANGLES,
                 GL_UNSIGNED_SHORT, 3, Mat4::IDENTITY, 0);
    programState->setUniformVec4("u_color", color);
    // The benchmark adds no point or spot light, yet their uniforms are still written, so the
    // arrays are reset to neutral values on every pass.
    pointColor[0] = pointPosition[0] = spotColor[0] = spotPosition[0] = spotDirection[0] = Vec3(0, 0, 0);
    pointRange[0] = spotOuter[0] = spotRange[0] = 0;
    spotInner[0] = 1;
    const Color3B& c = lit.light->getDisplayedColor();
    // Folds the intensity and the byte-to-float scale into one factor. At intensity 1 the colour
    // (255, 128, 0) becomes about (1, 0.502, 0).
    const float k = lit.light->getIntensity() / 255.0f;
    dirColor[0] = Vec3(c.r * k, c.g * k, c.b * k);
    const Mat4 m = lit.light->getNodeToWorldTransform();
    // Elements 8 to 10 are the third column of the column-major matrix, the light's z axis in
    // world space. The light shines along negative z, hence the signs; normalizing removes any
    // scale.
    dirDirection[0] = Vec3(-m.m[8], -m.m[9], -m.m[10]);
    dirDirection[0].normalize();
    programState->setUniformVec3v("u_DirLightSourceColor", 1, dirColor);
    programState->setUniformVec3v("u_DirLightSourceDirection", 1, dirDirection);
    programState->setUniformVec3v("u_PointLightSourceColor", 1, pointColor);
    programState->setUniformVec3v("u_PointLightSourcePosition", 1, pointPosition);
    programState->setUniformFloatv("u_PointLightSourceRangeInverse", 1, pointRange);
    programState->setUniformVec3v("u_SpotLightSourceColor", 1, spotColor);
    programState->setUniformVec3v("u_SpotLightSourcePosition", 1, spotPosition);
    programState->setUniformVec3v("u_SpotLightSourceDirection", 1, spotDirection);
    programState->setUniformFloatv("u_SpotLightSourceInnerAngleCos", 1, spotInner);
    programState->setUniformFloatv("u_SpotLightSourceOuterAngleCos", 1, spotOuter);
    programState->setUniformFloatv("u_SpotLightSourceRangeInverse", 1, spotRange);
    programState->setUniformVec3("u_AmbientLightSourceColor", Vec3(0, 0, 0));
    renderer.addCommand(&command);
    renderer.clear();
  }
}
BENCHMARK(BM_MeshDrawLitPlain);

}  // namespace
