/*
 * Keeps what one batched triangle draw needs and condenses the state that decides batching into
 * one hash. The texture overload of init goes through the GL name overload, which copies the
 * geometry and matrix and rehashes only when the state differs; setDrawCallback rehashes too. At
 * draw time useMaterial replays the same state to GL.
 */
#include "renderer/TrianglesCommand.h"

#include <xxhash.h>

#include <cstring>

#include "renderer/GLStateCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"

namespace gx {

TrianglesCommand::TrianglesCommand() { type_ = Type::TRIANGLES_COMMAND; }

TrianglesCommand::~TrianglesCommand() = default;

void TrianglesCommand::init(float globalOrder, GLuint textureID, GLProgramState* glProgramState,
                            BlendFunc blendType, const Triangles& triangles, const Mat4& mv, uint32_t flags) {
  RenderCommand::init(globalOrder, mv, flags);
  triangles_ = triangles;
  // Works on the command's own copy, so the caller's count stays. With 8 indices, 8 % 3 = 2 are
  // dropped and 6 remain.
  if (triangles_.indexCount % 3 != 0) triangles_.indexCount -= triangles_.indexCount % 3;
  mv_ = mv;
  // The program state is compared by address and kept without a retain, so it must stay alive as
  // long as the command uses it.
  if (textureID_ != textureID || blendType_.src != blendType.src || blendType_.dst != blendType.dst ||
      glProgramState_ != glProgramState) {
    textureID_ = textureID;
    blendType_ = blendType;
    glProgramState_ = glProgramState;
    generateMaterialID();
  }
}

void TrianglesCommand::init(float globalOrder, Texture2D* texture, GLProgramState* glProgramState,
                            BlendFunc blendType, const Triangles& triangles, const Mat4& mv, uint32_t flags) {
  init(globalOrder, texture ? texture->getName() : 0, glProgramState, blendType, triangles, mv, flags);
  alphaTextureID_ = texture ? texture->getAlphaTextureName() : 0;
}

void TrianglesCommand::setDrawCallback(std::function<void()> callback) {
  // Sprites clear theirs every frame: no callback before and after leaves the id as it is.
  if (!callback && !drawCallback_) return;
  drawCallback_ = std::move(callback);
  generateMaterialID();
}

void TrianglesCommand::generateMaterialID() {
  // One packed record: program state, texture, blend factors and, with a draw
  // callback, the callback's own address so the command never matches another.
  struct {
    const void* programState;
    GLuint texture;
    uint32_t src;
    uint32_t dst;
    const void* callback;
  } record;
  // Padding bytes are hashed too: on a 64-bit build four of them sit before callback, and left
  // unset they could give equal materials different ids.
  std::memset(&record, 0, sizeof(record));
  record.programState = glProgramState_;
  record.texture = textureID_;
  record.src = blendType_.src;
  record.dst = blendType_.dst;
  // This is the address of the member, not of the function, so swapping one callback for another
  // keeps the id.
  record.callback = drawCallback_ ? static_cast<const void*>(&drawCallback_) : nullptr;
  materialID_ = XXH32(&record, sizeof(record), 0);
}

void TrianglesCommand::useMaterial() const {
  GL::bindTexture2D(textureID_);
  if (alphaTextureID_ != 0) GL::bindTexture2DN(1, alphaTextureID_);
  GL::blendFunc(blendType_.src, blendType_.dst);
  if (glProgramState_) glProgramState_->apply(mv_);
  if (drawCallback_) drawCallback_();
}

}  // namespace gx
