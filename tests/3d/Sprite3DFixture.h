/*
 * Builds model descriptions as JSON text, turns them into model files and gives 3D sprite tests an
 * engine to load them with. The helpers nest: mesh, material and node texts go into a model, parts
 * go into nodes, and the writer methods encode the result in the temporary directory and return
 * its path. Text is spliced in unescaped and ids aren't checked against each other, so callers
 * must pass plain names that match. Setup creates the GL context before the director and view, and
 * teardown takes everything down in a fixed order.
 */
#pragma once
// 3D sprite tests: a director on the headless GL, model files from our model
// writer, and every cache the sprites fill torn down at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3d/Animation3D.h"
#include "3d/Sprite3DCache.h"
#include "base/AsyncTaskPool.h"
#include "base/Director.h"
#include "gl/HeadlessFixture.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "scene/Scene.h"
#include "support/TempDir.h"
#include "support/TestGLView.h"

#include "ModelWriter.h"

namespace gx::test {

// Writer descriptions. Layout letters: P position, N normal, T texture coordinate,
// S blend weight and index (every vertex on bone index `bone` of its quad).
namespace model3d {

inline const char* identity() { return "[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]"; }

// The attributes are listed in a fixed order, position, normal, texture coordinate, weight and
// index, whatever the order of the letters. The mesh helper writes its vertex numbers in this same
// order, so the two must change together.
inline std::string attributes(const std::string& layout) {
  std::string out = R"([{"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_POSITION"})";
  if (layout.find('N') != std::string::npos)
    out += R"(, {"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_NORMAL"})";
  if (layout.find('T') != std::string::npos)
    out += R"(, {"size": 2, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_TEX_COORD"})";
  if (layout.find('S') != std::string::npos)
    out += R"(, {"size": 4, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_BLEND_WEIGHT"})"
           R"(, {"size": 4, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_BLEND_INDEX"})";
  return out + "]";
}

struct Quad {
  float x0, y0, x1, y1;
  int bone = 0;
};

// One mesh of quads facing +z; part i draws quad i, a lone part every quad.
inline std::string mesh(const std::string& layout, const std::vector<Quad>& quads,
                        const std::vector<std::string>& partIds) {
  std::string vertices, parts;
  std::vector<std::string> indices;
  // Index of the quad's first vertex. It grows by four, so the second quad uses 4,5,6 and 4,6,7.
  int base = 0;
  for (size_t q = 0; q < quads.size(); ++q) {
    const Quad& quad = quads[q];
    // Each row is x, y, u, v. The corners run counter-clockwise from (x0, y0) when x0 < x1 and y0
    // < y1, which makes the quad face +z.
    const float corners[4][4] = {{quad.x0, quad.y0, 0, 0}, {quad.x1, quad.y0, 1, 0},
                                 {quad.x1, quad.y1, 1, 1}, {quad.x0, quad.y1, 0, 1}};
    for (const auto& c : corners) {
      if (!vertices.empty()) vertices += ",";
      vertices += std::to_string(c[0]) + "," + std::to_string(c[1]) + ",0";
      if (layout.find('N') != std::string::npos) vertices += ",0,0,1";
      if (layout.find('T') != std::string::npos) vertices += "," + std::to_string(c[2]) + "," + std::to_string(c[3]);
      // The first of the four weights is 1 and the rest are 0, so the vertex follows a single bone
      // completely.
      if (layout.find('S') != std::string::npos) vertices += ",1,0,0,0," + std::to_string(quad.bone) + ",0,0,0";
    }
    const std::string b = std::to_string(base);
    indices.push_back(b + "," + std::to_string(base + 1) + "," + std::to_string(base + 2) + "," + b + "," +
                      std::to_string(base + 2) + "," + std::to_string(base + 3));
    base += 4;
  }
  // One id for several quads: the part draws them all.
  for (size_t p = 0; p < partIds.size(); ++p) {
    std::string list;
    // With one id and two quads the part gets all twelve indices. With several ids each takes the
    // quad at its own position, and an id beyond the last quad gets an empty list.
    if (partIds.size() == 1) {
      for (const std::string& quad : indices) list += (list.empty() ? "" : ",") + quad;
    } else if (p < indices.size()) {
      list = indices[p];
    }
    parts += std::string(p ? "," : "") + R"({"id": ")" + partIds[p] + R"(", "indices": [)" + list + "]}";
  }
  return R"({"attributes": )" + attributes(layout) + R"(, "vertices": [)" + vertices + R"(], "parts": [)" +
         parts + "]}";
}

inline std::string part(const std::string& meshPart, const std::string& material,
                        const std::vector<std::string>& bones = {}) {
  std::string out = R"({"meshpartid": ")" + meshPart + R"(", "materialid": ")" + material + "\"";
  // The "bones" key is left out when there are none. Each listed bone gets an identity transform,
  // so its bind pose adds no offset.
  if (!bones.empty()) {
    out += R"(, "bones": [)";
    for (size_t i = 0; i < bones.size(); ++i)
      out += std::string(i ? "," : "") + R"({"node": ")" + bones[i] + R"(", "transform": )" + identity() + "}";
    out += "]";
  }
  return out + "}";
}

inline std::string node(const std::string& id, const std::vector<std::string>& parts,
                        const std::string& children = "", bool skeleton = false,
                        const std::string& transform = identity()) {
  // The children text goes between the brackets as it is, so several siblings must already be
  // joined by commas. The "skeleton" key is written only when true.
  std::string out = R"({"id": ")" + id + "\"" + (skeleton ? R"(, "skeleton": true)" : "") +
                    R"(, "transform": )" + transform + R"(, "parts": [)";
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
  return out + R"(], "children": [)" + children + "]}";
}

inline std::string texture(const std::string& file, const char* type = "DIFFUSE") {
  // The id is the same for every texture; only the file name and type tell them apart.
  return R"({"id": "t", "filename": ")" + file + R"(", "type": ")" + type +
         R"(", "wrapModeU": "REPEAT", "wrapModeV": "CLAMP"})";
}

inline std::string material(const std::string& id, const std::vector<std::string>& textures) {
  std::string out = R"({"id": ")" + id + R"(", "textures": [)";
  for (size_t i = 0; i < textures.size(); ++i) out += (i ? "," : "") + textures[i];
  return out + "]}";
}

inline std::string model(const std::vector<std::string>& meshes, const std::vector<std::string>& materials,
                         const std::vector<std::string>& nodes) {
  // Puts commas between items only, so an empty list becomes an empty JSON array.
  auto join = [](const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
    return out;
  };
  return R"({"version": "0.6", "meshes": [)" + join(meshes) + R"(], "materials": [)" + join(materials) +
         R"(], "nodes": [)" + join(nodes) + "]}";
}

}  // namespace model3d

class Sprite3DTest : public HeadlessGLTest {
 protected:
  Sprite3DTest() : HeadlessGLTest(64, 64) {}
  void SetUp() override {
    HeadlessGLTest::SetUp();
    director = Director::getInstance();
    view = new testing::TestGLView(Size(480, 320));
    director->setOpenGLView(view);
  }
  void TearDown() override {
    // The order matters. Pending loads go first, as they still use the caches; then queued
    // commands, the caches and the pool let go of their objects. The GL context goes last, because
    // freeing textures and buffers needs it.
    AsyncTaskPool::destroyInstance();
    renderer.clear();
    Sprite3DCache::destroyInstance();
    Animation3DCache::destroyInstance();
    PoolManager::getInstance()->getCurrentPool()->clear();
    // Peeking avoids creating a new director just to release it when a test has already destroyed
    // it.
    if (Director* d = Director::peekInstance()) d->release();
    // Gives up the reference that setup got from new.
    view->release();
    GLProgramStateCache::destroyInstance();
    FileUtils::destroyInstance();
    HeadlessGLTest::TearDown();
  }

  std::string writeBinary(const std::string& name, const std::string& description) {
    std::string bytes, error;
    // A failed conversion is reported with the writer's message but doesn't stop the test, so the
    // file is still written with whatever bytes there are.
    EXPECT_TRUE(modelwriter::writeBinaryModel(description, bytes, error)) << error;
    return dir.write(name, bytes);
  }
  std::string writeText(const std::string& name, const std::string& description) {
    std::string text, error;
    EXPECT_TRUE(modelwriter::writeTextModel(description, text, error)) << error;
    return dir.write(name, text);
  }
  Scene* runScene() {
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    // One frame is run so that the scene is already the running one when the test goes on.
    director->mainLoop(1.0f / 60);
    return scene;
  }

  TempDir dir;
  Director* director = nullptr;
  testing::TestGLView* view = nullptr;
  Renderer renderer;
};

}  // namespace gx::test
