// The binary bundle's section readers. Every stated count is checked against the
// bytes left before anything is sized from it.
#include <cstring>
#include <memory>

#include "3d/Bundle3D.h"
#include "base/Log.h"

namespace gx {

namespace {

// Whether `count` items of at least `itemBytes` bytes each fit in what is left.
bool bundleBinaryCountFits(const BundleReader& reader, uint64_t count, uint64_t itemBytes) {
  // The product is taken in 64 bits, so a 32-bit count cannot wrap: 0xFFFFFFFF items of 4 bytes
  // stay about 17 billion, where 32 bits would cut the number down.
  return count * itemBytes <= static_cast<uint64_t>(reader.remaining());
}

bool bundleBinaryReadU32(BundleReader& reader, uint32_t& value) {
  value = 0;
  return reader.read(&value, 4, 1) == 1;
}

bool bundleBinaryReadMatrix(BundleReader& reader, Mat4& matrix) {
  return reader.readMatrix(matrix.m);
}

}  // namespace

// Reads the one mesh of versions "0.1" and "0.2": attributes as pairs of usage and component
// count, then the floats, then a single index list. The unique_ptr frees the mesh on each early
// return; meshdatas takes it only after the indices have passed.
bool Bundle3D::loadMeshDatasBinaryOld(MeshDatas& meshdatas) {
  if (seekToFirstType(34) == nullptr) return false;
  std::unique_ptr<MeshData> mesh(new MeshData());
  uint32_t attribCount = 0;
  if (!bundleBinaryReadU32(_binaryReader, attribCount) || attribCount == 0 ||
      !bundleBinaryCountFits(_binaryReader, attribCount, 8))
    return false;
  mesh->attribs.resize(attribCount);
  for (MeshVertexAttrib& attrib : mesh->attribs) {
    uint32_t pair[2] = {0, 0};
    if (_binaryReader.read(pair, 4, 2) != 2 || pair[1] > kMaxAttribComponents) return false;
    const uint32_t usage = pair[0];
    // Turns this layout's usage numbers into the ones parseGLProgramAttribute returns: 3 becomes
    // 6, the place of VERTEX_ATTRIB_NORMAL in its table, and 4 and 5 become the blend weight and
    // blend index. Numbers without a case are kept, so 1 stays the color.
    switch (usage) {
      case 0: attrib.vertexAttrib = 0; break;
      case 2: attrib.vertexAttrib = 2; break;
      case 3: attrib.vertexAttrib = 6; break;
      case 4: attrib.vertexAttrib = 7; break;
      case 5: attrib.vertexAttrib = 8; break;
      default: attrib.vertexAttrib = static_cast<int32_t>(usage); break;
    }
    attrib.size = static_cast<int32_t>(pair[1]);
    // No component type is read in this layout. Each component is taken as a float, with the value
    // parseGLType gives for "GL_FLOAT", so 3 components make 12 bytes.
    attrib.type = 0x1406;
    attrib.attribSizeBytes = attrib.size * 4;
  }
  uint32_t floatCount = 0;
  if (!bundleBinaryReadU32(_binaryReader, floatCount) || floatCount == 0 ||
      !bundleBinaryCountFits(_binaryReader, floatCount, 4))
    return false;
  mesh->vertexSizeInFloat = static_cast<int32_t>(floatCount);
  mesh->vertex.resize(floatCount);
  if (_binaryReader.read(mesh->vertex.data(), 4, floatCount) != floatCount) return false;

  uint32_t indexCount = 0;
  if (!bundleBinaryReadU32(_binaryReader, indexCount) ||
      !bundleBinaryCountFits(_binaryReader, indexCount, 2))
    return false;
  MeshData::IndexArray indices(indexCount);
  if (indexCount > 0 && _binaryReader.read(indices.data(), 2, indexCount) != indexCount) return false;
  const int stride = mesh->getPerVertexSize();
  // calculateAABB silently skips indices past the vertices, so without this test a damaged list
  // would be kept unnoticed.
  if (!indicesFitVertices(mesh->vertex, stride, indices)) return false;
  mesh->subMeshAABB.push_back(calculateAABB(mesh->vertex, stride, indices));
  mesh->subMeshIndices.push_back(std::move(indices));
  meshdatas.meshDatas.push_back(mesh.release());
  return true;
}

// Reads a counted list of meshes, each with its attributes, its vertices and one index list per
// part. One bad mesh rejects the whole section: fail empties meshdatas, so the caller never gets
// part of a model.
bool Bundle3D::loadMeshDatasBinary(MeshDatas& meshdatas) {
  if (seekToFirstType(34) == nullptr) return false;
  uint32_t meshCount = 0;
  if (!bundleBinaryReadU32(_binaryReader, meshCount)) return false;
  // For these versions no boxes are read from the file and they are computed from the indices;
  // later ones store six floats per part, the two corner points.
  const bool computedBoxes = _version == "0.3" || _version == "0.4" || _version == "0.5";
  const auto fail = [&meshdatas]() {
    meshdatas.resetData();
    return false;
  };
  for (uint32_t m = 0; m < meshCount; ++m) {
    std::unique_ptr<MeshData> mesh(new MeshData());
    uint32_t attribCount = 0;
    // An attribute takes at least its count and two string lengths.
    if (!bundleBinaryReadU32(_binaryReader, attribCount) || attribCount == 0 ||
        !bundleBinaryCountFits(_binaryReader, attribCount, 12))
      return fail();
    mesh->attribCount = static_cast<int32_t>(attribCount);
    mesh->attribs.resize(attribCount);
    for (MeshVertexAttrib& attrib : mesh->attribs) {
      uint32_t size = 0;
      if (!bundleBinaryReadU32(_binaryReader, size) || size > kMaxAttribComponents) return fail();
      attrib.size = static_cast<int32_t>(size);
      attrib.attribSizeBytes = attrib.size * 4;
      // The type word comes before the attribute word, so these two reads must keep their order.
      // An unknown word gives type 0 or attribute -1 and does not fail the mesh.
      attrib.type = parseGLType(_binaryReader.readString());
      attrib.vertexAttrib = parseGLProgramAttribute(_binaryReader.readString());
    }
    uint32_t floatCount = 0;
    if (!bundleBinaryReadU32(_binaryReader, floatCount) || floatCount == 0 ||
        !bundleBinaryCountFits(_binaryReader, floatCount, 4))
      return fail();
    mesh->vertex.resize(floatCount);
    if (_binaryReader.read(mesh->vertex.data(), 4, floatCount) != floatCount) return fail();
    const int stride = mesh->getPerVertexSize();

    uint32_t partCount = 1;
    if (_binaryReader.read(&partCount, 4, 1) != 1) partCount = 1;
    for (uint32_t p = 0; p < partCount; ++p) {
      mesh->subMeshIds.push_back(_binaryReader.readString());
      uint32_t indexCount = 0;
      if (!bundleBinaryReadU32(_binaryReader, indexCount) ||
          !bundleBinaryCountFits(_binaryReader, indexCount, 2))
        return fail();
      MeshData::IndexArray indices(indexCount);
      if (indexCount > 0 && _binaryReader.read(indices.data(), 2, indexCount) != indexCount)
        return fail();
      if (!indicesFitVertices(mesh->vertex, stride, indices)) return fail();
      mesh->subMeshIndices.push_back(std::move(indices));
      // Holds the number of index lists so far, not the number of indices.
      mesh->numIndex = static_cast<int32_t>(mesh->subMeshIndices.size());
      if (computedBoxes) {
        // indices was moved from above, so the box is computed from the stored list.
        mesh->subMeshAABB.push_back(calculateAABB(mesh->vertex, stride, mesh->subMeshIndices.back()));
      } else {
        float box[6] = {0, 0, 0, 0, 0, 0};
        if (_binaryReader.read(box, 4, 6) != 6) return fail();
        mesh->subMeshAABB.push_back(AABB(Vec3(box[0], box[1], box[2]), Vec3(box[3], box[4], box[5])));
      }
    }
    meshdatas.meshDatas.push_back(mesh.release());
  }
  return true;
}

// Version "0.1" has one texture path with no count in front, and "0.2" has a count first. Each
// path becomes a material of its own with one diffuse texture.
bool Bundle3D::loadMaterialsBinaryOld(MaterialDatas& materialdatas) {
  if (seekToFirstType(16) == nullptr) return false;
  const auto appendMaterial = [this, &materialdatas](const std::string& path) {
    MaterialData material;
    TextureData texture;
    texture.filename = textureFileName(path);
    texture.type = TextureData::Diffuse;
    // The file gives no wrap modes.
    texture.wrapS = 0x812F;
    // 0x812F is the value parseGLType returns for "CLAMP".
    texture.wrapT = 0x812F;
    material.textures.push_back(texture);
    materialdatas.materials.push_back(material);
  };
  if (_version == "0.1") {
    const std::string path = _binaryReader.readString();
    if (path.empty()) return false;
    appendMaterial(path);
    return true;
  }
  uint32_t count = 1;
  if (_binaryReader.read(&count, 4, 1) != 1) count = 1;
  for (uint32_t i = 0; i < count; ++i) {
    const std::string path = _binaryReader.readString();
    // An empty path ends the list here and the materials already read are kept, while in version
    // "0.1" it fails the call.
    if (path.empty()) break;
    appendMaterial(path);
  }
  return true;
}

// Each material is an id, 14 floats and a counted list of textures. A texture without an id or a
// path fails the call, since both are required to go on.
bool Bundle3D::loadMaterialsBinary(MaterialDatas& materialdatas) {
  if (seekToFirstType(16) == nullptr) return false;
  uint32_t count = 1;
  if (_binaryReader.read(&count, 4, 1) != 1) count = 1;
  for (uint32_t i = 0; i < count; ++i) {
    MaterialData material;
    material.id = _binaryReader.readString();
    _binaryReader.read(material.materialValues, 4, 14);
    uint32_t textureCount = 1;
    if (_binaryReader.read(&textureCount, 4, 1) != 1) textureCount = 1;
    for (uint32_t t = 0; t < textureCount; ++t) {
      TextureData texture;
      texture.id = _binaryReader.readString();
      if (texture.id.empty()) return false;
      const std::string path = _binaryReader.readString();
      if (path.empty()) return false;
      texture.filename = textureFileName(path);
      float unused[4];
      // These four floats are not kept; reading them moves the reader on to the usage word.
      _binaryReader.read(unused, 4, 4);
      texture.type = parseGLTextureType(_binaryReader.readString());
      texture.wrapS = parseGLType(_binaryReader.readString());
      texture.wrapT = parseGLType(_binaryReader.readString());
      material.textures.push_back(texture);
    }
    materialdatas.materials.push_back(material);
  }
  return true;
}

// Each root is read with its whole subtree and filed as a unit: one node marked as skeleton
// anywhere in the tree sends all of it to the skeleton list.
bool Bundle3D::loadNodesBinary(NodeDatas& nodedatas) {
  if (seekToFirstType(2) == nullptr) return false;
  uint32_t count = 0;
  if (!bundleBinaryReadU32(_binaryReader, count)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    // Every node takes bytes: an exhausted section ends the list instead of
    // appending millions of empty entries.
    if (_binaryReader.eof()) break;
    bool skeleton = false;
    // Reset for each root, so that a tree that was too deep does not stop the reading of the next
    // one.
    _nodeTreeTooDeep = false;
    NodeData* node = parseNodesRecursivelyBinary(skeleton, count == 1, 1);
    if (skeleton)
      nodedatas.skeleton.push_back(node);
    else
      nodedatas.nodes.push_back(node);
  }
  return true;
}

// Reads one node in stored order: id, skeleton byte, matrix, parts with their bones, then the
// children by recursion. Null means the node could not be read, and the unique_ptrs free what was
// built up to then. Roots start at depth 1, and the depth test bounds the recursion, as the
// nesting comes from the file.
NodeData* Bundle3D::parseNodesRecursivelyBinary(bool& skeleton, bool singleSprite, int depth) {
  if (depth > kMaxNodeDepth) {
    gx::log("Bundle3D: %s: node tree deeper than %d levels", _path.c_str(), kMaxNodeDepth);
    _nodeTreeTooDeep = true;
    return nullptr;
  }
  const std::string id = _binaryReader.readString();
  unsigned char skeletonByte = 0;
  if (_binaryReader.read(&skeletonByte, 1, 1) != 1) return nullptr;
  // Only ever set, never cleared, and shared by reference with the whole tree, so a mark on a
  // child reaches loadNodesBinary.
  if (skeletonByte != 0) skeleton = true;
  Mat4 transform;
  if (!bundleBinaryReadMatrix(_binaryReader, transform)) return nullptr;
  uint32_t partCount = 0;
  if (!bundleBinaryReadU32(_binaryReader, partCount)) return nullptr;

  std::unique_ptr<NodeData> node(new NodeData());
  node->id = id;
  bool skinned = false;
  for (uint32_t p = 0; p < partCount; ++p) {
    std::unique_ptr<ModelData> part(new ModelData());
    part->subMeshId = _binaryReader.readString();
    part->materialId = _binaryReader.readString();
    if (part->subMeshId.empty() || part->materialId.empty()) {
      gx::log("Node %s part is missing meshPartId or materialId", id.c_str());
      return nullptr;
    }
    uint32_t boneCount = 0;
    if (!bundleBinaryReadU32(_binaryReader, boneCount)) return nullptr;
    for (uint32_t b = 0; b < boneCount; ++b) {
      if (_binaryReader.eof()) return nullptr;
      part->bones.push_back(_binaryReader.readString());
      Mat4 pose;
      if (!bundleBinaryReadMatrix(_binaryReader, pose)) return nullptr;
      part->invBindPose.push_back(pose);
    }
    if (boneCount > 0) skinned = true;
    uint32_t mappingCount = 0;
    if (!bundleBinaryReadU32(_binaryReader, mappingCount)) return nullptr;
    for (uint32_t u = 0; u < mappingCount; ++u) {
      uint32_t indexCount = 0;
      if (!bundleBinaryReadU32(_binaryReader, indexCount)) return nullptr;
      // The texture indices are not kept: skip them once they are known to be there.
      if (indexCount > 0) {
        if (!bundleBinaryCountFits(_binaryReader, indexCount, 4)) return nullptr;
        // Origin 1 moves on from the current position, where seekToFirstType passes 0 to count
        // from the start of the data.
        _binaryReader.seek(static_cast<int64_t>(indexCount) * 4, 1);
      }
    }
    node->modelNodeDatas.push_back(part.release());
  }
  // In version "0.5" a node with bones, or any node of a bundle with a single root, gets the
  // identity; in "0.7" the stored matrix stays. The matrix is read in either case, because the
  // part count lies behind it.
  if (usesIdentityRule() && (skinned || singleSprite))
    node->transform = Mat4();
  else
    node->transform = transform;

  uint32_t childCount = 0;
  if (!bundleBinaryReadU32(_binaryReader, childCount)) return nullptr;
  for (uint32_t c = 0; c < childCount; ++c) {
    if (_binaryReader.eof()) break;
    node->children.push_back(parseNodesRecursivelyBinary(skeleton, singleSprite, depth + 1));
    if (_nodeTreeTooDeep) return nullptr;  // the whole tree is unreadable
  }
  return node.release();
}

// Reads the bones with their inverse bind poses, then the root, then links that each name a bone,
// its parent and its matrix. A skin without bones counts as unreadable, which makes
// loadNodesFromSkin fall back to its plain node.
bool Bundle3D::loadSkinDataBinary(SkinData* skindata) {
  if (seekToFirstType(36) == nullptr) return false;
  // This string and bindShape are read only to get past them.
  _binaryReader.readString();
  Mat4 bindShape;
  uint32_t boneCount = 0;
  if (!bundleBinaryReadMatrix(_binaryReader, bindShape) ||
      !bundleBinaryReadU32(_binaryReader, boneCount) || boneCount == 0)
    return false;
  for (uint32_t i = 0; i < boneCount; ++i) {
    if (_binaryReader.eof()) return false;
    skindata->skinBoneNames.push_back(_binaryReader.readString());
    Mat4 pose;
    if (!bundleBinaryReadMatrix(_binaryReader, pose)) return false;
    skindata->inverseBindPoseMatrices.push_back(pose);
  }
  // The origin matrices come later, with the root and the links, and are placed by bone index, so
  // the list needs its full size now. A bone that neither names keeps the default matrix.
  skindata->skinBoneOriginMatrices.resize(boneCount);

  const std::string rootName = _binaryReader.readString();
  Mat4 rootMatrix;
  bundleBinaryReadMatrix(_binaryReader, rootMatrix);
  const int rootSkin = skindata->getSkinBoneNameIndex(rootName);
  if (rootSkin >= 0) {
    skindata->skinBoneOriginMatrices[rootSkin] = rootMatrix;
  } else {
    skindata->addNodeBoneNames(rootName);
    skindata->nodeBoneOriginMatrices.push_back(rootMatrix);
  }
  // Looked up only now, because a root that is not a skin bone has just been added by name.
  skindata->rootBoneIndex = skindata->getBoneNameIndex(rootName);

  uint32_t linkCount = 0;
  if (!bundleBinaryReadU32(_binaryReader, linkCount)) return false;
  for (uint32_t i = 0; i < linkCount; ++i) {
    if (_binaryReader.eof()) return false;
    const std::string name = _binaryReader.readString();
    const int skinIndex = skindata->getSkinBoneNameIndex(name);
    const std::string parentName = _binaryReader.readString();
    Mat4 transform;
    if (!bundleBinaryReadMatrix(_binaryReader, transform)) return false;
    if (skinIndex >= 0) {
      skindata->skinBoneOriginMatrices[skinIndex] = transform;
    } else {
      skindata->addNodeBoneNames(name);
      skindata->nodeBoneOriginMatrices.push_back(transform);
    }
    // A parent may be named before its own link comes. It is added by name at once, so that
    // boneChild has an index to file the child under.
    int parentIndex = skindata->getSkinBoneNameIndex(parentName);
    if (parentIndex < 0) {
      skindata->addNodeBoneNames(parentName);
      parentIndex = skindata->getBoneNameIndex(parentName);
    }
    skindata->boneChild[parentIndex].push_back(skindata->getBoneNameIndex(name));
  }
  return true;
}

// Fills the record with the animation called id, or with the first one when id is empty.
bool Bundle3D::loadAnimationDataBinary(const std::string& id, Animation3DData* animationdata) {
  const bool firstSection = _version == "0.1" || _version == "0.2" || _version == "0.3" ||
                            _version == "0.4";
  // Up to "0.4" the first section of the type is used and the id is compared with the names inside
  // it. Later versions look for an entry called by the id with "animation" added, so "run" becomes
  // "runanimation".
  if (firstSection || id.empty()) {
    if (seekToFirstType(3) == nullptr) return false;
  } else if (seekToFirstType(3, id + "animation") == nullptr) {
    return false;
  }
  // Only "0.3" and "0.4" state how many animations follow; the others are read as one. Up to "0.3"
  // a key has all its parts and no flags byte.
  const bool hasCount = _version == "0.3" || _version == "0.4";
  const bool allParts = _version == "0.1" || _version == "0.2" || _version == "0.3";
  uint32_t animationCount = 1;
  if (hasCount && !bundleBinaryReadU32(_binaryReader, animationCount)) return false;
  // A key takes at least its time (and its flags byte where there is one).
  const uint64_t keyBytes = allParts ? 4 + 40 : 5;

  for (uint32_t a = 0; a < animationCount; ++a) {
    // The file gives no length to jump by, so an animation that is not wanted is read through to
    // reach the next, and its keys are dropped here.
    animationdata->resetData();
    const std::string name = _binaryReader.readString();
    uint32_t boneCount = 0;
    if (_binaryReader.read(&animationdata->totalTime, 4, 1) != 1 ||
        !bundleBinaryReadU32(_binaryReader, boneCount))
      return false;
    for (uint32_t b = 0; b < boneCount; ++b) {
      if (_binaryReader.eof()) return false;
      const std::string bone = _binaryReader.readString();
      uint32_t keyCount = 0;
      if (!bundleBinaryReadU32(_binaryReader, keyCount) ||
          !bundleBinaryCountFits(_binaryReader, keyCount, keyBytes))
        return false;
      auto& rotations = animationdata->rotationKeys[bone];
      auto& scales = animationdata->scaleKeys[bone];
      auto& translations = animationdata->translationKeys[bone];
      // Adds to the present size because a bone name may come twice in one animation; its keys are
      // then appended.
      rotations.reserve(rotations.size() + keyCount);
      scales.reserve(scales.size() + keyCount);
      translations.reserve(translations.size() + keyCount);
      for (uint32_t k = 0; k < keyCount; ++k) {
        float time = 0;
        if (_binaryReader.read(&time, 4, 1) != 1) return false;
        // Layouts without a flags byte act as if all three bits were set. Flags of 0x5 mean
        // rotation and translation but no scale, so that key takes 4 + 1 + 16 + 12 = 33 bytes.
        unsigned char flags = 0x7;
        if (!allParts && _binaryReader.read(&flags, 1, 1) != 1) return false;
        if (flags & 0x1) {
          float q[4] = {0, 0, 0, 1};
          if (_binaryReader.read(q, 4, 4) != 4) return false;
          rotations.emplace_back(time, Quaternion(q[0], q[1], q[2], q[3]));
        }
        if (flags & 0x2) {
          float s[3] = {0, 0, 0};
          if (_binaryReader.read(s, 4, 3) != 3) return false;
          scales.emplace_back(time, Vec3(s[0], s[1], s[2]));
        }
        if (flags & 0x4) {
          float t[3] = {0, 0, 0};
          if (_binaryReader.read(t, 4, 3) != 3) return false;
          translations.emplace_back(time, Vec3(t[0], t[1], t[2]));
        }
      }
    }
    // Tested after the keys are read, when the record is complete.
    if (id.empty() || id == name) return true;
  }
  // No name matched, so the last animation read must not be left in the record.
  animationdata->resetData();
  return false;
}

}  // namespace gx
