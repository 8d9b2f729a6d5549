#pragma once
// Draws an indexed mesh from its own GL buffers, either pass by pass through a
// material (mode A) or with one program state and state block (mode B).
// Consecutive mesh commands of one material id share their bound buffers.
#include <GLES2/gl2.h>

#include <cstdint>

#include "base/Color.h"
#include "renderer/RenderCommand.h"
#include "renderer/RenderState.h"

namespace gx {

class GLProgramState;
class Material;

class MeshCommand : public RenderCommand {
 public:
  MeshCommand();
  ~MeshCommand() override;

  // Mode A: the material's current technique, pass by pass.
  void init(float globalZOrder, Material* material, GLuint vertexBuffer, GLuint indexBuffer, GLenum primitive,
            GLenum indexFormat, int64_t indexCount, const Mat4& mv, uint32_t flags);
  // Mode B: one program state and state block.
  void init(float globalZOrder, GLuint textureID, GLProgramState* glProgramState,
            RenderState::StateBlock* stateBlock, GLuint vertexBuffer, GLuint indexBuffer, GLenum primitive,
            GLenum indexFormat, int64_t indexCount, const Mat4& mv, uint32_t flags);

  void genMaterialID(GLuint texID, void* glProgramState, GLuint vertexBuffer, GLuint indexBuffer,
                     BlendFunc blend);
  uint32_t getMaterialID() const { return materialID_; }
  // Mode B: the separate alpha texture bound to unit 1 (0: none). Reset by init.
  void setAlphaTextureID(GLuint textureID) { alphaTextureID_ = textureID; }
  GLuint getTextureID() const { return textureID_; }

  // The renderer's steps: buffers bound once for a run of equal material ids.
  void preBatchDraw();
  void batchDraw();
  void postBatchDraw();
  // Drawn on its own.
  void execute();
  void applyRenderState();

  GLuint getVertexBuffer() const { return vertexBuffer_; }
  GLuint getIndexBuffer() const { return indexBuffer_; }
  int64_t getIndexCount() const { return indexCount_; }
  Material* getMaterial() const { return material_; }

 private:
  void drawElements();
  // Draws through the material's passes or the program state; `attributesBound` when a
  // batch has already applied the vertex attributes.
  void drawWithState(bool attributesBound);
  // What both init forms set: the common command fields and the geometry.
  void initGeometry(float globalZOrder, GLuint vertexBuffer, GLuint indexBuffer, GLenum primitive,
                    GLenum indexFormat, int64_t indexCount, const Mat4& mv, uint32_t flags);
  // Under any camera but a flag-2 one, a mesh leaves the depth test off for 2D work.
  void restoreDepthTestFor2D();

  uint32_t materialID_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLenum primitive_ = GL_TRIANGLES;
  GLenum indexFormat_ = GL_UNSIGNED_SHORT;
  int64_t indexCount_ = 0;
  Mat4 mv_;
  Material* material_ = nullptr;
  GLProgramState* glProgramState_ = nullptr;
  RenderState::StateBlock* stateBlock_ = nullptr;
  GLuint textureID_ = 0;
  GLuint alphaTextureID_ = 0;
};

}  // namespace gx
