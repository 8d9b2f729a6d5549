// Text model bundles (".g3t") and OBJ models.
#include <gtest/gtest.h>

#include <string>

#include "3d/Bundle3D.h"
#include "ModelFixture.h"

namespace gx {
namespace {

// One attribute of three floats, spliced into the mesh JSON below. It makes a vertex 12 bytes, so
// "vertices" is read in groups of three numbers.
const char kPosition[] = R"({"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_POSITION"})";

class Bundle3DTextTest : public test::ModelFileTest {};

TEST_F(Bundle3DTextTest, VersionArrayReadsTheOldLayouts) {
  const std::string path = writeText("old/model.g3t", std::string(R"({"version": "1.2",
      "meshes": [{"attributes": [)") + kPosition + R"(], "vertices": [0,0,0, 1,2,3, 9,9,9],
                  "vertexCount": 6, "parts": [{"indices": [0, 1]}]}],
      "materials": [{"textures": [{"filename": "skin.png"}]}],
      "skin": {"bones": [{"node": "hip"}],
               "root": {"id": "world", "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 7,0,0,1],
                        "children": [{"id": "hip", "children": [{"id": "toe"}]}]}},
      "animations": [{"id": "a", "length": 1}, {"id": "b", "length": 2}, {"id": "a", "length": 3}]})");
  Bundle3D bundle;
  ASSERT_TRUE(bundle.load(path));
  EXPECT_EQ(bundle.getVersion(), "1.2");
  MeshDatas meshes;
  ASSERT_TRUE(bundle.loadMeshDatas(meshes));
  ASSERT_EQ(meshes.meshDatas.size(), 1u);
  // Here "vertexCount" counts floats, not vertices: 6 of the 9 numbers are kept, which is two
  // vertices, and the 9,9,9 never reaches the box.
  EXPECT_EQ(meshes.meshDatas[0]->vertex.size(), 6u) << "vertexsize caps the list";
  EXPECT_EQ(meshes.meshDatas[0]->vertexSizeInFloat, 6);
  EXPECT_EQ(meshes.meshDatas[0]->subMeshAABB[0]._max, Vec3(1, 2, 3));

  MaterialDatas materials;
  ASSERT_TRUE(bundle.loadMaterials(materials));
  ASSERT_EQ(materials.materials.size(), 1u);
  // The texture name is resolved against the folder of the model file, here "old/", and not
  // against the root of the test directory.
  EXPECT_EQ(materials.materials[0].textures[0].filename, dir.path() + "old/skin.png");
  // The texture states no wrap mode, so it gets the value that the name table gives for CLAMP.
  EXPECT_EQ(materials.materials[0].textures[0].wrapT, 0x812Fu);

  // The root is no skin bone: it is the node bone at index skin count.
  SkinData skin;
  ASSERT_TRUE(bundle.loadSkinData("", &skin));
  // "hip" is the only skin bone and takes index 0. "world" is the first node bone, so its combined
  // index is 1 + 0 = 1.
  EXPECT_EQ(skin.rootBoneIndex, 1);
  // The walk over the root's tree adds only names that are not skin bones already, which is why
  // "hip" is missing between "world" and "toe".
  EXPECT_EQ(skin.nodeBoneNames, (std::vector<std::string>{"world", "toe"}));
  NodeDatas nodes;
  ASSERT_TRUE(bundle.loadNodes(nodes));
  // The tree under the skin's "root" comes back from loadNodes as a skeleton, separate from the
  // plain nodes.
  ASSERT_EQ(nodes.skeleton.size(), 1u);
  EXPECT_EQ(nodes.skeleton[0]->id, "world");
  EXPECT_EQ(nodes.skeleton[0]->transform.m[12], 7.0f);
  ASSERT_EQ(nodes.skeleton[0]->children.size(), 1u);
  EXPECT_EQ(nodes.skeleton[0]->children[0]->children[0]->id, "toe");

  Animation3DData animation;
  ASSERT_TRUE(bundle.loadAnimationData("a", &animation));
  EXPECT_EQ(animation.totalTime, 3.0f) << "the later of two animations of one id";
  // An empty id picks the first animation in the list, of length 1, although a lookup of "a" finds
  // the last one, of length 3. The same record is filled again, so the old time must be replaced.
  ASSERT_TRUE(bundle.loadAnimationData("", &animation));
  EXPECT_EQ(animation.totalTime, 1.0f);
  EXPECT_FALSE(bundle.loadAnimationData("c", &animation));
}

TEST_F(Bundle3DTextTest, Version02HoldsAllTexturesInOneMaterial) {
  Bundle3D bundle;
  ASSERT_TRUE(bundle.load(writeText("m.g3t", R"({"version": "0.2", "materials": [
      {"textures": [{"filename": "a.png"}]}, {"textures": [{"filename": "b.png"}]},
      {"textures": [{"filename": "c.png"}]}]})")));
  MaterialDatas materials;
  ASSERT_TRUE(bundle.loadMaterials(materials));
  // Three material entries with one texture each become a single material with three textures, in
  // file order.
  ASSERT_EQ(materials.materials.size(), 1u);
  ASSERT_EQ(materials.materials[0].textures.size(), 3u);
  EXPECT_EQ(materials.materials[0].textures[2].filename, dir.path() + "c.png");
  // A texture that states no type counts as diffuse.
  EXPECT_EQ(materials.materials[0].textures[2].type, TextureData::Diffuse);
}

// Texture names lead from the model's folder and may not leave the folders
// content may name: such a texture gets no file (logged).
TEST_F(Bundle3DTextTest, TextureNamesLeavingTheFoldersGiveNoFile) {
  Bundle3D bundle;
  ASSERT_TRUE(bundle.load(writeText("models/m.g3t", R"({"version": "0.2", "materials": [
      {"textures": [{"filename": "ok.png"}]}, {"textures": [{"filename": "../../../../../../../../etc/x.png"}]},
      {"textures": [{"filename": "/etc/x.png"}]}]})")));
  MaterialDatas materials;
  // The refusal is logged to standard output, so capturing has to start before loadMaterials and
  // end before the log is checked.
  testing::internal::CaptureStdout();
  ASSERT_TRUE(bundle.loadMaterials(materials));
  const std::string log = testing::internal::GetCapturedStdout();
  // A refused texture keeps its slot with an empty name, so the positions of the textures after it
  // do not shift.
  ASSERT_EQ(materials.materials[0].textures.size(), 3u);
  EXPECT_EQ(materials.materials[0].textures[0].filename, dir.path() + "models/ok.png");
  EXPECT_EQ(materials.materials[0].textures[1].filename, "");
  EXPECT_EQ(materials.materials[0].textures[2].filename, "");
  EXPECT_NE(log.find("refused"), std::string::npos) << log;
}

TEST_F(Bundle3DTextTest, PartBoxesAndNodes) {
  // Both meshes share these parts, so only the mesh-level "aabb" flag differs between them. The
  // box of "q" has five numbers instead of six and cannot be used as stored.
  const std::string parts = R"("parts": [{"id": "p", "indices": [0, 1], "aabb": [-1,-1,-1, 5,5,5]},
                                         {"id": "q", "indices": [1], "aabb": [-1,-1,-1, 5,5]}])";
  Bundle3D bundle;
  ASSERT_TRUE(bundle.load(writeText("boxes.g3t", std::string(R"({"version": "0.6", "meshes": [
      {"attributes": [)") + kPosition + R"(], "vertices": [0,0,0, 1,2,3], )" + parts + R"(},
      {"attributes": [)" + kPosition + R"(], "vertices": [0,0,0, 1,2,3], "aabb": true, )" + parts + R"(}],
      "materials": [{"id": "m", "textures": [{"filename": "", "type": "SPECULAR", "wrapModeU": "REPEAT", "wrapModeV": "CLAMP"}]}],
      "nodes": [{"id": "solo", "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 4,0,0,1, 99],
                 "parts": [{"meshpartid": "p", "materialid": "m"}],
                 "children": [{"id": "kid", "parts": [{"meshpartid": "", "materialid": "m"}]}]}]})")));
  MeshDatas meshes;
  ASSERT_TRUE(bundle.loadMeshDatas(meshes));
  ASSERT_EQ(meshes.meshDatas.size(), 2u);
  const MeshData& computed = *meshes.meshDatas[0];
  EXPECT_EQ(computed.subMeshAABB[0]._min, Vec3(0, 0, 0)) << "no mesh-level aabb: boxes computed";
  // numIndex counts the index lists, one for each part, and not the indices: the parts hold three
  // indices in all, yet the value is 2.
  EXPECT_EQ(computed.numIndex, 2);
  const MeshData& stored = *meshes.meshDatas[1];
  EXPECT_EQ(stored.subMeshAABB[0]._min, Vec3(-1, -1, -1));
  // "q" uses only index 1, so its computed box shrinks to the single point 1,2,3. The fallback
  // works part by part: "p" in the same mesh keeps its stored box.
  EXPECT_EQ(stored.subMeshAABB[1]._min, Vec3(1, 2, 3)) << "five numbers: computed";
  EXPECT_EQ(stored.subMeshIds, (std::vector<std::string>{"p", "q"}));

  MaterialDatas materials;
  ASSERT_TRUE(bundle.loadMaterials(materials));
  EXPECT_EQ(materials.materials[0].id, "m");
  EXPECT_EQ(materials.materials[0].textures[0].filename, "") << "an empty name stays empty";
  EXPECT_EQ(materials.materials[0].textures[0].type, TextureData::Specular);

  NodeDatas nodes;
  ASSERT_TRUE(bundle.loadNodes(nodes));
  ASSERT_EQ(nodes.nodes.size(), 1u);
  // The file gives the root a translation of 4 in x, but version 0.6 ignores the transform of a
  // lone root. The 0.7 bundle below holds the same transform and does apply it.
  EXPECT_TRUE(test::sameMatrix(nodes.nodes[0]->transform, Mat4())) << "single root in 0.6: identity";
  ASSERT_EQ(nodes.nodes[0]->children.size(), 1u);
  // The broken child leaves a null pointer in the list instead of being removed, so code that
  // walks children has to check for null. Deleting a NodeData copes with such entries.
  EXPECT_EQ(nodes.nodes[0]->children[0], nullptr) << "a part without mesh part id";

  Bundle3D later;
  ASSERT_TRUE(later.load(writeText("later.g3t", R"({"version": "0.7", "nodes": [
      {"id": "solo", "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 4,0,0,1, 99]}]})")));
  NodeDatas laterNodes;
  ASSERT_TRUE(later.loadNodes(laterNodes));
  EXPECT_EQ(laterNodes.nodes[0]->transform.m[12], 4.0f) << "the first 16 numbers";
}

TEST_F(Bundle3DTextTest, MalformedDocumentsFailOrReadEmpty) {
  Bundle3D bundle;
  EXPECT_FALSE(bundle.load(dir.write("bad.g3t", "{\"version\": ")));
  // Kinds the layout does not expect read as empty, never as a crash.
  ASSERT_TRUE(bundle.load(dir.write("odd.g3t", R"({"version": 7, "meshes": [3, {"attributes": 1,
      "vertices": {"a": 1}, "parts": [{"id": 5, "indices": "x"}]}], "materials": [1, {"id": [], "textures": [2]}],
      "nodes": [1, {"id": {}, "parts": [{"meshpartid": "a", "materialid": "b", "bones": [{"node": 1}]}]}],
      "animations": [{"id": "a", "bones": [1, {"boneId": 2, "keyframes": [1, {"rotation": 1}]}]}]})")));
  // The version is the number 7 and not a string, so it reads as empty, and the readers below work
  // without a known version.
  EXPECT_EQ(bundle.getVersion(), "");
  MeshDatas meshes;
  MaterialDatas materials;
  NodeDatas nodes;
  SkinData skin;
  Animation3DData animation;
  EXPECT_TRUE(bundle.loadMeshDatas(meshes));
  EXPECT_TRUE(bundle.loadMaterials(materials));
  EXPECT_TRUE(bundle.loadNodes(nodes));
  // A missing skin is reported as failure, whereas meshes, materials and nodes of the wrong kind
  // still count as read.
  EXPECT_FALSE(bundle.loadSkinData("", &skin));
  // The empty id selects the first animation; its malformed bones and key frames do not make the
  // call fail.
  EXPECT_TRUE(bundle.loadAnimationData("", &animation));
  // After clear the text and its document are gone; readers find nothing.
  bundle.clear();
  // The readers differ when there is no document: meshes succeed with an emptied list, materials
  // fail. Callers cannot take a true result as proof that something was loaded.
  EXPECT_TRUE(bundle.loadMeshDatas(meshes));
  EXPECT_TRUE(meshes.meshDatas.empty());
  EXPECT_FALSE(bundle.loadMaterials(materials));
  // Valid JSON whose root is not an object. Load may accept or refuse it; if it accepts, the
  // readers have to cope with a root that has no members.
  for (const char* text : {"[1, 2]", "7", "\"x\"", "null"}) {
    Bundle3D other;
    if (!other.load(dir.write("root.g3t", text))) continue;
    EXPECT_TRUE(other.loadMeshDatas(meshes));
    EXPECT_FALSE(other.loadMaterials(materials));
    EXPECT_TRUE(other.loadNodes(nodes));
    EXPECT_FALSE(other.loadAnimationData("", &animation));
  }
}

// Every number of a text bundle is stored as a float: one past float's range
// would turn into an infinity, so the bundle is refused wherever it stands.
TEST_F(Bundle3DTextTest, ANumberPastFloatRangeRefusesTheBundle) {
  // Builds a bundle with one number planted in a chosen slot. The prefix of the argument names the
  // slot and the rest is the number: "aabb3.5e38" puts 3.5e38 at the end of the part's box, while
  // the other slots keep a harmless 1 or 0. Each substr offset has to equal the length of its
  // prefix, 4 or 6 for "length".
  const auto bundleWith = [](const std::string& number) {
    return std::string(R"({"version": "0.6", "meshes": [{"attributes": [)") + kPosition +
           R"(], "vertices": [0,0,0], "parts": [{"id": "p", "indices": [0], "aabb": [0,0,0, 1,1,)" +
           (number.find("aabb") == 0 ? number.substr(4) : std::string("1")) + R"(]}]}],
      "nodes": [{"id": "n", "transform": [)" + (number.find("node") == 0 ? number.substr(4) : std::string("1")) +
           R"(]}], "animations": [{"id": "a", "length": )" +
           (number.find("length") == 0 ? number.substr(6) : std::string("1")) + R"(, "bones": [{"boneId": "b",
      "keyframes": [{"keytime": 0, "translation": [)" +
           (number.find("move") == 0 ? number.substr(4) : std::string("0")) + R"(, 0, 0]}]}]}]})";
  };
  // The largest float is about 3.4028e38. These values lie beyond it on either side of zero but
  // still fit a double, so a check for double overflow alone would let them through.
  for (const char* planted : {"aabb3.5e38", "aabb-1e300", "node1e39", "length1.7e308", "move-4e38"}) {
    SCOPED_TRACE(planted);
    Bundle3D bundle;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(bundle.load(writeText(std::string(planted) + ".g3t", bundleWith(planted))));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("past the range of a float; the bundle is refused"), std::string::npos) << log;
    // A refused bundle behaves like a cleared one: reading meshes succeeds and yields none.
    MeshDatas meshes;
    EXPECT_TRUE(bundle.loadMeshDatas(meshes));
    EXPECT_TRUE(meshes.meshDatas.empty());
  }
  // At the edge of the range every reader takes it.
  Bundle3D bundle;
  // 3.4e38 is just below the largest float, so the limit must not be drawn any tighter than the
  // type itself.
  ASSERT_TRUE(bundle.load(writeText("edge.g3t", bundleWith("move3.4e38"))));
  Animation3DData animation;
  ASSERT_TRUE(bundle.loadAnimationData("a", &animation));
  // The key list is looked up by bone id, and its size is asserted first because the next line
  // reads element 0.
  ASSERT_EQ(animation.translationKeys["b"].size(), 1u);
  EXPECT_FLOAT_EQ(animation.translationKeys["b"][0].key.x, 3.4e38f);
}

TEST_F(Bundle3DTextTest, RefusalsDropMeshesAndTrees) {
  // An index past the vertices drops the mesh; deep nesting costs no stack.
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "[";
  Bundle3D bundle;
  // The brackets are never closed, so the text is malformed as well as deep. The load has to
  // return false without running out of stack on the way.
  EXPECT_FALSE(bundle.load(dir.write("deep.g3t", "{\"version\": \"0.6\", \"x\": " + deep + "}")));

  ASSERT_TRUE(bundle.load(writeText("idx.g3t", std::string(R"({"version": "0.6", "meshes": [
      {"attributes": [)") + kPosition + R"(], "vertices": [0,0,0], "parts": [{"id": "a", "indices": [1]}]},
      {"attributes": [)" + kPosition + R"(], "vertices": [0,0,0], "parts": [{"id": "b", "indices": [0]}]}]})")));
  testing::internal::CaptureStdout();
  MeshDatas meshes;
  // The first mesh has one vertex, so its index 1 is out of range. That costs only this mesh: the
  // call still returns true and the second mesh moves up to position 0.
  EXPECT_TRUE(bundle.loadMeshDatas(meshes));
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_EQ(meshes.meshDatas.size(), 1u);
  EXPECT_EQ(meshes.meshDatas[0]->subMeshIds[0], "b");
  EXPECT_NE(log.find("idx.g3t"), std::string::npos) << log;

  // Stated sizes larger than their arrays are capped by them.
  ASSERT_TRUE(bundle.load(writeText("sizes.g3t", std::string(R"({"version": "0.2", "meshes": [{"attributes": [)") +
                                                    kPosition + R"(], "vertices": [1,2,3], "vertexCount": 4000000000,
      "parts": [{"indices": [0], "indexCount": 3000000000}]}]})")));
  ASSERT_TRUE(bundle.loadMeshDatas(meshes));
  ASSERT_EQ(meshes.meshDatas.size(), 1u);
  // The stated counts, 4000000000 and 3000000000, do not fit a signed 32-bit int, so they must be
  // compared with the array sizes without turning negative. The three floats and one index really
  // present are what remains.
  EXPECT_EQ(meshes.meshDatas[0]->vertex.size(), 3u);
  EXPECT_EQ(meshes.meshDatas[0]->subMeshIndices[0].size(), 1u);

  // Repeats the opening text depth times and then the closing text as often, so a depth of 2 with
  // "[" and "]" gives "[[]]".
  const auto chain = [](int depth, const char* open, const char* close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  // One level more than the limit, so the test follows kMaxNodeDepth if that constant changes.
  ASSERT_TRUE(bundle.load(dir.write("tree.g3t", "{\"version\": \"0.6\", \"nodes\": [" +
                                                    chain(Bundle3D::kMaxNodeDepth + 1, "{\"id\": \"n\", \"children\": [", "]}") + "]}")));
  NodeDatas nodes;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(bundle.loadNodes(nodes));
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(nodes.nodes.size(), 1u);
  // A tree that is too deep is dropped whole, not cut off at the limit. Its slot stays as a null
  // pointer while loadNodes returns true.
  EXPECT_EQ(nodes.nodes[0], nullptr);

  // In version 0.2 the skin is an array, with the bones in its first element and the root node in
  // its second. Here the root's tree exceeds the depth limit, and loadSkinData returns false where
  // loadNodes returned true.
  ASSERT_TRUE(bundle.load(dir.write("skin.g3t", "{\"version\": \"0.2\", \"skin\": [{\"bones\": []}, " +
                                                    chain(Bundle3D::kMaxNodeDepth + 1, "{\"id\": \"n\", \"children\": [", "]}") + "]}")));
  SkinData skin;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(bundle.loadSkinData("", &skin));
  testing::internal::GetCapturedStdout();
}

TEST_F(Bundle3DTextTest, ObjShapesMaterialsAndVertices) {
  dir.write("objs/m.mtl", "newmtl red\nmap_Kd red.png\nnewmtl blue\nKd 0 0 1\n");
  const std::string path = dir.write("objs/two.obj",
                                     "mtllib m.mtl\n"
                                     "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\n"
                                     "vn 0 0 1\nvt 0 0\nvt 1 1\n"
                                     "o first\n"
                                     "usemtl red\nf 1/1/1 2/2/1 3/1/1\n"
                                     "usemtl blue\nf 1/1/1 3/1/1 4/2/1\n"
                                     "o second\n"
                                     "usemtl blue\nf 2 3 4\n");
  MeshDatas meshes;
  MaterialDatas materials;
  NodeDatas nodes;
  ASSERT_TRUE(Bundle3D::loadObj(meshes, materials, nodes, path));
  ASSERT_EQ(materials.materials.size(), 2u);
  // Material ids are numbers counted from 1 in file order, not the names from the material file:
  // "red" is "1" and "blue" is "2".
  EXPECT_EQ(materials.materials[0].id, "1");
  EXPECT_EQ(materials.materials[0].textures[0].filename, dir.path() + "objs/red.png");
  // "blue" names no texture but still gets a texture entry, with an empty file name and the clamp
  // wrap mode, so reading element 0 works for both materials.
  EXPECT_EQ(materials.materials[1].textures[0].filename, "");
  EXPECT_EQ(materials.materials[1].textures[0].wrapS, 0x812Fu);

  ASSERT_EQ(nodes.nodes.size(), 2u);
  EXPECT_TRUE(nodes.skeleton.empty());
  // Each shape gives one node and each material used in it one part. Part ids run on across
  // shapes, so "second" starts at "3", while both "blue" parts share material "2".
  std::vector<std::string> ids, materialIds;
  for (const NodeData* node : nodes.nodes)
    for (const ModelData* part : node->modelNodeDatas) {
      ids.push_back(part->subMeshId);
      materialIds.push_back(part->materialId);
    }
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(materialIds, (std::vector<std::string>{"1", "2", "2"}));
  EXPECT_EQ(nodes.nodes[0]->id, "first");

  ASSERT_EQ(meshes.meshDatas.size(), 2u);
  const MeshData& first = *meshes.meshDatas[0];
  EXPECT_EQ(first.getPerVertexSize(), 32);
  // The two faces have six corners, but 1/1/1 and 3/1/1 occur twice, which leaves four vertices.
  // Each has eight floats: three for position, three for the normal and two for the texture
  // coordinate.
  EXPECT_EQ(first.vertex.size(), 4u * 8u) << "one vertex per distinct corner";
  // Both parts index the shared vertex list of the shape. The second face reuses vertices 0 and 2
  // of the first and adds only vertex 3.
  EXPECT_EQ(first.subMeshIndices[1], (MeshData::IndexArray{0, 2, 3}));
  const MeshData& second = *meshes.meshDatas[1];
  // The face "2 3 4" names no normals or texture coordinates, so this shape's vertices hold three
  // floats, although the file defines both. The layout is chosen for each shape.
  EXPECT_EQ(second.getPerVertexSize(), 12) << "position only";
  EXPECT_EQ(second.subMeshAABB[0]._max, Vec3(1, 1, 1));

  const std::string bare = dir.write("objs/bare.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
  ASSERT_TRUE(Bundle3D::loadObj(meshes, materials, nodes, bare));
  ASSERT_EQ(nodes.nodes.size(), 1u);
  // Without a "usemtl" line the part has an empty material id, which callers must not look up as a
  // material.
  EXPECT_EQ(nodes.nodes[0]->modelNodeDatas[0]->materialId, "");
  EXPECT_FALSE(Bundle3D::loadObj(meshes, materials, nodes, dir.path() + "objs/none.obj"));
  // The outputs still held the previous model, so a failed load has to empty them too.
  EXPECT_TRUE(meshes.meshDatas.empty() && nodes.nodes.empty());

  const std::vector<Vec3> triangles = Bundle3D::getTrianglesList(path);
  // Three faces give nine points, one for each corner with no sharing, in face order across both
  // shapes.
  ASSERT_EQ(triangles.size(), 9u);
  EXPECT_EQ(triangles[1], Vec3(1, 0, 0));
  EXPECT_TRUE(Bundle3D::getTrianglesList("a.ob").empty());
  EXPECT_TRUE(Bundle3D::getTrianglesList(".obj").empty());
}

// The material files and textures an OBJ names stay in its folder: an absolute
// path or one climbing out is refused (logged) and the model loads without it.
TEST_F(Bundle3DTextTest, ObjNamesLeavingTheModelsFolderAreRefused) {
  const std::string secret = dir.write("secret/keys.mtl", "newmtl leaked\nmap_Kd leaked.png\n");
  dir.write("objs/in.mtl", "newmtl a\nmap_Kd ../../../../../../../../etc/x.png\n");
  // An absolute path, a path that climbs out, and a permitted material file whose own texture
  // climbs out.
  for (const std::string& mtllib : {secret, std::string("../secret/keys.mtl"), std::string("in.mtl")}) {
    SCOPED_TRACE(mtllib);
    const std::string path = dir.write("objs/m.obj", "mtllib " + mtllib + "\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    MeshDatas meshes;
    MaterialDatas materials;
    NodeDatas nodes;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(Bundle3D::loadObj(meshes, materials, nodes, path));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("refused"), std::string::npos) << log;
    for (const MaterialData& material : materials.materials) EXPECT_EQ(material.textures[0].filename, "");
    // A refused material file adds no materials. "in.mtl" is itself allowed, so its material stays
    // and only the texture name is emptied.
    EXPECT_EQ(materials.materials.size(), mtllib == "in.mtl" ? 1u : 0u);
    EXPECT_EQ(nodes.nodes.size(), 1u);
  }
}

TEST_F(Bundle3DTextTest, ObjShapesPastSixteenBitIndicesFail) {
  std::string text;
  // 65536 / 3 + 2 is 21847 triangles, or 65541 corners, while a 16-bit index reaches only 65536
  // vertices. The differing x values keep the corners from being merged below that limit.
  const int triangles = 65536 / 3 + 2;
  for (int i = 0; i < triangles * 3; ++i) text += "v " + std::to_string(i) + " 0 0\n";
  for (int t = 0; t < triangles; ++t)
    text += "f " + std::to_string(3 * t + 1) + " " + std::to_string(3 * t + 2) + " " + std::to_string(3 * t + 3) + "\n";
  MeshDatas meshes;
  MaterialDatas materials;
  NodeDatas nodes;
  testing::internal::CaptureStdout();
  // The load fails as a whole instead of letting the indices wrap around to wrong vertices.
  EXPECT_FALSE(Bundle3D::loadObj(meshes, materials, nodes, dir.write("big.obj", text)));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("big.obj"), std::string::npos);
  EXPECT_TRUE(meshes.meshDatas.empty());
}

TEST_F(Bundle3DTextTest, BinaryTrianglesList) {
  const std::string path = writeBinary("t.g3b", std::string(R"({"version": "0.6", "meshes": [
      {"attributes": [)") + kPosition + R"(], "vertices": [0,0,0, 1,2,3, 4,5,6], "parts": [{"id": "a", "indices": [2, 1, 0]}]}]})");
  const std::vector<Vec3> triangles = Bundle3D::getTrianglesList(path);
  ASSERT_EQ(triangles.size(), 3u);
  // Points follow the index list and not the vertex order: the first index is 2, so the third
  // vertex comes first.
  EXPECT_EQ(triangles[0], Vec3(4, 5, 6));
}

}  // namespace
}  // namespace gx
