#pragma once
// Touch picking of skinned models: oriented boxes on the bones named by the
// model's touch data (or one box around the model, or one a script sets), tested
// in the plane of the world's x and y axes against the faces that look towards +z.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>

#include "3d/OBB.h"
#include "base/Mat4.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "fx/SkinShadowable.h"

namespace gx {

class Bone3D;

class SkinTouchBox {
 public:
  SkinTouchBox(const Vec3& minimum, const Vec3& maximum, const Mat4& local);

  void setBoneMatrix(const Mat4& matrix);
  void setParentMatrix(const Mat4& matrix);
  // Whether (x, y) hits a face towards +z; `value` gets the hit's depth below the top corner.
  bool hitTest(const Vec2& point, float& value);
  // One face: corners c0, b and a; false for a face seen edge-on or a point outside.
  static bool faceTest(const Vec3& c0, const Vec3& b, const Vec3& a, const Vec2& point, float& value);

 private:
  void update();

  OBB box_;
  Mat4 local_;
  Mat4 bone_;
  Mat4 parent_;
  Vec3 minimum_;
  Vec3 maximum_;
  bool dirty_ = true;
};

class SkinTouchable : public SkinShadowable {
 public:
  static SkinTouchable* create();

  using SkinShadowable::visit;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  bool init() override;
  void clearModel() override;

  void setTouchEnabled(bool enabled);
  void setTouchKey(int32_t key) { touchKey_ = key; }
  int32_t getTouchKey() const { return touchKey_; }
  void setCollisionBox(const Vec3& minimum, const Vec3& maximum);
  bool hitTest(const Vec2& point);
  bool hitTest(const Vec2& point, float& value);
  // Kept for scripts; it does nothing.
  void setTouchSwallow(bool) {}

  size_t getBoneBoxCount() const { return boneBoxes_.size(); }
  bool hasSingleBox() const { return singleBox_ != nullptr; }

 protected:
  SkinTouchable() = default;
  ~SkinTouchable() override;

 private:
  void removeBoxes();

  std::map<Bone3D*, std::shared_ptr<SkinTouchBox>> boneBoxes_;
  std::shared_ptr<SkinTouchBox> singleBox_;
  int32_t touchKey_ = 0;
};

class SkinTouch3DManager : public Node {
 public:
  static SkinTouch3DManager* getInstance();

  void add(SkinTouchable* model) { models_.insert(model); }
  void remove(SkinTouchable* model) { models_.erase(model); }
  bool contains(SkinTouchable* model) const { return models_.count(model) > 0; }
  void clear() { models_.clear(); }
  // The model the point picks (only models of `key` unless it is 0), or null.
  SkinTouchable* getTargetAtPoint(const Vec2& point, int32_t key = 0);

 private:
  SkinTouch3DManager();

  std::unordered_set<SkinTouchable*> models_;
};

}  // namespace gx
