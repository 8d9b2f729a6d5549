#pragma once

#include <string>

#include "renderer/CustomCommand.h"
#include "scene/Node.h"

namespace gx {

class Texture2D;

// A flat rectangle of water at y = 0 in node space: a reflected texture seen through a
// scrolling normal map, drawn through one custom command with the water program.
class WaterNode : public Node {
 public:
  static WaterNode* create();
  ~WaterNode() override;

  // Corners (-w, 0, -h), (w, 0, -h), (-w, 0, h), (w, 0, h).
  void setWaterSize(const Size& size);
  void setSpeed(float speed) { speed_ = speed; }
  void setGatherRate(float rate) { gatherRate_ = rate; }
  // A file the texture cache cannot load leaves the node without that texture.
  void setNormalTexture(const std::string& file);
  void setReflectTexture(const std::string& file);

  float getSpeed() const { return speed_; }
  float getFlowOffset() const { return flowOffset_; }
  float getGatherRate() const { return gatherRate_; }
  const float* getVertices() const { return vertices_; }
  Texture2D* getNormalTexture() const { return normalTexture_; }
  Texture2D* getReflectTexture() const { return reflectTexture_; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  using Node::draw;
  using Node::visit;

 private:
  WaterNode() = default;
  void onDraw(const Mat4& transform, uint32_t flags);

  CustomCommand command_;
  float vertices_[12] = {};
  float speed_ = 0.1f;
  float flowOffset_ = 0;
  float gatherRate_ = 0;
  Texture2D* normalTexture_ = nullptr;
  Texture2D* reflectTexture_ = nullptr;
};

}  // namespace gx
