// The model records' own operations.
#include "3d/Bundle3DData.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace gx {

int32_t MeshData::getPerVertexSize() const {
  // Saturates instead of wrapping, so a vertex size never turns small or negative.
  int64_t bytes = 0;
  for (const MeshVertexAttrib& attrib : attribs) {
    bytes += attrib.attribSizeBytes;
    // The sum runs in 64 bits and stops once it reaches the 32-bit limit, so a long attribute list
    // cannot overflow it either.
    if (bytes >= INT32_MAX) return INT32_MAX;
  }
  // Attributes of 12, 12 and 8 bytes give 32. An empty attribute list gives 0, so callers must be
  // ready for a zero stride.
  return static_cast<int32_t>(bytes < 0 ? 0 : bytes);
}

void MeshData::resetData() {
  vertex.clear();
  subMeshIndices.clear();
  subMeshAABB.clear();
  attribs.clear();
  vertexSizeInFloat = 0;
  numIndex = 0;
  attribCount = 0;
}

void MeshDatas::resetData() {
  for (MeshData* mesh : meshDatas) delete mesh;
  meshDatas.clear();
}

void ModelData::resetData() {
  bones.clear();
  invBindPose.clear();
}

void NodeData::resetData() {
  id.clear();
  transform = Mat4();
  for (ModelData* part : modelNodeDatas) delete part;
  modelNodeDatas.clear();
  // Children are detached from their own children before deletion, so each
  // destructor sees an empty list and the walk stays flat.
  std::vector<NodeData*> pending;
  // The swap empties this node's own list first, so a later reset, such as the one in the
  // destructor, finds nothing left to delete.
  pending.swap(children);
  while (!pending.empty()) {
    NodeData* node = pending.back();
    pending.pop_back();
    if (node == nullptr) continue;
    pending.insert(pending.end(), node->children.begin(), node->children.end());
    // The grandchildren are in pending by now. Left in this list as well, they would be deleted a
    // second time by the node's destructor.
    node->children.clear();
    delete node;
  }
}

void NodeDatas::resetData() {
  // Both lists own their roots, so a root may stand in only one of them, and only once.
  for (NodeData* node : skeleton) delete node;
  skeleton.clear();
  for (NodeData* node : nodes) delete node;
  nodes.clear();
}

void SkinData::resetData() {
  skinBoneNames.clear();
  nodeBoneNames.clear();
  inverseBindPoseMatrices.clear();
  skinBoneOriginMatrices.clear();
  nodeBoneOriginMatrices.clear();
  boneChild.clear();
  // A negative index means that no root is chosen yet; the text reader then takes the first bone
  // it visits.
  rootBoneIndex = -1;
}

void SkinData::addSkinBoneNames(const std::string& name) {
  if (std::find(skinBoneNames.begin(), skinBoneNames.end(), name) == skinBoneNames.end())
    skinBoneNames.push_back(name);
}

void SkinData::addNodeBoneNames(const std::string& name) {
  if (std::find(nodeBoneNames.begin(), nodeBoneNames.end(), name) == nodeBoneNames.end())
    nodeBoneNames.push_back(name);
}

int SkinData::getSkinBoneNameIndex(const std::string& name) const {
  auto it = std::find(skinBoneNames.begin(), skinBoneNames.end(), name);
  return it == skinBoneNames.end() ? -1 : static_cast<int>(it - skinBoneNames.begin());
}

int SkinData::getBoneNameIndex(const std::string& name) const {
  // A name found in both lists resolves to its skin bone.
  const int skin = getSkinBoneNameIndex(name);
  if (skin >= 0) return skin;
  auto it = std::find(nodeBoneNames.begin(), nodeBoneNames.end(), name);
  if (it == nodeBoneNames.end()) return -1;
  // With 3 skin names, the second node name gets 3 + 1 = 4. Adding a skin name later shifts every
  // node bone index, so the skin names must be complete before such an index is stored.
  return static_cast<int>(skinBoneNames.size() + (it - nodeBoneNames.begin()));
}

void Animation3DData::resetData() {
  totalTime = 0.0f;
  translationKeys.clear();
  rotationKeys.clear();
  scaleKeys.clear();
}

}  // namespace gx
