/*
 * Declares a render command whose state is filled by init and read by execute, which is const and
 * can be repeated.
 */
#pragma once
// Draws one Primitive (vertex data, optional index buffer) with a program state.
#include <GLES2/gl2.h>

#include "base/Color.h"
#include "renderer/RenderCommand.h"

namespace gx {

class GLProgramState;
class Primitive;

class PrimitiveCommand : public RenderCommand {
 public:
  PrimitiveCommand();
  ~PrimitiveCommand() override;

  void init(float globalOrder, GLuint textureID, GLProgramState* glProgramState, BlendFunc blendType,
            Primitive* primitive, const Mat4& mv, uint32_t flags);
  void execute() const;

  GLuint getTextureID() const { return textureID_; }
  GLProgramState* getGLProgramState() const { return glProgramState_; }
  BlendFunc getBlendType() const { return blendType_; }
  const Mat4& getModelView() const { return mv_; }

 private:
  GLuint textureID_ = 0;
  // Not deleted by this command, like the primitive below, so both must outlive its last execute.
  // Null skips applying a program.
  GLProgramState* glProgramState_ = nullptr;
  BlendFunc blendType_ = BlendFunc::DISABLE;
  Primitive* primitive_ = nullptr;
  Mat4 mv_;
};

}  // namespace gx
