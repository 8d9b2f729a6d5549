/*
 * Declares the chain from animation values to shader input. Per frame, callers queue values with
 * Bone3D::setAnimationValue, run Skeleton3D::updateBoneMatrix and then read
 * MeshSkin::getMatrixPalette. The skin does not notice that bones moved, so setPaletteDirty(true)
 * has to come before that read or the old palette is returned. Ownership runs downwards through
 * retained pointers: skeleton to bones, bone to children, skin to skeleton and bones; the parent
 * pointer is the one link that is not retained.
 */
#pragma once
// Bones posed by weighted animation values, the skeleton that owns them, and
// the skin that turns bone matrices into a shader matrix palette.
#include <string>
#include <vector>

#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "base/Ref.h"
#include "base/Vec3.h"
#include "base/Vec4.h"

namespace gx {

struct NodeData;

class Bone3D : public Ref {
 public:
  // One source's contribution to the bone's next pose.
  struct BoneBlendState {
    Vec3 localTranslate;
    Quaternion localRot;
    // Starts at one, so a source that supplies no scale leaves the size unchanged.
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    float weight = 1.0f;
    // Only compared, never dereferenced, so any pointer unique to the source will do.
    void* tag = nullptr;
  };

  static Bone3D* create(const std::string& name);

  const std::string& getName() const { return name_; }
  void setOriPose(const Mat4& m) { oriPose_ = m; }
  const Mat4& getOriPose() const { return oriPose_; }
  void resetPose();
  void setWorldMatDirtyRecursively(bool dirty);
  const Mat4& getWorldMat();
  void updateWorldMatRecursively();
  void setWorldMat(const Mat4& m);
  void updateLocalMat();
  const Mat4& getLocalMat() const { return local_; }
  // Any of translation (3 floats), rotation (x, y, z, w) and scale (3 floats) may be null.
  void setAnimationValue(const float* trans, const float* rot, const float* scale, void* tag,
                         float weight);
  // Drops to zero once updateLocalMat has consumed the queue.
  size_t getBlendStateCount() const { return blendStates_.size(); }

  Bone3D* getParentBone() const { return parent_; }
  // Does not add this bone to the parent's children; addChildBone is the other half.
  void setParentBone(Bone3D* parent) { parent_ = parent; }
  void addChildBone(Bone3D* bone);
  int getChildBoneCount() const { return static_cast<int>(children_.size()); }
  Bone3D* getChildBoneByIndex(int index) const;

 protected:
  explicit Bone3D(const std::string& name) : name_(name) {}
  ~Bone3D() override;

 private:
  std::string name_;
  Mat4 oriPose_;
  Bone3D* parent_ = nullptr;      // not retained
  std::vector<Bone3D*> children_;  // retained
  // Starts set, so the first getWorldMat computes the matrix.
  bool worldDirty_ = true;
  Mat4 world_;
  Mat4 local_;
  std::vector<BoneBlendState> blendStates_;
};

class Skeleton3D : public Ref {
 public:
  // Scripts make empty skeletons with "new".
  Skeleton3D() = default;
  static Skeleton3D* create(const std::vector<NodeData*>& skeletonData);

  int getBoneCount() const { return static_cast<int>(bones_.size()); }
  Bone3D* getBoneByIndex(unsigned int index) const;
  Bone3D* getBoneByName(const std::string& name) const;
  int getBoneIndex(const Bone3D* bone) const;
  int getRootCount() const { return static_cast<int>(rootBones_.size()); }
  // Null for an index out of range.
  Bone3D* getRootBone(int index) const;
  void addBone(Bone3D* bone);
  void removeAllBones();
  void updateBoneMatrix();

 protected:
  ~Skeleton3D() override;

 private:
  Bone3D* createBoneRecursively(const NodeData& node);

  std::vector<Bone3D*> bones_;      // retained, post-order
  std::vector<Bone3D*> rootBones_;  // retained
};

class MeshSkin : public Ref {
 public:
  static MeshSkin* create(Skeleton3D* skeleton, const std::vector<std::string>& boneNames,
                          const std::vector<Mat4>& invBindPose);

  const Vec4* getMatrixPalette();
  // Counted in Vec4 rows, not bones: 20 bones give 60.
  int getMatrixPaletteSize() const { return static_cast<int>(skinBones_.size()) * 3; }
  const Mat4& getInvBindPose(const Bone3D* bone) const;
  int getBoneCount() const { return static_cast<int>(skinBones_.size()); }
  Bone3D* getBoneByIndex(unsigned int index) const;
  size_t getInvBindPoseCount() const { return invBindPoses_.size(); }
  Skeleton3D* getSkeleton() const { return skeleton_; }
  void setPaletteDirty(bool dirty) { paletteDirty_ = dirty; }
  bool isPaletteDirty() const { return paletteDirty_; }

 protected:
  MeshSkin() = default;
  ~MeshSkin() override;

 private:
  std::vector<Bone3D*> skinBones_;  // retained
  // Matched with skinBones_ by index; it may be shorter.
  std::vector<Mat4> invBindPoses_;
  Skeleton3D* skeleton_ = nullptr;  // retained
  std::vector<Vec4> palette_;
  bool paletteAllocated_ = false;
  // Cleared by getMatrixPalette; setPaletteDirty is the way to set it again.
  bool paletteDirty_ = true;
};

}  // namespace gx
