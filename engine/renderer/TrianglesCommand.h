#pragma once
// Indexed textured triangles that the renderer copies into its batch and merges
// with neighbours of the same material id (program state, texture, blend function).
#include <GLES2/gl2.h>

#include <cstdint>
#include <functional>

#include "base/Color.h"
#include "renderer/RenderCommand.h"
#include "renderer/TexturedVertex.h"

namespace gx {

class GLProgramState;
class Texture2D;

class TrianglesCommand : public RenderCommand {
 public:
  struct Triangles {
    TexturedVertex* verts = nullptr;
    unsigned short* indices = nullptr;
    int vertCount = 0;
    int indexCount = 0;
  };

  TrianglesCommand();
  ~TrianglesCommand() override;

  // The index count is cut down to a multiple of 3. The material id is hashed
  // again only when texture, program state or blend function change.
  void init(float globalOrder, GLuint textureID, GLProgramState* glProgramState, BlendFunc blendType,
            const Triangles& triangles, const Mat4& mv, uint32_t flags);
  // The texture's GL name, then its alpha texture.
  void init(float globalOrder, Texture2D* texture, GLProgramState* glProgramState, BlendFunc blendType,
            const Triangles& triangles, const Mat4& mv, uint32_t flags);

  // Run after the program state is applied; a command with a callback never merges.
  void setDrawCallback(std::function<void()> callback);

  // Binds texture(s), blend function and program state before a batched draw.
  void useMaterial() const;

  uint32_t getMaterialID() const { return materialID_; }
  GLuint getTextureID() const { return textureID_; }
  GLuint getAlphaTextureID() const { return alphaTextureID_; }
  const Triangles& getTriangles() const { return triangles_; }
  const TexturedVertex* getVertices() const { return triangles_.verts; }
  const unsigned short* getIndices() const { return triangles_.indices; }
  int getVertexCount() const { return triangles_.vertCount; }
  int getIndexCount() const { return triangles_.indexCount; }
  GLProgramState* getGLProgramState() const { return glProgramState_; }
  BlendFunc getBlendType() const { return blendType_; }
  const Mat4& getModelView() const { return mv_; }
  // Quads of a quad command (drawn in runs when they exceed one index array); -1 otherwise.
  int getQuadCount() const { return quadCount_; }

 protected:
  void generateMaterialID();

  uint32_t materialID_ = 0;
  GLuint textureID_ = 0;
  GLProgramState* glProgramState_ = nullptr;
  BlendFunc blendType_ = BlendFunc::DISABLE;
  Triangles triangles_;
  Mat4 mv_;
  GLuint alphaTextureID_ = 0;
  std::function<void()> drawCallback_;
  int quadCount_ = -1;
};

}  // namespace gx
