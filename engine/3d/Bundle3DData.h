#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "3d/AABB.h"
#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "base/Vec3.h"

namespace gx {

// One attribute of an interleaved vertex.
struct MeshVertexAttrib {
  int32_t size = 0;            // components
  uint32_t type = 0;           // GL component type
  int32_t vertexAttrib = 0;    // engine attribute slot, -1 when unknown
  int32_t attribSizeBytes = 0; // always size * 4
};

// One mesh: an interleaved vertex list shared by one or more 16-bit index lists.
struct MeshData {
  using IndexArray = std::vector<unsigned short>;

  std::vector<float> vertex;
  int32_t vertexSizeInFloat = 0;
  std::vector<IndexArray> subMeshIndices;
  std::vector<std::string> subMeshIds;
  std::vector<AABB> subMeshAABB;
  int32_t numIndex = 0;
  std::vector<MeshVertexAttrib> attribs;
  int32_t attribCount = 0;

  MeshData() = default;
  MeshData(const MeshData&) = default;
  MeshData& operator=(const MeshData&) = default;
  ~MeshData() { resetData(); }

  // Bytes of one vertex (the sum of the attribute sizes).
  int32_t getPerVertexSize() const;
  // Keeps subMeshIds.
  void resetData();
};

struct MeshDatas {
  std::vector<MeshData*> meshDatas;

  MeshDatas() = default;
  MeshDatas(const MeshDatas&) = delete;
  MeshDatas& operator=(const MeshDatas&) = delete;
  ~MeshDatas() { resetData(); }
  void resetData();
};

// One drawable part of a node.
struct ModelData {
  std::string subMeshId;
  std::string materialId;
  std::vector<std::string> bones;
  std::vector<Mat4> invBindPose;

  virtual ~ModelData() { resetData(); }
  virtual void resetData();
};

struct NodeData {
  std::string id;
  Mat4 transform;
  std::vector<ModelData*> modelNodeDatas;
  std::vector<NodeData*> children;  // null where a child could not be read

  NodeData() = default;
  NodeData(const NodeData&) = delete;
  NodeData& operator=(const NodeData&) = delete;
  virtual ~NodeData() { resetData(); }
  // Deletes the subtree without recursion, so no tree depth can exhaust the stack.
  virtual void resetData();
};

struct NodeDatas {
  std::vector<NodeData*> skeleton;
  std::vector<NodeData*> nodes;

  NodeDatas() = default;
  NodeDatas(const NodeDatas&) = delete;
  NodeDatas& operator=(const NodeDatas&) = delete;
  virtual ~NodeDatas() { resetData(); }
  void resetData();
};

struct TextureData {
  enum Usage : int32_t {
    Unknown = 0,
    None = 1,
    Diffuse = 2,
    Emissive = 3,
    Ambient = 4,
    Specular = 5,
    Shininess = 6,
    Normal = 7,
    Bump = 8,
    Transparency = 9,
    Reflection = 10,
  };

  std::string id;
  std::string filename;
  Usage type = Unknown;
  uint32_t wrapS = 0;
  uint32_t wrapT = 0;
};

struct MaterialData {
  std::vector<TextureData> textures;
  std::string id;
  float materialValues[14] = {};
};

struct MaterialDatas {
  std::vector<MaterialData> materials;
  void resetData() { materials.clear(); }
};

// A bone index counts skinBoneNames first and continues into nodeBoneNames.
struct SkinData {
  std::vector<std::string> skinBoneNames;
  std::vector<std::string> nodeBoneNames;
  std::vector<Mat4> inverseBindPoseMatrices;
  std::vector<Mat4> skinBoneOriginMatrices;
  std::vector<Mat4> nodeBoneOriginMatrices;
  std::map<int, std::vector<int>> boneChild;
  int32_t rootBoneIndex = -1;

  void resetData();
  void addSkinBoneNames(const std::string& name);
  void addNodeBoneNames(const std::string& name);
  int getSkinBoneNameIndex(const std::string& name) const;
  int getBoneNameIndex(const std::string& name) const;
};

struct Animation3DData {
  struct Vec3Key {
    Vec3Key() = default;
    Vec3Key(float t, const Vec3& v) : time(t), key(v) {}
    float time = 0.0f;
    Vec3 key;
  };
  struct QuatKey {
    QuatKey() = default;
    QuatKey(float t, const Quaternion& q) : time(t), key(q) {}
    float time = 0.0f;
    Quaternion key;
  };

  std::map<std::string, std::vector<Vec3Key>> translationKeys;
  std::map<std::string, std::vector<QuatKey>> rotationKeys;
  std::map<std::string, std::vector<Vec3Key>> scaleKeys;
  float totalTime = 0.0f;

  void resetData();
};

}  // namespace gx
