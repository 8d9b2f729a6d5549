/*
 * Turns queued animation values into bone matrices and those into a palette for skinning. Values
 * wait in a bone's blend list until its world matrix is next recomputed; updateLocalMat then folds
 * them into the local matrix and empties the list. Skeleton3D::updateBoneMatrix marks whole trees
 * dirty and recomputes them from the roots down. MeshSkin reads the resulting world matrices,
 * multiplies them by the inverse bind poses and caches the rows until its dirty flag is set again.
 * Objects are reference counted, and each container holds its own reference to a bone.
 */
#include "3d/Skeleton3D.h"

#include <algorithm>

#include "3d/Bundle3DData.h"

namespace gx {

Bone3D* Bone3D::create(const std::string& name) {
  auto* bone = new Bone3D(name);
  bone->autorelease();
  return bone;
}

Bone3D::~Bone3D() {
  // A child kept elsewhere (by an attach node) must not walk up to a freed parent.
  for (Bone3D* child : children_) {
    if (child->parent_ == this) child->parent_ = nullptr;
    child->release();
  }
}

// Puts the stored original pose back into the local matrices of this bone and its descendants.
// Cached world matrices and queued blend states are left alone, so a world matrix that is already
// computed stays as it was until it is marked dirty.
void Bone3D::resetPose() {
  // Iterative, so a deep tree cannot exhaust the stack.
  std::vector<Bone3D*> pending{this};
  while (!pending.empty()) {
    Bone3D* bone = pending.back();
    pending.pop_back();
    bone->local_ = bone->oriPose_;
    // Pushed in reverse, so the first child is popped first.
    pending.insert(pending.end(), bone->children_.rbegin(), bone->children_.rend());
  }
}

void Bone3D::setWorldMatDirtyRecursively(bool dirty) {
  // Recursion is bounded by the model readers' node depth limit.
  worldDirty_ = dirty;
  for (Bone3D* child : children_) child->setWorldMatDirtyRecursively(dirty);
}

// Computed on demand: a dirty bone first folds in its queued values, then asks its parent, which
// may recompute in the same way up to the root. A clean bone returns the cached matrix without
// looking at its parent, so a change higher up shows only after this bone is marked dirty too.
const Mat4& Bone3D::getWorldMat() {
  if (worldDirty_) {
    updateLocalMat();
    if (parent_)
      Mat4::multiplyInto(parent_->getWorldMat(), local_, &world_);
    else
      world_ = local_;
    worldDirty_ = false;
  }
  return world_;
}

void Bone3D::updateWorldMatRecursively() {
  // Parents first, so each child reuses its parent's fresh world matrix.
  getWorldMat();
  for (Bone3D* child : children_) child->updateWorldMatRecursively();
}

// The given matrix holds until the bone is next marked dirty; children that have already computed
// theirs do not notice the change.
void Bone3D::setWorldMat(const Mat4& m) {
  world_ = m;
  worldDirty_ = false;
}

void Bone3D::updateLocalMat() {
  // Without queued values the local matrix keeps its last pose.
  if (blendStates_.empty()) return;
  Vec3 translate(0.0f, 0.0f, 0.0f);
  Vec3 scale(0.0f, 0.0f, 0.0f);
  Quaternion quat(0.0f, 0.0f, 0.0f, 0.0f);
  float total = 0.0f;
  for (const BoneBlendState& state : blendStates_) total += state.weight;
  if (total != 0.0f) {
    // A lone state is taken as it is; its weight has no effect beyond being non-zero.
    if (blendStates_.size() == 1) {
      const BoneBlendState& only = blendStates_.front();
      translate = only.localTranslate;
      scale = only.localScale;
      quat = only.localRot;
    } else {
      // Weights are scaled to sum to 1. Weights 1 and 3 become 0.25 and 0.75, so x translations of
      // 0 and 4 blend to 3.
      const float invTotal = 1.0f / total;
      const Quaternion& first = blendStates_.front().localRot;
      for (const BoneBlendState& state : blendStates_) {
        float w = state.weight * invTotal;
        translate.x += state.localTranslate.x * w;
        translate.y += state.localTranslate.y * w;
        translate.z += state.localTranslate.z * w;
        scale.x += state.localScale.x * w;
        scale.y += state.localScale.y * w;
        scale.z += state.localScale.z * w;
        const bool started = quat.x != 0.0f || quat.y != 0.0f || quat.z != 0.0f || quat.w != 0.0f;
        if (started && first.x * quat.x + first.y * quat.y + first.z * quat.z + first.w * quat.w < 0.0f)
          w = -w;
        quat.x += state.localRot.x * w;
        quat.y += state.localRot.y * w;
        quat.z += state.localRot.z * w;
        quat.w += state.localRot.w * w;
      }
      // A weighted sum of unit quaternions is in general shorter than one, so it is brought back
      // to unit length before it becomes a rotation.
      quat.normalize();
    }
  }
  Mat4::createTranslationFromVec3(translate, &local_);
  local_.rotate(quat);
  local_.scale(scale);
  // The states are used once; an animation has to queue its values again for the next update.
  blendStates_.clear();
}

// The tag identifies the source of the values: a second call with the same tag overwrites its
// entry, while different tags are blended by weight. A null channel keeps what the entry already
// holds. The world matrix is not marked dirty here; updateBoneMatrix does that.
void Bone3D::setAnimationValue(const float* trans, const float* rot, const float* scale, void* tag,
                               float weight) {
  BoneBlendState* state = nullptr;
  for (BoneBlendState& queued : blendStates_)
    if (queued.tag == tag) state = &queued;
  if (!state) {
    blendStates_.emplace_back();
    state = &blendStates_.back();
    state->tag = tag;
  }
  if (trans) state->localTranslate = Vec3(trans[0], trans[1], trans[2]);
  if (rot) state->localRot = Quaternion(rot[0], rot[1], rot[2], rot[3]);
  if (scale) state->localScale = Vec3(scale[0], scale[1], scale[2]);
  state->weight = weight;
}

// Links one direction only; the caller also has to call setParentBone on the child, as
// createBoneRecursively does. Null and repeated children are ignored, so a child is retained once.
void Bone3D::addChildBone(Bone3D* bone) {
  if (!bone || std::find(children_.begin(), children_.end(), bone) != children_.end()) return;
  bone->retain();
  children_.push_back(bone);
}

Bone3D* Bone3D::getChildBoneByIndex(int index) const {
  return index >= 0 && index < getChildBoneCount() ? children_[index] : nullptr;
}

Skeleton3D* Skeleton3D::create(const std::vector<NodeData*>& skeletonData) {
  auto* skeleton = new Skeleton3D();
  for (const NodeData* node : skeletonData) {
    if (!node) continue;
    Bone3D* root = skeleton->createBoneRecursively(*node);
    // The whole tree exists by now, so one call from the root poses each of its bones.
    root->resetPose();
    root->retain();
    skeleton->rootBones_.push_back(root);
  }
  skeleton->autorelease();
  return skeleton;
}

Bone3D* Skeleton3D::createBoneRecursively(const NodeData& node) {
  Bone3D* bone = Bone3D::create(node.id);
  for (const NodeData* child : node.children) {
    if (!child) continue;
    Bone3D* childBone = createBoneRecursively(*child);
    bone->addChildBone(childBone);
    childBone->setParentBone(bone);
  }
  // Added after its children, which gives bone indices in post-order: a root A with children B and
  // C is stored as B, C, A, so A has index 2.
  addBone(bone);
  bone->setOriPose(node.transform);
  return bone;
}

Skeleton3D::~Skeleton3D() { removeAllBones(); }

Bone3D* Skeleton3D::getBoneByIndex(unsigned int index) const {
  return index < bones_.size() ? bones_[index] : nullptr;
}

// The first match wins; among bones of one tree that share a name, a descendant comes before its
// ancestor.
Bone3D* Skeleton3D::getBoneByName(const std::string& name) const {
  for (Bone3D* bone : bones_)
    if (bone->getName() == name) return bone;
  return nullptr;
}

int Skeleton3D::getBoneIndex(const Bone3D* bone) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i] == bone) return static_cast<int>(i);
  return -1;
}

Bone3D* Skeleton3D::getRootBone(int index) const {
  return index >= 0 && index < getRootCount() ? rootBones_[index] : nullptr;
}

void Skeleton3D::addBone(Bone3D* bone) {
  if (!bone) return;
  bone->retain();
  bones_.push_back(bone);
}

void Skeleton3D::removeAllBones() {
  for (Bone3D* bone : bones_) bone->release();
  bones_.clear();
  for (Bone3D* root : rootBones_) root->release();
  rootBones_.clear();
}

void Skeleton3D::updateBoneMatrix() {
  for (Bone3D* root : rootBones_) {
    // Needed because queuing animation values leaves the dirty flags alone. Only bones reachable
    // from a root are updated, so one handed to addBone by itself is not.
    root->setWorldMatDirtyRecursively(true);
    root->updateWorldMatRecursively();
  }
}

MeshSkin* MeshSkin::create(Skeleton3D* skeleton, const std::vector<std::string>& boneNames,
                           const std::vector<Mat4>& invBindPose) {
  auto* skin = new MeshSkin();
  skin->skeleton_ = skeleton;
  if (skeleton) {
    skeleton->retain();
    for (const std::string& name : boneNames) {
      Bone3D* bone = skeleton->getBoneByName(name);
      if (!bone) continue;
      bone->retain();
      skin->skinBones_.push_back(bone);
    }
  }
  skin->invBindPoses_ = invBindPose;
  skin->autorelease();
  return skin;
}

MeshSkin::~MeshSkin() {
  for (Bone3D* bone : skinBones_) bone->release();
  skinBones_.clear();
  if (skeleton_) skeleton_->release();
}

Bone3D* MeshSkin::getBoneByIndex(unsigned int index) const {
  return index < skinBones_.size() ? skinBones_[index] : nullptr;
}

const Mat4& MeshSkin::getInvBindPose(const Bone3D* bone) const {
  for (size_t i = 0; i < skinBones_.size(); ++i)
    if (skinBones_[i] == bone) return i < invBindPoses_.size() ? invBindPoses_[i] : Mat4::IDENTITY;
  return Mat4::IDENTITY;
}

// Three vectors per bone, in skin bone order. The storage is sized once, on the first call, and
// the contents are recomputed only while the dirty flag is set.
const Vec4* MeshSkin::getMatrixPalette() {
  if (!paletteAllocated_) {
    palette_.assign(skinBones_.size() * 3, Vec4(0.0f, 0.0f, 0.0f, 0.0f));
    paletteAllocated_ = true;
  }
  if (!paletteDirty_) return palette_.data();
  for (size_t i = 0; i < skinBones_.size(); ++i) {
    // A missing pose (fewer poses than bones) pairs the bone with the identity.
    const Mat4& inv = i < invBindPoses_.size() ? invBindPoses_[i] : Mat4::IDENTITY;
    Mat4 m;
    Mat4::multiplyInto(skinBones_[i]->getWorldMat(), inv, &m);
    // The matrix is stored by columns, so elements 0, 4, 8 and 12 form its first row, with the
    // translation in w. The fourth row of an affine matrix is constant and is left out. Bone 1
    // fills entries 3 to 5.
    palette_[i * 3 + 0] = Vec4(m.m[0], m.m[4], m.m[8], m.m[12]);
    palette_[i * 3 + 1] = Vec4(m.m[1], m.m[5], m.m[9], m.m[13]);
    palette_[i * 3 + 2] = Vec4(m.m[2], m.m[6], m.m[10], m.m[14]);
  }
  paletteDirty_ = false;
  return palette_.data();
}

}  // namespace gx
