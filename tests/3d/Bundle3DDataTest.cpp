// The model records and the bundle's name tables.
#include <gtest/gtest.h>

#include "3d/Bundle3D.h"
#include "3d/Bundle3DData.h"

namespace gx {
namespace {

// Raised by the CountedNode constructor and lowered by its destructor, so 0 after a delete means
// that each counted node was destroyed.
int liveCountedNodes = 0;

struct CountedNode : NodeData {
  CountedNode() { ++liveCountedNodes; }
  ~CountedNode() override { --liveCountedNodes; }
};

}  // namespace

TEST(ModelRecordsTest, RecordOperations) {
  MeshData mesh;
  mesh.attribs = {{3, 0x1406, 0, 12}, {3, 0x1406, 6, 12}, {2, 0x1406, 2, 8}};
  // The last number of each attribute is its size in bytes, and the vertex size is their sum: 12 +
  // 12 + 8 = 32.
  EXPECT_EQ(mesh.getPerVertexSize(), 32);
  mesh.subMeshIds = {"a"};
  mesh.vertex = {1, 2, 3};
  mesh.numIndex = 4;
  mesh.resetData();
  EXPECT_TRUE(mesh.vertex.empty() && mesh.attribs.empty());
  EXPECT_EQ(mesh.numIndex, 0);
  EXPECT_EQ(mesh.subMeshIds.size(), 1u) << "ids survive resetData";

  // Without indices no vertex widens the box, so it keeps its inverted start values, with the
  // minimum above the maximum, and counts as empty.
  const AABB empty = Bundle3D::calculateAABB({1, 2, 3}, 12, {});
  EXPECT_EQ(empty._min, Vec3(99999, 99999, 99999));
  EXPECT_EQ(empty._max, Vec3(-99999, -99999, -99999));
  EXPECT_TRUE(empty.isEmpty());

  SkinData skin;
  for (const char* name : {"s0", "s1", "s2", "s3", "s4", "s4"}) skin.addSkinBoneNames(name);
  EXPECT_EQ(skin.skinBoneNames.size(), 5u) << "a duplicate name is not appended";
  for (const char* name : {"n0", "n1", "n2", "n1"}) skin.addNodeBoneNames(name);
  EXPECT_EQ(skin.nodeBoneNames.size(), 3u);
  // The combined index runs through the skin names first and then the node names: five skin names
  // plus position 2 gives 7.
  EXPECT_EQ(skin.getBoneNameIndex("n2"), 7);
  EXPECT_EQ(skin.getBoneNameIndex("s3"), 3);
  EXPECT_EQ(skin.getBoneNameIndex("none"), -1);
  EXPECT_EQ(skin.getSkinBoneNameIndex("n2"), -1);
  skin.rootBoneIndex = 2;
  skin.resetData();
  EXPECT_EQ(skin.rootBoneIndex, -1);
  EXPECT_TRUE(skin.nodeBoneNames.empty());
}

TEST(ModelRecordsTest, NodeDeletionSkipsEmptyChildrenAndSurvivesDeepTrees) {
  liveCountedNodes = 0;
  auto* root = new CountedNode();
  root->children = {new CountedNode(), nullptr, new CountedNode()};
  root->children[0]->children.push_back(new CountedNode());
  root->modelNodeDatas.push_back(new ModelData());
  // The root, its two real children and one grandchild make 4; the null child and the ModelData do
  // not count.
  EXPECT_EQ(liveCountedNodes, 4);
  delete root;
  EXPECT_EQ(liveCountedNodes, 0);

  // A chain far deeper than any recursion could take.
  auto* deep = new NodeData();
  NodeData* tip = deep;
  for (int i = 0; i < 200000; ++i) {
    tip->children.push_back(new NodeData());
    tip = tip->children.back();
  }
  delete deep;
}

TEST(ModelRecordsTest, NameTables) {
  struct Case {
    const char* word;
    unsigned glType;
    int attribute;
    int usage;
  };
  // Each word goes through all three parsers. An unknown word gives 0, -1 and 0, and matching is
  // case-sensitive, so "clamp" and "diffuse" are unknown.
  const Case cases[] = {
      {"CLAMP", 0x812F, -1, 0},
      {"REPEAT", 0x2901, -1, 0},
      {"GL_FLOAT", 0x1406, -1, 0},
      {"GL_UNSIGNED_SHORT", 0x1403, -1, 0},
      {"clamp", 0, -1, 0},
      {"VERTEX_ATTRIB_BINORMAL", 0, 10, 0},
      {"VERTEX_ATTRIB_POSITION", 0, 0, 0},
      {"VERTEX_ATTRIB_NORMAL", 0, 6, 0},
      {"DIFFUSE", 0, -1, 2},
      {"diffuse", 0, -1, 0},
      {"NONE", 0, -1, 1},
      {"REFLECTION", 0, -1, 10},
      {"", 0, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bundle3D::parseGLType(c.word), c.glType) << c.word;
    EXPECT_EQ(Bundle3D::parseGLProgramAttribute(c.word), c.attribute) << c.word;
    EXPECT_EQ(static_cast<int>(Bundle3D::parseGLTextureType(c.word)), c.usage) << c.word;
  }
}

TEST(ModelRecordsTest, BoxesAndTrianglesSkipIndicesPastTheVertices) {
  const std::vector<float> vertex = {0, 0, 0, 1, 2, 3, 4, 5};  // two whole vertices and two spare floats
  EXPECT_TRUE(Bundle3D::indicesFitVertices(vertex, 12, {0, 1}));
  // A stride of 12 bytes is three floats, so eight floats hold vertices 0 and 1; index 2 would
  // start at float 6, where only two are left.
  EXPECT_FALSE(Bundle3D::indicesFitVertices(vertex, 12, {0, 2}));
  // With a stride of 0 no index can fit, while an empty index list still does.
  EXPECT_FALSE(Bundle3D::indicesFitVertices(vertex, 0, {0}));
  EXPECT_TRUE(Bundle3D::indicesFitVertices(vertex, 0, {}));
  const AABB box = Bundle3D::calculateAABB(vertex, 12, {0, 1, 2, 65535});
  EXPECT_EQ(box._min, Vec3(0, 0, 0));
  EXPECT_EQ(box._max, Vec3(1, 2, 3));
}

}  // namespace gx
