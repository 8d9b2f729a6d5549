#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "renderer/CustomCommand.h"
#include "scene/Node.h"

namespace gx {

class GLProgram;
class Texture2D;

// A ribbon behind a moving node (a blade swing): each visit takes the target's segment
// into the space node's coordinates and lets the older segments follow it. The target
// and the space node are not retained; a destroyed one stops the trail.
class AnimTrail : public Node {
 public:
  // Null with a log line when the lists for the count cannot be sized.
  static AnimTrail* create(int segments);
  ~AnimTrail() override;

  bool init(int segments);
  void setTarget(Node* target, float a, float b);
  void setSpaceNode(Node* spaceNode);
  // A null texture, or a file the texture cache cannot load, keeps the current one.
  void setTexture(const std::string& file);
  void setTexture(Texture2D* texture);
  void reset() { started_ = false; }
  void setTrailEnabled(bool enabled) { enabled_ = enabled; }
  void setFollowRate(float rate);
  void blendFunc(const BlendFunc& blend) { blend_ = blend; }

  int getSegments() const { return segments_; }
  const std::vector<Vec3>& getVertices() const { return vertices_; }
  const std::vector<Vec2>& getTexCoords() const { return texCoords_; }
  Texture2D* getTexture() const { return texture_; }
  Node* getTarget() const { return target_; }
  Node* getSpaceNode() const { return spaceNode_; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  using Node::draw;
  using Node::visit;

 private:
  AnimTrail() = default;
  void onDraw(const Mat4& transform, uint32_t flags);

  Node* target_ = nullptr;
  Node* spaceNode_ = nullptr;
  Vec3 pointA_;
  Vec3 pointB_;
  Texture2D* texture_ = nullptr;
  std::vector<Vec3> vertices_;
  std::vector<Vec2> texCoords_;
  float followRate_ = 0.5f;
  int32_t segments_ = 0;
  int32_t fadeCounter_ = 0;
  bool started_ = false;
  bool enabled_ = true;
  CustomCommand command_;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  GLProgram* colorProgram_ = nullptr;
  unsigned colorProgramName_ = 0;
  int colorLocation_ = -1;
};

}  // namespace gx
