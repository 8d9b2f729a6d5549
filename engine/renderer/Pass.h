#pragma once
// One drawing of a mesh inside a technique: a program state with its uniforms
// and the render state of the pass (on top of its technique's and material's).
#include <GLES2/gl2.h>

#include <cstdint>

#include "renderer/RenderState.h"

namespace gx {

class GLProgramState;
class Mat4;
class Technique;
class VertexAttribBinding;

class Pass : public RenderState {
 public:
  static Pass* create(Technique* parent);
  static Pass* createWithGLProgramState(Technique* parent, GLProgramState* programState);

  GLProgramState* getGLProgramState() const { return glProgramState_; }
  void setGLProgramState(GLProgramState* programState);
  void setVertexAttribBinding(VertexAttribBinding* binding);
  VertexAttribBinding* getVertexAttributeBinding() const { return vertexAttribBinding_; }

  void bind(const Mat4& modelView);
  void bind(const Mat4& modelView, bool bindAttributes);
  void unbind();
  uint32_t getHash();
  Pass* clone() const;

 protected:
  Pass() = default;
  ~Pass() override;

 private:
  GLProgramState* glProgramState_ = nullptr;
  VertexAttribBinding* vertexAttribBinding_ = nullptr;
};

}  // namespace gx
