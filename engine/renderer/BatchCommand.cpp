/*
 * Captures the state for one atlas draw in init() and replays it in execute(): program and
 * built-in uniforms first, texture and blending next, quads last. Calling init() again overwrites
 * every field the draw uses.
 */
#include "renderer/BatchCommand.h"

#include "renderer/GLProgram.h"
#include "renderer/GLStateCache.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"

namespace gx {

BatchCommand::BatchCommand() { type_ = Type::BATCH_COMMAND; }
BatchCommand::~BatchCommand() = default;

void BatchCommand::init(float globalZOrder, GLProgram* shader, BlendFunc blendType, TextureAtlas* textureAtlas,
                        const Mat4& modelViewTransform, uint32_t flags) {
  RenderCommand::init(globalZOrder, modelViewTransform, flags);
  // The texture name is read now, so a texture the atlas takes on later is not the one execute()
  // binds.
  Texture2D* texture = textureAtlas ? textureAtlas->getTexture() : nullptr;
  textureID_ = texture ? texture->getName() : 0;
  shader_ = shader;
  blendType_ = blendType;
  textureAtlas_ = textureAtlas;
  mv_ = modelViewTransform;
}

void BatchCommand::execute() {
  if (shader_) {
    shader_->use();
    shader_->setUniformsForBuiltins(mv_);
  }
  GL::bindTexture2D(textureID_);
  GL::blendFunc(blendType_.src, blendType_.dst);
  if (textureAtlas_) textureAtlas_->drawQuads();
}

}  // namespace gx
