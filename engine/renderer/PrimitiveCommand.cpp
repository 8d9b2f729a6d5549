/*
 * Holds what one primitive draw needs between init, which records it, and execute, which issues
 * it. Execute binds the texture, sets blending, applies the program state with the stored matrix,
 * then draws and adds one draw call to the renderer's count.
 */
#include "renderer/PrimitiveCommand.h"

#include "base/Director.h"
#include "renderer/GLStateCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/VertexData.h"
#include "renderer/Renderer.h"

namespace gx {

PrimitiveCommand::PrimitiveCommand() { type_ = Type::PRIMITIVE_COMMAND; }
PrimitiveCommand::~PrimitiveCommand() = default;

void PrimitiveCommand::init(float globalOrder, GLuint textureID, GLProgramState* glProgramState,
                            BlendFunc blendType, Primitive* primitive, const Mat4& mv, uint32_t flags) {
  RenderCommand::init(globalOrder, mv, flags);
  primitive_ = primitive;
  mv_ = mv;
  if (textureID_ != textureID || blendType_.src != blendType.src || blendType_.dst != blendType.dst ||
      glProgramState_ != glProgramState) {
    textureID_ = textureID;
    blendType_ = blendType;
    glProgramState_ = glProgramState;
  }
}

void PrimitiveCommand::execute() const {
  GL::bindTexture2D(textureID_);
  GL::blendFunc(blendType_.src, blendType_.dst);
  if (glProgramState_) glProgramState_->apply(mv_);
  // Texture, blending and program state are already set here, so a command without a primitive
  // still changes GL state.
  if (!primitive_) return;
  primitive_->draw();
  Renderer::countDraw(1, primitive_->getCount());
}

}  // namespace gx
