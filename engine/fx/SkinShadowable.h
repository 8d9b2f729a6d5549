#pragma once
// A skinned model that draws itself with camera culling and an optional
// depth-only clip box, and after each visit hands one flat-shadow record per mesh
// to the shadow renderer.
#include "fx/SkinSprite3D.h"
#include "renderer/CustomCommand.h"

namespace gx {

class SkinShadowable : public SkinSprite3D {
 public:
  static SkinShadowable* create();

  using SkinSprite3D::draw;
  using SkinSprite3D::visit;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void clearModel() override;

  void setShadowEnabled(bool enabled) { shadowEnabled_ = enabled; }
  bool isShadowEnabled() const { return shadowEnabled_; }
  // The shadow lies in this node's ground plane and turns with its rotation.
  void setShadowNode(Node* node);
  Node* getShadowNode() const { return shadowNode_; }

 protected:
  SkinShadowable() = default;
  ~SkinShadowable() override;

 private:
  void submitShadows(SkinSprite3D* model, const Mat4& world, bool rotate, bool clip);
  void drawClipBox();

  CustomCommand clipCommand_;
  Node* shadowNode_ = nullptr;  // not owned; checked against the live-object set
  bool shadowEnabled_ = false;
};

}  // namespace gx
