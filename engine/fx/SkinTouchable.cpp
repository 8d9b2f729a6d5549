/*
 * Picks skinned models by testing a 2D point against oriented boxes. init builds the boxes from
 * the loaded model, visit hands them the current matrices, and a hit test rebuilds a box only if a
 * matrix was set since the last one. Picks therefore use the pose of the latest visit. Models that
 * enable touch are held as plain pointers in a process-wide set, which the manager searches for a
 * target.
 */
#include "fx/SkinTouchable.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "3d/AABB.h"
#include "3d/Mesh.h"
#include "3d/Skeleton3D.h"

namespace gx {

namespace {

// The corners sharing an edge with each corner, in the order the faces are tried.
const int kSkinTouchNeighbours[8][3] = {{1, 3, 7}, {0, 2, 6}, {1, 3, 5}, {0, 2, 4},
                                        {3, 5, 7}, {2, 4, 6}, {1, 5, 7}, {0, 4, 6}};

// A quarter turn about x, which exchanges the roles of the box's y and z extents.
Mat4 skinTouchUpright() {
  Mat4 rotation;
  Mat4::createRotationX(static_cast<float>(M_PI / 2), &rotation);
  return rotation;
}

}  // namespace

SkinTouchBox::SkinTouchBox(const Vec3& minimum, const Vec3& maximum, const Mat4& local)
    : box_(AABB(minimum, maximum)), local_(local), bone_(Mat4::IDENTITY), parent_(Mat4::IDENTITY),
      minimum_(minimum), maximum_(maximum) {}

void SkinTouchBox::setBoneMatrix(const Mat4& matrix) {
  bone_ = matrix;
  dirty_ = true;
}

void SkinTouchBox::setParentMatrix(const Mat4& matrix) {
  parent_ = matrix;
  dirty_ = true;
}

// Starts again from the stored corners because transform changes box_ in place, and repeated calls
// would pile up. Corners (-1, 0, -1) and (3, 2, 1) give center (1, 1, 0) and extents (2, 1, 1).
// The product applies local_ first, then the bone, then the parent.
void SkinTouchBox::update() {
  if (!dirty_) return;
  const Vec3 center((minimum_.x + maximum_.x) / 2, (minimum_.y + maximum_.y) / 2, (minimum_.z + maximum_.z) / 2);
  const Vec3 extents((maximum_.x - minimum_.x) / 2, (maximum_.y - minimum_.y) / 2, (maximum_.z - minimum_.z) / 2);
  box_.set(center, Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), extents);
  box_.transform(parent_ * bone_ * local_);
  dirty_ = false;
}

// Solves point - c0 = s*a + t*b in x and y, with a and b taken relative to c0; u and v are s and t
// times den, so the division waits for a hit. With a (2, 0, -1), b (0, 4, -2) and point (1, 1),
// den is 64, u 32 and v 16, so s is 0.5, t is 0.25 and value is -1.
bool SkinTouchBox::faceTest(const Vec3& c0, const Vec3& b, const Vec3& a, const Vec2& point, float& value) {
  if ((c0.x == a.x && c0.x == b.x) || (c0.y == a.y && c0.y == b.y)) return false;
  const float ax = a.x - c0.x, ay = a.y - c0.y, az = a.z - c0.z;
  const float bx = b.x - c0.x, by = b.y - c0.y, bz = b.z - c0.z;
  const float px = point.x - c0.x, py = point.y - c0.y;
  const float aa = ax * ax + ay * ay, bb = bx * bx + by * by, ab = ax * bx + ay * by;
  const float pa = px * ax + py * ay, pb = px * bx + py * by;
  const float den = aa * bb - ab * ab;
  const float u = pa * bb - ab * pb;
  const float v = aa * pb - pa * ab;
  if (den == 0 || u < 0 || u > den || v < 0 || v > den || u + v > 2 * den) return false;
  value = (u * az + v * bz) / den;
  return true;
}

// The three faces that meet at the corner with the greatest z are the ones that can look towards
// +z, so only these are tried. The value is z relative to that corner, hence zero or negative. On
// equal z the lowest index wins; faces then seen edge-on are rejected by faceTest.
bool SkinTouchBox::hitTest(const Vec2& point, float& value) {
  update();
  Vec3 corners[8];
  box_.getCorners(corners);
  int top = 0;
  for (int i = 1; i < 8; ++i)
    if (corners[i].z > corners[top].z) top = i;
  const Vec3& c0 = corners[top];
  const Vec3& q1 = corners[kSkinTouchNeighbours[top][0]];
  const Vec3& q2 = corners[kSkinTouchNeighbours[top][1]];
  const Vec3& q3 = corners[kSkinTouchNeighbours[top][2]];
  return faceTest(c0, q1, q2, point, value) || faceTest(c0, q2, q3, point, value) ||
         faceTest(c0, q1, q3, point, value);
}

SkinTouchable* SkinTouchable::create() {
  auto* model = new (std::nothrow) SkinTouchable();
  if (!model) return nullptr;
  if (!model->init()) {
    delete model;
    return nullptr;
  }
  model->autorelease();
  return model;
}

// The manager's set does not retain models, so a destroyed one has to leave it here.
SkinTouchable::~SkinTouchable() { SkinTouch3DManager::getInstance()->remove(this); }

void SkinTouchable::removeBoxes() {
  boneBoxes_.clear();
  singleBox_.reset();
}

bool SkinTouchable::init() {
  if (!SkinShadowable::init()) return false;
  removeBoxes();
  // Without a skeleton the model gets no box, and hit tests fail until setCollisionBox supplies
  // one.
  if (_skeleton == nullptr) return true;
  if (!_boneBoxNames.empty()) {
    // The shortest of the three lists sets the limit. Names without a bone are skipped, with no
    // fallback to the single box.
    for (size_t i = 0; i < _boneBoxNames.size() && i < _boneBoxes.size() && i < _boneBoxTransforms.size(); ++i) {
      Bone3D* bone = _skeleton->getBoneByName(_boneBoxNames[i]);
      if (bone == nullptr) continue;
      boneBoxes_[bone] = std::make_shared<SkinTouchBox>(_boneBoxes[i].first, _boneBoxes[i].second,
                                                        _boneBoxTransforms[i]);
    }
    return true;
  }
  AABB bounds;
  for (Mesh* mesh : _meshes) bounds.merge(mesh->getAABB());
  singleBox_ = std::make_shared<SkinTouchBox>(bounds._min, bounds._max, Mat4::IDENTITY);
  return true;
}

// The box map is keyed by raw bone pointers, so it must not outlive the skeleton the base class
// drops.
void SkinTouchable::clearModel() {
  SkinShadowable::clearModel();
  removeBoxes();
}

void SkinTouchable::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  SkinShadowable::visit(renderer, parentTransform, parentFlags);
  const Mat4& modelView = getModelViewTransform();
  // Runs after the base visit so the boxes follow this pass's transforms. Setting matrices only
  // marks a box dirty; the geometry is left to the next hit test.
  for (auto& entry : boneBoxes_) {
    entry.second->setParentMatrix(modelView);
    entry.second->setBoneMatrix(entry.first->getWorldMat());
  }
  if (singleBox_) singleBox_->setParentMatrix(modelView);
}

void SkinTouchable::setTouchEnabled(bool enabled) {
  if (enabled) {
    SkinTouch3DManager::getInstance()->add(this);
  } else {
    SkinTouch3DManager::getInstance()->remove(this);
  }
}

void SkinTouchable::setCollisionBox(const Vec3& minimum, const Vec3& maximum) {
  boneBoxes_.clear();
  singleBox_ = std::make_shared<SkinTouchBox>(minimum, maximum, skinTouchUpright());
}

bool SkinTouchable::hitTest(const Vec2& point) {
  float value = 0;
  return hitTest(point, value);
}

bool SkinTouchable::hitTest(const Vec2& point, float& value) {
  // A single box takes precedence, so one set by a script replaces the bone boxes entirely.
  if (singleBox_) return singleBox_->hitTest(point, value);
  bool hit = false;
  for (auto& entry : boneBoxes_) {
    float boxValue = 0;
    if (!entry.second->hitTest(point, boxValue)) continue;
    value = std::max(value, boxValue);
    hit = true;
  }
  return hit;
}

SkinTouch3DManager* SkinTouch3DManager::getInstance() {
  // Lives for the process: models deregister in their destructors, which may run
  // during exit.
  static SkinTouch3DManager* instance = new SkinTouch3DManager();
  return instance;
}

SkinTouch3DManager::SkinTouch3DManager() { models_.reserve(300); }

SkinTouchable* SkinTouch3DManager::getTargetAtPoint(const Vec2& point, int32_t key) {
  SkinTouchable* target = nullptr;
  float value = 0;
  float targetValue = 0;
  for (SkinTouchable* model : models_) {
    if (key != 0 && model->getTouchKey() != key) continue;
    if (!model->hitTest(point, value)) continue;
    // The first hit is taken whatever its value. On a tie the model met first stays, and the set
    // has no defined order.
    if (target == nullptr || value > targetValue) {
      target = model;
      targetValue = value;
    }
  }
  return target;
}

}  // namespace gx
