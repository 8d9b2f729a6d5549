/*
 * Creates letters that live in the scene as sprites but reach the screen through a quad in a
 * texture atlas. Moving a letter recomputes its corners in updateTransform, while colour, opacity
 * and visibility changes go through refreshQuadColors. Both push to the slot at atlasIndex_, and
 * both skip the push while no atlas is set, as is the case right after creation.
 */
#include "ui/LabelLetter.h"

#include <new>

#include "renderer/TextureAtlas.h"

namespace gx {

LabelLetter* LabelLetter::create() {
  auto* letter = new (std::nothrow) LabelLetter();
  if (!letter) return nullptr;
  if (!letter->init()) {
    delete letter;
    return nullptr;
  }
  letter->setTextureAtlas(nullptr);
  letter->autorelease();
  return letter;
}

LabelLetter* LabelLetter::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  auto* letter = new (std::nothrow) LabelLetter();
  if (!letter) return nullptr;
  if (!letter->initWithTexture(texture, rect, rotated)) {
    delete letter;
    return nullptr;
  }
  letter->setTextureAtlas(nullptr);
  // The qualified call bypasses the override below, so letterVisible_ stays true.
  letter->Sprite::setVisible(false);  // drawn only through its quad in the label's batch
  letter->autorelease();
  return letter;
}

void LabelLetter::setVisible(bool visible) {
  letterVisible_ = visible;
  refreshQuadColors();
}

void LabelLetter::updateTransform() {
  if (isDirty()) {
    const float* m = getNodeToParentTransform().m;
    const float x1 = offsetPosition_.x, y1 = offsetPosition_.y;
    const float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
    auto place = [&](float x, float y) { return Vec3(m[12] + x * m[0] + y * m[4], m[13] + x * m[1] + y * m[5], positionZ_); };
    quad_.bl.vertices = place(x1, y1);
    quad_.br.vertices = place(x2, y1);
    quad_.tr.vertices = place(x2, y2);
    quad_.tl.vertices = place(x1, y2);
    if (textureAtlas_ && atlasIndex_ >= 0 && atlasIndex_ < textureAtlas_->getCapacity()) {
      textureAtlas_->updateQuad(&quad_, atlasIndex_);
    }
    recursiveDirty_ = false;
    setDirty(false);
  }
  Node::updateTransform();
}

void LabelLetter::refreshQuadColors() {
  if (!textureAtlas_ || atlasIndex_ < 0 || atlasIndex_ >= textureAtlas_->getTotalQuads()) return;
  const Color3B& shown = getDisplayedColor();
  const uint8_t alpha = letterVisible_ ? getDisplayedOpacity() : 0;
  Color4B color(shown.r, shown.g, shown.b, alpha);
  if (isOpacityModifyRGB()) {
    // Premultiplies by alpha: 200 at alpha 128 becomes 25600 / 255 = 100, and a hidden letter
    // becomes zero throughout.
    color.r = static_cast<uint8_t>(color.r * alpha / 255);
    color.g = static_cast<uint8_t>(color.g * alpha / 255);
    color.b = static_cast<uint8_t>(color.b * alpha / 255);
  }
  // Copying the slot keeps its vertices and texture coordinates; quad_ takes the same colours so
  // the next push from updateTransform does not undo them.
  TexturedQuad quad = textureAtlas_->getQuads()[atlasIndex_];
  quad.bl.colors = quad.br.colors = quad.tl.colors = quad.tr.colors = color;
  quad_.bl.colors = quad_.br.colors = quad_.tl.colors = quad_.tr.colors = color;
  textureAtlas_->updateQuad(&quad, atlasIndex_);
}

}  // namespace gx
