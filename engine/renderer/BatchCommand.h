#pragma once
// Draws every quad of a texture atlas with one program: sprite batches, atlas
// nodes and tile layers.
#include <GLES2/gl2.h>

#include "base/Color.h"
#include "renderer/RenderCommand.h"

namespace gx {

class GLProgram;
class TextureAtlas;

class BatchCommand : public RenderCommand {
 public:
  BatchCommand();
  ~BatchCommand() override;

  void init(float globalZOrder, GLProgram* shader, BlendFunc blendType, TextureAtlas* textureAtlas,
            const Mat4& modelViewTransform, uint32_t flags);
  void execute();

 private:
  GLuint textureID_ = 0;
  GLProgram* shader_ = nullptr;
  BlendFunc blendType_ = BlendFunc::DISABLE;
  TextureAtlas* textureAtlas_ = nullptr;
  Mat4 mv_;
};

}  // namespace gx
