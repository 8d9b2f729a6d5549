#pragma once
// The small interfaces of nodes that draw with a blend function and a texture
// (sprites, batch nodes, atlas nodes, labels).
#include "base/Color.h"

namespace gx {

class Texture2D;

class BlendProtocol {
 public:
  virtual ~BlendProtocol() = default;
  virtual void setBlendFunc(const BlendFunc& blendFunc) = 0;
  virtual const BlendFunc& getBlendFunc() const = 0;
};

class TextureProtocol : public BlendProtocol {
 public:
  virtual Texture2D* getTexture() const = 0;
  virtual void setTexture(Texture2D* texture) = 0;
};

}  // namespace gx
