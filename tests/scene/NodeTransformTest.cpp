// The local matrix against a double-precision reference, rotations and their
// quaternion, normalized positions, the additional transform, conversions, the
// visit flags and the screen-point hit test.
#include <cmath>
#include <string>
#include <vector>

#include "SceneTestSupport.h"

namespace gx::test {
namespace {

// Compares node matrices with a separate double-precision calculation, and checks what is derived
// from them: conversions, boxes, visits and hit tests. A case is described once as Inputs;
// reference() turns it into the expected matrix and makeNodeOf() into a node, so the two routes
// share nothing but the numbers. Matrices are worked out when asked for, so several tests read one
// first and then change the node, to see that the stored result is renewed. Normalized positions
// are instead brought up to date by a visit.
class NodeTransformTest : public SceneTest {};

// Column-major 4x4 in doubles.
struct M4 {
  // Starts as the identity. The element at column c and row r is m[c * 4 + r], so a translation
  // sits in 12 to 14.
  double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // For column vectors: in a * b the right-hand matrix acts first.
  M4 operator*(const M4& o) const {
    M4 r;
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row) {
        double sum = 0;
        for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
        r.m[c * 4 + row] = sum;
      }
    return r;
  }
};

struct Inputs {
  const char* name;
  double x = 0, y = 0, rotation = 0, skewRotX = 0, skewRotY = 0, skewX = 0, skewY = 0;
  double scaleX = 1, scaleY = 1, anchorX = 0, anchorY = 0, width = 0, height = 0;
  bool ignoreAnchor = false;
};

// The node-to-parent matrix of a 2D node, built as translation x rotation (with
// the rotation skew applied per axis) x scale x skew x anchor offset.
M4 reference(const Inputs& in) {
  const double d = M_PI / 180.0;
  // If either rotation skew is set, both replace the plain rotation. The cases below use one form
  // or the other, not a mix.
  const double rx = in.skewRotX != 0 || in.skewRotY != 0 ? in.skewRotX : in.rotation;
  const double ry = in.skewRotX != 0 || in.skewRotY != 0 ? in.skewRotY : in.rotation;
  M4 rot;  // clockwise; a rotation skew turns the x column by the Y field, the y column by the X field
  rot.m[0] = std::cos(ry * d);
  // The minus makes positive angles clockwise: at 30 degrees the x column is (0.87, -0.5).
  rot.m[1] = -std::sin(ry * d);
  rot.m[4] = std::sin(rx * d);
  rot.m[5] = std::cos(rx * d);
  // The anchor as a distance: 0.5 of a width of 100 is 50, and 0.25 of a height of 40 is 10.
  const double ax = in.anchorX * in.width, ay = in.anchorY * in.height;
  M4 translate;
  // When the anchor is ignored for the position, its offset is added here and taken off again by
  // the anchor matrix. Without rotation, scale or skew the two cancel, and the node's origin lands
  // on the position.
  translate.m[12] = in.x + (in.ignoreAnchor ? ax : 0);
  translate.m[13] = in.y + (in.ignoreAnchor ? ay : 0);
  M4 scale;
  scale.m[0] = in.scaleX;
  scale.m[5] = in.scaleY;
  M4 skew;
  skew.m[1] = std::tan(in.skewY * d);
  skew.m[4] = std::tan(in.skewX * d);
  M4 anchor;
  anchor.m[12] = -ax;
  anchor.m[13] = -ay;
  // Read from right to left: the anchor moves to the origin first, so scale, skew and rotation
  // pivot on it, and the position is added last.
  return translate * rot * scale * skew * anchor;
}

Node* makeNodeOf(const Inputs& in) {
  Node* node = Node::create();
  node->setPosition(static_cast<float>(in.x), static_cast<float>(in.y));
  if (in.rotation != 0) node->setRotation(static_cast<float>(in.rotation));
  // Zero is skipped because setRotation fills both skew fields; writing 0 afterwards would wipe
  // the rotation on that axis.
  if (in.skewRotX != 0) node->setRotationSkewX(static_cast<float>(in.skewRotX));
  if (in.skewRotY != 0) node->setRotationSkewY(static_cast<float>(in.skewRotY));
  node->setSkewX(static_cast<float>(in.skewX));
  node->setSkewY(static_cast<float>(in.skewY));
  node->setScale(static_cast<float>(in.scaleX), static_cast<float>(in.scaleY));
  node->setContentSize(Size(static_cast<float>(in.width), static_cast<float>(in.height)));
  node->setAnchorPoint(Vec2(static_cast<float>(in.anchorX), static_cast<float>(in.anchorY)));
  node->setIgnoreAnchorPointForPosition(in.ignoreAnchor);
  return node;
}

TEST_F(NodeTransformTest, LocalMatrixMatchesTheReference) {
  std::vector<Inputs> cases;
  auto add = [&](Inputs in) { cases.push_back(in); };
  Inputs c{"position"};
  c.x = 10, c.y = 20;
  add(c);
  c = Inputs{"rotation"};
  c.rotation = 30;
  add(c);
  c = Inputs{"rotation skew"};
  c.skewRotX = 10;
  c.skewRotY = 40;
  add(c);
  c = Inputs{"skew"};
  c.skewX = 15, c.skewY = 5;
  add(c);
  c = Inputs{"scale"};
  c.scaleX = 2, c.scaleY = 3;
  add(c);
  c = Inputs{"anchor"};
  c.anchorX = 0.5, c.anchorY = 0.25, c.width = 100, c.height = 40;
  add(c);
  // Keeps the anchor and size of the case before, so the two differ in the flag alone.
  c.name = "anchor ignored for position";
  c.ignoreAnchor = true;
  add(c);
  c = Inputs{"everything"};
  // Mixes a negative rotation with a negative scale, so a wrong order of the factors or a lost
  // sign shows.
  c.x = -7, c.y = 3, c.rotation = -75, c.skewX = 10, c.scaleX = 0.5, c.scaleY = -2;
  c.anchorX = 1, c.anchorY = 0.5, c.width = 30, c.height = 60;
  add(c);

  for (const Inputs& in : cases) {
    SCOPED_TRACE(in.name);
    Node* node = makeNodeOf(in);
    const Mat4& got = node->getNodeToParentTransform();
    const M4 want = reference(in);
    // The tolerance covers the node's float arithmetic against the doubles of the reference.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(got.m[i], want.m[i], 1e-4) << "element " << i;

    // Moved twice once its matrix was worked out (only the translation is redone):
    // bit for bit the matrix of a node made there.
    Inputs there = in;
    // Worked out in double and narrowed once, the same way makeNodeOf does it. Both nodes thus get
    // identical floats, without which the exact comparison could not hold.
    there.x = in.x + 13.37;
    there.y = in.y - 2.6;
    node->setPosition(static_cast<float>(in.x) + 1, static_cast<float>(in.y));
    node->setPosition(static_cast<float>(there.x), static_cast<float>(there.y));
    // Copied, so the check holds the values as they were at this moment.
    const Mat4 moved = node->getNodeToParentTransform();
    const Mat4& made = makeNodeOf(there)->getNodeToParentTransform();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(moved.m[i], made.m[i]) << "element " << i;
  }
}

TEST_F(NodeTransformTest, AMatrixSetFromOutsideIsWorkedOutAgainWhenTheNodeMoves) {
  Node* node = Node::create();
  node->setRotation(30);
  // Asking for the matrix makes the node work it out, so the later move starts from a finished one
  // and not from a node that is due a full rebuild anyway.
  node->getNodeToParentTransform();
  Mat4 outside;
  Mat4::createScale(3, 3, 1, &outside);
  node->setNodeToParentTransform(outside);
  // Redoing the translation alone would keep the outside scale of 3, so the move has to bring back
  // the whole matrix from the node's fields.
  node->setPosition(4, 5);
  Node* made = Node::create();
  made->setRotation(30);
  made->setPosition(4, 5);
  const Mat4& got = node->getNodeToParentTransform();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(got.m[i], made->getNodeToParentTransform().m[i]) << "element " << i;
}

TEST_F(NodeTransformTest, RotationKeepsItsQuaternionInStep) {
  Node* node = Node::create();
  node->setRotation(30);
  EXPECT_EQ(node->getRotationSkewX(), 30);
  EXPECT_EQ(node->getRotationSkewY(), 30);
  // Negative because node rotation is clockwise, while a positive angle about +Z turns
  // counter-clockwise.
  const Quaternion expected(Vec3(0, 0, 1), -30 * static_cast<float>(M_PI) / 180);
  const Quaternion q = node->getRotationQuat();
  EXPECT_NEAR(q.x, expected.x, 1e-6);
  EXPECT_NEAR(q.y, expected.y, 1e-6);
  EXPECT_NEAR(q.z, expected.z, 1e-6);
  EXPECT_NEAR(q.w, expected.w, 1e-6);

  // The two axes now differ, 10 against 30, which no single turn about Z can express.
  node->setRotationSkewX(10);
  EXPECT_EQ(node->getRotationQuat().z, 0.0f) << "a rotation skew leaves the quaternion without Z";

  Node* other = Node::create();
  // The other direction: setting the quaternion fills in the angle for both axes.
  other->setRotationQuat(expected);
  EXPECT_NEAR(other->getRotation(), 30, 1e-4);
  EXPECT_NEAR(other->getRotationSkewY(), 30, 1e-4);
}

TEST_F(NodeTransformTest, NormalizedPositionFollowsTheParentsSize) {
  Node* parent = Node::create();
  parent->setContentSize(Size(200, 100));
  Node* child = Node::create();
  parent->addChild(child);
  child->setPositionNormalized(Vec2(0.5f, 0.5f));
  // The visit turns the fraction into a position: 0.5 of 200 x 100 is (100, 50). After a resize
  // another visit is needed.
  parent->visit(nullptr, Mat4::IDENTITY, 0);
  EXPECT_EQ(child->getPosition(), Vec2(100, 50));
  parent->setContentSize(Size(400, 200));
  parent->visit(nullptr, Mat4::IDENTITY, 0);
  EXPECT_EQ(child->getPosition(), Vec2(200, 100));
  child->setPosition(Vec2(1, 2));  // turns normalized positioning off
  parent->setContentSize(Size(10, 10));
  parent->visit(nullptr, Mat4::IDENTITY, 0);
  EXPECT_EQ(child->getPosition(), Vec2(1, 2));
}

TEST_F(NodeTransformTest, AdditionalTransformSetThenClearedRestoresTheMatrix) {
  Node* node = Node::create();
  node->setPosition(5, 6);
  node->setRotation(20);
  // A copy, because it is compared after the node's matrix has changed.
  const Mat4 before = node->getNodeToParentTransform();
  Mat4 extra;
  Mat4::createTranslation(100, 0, 0, &extra);
  node->setAdditionalTransform(&extra);
  const Mat4 with = node->getNodeToParentTransform();
  // The extra matrix is multiplied on the right, so it acts in the node's own turned space: x
  // becomes 5 + 100 cos 20, about 98.97, not 105.
  EXPECT_NEAR(with.m[12], (before * extra).m[12], 1e-4);
  // A null pointer takes the extra transform away again.
  node->setAdditionalTransform(static_cast<const Mat4*>(nullptr));
  const Mat4& after = node->getNodeToParentTransform();
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(after.m[i], before.m[i]) << i;
}

TEST_F(NodeTransformTest, ConversionsAndBoundingBox) {
  Node* parent = Node::create();
  parent->setPosition(10, 20);
  Node* child = Node::create();
  child->setPosition(1, 2);
  child->setScale(2);
  child->setContentSize(Size(4, 3));
  parent->addChild(child);
  EXPECT_EQ(parent->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 20));
  // Scale first, then both positions: (1, 1) x 2 = (2, 2), plus (1, 2) is (3, 4), plus (10, 20) is
  // (13, 24).
  EXPECT_EQ(child->convertToWorldSpace(Vec2(1, 1)), Vec2(13, 24));
  EXPECT_EQ(child->convertToNodeSpace(Vec2(13, 24)), Vec2(1, 1));
  // Given in the parent's space: the position as origin and the 4 x 3 size doubled to 8 x 6.
  const Rect box = child->getBoundingBox();
  EXPECT_EQ(box.origin, Vec2(1, 2));
  EXPECT_EQ(box.size, Size(8, 6));
}

TEST_F(NodeTransformTest, InvisibleNodesAndMaskedSubtreesAreSkipped) {
  std::vector<std::string> drawn;
  Node* root = DrawLog::make(&drawn, "root");
  Node* hidden = DrawLog::make(&drawn, "hidden");
  hidden->addChild(DrawLog::make(&drawn, "under hidden"));
  hidden->setVisible(false);
  Node* masked = DrawLog::make(&drawn, "masked");
  Node* seenBelowMasked = DrawLog::make(&drawn, "seen below masked");
  masked->addChild(seenBelowMasked);
  root->addChild(hidden);
  root->addChild(masked);
  seenBelowMasked->setCameraMask(2);
  // The false keeps the mask from being handed down, which would overwrite the 2 just given to the
  // child.
  masked->setCameraMask(1, false);

  Camera* camera = Camera::create();
  camera->setCameraFlag(2);
  // The visiting camera is shared state, so it is set around each visit and cleared straight
  // after.
  Camera::setVisitingCamera(camera);
  root->visit(nullptr, Mat4::IDENTITY, 0);
  Camera::setVisitingCamera(nullptr);
  EXPECT_EQ(drawn, std::vector<std::string>{}) << "the root (mask 1) is not drawn, its subtree is cut";

  // Mask 3 includes the camera's flag 2, so the root is drawn now. The child with mask 2 is still
  // missing, because its parent's mask 1 cuts the subtree above it.
  root->setCameraMask(3, false);
  Camera::setVisitingCamera(camera);
  root->visit(nullptr, Mat4::IDENTITY, 0);
  Camera::setVisitingCamera(nullptr);
  EXPECT_EQ(drawn, std::vector<std::string>{"root"});
}

TEST_F(NodeTransformTest, ScreenPointHitTest) {
  Camera* camera = Camera::create();  // orthographic over the 480 x 320 window
  const Rect rect(0, 0, 100, 100);
  Vec3 hit;
  // With an identity matrix the rect lies in world space, and the screen point comes back
  // unchanged as the hit.
  EXPECT_TRUE(screenPointHitsNodeRect(Vec2(10, 20), camera, Mat4::IDENTITY, rect, &hit));
  EXPECT_NEAR(hit.x, 10, 1e-2);
  EXPECT_NEAR(hit.y, 20, 1e-2);
  EXPECT_FALSE(screenPointHitsNodeRect(Vec2(150, 20), camera, Mat4::IDENTITY, rect));
  // A rect without width has no area to hit, and the missing camera below is answered with false
  // as well.
  EXPECT_FALSE(screenPointHitsNodeRect(Vec2(10, 20), camera, Mat4::IDENTITY, Rect(0, 0, 0, 100)));
  EXPECT_FALSE(screenPointHitsNodeRect(Vec2(10, 20), nullptr, Mat4::IDENTITY, rect));
  Mat4 edgeOn;  // the node's plane turned to contain the viewing ray
  Mat4::createRotationAxisAngle(Vec3(0, 1, 0), static_cast<float>(M_PI) / 2, &edgeOn);
  // The ray runs parallel to the turned plane, so there is no single point of intersection to
  // test.
  EXPECT_FALSE(screenPointHitsNodeRect(Vec2(10, 20), camera, edgeOn, rect));
}

}  // namespace
}  // namespace gx::test
