#pragma once
// A letter of a label handed out on request: it is never drawn as a node of its
// own but writes its quad into the label's page batch, so scripts can move,
// colour or hide single letters.
#include "scene/Sprite.h"

namespace gx {

class LabelLetter : public Sprite {
 public:
  static LabelLetter* create();
  static LabelLetter* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

  void setVisible(bool visible) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {}
  void updateTransform() override;
  void applyDisplayedColor() override { refreshQuadColors(); }
  // Writes the displayed colour (alpha 0 while hidden) into the letter's quad.
  void refreshQuadColors();
  bool isLetterVisible() const { return letterVisible_; }

 private:
  LabelLetter() = default;
  bool letterVisible_ = true;
};

}  // namespace gx
