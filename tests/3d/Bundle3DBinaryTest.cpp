// Binary model bundles written by our model writer, read back by the bundle.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "3d/Bundle3D.h"
#include "ModelFixture.h"

namespace gx {
namespace {

// A matrix given as JSON: the identity moved along x by `x`.
std::string movedX(float x) {
  // The move sits in the thirteenth number, the same place as m[12] in movedXMatrix, so the two
  // helpers describe one matrix.
  return "[1,0,0,0, 0,1,0,0, 0,0,1,0, " + std::to_string(x) + ",0,0,1]";
}

// Relies on a default Mat4 being the identity, then sets only the x translation.
Mat4 movedXMatrix(float x) {
  Mat4 m;
  m.m[12] = x;
  return m;
}

// One model with every section; each reader picks what its version holds.
std::string richModel(const std::string& version) {
  // Each matrix moves by a different amount, 1 to 9, so a failed comparison tells which section
  // the reader took it from. The stated boxes differ on purpose from those of the vertices, which
  // separates versions that read a box from versions that compute one. The first "walk" key has no
  // scale, which exercises the optional key parts.
  return R"({"version": ")" + version + R"(",
    "meshes": [{
      "attributes": [{"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_POSITION"},
                     {"size": 2, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_TEX_COORD"}],
      "vertices": [0,0,0, 0,0,  1,0,0, 1,0,  0,2,0, 0,1,  0,0,3, 1,1],
      "parts": [{"id": "p1", "indices": [0,1,2], "aabb": [-1,-1,-1, 5,5,5]},
                {"id": "p2", "indices": [0,1,3], "aabb": [-2,-2,-2, 6,6,6]}]}],
    "materials": [
      {"id": "m1", "values": [1,2,3,4,5,6,7,8,9,10,11,12,13,14],
       "textures": [{"id": "t1", "filename": "tex/a.png", "type": "DIFFUSE", "wrapModeU": "REPEAT", "wrapModeV": "CLAMP"}]},
      {"id": "m2", "values": [],
       "textures": [{"id": "t2", "filename": "b.png", "type": "NORMAL", "wrapModeU": "CLAMP", "wrapModeV": "REPEAT"}]}],
    "nodes": [
      {"id": "root", "skeleton": true, "transform": )" + movedX(1) + R"(,
       "children": [{"id": "child", "transform": )" + movedX(2) + R"(}]},
      {"id": "body", "transform": )" + movedX(3) + R"(,
       "parts": [{"meshpartid": "p1", "materialid": "m1", "bones": [{"node": "root", "transform": )" + movedX(4) + R"(}],
                  "uvMappings": [[0, 1]]},
                 {"meshpartid": "p2", "materialid": "m2"}]}],
    "skin": {"bones": [{"node": "root", "bindshape": )" + movedX(5) + R"(},
                       {"node": "child", "bindshape": )" + movedX(6) + R"(}],
             "root": {"id": "root", "transform": )" + movedX(7) + R"(,
                      "children": [{"id": "child", "transform": )" + movedX(8) + R"(,
                                    "children": [{"id": "tip", "transform": )" + movedX(9) + R"(}]}]}},
    "animations": [
      {"id": "walk", "length": 2, "bones": [{"boneId": "root", "keyframes": [
         {"keytime": 0, "rotation": [0,0,1,0], "translation": [1,2,3]},
         {"keytime": 1, "rotation": [0,1,0,0], "scale": [2,2,2], "translation": [4,5,6]}]}]},
      {"id": "run", "length": 3, "bones": [{"boneId": "child", "keyframes": [
         {"keytime": 0.5, "scale": [3,3,3]}]}]}]
  })";
}

// The oldest layout: one index list without part ids, materials without ids, and a single
// animation.
bool isOld(const std::string& v) { return v == "0.1" || v == "0.2"; }
// For these versions the skeleton and the bone list come from the skin section, not from the nodes
// section.
bool fromSkin(const std::string& v) { return isOld(v) || v == "1.2"; }
// These versions have part ids but no stored boxes, so the bounds must come from the indexed
// vertices.
bool computedBoxes(const std::string& v) { return v == "0.3" || v == "0.4" || v == "0.5"; }
// In these versions a skinned node reads back with the identity instead of its stated transform.
bool identityRule(const std::string& v) {
  return v == "0.1" || v == "0.2" || v == "0.3" || v == "0.4" || v == "0.5" || v == "0.6";
}

class Bundle3DBinaryTest : public test::ModelFileTest {};


TEST_F(Bundle3DBinaryTest, EveryVersionRowReadsBackItsDescription) {
  for (const std::string version : {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "1.2", "0.7"}) {
    SCOPED_TRACE("version " + version);
    // Each version gets its own folder, so the remembered path never matches, and the folder
    // prefix on texture names can be checked.
    const std::string path = writeBinary("v" + version + "/model.g3b", richModel(version));
    Bundle3D bundle;
    ASSERT_TRUE(bundle.load(path));
    EXPECT_EQ(bundle.getVersion(), version);
    const std::string folder = dir.path() + "v" + version + "/";

    MeshDatas meshes;
    ASSERT_TRUE(bundle.loadMeshDatas(meshes));
    ASSERT_EQ(meshes.meshDatas.size(), 1u);
    const MeshData& mesh = *meshes.meshDatas[0];
    EXPECT_EQ(mesh.vertex.size(), 20u);
    EXPECT_EQ(mesh.getPerVertexSize(), 20);
    ASSERT_EQ(mesh.attribs.size(), 2u);
    EXPECT_EQ(mesh.attribs[1].vertexAttrib, 2);
    // 0x1406 is GL_FLOAT, the type named in the model.
    EXPECT_EQ(mesh.attribs[1].type, 0x1406u);
    // Part p1 uses vertices 0, 1 and 2, that is (0,0,0), (1,0,0) and (0,2,0), which gives these
    // bounds.
    const AABB computedP1(Vec3(0, 0, 0), Vec3(1, 2, 0));
    if (isOld(version)) {
      // Old files fill the total float count and leave the attribute count at 0; newer ones fill
      // the attribute count, checked in the other branch.
      EXPECT_EQ(mesh.vertexSizeInFloat, 20);
      EXPECT_TRUE(mesh.subMeshIds.empty());
      EXPECT_EQ(mesh.attribCount, 0);
      ASSERT_EQ(mesh.subMeshIndices.size(), 1u);
      EXPECT_EQ(mesh.subMeshAABB[0]._max, computedP1._max);
    } else {
      EXPECT_EQ(mesh.attribCount, 2);
      // Counts the parts, not the indices: p1 and p2 make 2, though they hold six indices.
      EXPECT_EQ(mesh.numIndex, 2);
      EXPECT_EQ(mesh.subMeshIds, (std::vector<std::string>{"p1", "p2"}));
      ASSERT_EQ(mesh.subMeshAABB.size(), 2u);
      if (computedBoxes(version)) {
        EXPECT_EQ(mesh.subMeshAABB[0]._min, computedP1._min);
        EXPECT_EQ(mesh.subMeshAABB[0]._max, computedP1._max);
        // Part p2 uses vertices 0, 1 and 3, so z reaches 3 and y stays 0. Bounds taken over the
        // whole mesh would have given y = 2.
        EXPECT_EQ(mesh.subMeshAABB[1]._max, Vec3(1, 0, 3));
      } else {
        EXPECT_EQ(mesh.subMeshAABB[0]._min, Vec3(-1, -1, -1));
        EXPECT_EQ(mesh.subMeshAABB[1]._max, Vec3(6, 6, 6));
      }
    }
    EXPECT_EQ(mesh.subMeshIndices[0], (MeshData::IndexArray{0, 1, 2}));

    MaterialDatas materials;
    ASSERT_TRUE(bundle.loadMaterials(materials));
    // Version 0.1 has room for one material only; the second in the model is dropped.
    ASSERT_EQ(materials.materials.size(), version == "0.1" ? 1u : 2u);
    const MaterialData& first = materials.materials[0];
    ASSERT_EQ(first.textures.size(), 1u);
    // Texture names in the file are relative to the model, and the reader puts the model's folder
    // in front.
    EXPECT_EQ(first.textures[0].filename, folder + "tex/a.png");
    EXPECT_EQ(first.textures[0].type, TextureData::Diffuse);
    if (isOld(version)) {
      EXPECT_EQ(first.id, "");
      // Old files store no wrap mode, so the texture gets clamp to edge (0x812F) although the
      // model asks for REPEAT.
      EXPECT_EQ(first.textures[0].wrapS, 0x812Fu);
    } else {
      EXPECT_EQ(first.id, "m1");
      for (int i = 0; i < 14; ++i) EXPECT_EQ(first.materialValues[i], i + 1.0f);
      EXPECT_EQ(first.textures[0].id, "t1");
      // 0x2901 is GL_REPEAT and 0x812F GL_CLAMP_TO_EDGE. U and V differ in the model, so swapped
      // fields would show.
      EXPECT_EQ(first.textures[0].wrapS, 0x2901u);
      EXPECT_EQ(first.textures[0].wrapT, 0x812Fu);
      EXPECT_EQ(materials.materials[1].textures[0].type, TextureData::Normal);
    }

    NodeDatas nodes;
    ASSERT_TRUE(bundle.loadNodes(nodes));
    ASSERT_EQ(nodes.skeleton.size(), 1u);
    ASSERT_EQ(nodes.nodes.size(), 1u);
    const NodeData& root = *nodes.skeleton[0];
    EXPECT_EQ(root.id, "root");
    ASSERT_EQ(root.children.size(), 1u);
    const NodeData& child = *root.children[0];
    EXPECT_EQ(child.id, "child");
    const NodeData& plain = *nodes.nodes[0];
    if (fromSkin(version)) {
      // 7, 8 and 9 are the matrices of the skin's root tree; 1 and 2 here would mean the nodes
      // section was read.
      EXPECT_TRUE(test::sameMatrix(root.transform, movedXMatrix(7)));
      EXPECT_TRUE(test::sameMatrix(child.transform, movedXMatrix(8)));
      ASSERT_EQ(child.children.size(), 1u);
      EXPECT_EQ(child.children[0]->id, "tip");
      EXPECT_TRUE(test::sameMatrix(child.children[0]->transform, movedXMatrix(9)));
      EXPECT_EQ(plain.id, "");
      ASSERT_EQ(plain.modelNodeDatas.size(), 1u);
      EXPECT_EQ(plain.modelNodeDatas[0]->bones, (std::vector<std::string>{"root", "child"}));
      // Bone names and bind poses run in parallel: index 1 is "child", whose bind shape moves by
      // 6.
      EXPECT_TRUE(test::sameMatrix(plain.modelNodeDatas[0]->invBindPose[1], movedXMatrix(6)));
    } else {
      EXPECT_TRUE(test::sameMatrix(root.transform, movedXMatrix(1)));
      EXPECT_TRUE(test::sameMatrix(child.transform, movedXMatrix(2)));
      EXPECT_EQ(plain.id, "body");
      // "body" has bones on its first part, so up to 0.6 it reads as the identity. Version 0.7
      // keeps the stated move by 3.
      EXPECT_TRUE(test::sameMatrix(plain.transform, identityRule(version) ? Mat4() : movedXMatrix(3))) << "skinned node";
      ASSERT_EQ(plain.modelNodeDatas.size(), 2u);
      EXPECT_EQ(plain.modelNodeDatas[0]->subMeshId, "p1");
      EXPECT_EQ(plain.modelNodeDatas[1]->materialId, "m2");
      // Outside the skin versions the bind pose comes from the node part's own bone entry, the
      // move by 4.
      EXPECT_TRUE(test::sameMatrix(plain.modelNodeDatas[0]->invBindPose[0], movedXMatrix(4)));
    }

    Animation3DData animation;
    // Without a name the first animation is taken, "walk" with length 2.
    ASSERT_TRUE(bundle.loadAnimationData("", &animation));
    EXPECT_EQ(animation.totalTime, 2.0f);
    ASSERT_EQ(animation.rotationKeys["root"].size(), 2u);
    EXPECT_EQ(animation.rotationKeys["root"][0].key.z, 1.0f);
    ASSERT_EQ(animation.translationKeys["root"].size(), 2u);
    EXPECT_EQ(animation.translationKeys["root"][1].key, Vec3(4, 5, 6));
    // Up to 0.3 every key stores all three parts, so "root" has two scale keys. Later versions
    // flag the parts present, and only the key at time 1 has a scale.
    const bool allParts = isOld(version) || version == "0.3";
    // Flags 0b101 at time 0: rotation and translation, no scale.
    EXPECT_EQ(animation.scaleKeys["root"].size(), allParts ? 2u : 1u);
    // The same data object is filled again, so the checks below look at "child", a bone that only
    // "run" animates.
    const bool secondFound = bundle.loadAnimationData("run", &animation);
    EXPECT_EQ(secondFound, !isOld(version)) << "old files hold the first animation only";
    if (secondFound) {
      EXPECT_EQ(animation.totalTime, 3.0f);
      ASSERT_EQ(animation.scaleKeys["child"].size(), 1u);
      EXPECT_EQ(animation.scaleKeys["child"][0].time, 0.5f);
    }
    EXPECT_FALSE(bundle.loadAnimationData("swim", &animation));
  }
}

TEST_F(Bundle3DBinaryTest, HeaderFaults) {
  // A file with a version and nothing else: a valid header whose reference table is empty.
  std::string bytes = binaryBytes(R"({"version": "0.5"})");
  Bundle3D bundle;
  Data data;
  data.copy(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int64_t>(bytes.size()));
  ASSERT_TRUE(bundle.loadBinaryData(std::move(data)));
  EXPECT_EQ(bundle.getVersion(), "0.5");

  // No references: only the node reader succeeds.
  MeshDatas meshes;
  MaterialDatas materials;
  NodeDatas nodes;
  SkinData skin;
  Animation3DData animation;
  EXPECT_FALSE(bundle.loadMeshDatas(meshes));
  EXPECT_FALSE(bundle.loadMaterials(materials));
  EXPECT_FALSE(bundle.loadSkinData("", &skin));
  EXPECT_FALSE(bundle.loadAnimationData("", &animation));
  EXPECT_TRUE(bundle.loadNodes(nodes));
  EXPECT_TRUE(nodes.nodes.empty() && nodes.skeleton.empty());

  Bundle3D old;
  ASSERT_TRUE(old.load(writeBinary("old.g3b", R"({"version": "0.1"})")));
  // The node data filled above is reused. Version 0.1 makes one node with one empty part even when
  // no skin is there.
  EXPECT_TRUE(old.loadNodes(nodes));
  ASSERT_EQ(nodes.nodes.size(), 1u) << "the single empty node";
  EXPECT_EQ(nodes.nodes[0]->modelNodeDatas.size(), 1u);

  std::string magic = bytes;
  // Changes the last byte of the four-byte signature, so all four must be compared.
  magic[3] = 1;
  EXPECT_FALSE(bundle.load(dir.write("magic.g3b", magic)));
  // A reference with an empty id.
  std::string emptyId = bytes;
  // Bytes 6 to 9 hold the reference count, low byte first, so this claims one reference. The 12
  // bytes appended next are its entry, starting with an id length of 0.
  emptyId[6] = 1;
  // The length is passed explicitly because the literal starts with zero bytes and would otherwise
  // become an empty string.
  emptyId += std::string("\0\0\0\0\x10\0\0\0\0\0\0\0", 12);
  EXPECT_FALSE(bundle.load(dir.write("emptyid.g3b", emptyId)));
  // A reference count the bytes cannot hold is refused before the table is made.
  std::string huge = bytes;
  huge[6] = huge[7] = huge[8] = huge[9] = '\xff';
  EXPECT_FALSE(bundle.load(dir.write("huge.g3b", huge)));
  EXPECT_FALSE(bundle.load(dir.write("empty.g3b", "")));
  EXPECT_FALSE(bundle.load(dir.path() + "missing.g3b"));
  EXPECT_FALSE(bundle.load(""));
}

TEST_F(Bundle3DBinaryTest, TinyBundleMatchesHandWrittenBytes) {
  const std::string bytes =
      binaryBytes(R"({"version": "0.1", "materials": [{"textures": [{"filename": "a.png"}]}]})");
  // Pins the written layout byte for byte. The other tests only compare writer with reader, so a
  // mistake made alike in both would pass them.
  static const char kHex[] = "4733420000010100000009000000" "6d6174657269616c73" "10000000" "1f000000"
                             "05000000" "612e706e67";
  std::string hex;
  // The characters are taken as unsigned, since a negative char would be widened and print more
  // than two digits.
  for (unsigned char c : bytes) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", c);
    hex += pair;
  }
  EXPECT_EQ(hex, kHex);
}

TEST_F(Bundle3DBinaryTest, SamePathReadsOnceUntilCleared) {
  const std::string path = writeBinary("once.g3b", richModel("0.6"));
  Bundle3D bundle;
  ASSERT_TRUE(bundle.load(path));
  // The file is replaced behind the bundle's back; the next load still succeeds because a
  // remembered path is not read again.
  dir.write("once.g3b", "garbage");
  EXPECT_TRUE(bundle.load(path));
  MeshDatas meshes;
  EXPECT_TRUE(bundle.loadMeshDatas(meshes)) << "the first bytes are still there";

  // Cleared, the same path is read again: the file as it is now, never an empty reader.
  bundle.clear();
  // This time the garbage really is read, which proves that clear dropped the remembered path.
  EXPECT_FALSE(bundle.load(path));
  writeBinary("once.g3b", richModel("0.6"));
  bundle.clear();
  ASSERT_TRUE(bundle.load(path));
  EXPECT_TRUE(bundle.loadMeshDatas(meshes));
  EXPECT_FALSE(meshes.meshDatas.empty());
}

TEST_F(Bundle3DBinaryTest, CapitalTextExtensionReadsText) {
  // The extension decides between the text and binary readers, and its case must not matter: text
  // sent to the binary reader would fail on the signature.
  const std::string path = writeText("model.G3T", richModel("0.6"));
  Bundle3D bundle;
  ASSERT_TRUE(bundle.load(path));
  MeshDatas meshes;
  ASSERT_TRUE(bundle.loadMeshDatas(meshes));
  EXPECT_EQ(meshes.meshDatas.size(), 1u);
}

TEST_F(Bundle3DBinaryTest, SectionFaults) {
  Bundle3D bundle;
  MeshDatas meshes;
  // The second mesh has attribute count 0: the first is deleted once, the list is empty.
  ASSERT_TRUE(bundle.load(writeBinary("attr0.g3b", R"({"version": "0.6", "meshes": [
      {"attributes": [{"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_POSITION"}],
       "vertices": [0,0,0], "parts": [{"id": "a", "indices": [0]}]},
      {"attributes": [], "vertices": [0,0,0]}]})")));
  // One bad mesh rejects the whole section, and the good mesh read before it must not stay in the
  // list.
  EXPECT_FALSE(bundle.loadMeshDatas(meshes));
  EXPECT_TRUE(meshes.meshDatas.empty());

  // Counts the bytes cannot hold, and indices past the vertices.
  const std::string mesh =
      R"("attributes": [{"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_POSITION"}], "vertices": [0,0,0, 1,1,1])";
  // The old and new mesh layouts are read differently, so each fault is tried in both.
  for (const std::string version : {"0.2", "0.6"}) {
    // The first three rows state a huge count that overrides the real one. The last uses index 2
    // with only two vertices, where 1 is the highest valid index.
    for (const std::string& fault :
         {std::string(R"("vertexCount": 4000000000, )") + mesh + R"(, "parts": [{"id": "a", "indices": [0]}])",
          mesh + R"(, "parts": [{"id": "a", "indices": [0], "indexCount": 2000000000}])",
          std::string(R"("attribCount": 4000000000, )") + mesh,
          mesh + R"(, "parts": [{"id": "a", "indices": [0, 1, 2]}])"}) {
      SCOPED_TRACE(version + ": " + fault);
      // Loading still succeeds, because it checks the header and references; the fault shows only
      // when the mesh section is read.
      ASSERT_TRUE(bundle.load(writeBinary("fault.g3b", "{\"version\": \"" + version + "\", \"meshes\": [{" + fault + "}]}")));
      EXPECT_FALSE(bundle.loadMeshDatas(meshes));
      EXPECT_TRUE(meshes.meshDatas.empty());
      // Each round writes to the same file name, so without this failed load the bundle would keep
      // serving the previous round's bytes.
      bundle.load(dir.path() + "none.g3b");  // forget the path
    }
  }

  // Version "0.2" materials: count 3 with an empty second path.
  ASSERT_TRUE(bundle.load(writeBinary("mat.g3b", R"({"version": "0.2", "materials": [
      {"textures": [{"filename": "a.png"}]}, {"textures": []}, {"textures": [{"filename": "c.png"}]}]})")));
  MaterialDatas materials;
  EXPECT_TRUE(bundle.loadMaterials(materials));
  // An empty path ends the list early without failing: the first material is kept and the third is
  // never reached.
  EXPECT_EQ(materials.materials.size(), 1u);

  // A stated key count past the bytes is refused before the lists are sized.
  std::string keys = binaryBytes(R"({"version": "0.6", "animations": [{"id": "a", "bones": [{"boneId": "b",
      "keyframes": [{"keytime": 1, "scale": [1,1,1]}]}]}]})");
  // Searches for the name with its length prefix, 1 as four bytes and then "b". Adding those 5
  // bytes gives the position just after the name.
  const size_t at = keys.find(std::string("\x01\0\0\0b", 5)) + 5;  // the bone name, then its key count
  // Turns the count of 1 into 0x7f7f7f, over eight million keys, in a file that holds one.
  keys[at] = keys[at + 1] = keys[at + 2] = '\x7f';
  ASSERT_TRUE(bundle.load(dir.write("keys.g3b", keys)));
  Animation3DData animation;
  EXPECT_FALSE(bundle.loadAnimationData("a", &animation));
}

TEST_F(Bundle3DBinaryTest, NodeTreesDeeperThanTheLimitAreUnreadable) {
  // Builds a single branch: each level opens one node inside the previous one's children, so the
  // depth equals the number of nodes.
  const auto chain = [](int depth) {
    std::string nodes;
    for (int i = 0; i < depth; ++i) nodes += R"({"id": "n", "children": [)";
    for (int i = 0; i < depth; ++i) nodes += "]}";
    return nodes;
  };
  Bundle3D bundle;
  NodeDatas nodes;
  // Exactly the limit must still load, which pins the boundary together with the limit + 1 case
  // below.
  ASSERT_TRUE(bundle.load(writeBinary("ok.g3b", "{\"version\": \"0.7\", \"nodes\": [" + chain(Bundle3D::kMaxNodeDepth) + "]}")));
  ASSERT_TRUE(bundle.loadNodes(nodes));
  ASSERT_EQ(nodes.nodes.size(), 1u);
  EXPECT_NE(nodes.nodes[0], nullptr);
  // The same object is read into again, so the first tree is dropped before the deep file is
  // loaded.
  nodes.resetData();
  testing::internal::CaptureStdout();
  ASSERT_TRUE(bundle.load(writeBinary("deep.g3b", "{\"version\": \"0.7\", \"nodes\": [" + chain(Bundle3D::kMaxNodeDepth + 1) + "]}")));
  // The read reports success even though the tree is refused; what remains is a null entry in the
  // list, so code walking the nodes has to check for null.
  ASSERT_TRUE(bundle.loadNodes(nodes));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("deeper than 1024"), std::string::npos);
  ASSERT_EQ(nodes.nodes.size(), 1u);
  EXPECT_EQ(nodes.nodes[0], nullptr);
}

TEST_F(Bundle3DBinaryTest, SkinLinksThatNameParentsEarlyOrLoop) {
  Bundle3D bundle;
  // "p" is named as a parent but never linked: it has no matrix of its own.
  ASSERT_TRUE(bundle.load(writeBinary("early.g3b", R"({"version": "0.1", "skin": {
      "bones": [{"node": "root"}], "root": {"id": "root"},
      "links": [{"bone": "x", "parent": "p", "transform": )" + movedX(2) + R"(}]}})")));
  SkinData skin;
  ASSERT_TRUE(bundle.loadSkinData("", &skin));
  // The one link adds both "x" and "p" as names but brings a single matrix, that of "x". Names and
  // matrices therefore differ in number and cannot be paired by index.
  EXPECT_EQ(skin.nodeBoneNames.size(), 2u);
  EXPECT_EQ(skin.nodeBoneOriginMatrices.size(), 1u);
  NodeDatas nodes;
  EXPECT_TRUE(bundle.loadNodes(nodes));
  ASSERT_EQ(nodes.skeleton.size(), 1u);
  EXPECT_EQ(nodes.skeleton[0]->id, "root");

  // Bytes that end before the link count fail the skin read.
  const std::string skinOnly = binaryBytes(R"({"version": "0.1", "skin": {"bones": [{"node": "root"}], "root": {"id": "root"}}})");
  // With no links, the last four bytes are the link count itself, so cutting them ends the data
  // just before it.
  ASSERT_TRUE(bundle.load(dir.write("nolinks.g3b", skinOnly.substr(0, skinOnly.size() - 4))));
  EXPECT_FALSE(bundle.loadSkinData("", &skin));
  // The uncut bytes serve as the control: they read fine, so the failure above comes from the
  // missing count.
  ASSERT_TRUE(bundle.load(dir.write("links.g3b", skinOnly)));
  EXPECT_TRUE(bundle.loadSkinData("", &skin));

  // Links that close a loop and a link to the root itself build no cycle.
  ASSERT_TRUE(bundle.load(writeBinary("loop.g3b", R"({"version": "1.2", "skin": {
      "bones": [{"node": "root"}, {"node": "a"}, {"node": "b"}], "root": {"id": "root"},
      "links": [{"bone": "a", "parent": "root"}, {"bone": "b", "parent": "a"}, {"bone": "a", "parent": "b"},
                {"bone": "root", "parent": "b"}, {"bone": "b", "parent": "b"}]}})")));
  NodeDatas looped;
  EXPECT_TRUE(bundle.loadNodes(looped));
  ASSERT_EQ(looped.skeleton.size(), 1u);
  const NodeData* root = looped.skeleton[0];
  // Only the first two links build anything, giving root, then a, then b. Hanging a under b, root
  // under b, or b under itself would close a loop, so those three are dropped and b ends up
  // without children.
  ASSERT_EQ(root->children.size(), 1u);
  ASSERT_EQ(root->children[0]->children.size(), 1u);
  EXPECT_EQ(root->children[0]->children[0]->id, "b");
  EXPECT_TRUE(root->children[0]->children[0]->children.empty());
}

TEST_F(Bundle3DBinaryTest, EveryTruncationFailsCleanly) {
  testing::internal::CaptureStdout();  // cut node parts log their missing ids
  for (const std::string version : {"0.1", "0.4", "0.6"}) {
    const std::string bytes = binaryBytes(richModel(version));
    // Cuts the file at every length from 0 up to one byte short, so each field is split at each of
    // its bytes at least once.
    for (size_t length = 0; length < bytes.size(); ++length) {
      Bundle3D bundle;
      Data data;
      data.copy(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int64_t>(length));
      // Cuts that break the header or reference table are refused here; the remaining ones go on
      // to the section readers.
      if (!bundle.loadBinaryData(std::move(data))) continue;
      MeshDatas meshes;
      MaterialDatas materials;
      NodeDatas nodes;
      SkinData skin;
      Animation3DData animation;
      // The results are ignored on purpose, since some sections are still whole at a given length.
      // What counts is that no reader crashes or runs past the end.
      bundle.loadMeshDatas(meshes);
      bundle.loadMaterials(materials);
      bundle.loadNodes(nodes);
      bundle.loadSkinData("", &skin);
      bundle.loadAnimationData("", &animation);
      bundle.loadAnimationData("run", &animation);
    }
    // Cut inside the last float: the last section (an animation) fails to read.
    Bundle3D bundle;
    Data data;
    // Only the final four bytes are missing, so the header and references stay intact and loading
    // must still work.
    data.copy(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int64_t>(bytes.size() - 4));
    ASSERT_TRUE(bundle.loadBinaryData(std::move(data)));
    Animation3DData animation;
    if (version != "0.1") {
      EXPECT_FALSE(bundle.loadAnimationData("run", &animation)) << version;
    }
  }
  // Ends the capture begun at the top and throws the text away. Google Test allows one stdout
  // capture at a time, so leaving it open would break the next test that captures.
  testing::internal::GetCapturedStdout();
}

TEST_F(Bundle3DBinaryTest, DestroyBundleDeletesOnlyLiveCreatedBundles) {
  Bundle3D* created = Bundle3D::createBundle();
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(Bundle3D::isCreatedBundle(created));
  Bundle3D::destroyBundle(created);
  // The object is gone by now, so the lookup can only go by the pointer's value and must not read
  // through it.
  EXPECT_FALSE(Bundle3D::isCreatedBundle(created));

  testing::internal::CaptureStdout();
  Bundle3D::destroyBundle(created);  // already destroyed: no second delete (ASan)
  auto* madeWithNew = new Bundle3D();
  // A bundle made with plain new was never registered, so destroyBundle has to refuse it and leave
  // ownership with the caller.
  Bundle3D::destroyBundle(madeWithNew);
  Bundle3D::destroyBundle(nullptr);
  const std::string log = testing::internal::GetCapturedStdout();
  size_t lines = 0;
  for (char c : log) lines += c == '\n';
  // Three calls were captured but only two lines are expected, so one of the refused calls stays
  // silent.
  EXPECT_EQ(lines, 2u) << log;
  EXPECT_FALSE(Bundle3D::isCreatedBundle(madeWithNew));
  // This delete doubles as a check: had destroyBundle freed the object, it would be a double free
  // that a memory checker reports.
  delete madeWithNew;  // still ours: it was left alone
}

}  // namespace
}  // namespace gx
