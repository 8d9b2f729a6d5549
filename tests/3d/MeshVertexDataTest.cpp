// Model meshes turned into GL buffers: stream layout, boxes, ids and empty parts.
#include <gtest/gtest.h>

#include "3d/MeshVertexData.h"
#include "base/AutoreleasePool.h"
#include "renderer/VertexBuffer.h"
#include "renderer/VertexData.h"
#include "support/RecordingGL.h"

namespace gx::test {
namespace {

// Builds small meshes in memory, passes them to MeshVertexData::create and checks the sizes,
// stream offsets, boxes and ids that result. GL calls go to a recorder, so offsets are read from
// recorded arguments. The helpers fill the attribute list and the float array separately, and the
// two must agree: the attribute sizes add up to the floats of one vertex.
constexpr int kPosition = 0, kTexCoord = 2, kNormal = 3, kBlendWeight = 7;

MeshVertexAttrib meshVertexDataAttrib(int semantic, int size) {
  MeshVertexAttrib a;
  a.size = size;
  a.type = GL_FLOAT;
  a.vertexAttrib = semantic;
  a.attribSizeBytes = size * 4;
  return a;
}

// Four vertices of position, normal and texture coordinate, x = 0..3.
MeshData meshVertexDataQuad() {
  MeshData mesh;
  mesh.attribs = {meshVertexDataAttrib(kPosition, 3), meshVertexDataAttrib(kNormal, 3),
                  meshVertexDataAttrib(kTexCoord, 2)};
  for (int v = 0; v < 4; ++v) {
    // Positions are (v, 2v, 0), so a box reveals which vertices an index list used: {0, 1} gives
    // (0, 0, 0) to (1, 2, 0).
    const float vertex[8] = {float(v), float(v * 2), 0, 0, 0, 1, 0, 0};
    mesh.vertex.insert(mesh.vertex.end(), vertex, vertex + 8);
  }
  return mesh;
}

class MeshVertexDataTest : public ::testing::Test {
 protected:
  // The recorder is a member and still alive here, so buffers freed with the pool can still make
  // their GL calls.
  void TearDown() override { PoolManager::getInstance()->getCurrentPool()->clear(); }
  RecordingGL gl;
};

TEST_F(MeshVertexDataTest, StreamsFollowTheAttributeSizes) {
  MeshData mesh = meshVertexDataQuad();
  mesh.subMeshIndices = {{0, 1, 2}};
  gl.clear();
  MeshVertexData* data = MeshVertexData::create(mesh);
  EXPECT_EQ(32, data->getSizePerVertex());
  EXPECT_EQ(4, data->getVertexBuffer()->getVertexNumber());
  EXPECT_EQ(3u, data->getVertexData()->getVertexStreamCount());
  EXPECT_EQ(3, data->getMeshVertexAttribCount());
  // The stream offsets reach GL when the vertex data is used.
  gl.clear();
  data->getVertexData()->use();
  std::vector<double> offsets;
  // The last argument of glVertexAttribPointer is the offset. In attribute order the offsets are
  // 0, 12 and 24, but the calls come by semantic, which puts the texture coordinate before the
  // normal.
  for (const GLCall& c : gl.callsTo("glVertexAttribPointer")) offsets.push_back(c.args.back());
  EXPECT_EQ((std::vector<double>{0, 24, 12}), offsets);  // by semantic: 0, 2, 3
  EXPECT_TRUE(data->hasVertexAttrib(kNormal));
  EXPECT_FALSE(data->hasVertexAttrib(kBlendWeight));
}

TEST_F(MeshVertexDataTest, BoxesIdsAndEmptyLists) {
  MeshData mesh = meshVertexDataQuad();
  // Four lists but only three ids, so the last list goes without one.
  mesh.subMeshIndices = {{0, 1}, {2, 3}, {}, {1}};
  mesh.subMeshIds = {"a", "b", "a"};
  // A stored box for only some lists: every box is computed.
  mesh.subMeshAABB = {AABB(Vec3(-9, -9, -9), Vec3(9, 9, 9))};
  MeshVertexData* data = MeshVertexData::create(mesh);
  ASSERT_EQ(4, data->getMeshIndexDataCount());
  EXPECT_EQ(Vec3(0, 0, 0), data->getMeshIndexDataByIndex(0)->getAABB()._min);
  EXPECT_EQ(Vec3(1, 2, 0), data->getMeshIndexDataByIndex(0)->getAABB()._max);
  EXPECT_EQ(Vec3(3, 6, 0), data->getMeshIndexDataByIndex(1)->getAABB()._max);
  // A shared id finds the first list; a list past the ids gets "".
  EXPECT_EQ(data->getMeshIndexDataByIndex(0), data->getMeshIndexDataById("a"));
  EXPECT_EQ("", data->getMeshIndexDataByIndex(3)->getId());
  EXPECT_EQ(nullptr, data->getMeshIndexDataById("missing"));
  // The empty list keeps its place but has no buffer.
  EXPECT_EQ("a", data->getMeshIndexDataByIndex(2)->getId());
  EXPECT_EQ(nullptr, data->getMeshIndexDataByIndex(2)->getIndexBuffer());
  EXPECT_EQ(2, data->getMeshIndexDataByIndex(1)->getIndexBuffer()->getIndexNumber());
  EXPECT_EQ(data->getVertexBuffer(), data->getMeshIndexDataByIndex(1)->getVertexBuffer());
  // 4 is GL_TRIANGLES.
  EXPECT_EQ(4u, data->getMeshIndexDataByIndex(1)->getPrimitiveType());

  // With one box for each list the stored boxes are used, giving (9, 9, 9) where the computed box
  // ends at (1, 2, 0).
  mesh.subMeshAABB.assign(4, AABB(Vec3(-9, -9, -9), Vec3(9, 9, 9)));
  MeshVertexData* stored = MeshVertexData::create(mesh);
  EXPECT_EQ(Vec3(9, 9, 9), stored->getMeshIndexDataByIndex(0)->getAABB()._max);
}

TEST_F(MeshVertexDataTest, BlendWeightsOnlyOnSkinnedMeshes) {
  MeshData skinned = meshVertexDataQuad();
  skinned.attribs.push_back(meshVertexDataAttrib(kBlendWeight, 4));
  // Four weights raise a vertex from 8 to 12 floats; the array grows to match, and its values do
  // not matter here.
  skinned.vertex.resize(4 * 12, 0.5f);
  EXPECT_TRUE(MeshVertexData::create(skinned)->hasVertexAttrib(kBlendWeight));
}

TEST_F(MeshVertexDataTest, NoVerticesMeansNoBufferAndNoStreams) {
  MeshData mesh;
  mesh.attribs = {meshVertexDataAttrib(kPosition, 3)};
  // The index refers to a vertex that is not there; the part is still made, but without a vertex
  // buffer.
  mesh.subMeshIndices = {{0}};
  MeshVertexData* data = MeshVertexData::create(mesh);
  EXPECT_EQ(nullptr, data->getVertexBuffer());
  EXPECT_EQ(0u, data->getVertexData()->getVertexStreamCount());
  EXPECT_EQ(0, data->getSizePerVertex());
  EXPECT_EQ(nullptr, data->getMeshIndexDataByIndex(0)->getVertexBuffer());
}

}  // namespace
}  // namespace gx::test
