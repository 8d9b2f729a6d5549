/*
 * Remembers what was last sent to GL and drops requests that would repeat it. The setters compare
 * with one shared cache, record the new value and then call through gl::api(), so code that
 * changes GL elsewhere must call forgetState or the cache goes on believing the old values.
 * kInvalid marks an unknown entry, while the attribute mask needs a separate flag because 0 is a
 * real state for it. Blending is also passed on to the render state's default block, when there is
 * one.
 */
#include "renderer/GLStateCache.h"

#include "base/Configuration.h"
#include "base/Director.h"
#include "base/Log.h"

#include "renderer/GLApi.h"
#include "renderer/RenderState.h"
#include "renderer/Texture2D.h"

namespace gx::GL {

namespace {

struct Cache {
  GLuint program = kInvalid;
  GLuint textures[kMaxTextureUnits] = {kInvalid, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid,
                                       kInvalid, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid,
                                       kInvalid, kInvalid, kInvalid, kInvalid};
  GLenum blendSrc = kInvalid;
  GLenum blendDst = kInvalid;
  GLenum activeTexture = kInvalid;
  GLuint vertexArray = kInvalid;
  uint32_t attribs = 0;
  bool attribsKnown = true;  // false after forgetState until the next enableVertexAttribs
};

Cache cache;
void resetDirectorMatrixStack() {
  if (Director* director = Director::peekInstance()) director->resetMatrixStack();
}
void (*matrixStackReset)() = resetDirectorMatrixStack;

}  // namespace

void invalidateStateCache() {
  if (matrixStackReset) matrixStackReset();
  cache.attribs = 0;
  cache.program = kInvalid;
  cache.vertexArray = kInvalid;
  for (GLuint& t : cache.textures) t = kInvalid;
  cache.blendSrc = kInvalid;
  cache.blendDst = kInvalid;
}

void forgetState() {
  cache.program = kInvalid;
  for (GLuint& t : cache.textures) t = kInvalid;
  cache.blendSrc = kInvalid;
  cache.blendDst = kInvalid;
  cache.activeTexture = kInvalid;
  cache.vertexArray = kInvalid;
  // The mask keeps its old bits, but enableVertexAttribs will not compare with them while this is
  // false.
  cache.attribsKnown = false;
}

void useProgram(GLuint program) {
  if (program == cache.program) return;
  cache.program = program;
  gl::api().useProgram(program);
}

void deleteProgram(GLuint program) {
  // GL may give the freed name to a new program; were it still recorded as current, useProgram
  // would skip that program.
  if (program == cache.program) cache.program = kInvalid;
  gl::api().deleteProgram(program);
}

void blendFunc(GLenum sfactor, GLenum dfactor) {
  if (sfactor == cache.blendSrc && dfactor == cache.blendDst) return;
  cache.blendSrc = sfactor;
  cache.blendDst = dfactor;
  applyBlending(sfactor, dfactor);
}

void applyBlending(GLenum sfactor, GLenum dfactor) {
  RenderState::StateBlock* defaults = RenderState::StateBlock::getDefaultState();
  // One times the source plus zero times the destination simply replaces, so blending is switched
  // off. The default block's factors are left as they were.
  if (sfactor == GL_ONE && dfactor == GL_ZERO) {
    gl::api().disable(GL_BLEND);
    if (defaults) defaults->setBlend(false);
    return;
  }
  gl::api().enable(GL_BLEND);
  gl::api().blendFunc(sfactor, dfactor);
  if (defaults) {
    defaults->setBlend(true);
    defaults->setBlendSrc(sfactor);
    defaults->setBlendDst(dfactor);
  }
}

void bindTexture2D(GLuint textureId) { bindTexture2DN(0, textureId); }

void bindTexture2DN(GLuint textureUnit, GLuint textureId) {
  bindTextureN(textureUnit, textureId, GL_TEXTURE_2D);
}

// Units from kMaxTextureUnits on have no cache entry: they are refused.
void bindTextureN(GLuint textureUnit, GLuint textureId, GLenum textureType) {
  if (textureUnit >= static_cast<GLuint>(kMaxTextureUnits)) {
    gx::log("GL: texture unit %u is beyond the %d the state cache keeps; nothing is bound", textureUnit,
            kMaxTextureUnits);
    return;
  }
  // A hit returns before the unit is made active, so callers that need a particular active unit
  // must use setActiveTexture.
  if (cache.textures[textureUnit] == textureId) return;
  cache.textures[textureUnit] = textureId;
  const GLenum unit = GL_TEXTURE0 + textureUnit;
  // GL binds to the active unit, so the switch has to come first: textureUnit 3 needs GL_TEXTURE0
  // + 3 active.
  if (cache.activeTexture != unit) {
    cache.activeTexture = unit;
    gl::api().activeTexture(unit);
  }
  gl::api().bindTexture(textureType, textureId);
}

void bindTextureWithAlpha(Texture2D* texture) {
  if (!texture) return;
  bindTexture2DN(0, texture->getName());
  // Without an alpha texture (name 0), unit 1 keeps whatever is bound there.
  if (const GLuint alpha = texture->getAlphaTextureName()) bindTexture2DN(1, alpha);
}

void deleteTexture(GLuint textureId) {
  // The texture may be recorded on several units and GL may reuse its name, so every entry holding
  // it is emptied.
  for (GLuint& t : cache.textures)
    if (t == textureId) t = kInvalid;
  gl::api().deleteTextures(1, &textureId);
}

void enableVertexAttribs(uint32_t flags) {
  if (!cache.attribsKnown) {
    // After forgetState nothing is known of the arrays: set every one the driver has.
    GLint arrays = 0;
    gl::api().getIntegerv(GL_MAX_VERTEX_ATTRIBS, &arrays);
    // The loop stops at the driver's own count, since a higher index is a GL error: with 8 arrays,
    // indices 8 to 15 get no call.
    for (GLint i = 0; i < arrays && i < 16; ++i) {
      if (flags & (1u << i))
        gl::api().enableVertexAttribArray(static_cast<GLuint>(i));
      else
        gl::api().disableVertexAttribArray(static_cast<GLuint>(i));
    }
    cache.attribs = flags;
    cache.attribsKnown = true;
    return;
  }
  for (uint32_t i = 0; i < 16; ++i) {
    const uint32_t bit = 1u << i;
    // Only a changed bit leads to a call: going from 0b011 to 0b110 disables array 0, enables
    // array 2 and leaves array 1 alone.
    if ((flags & bit) == (cache.attribs & bit)) continue;
    if (flags & bit)
      gl::api().enableVertexAttribArray(i);
    else
      gl::api().disableVertexAttribArray(i);
  }
  cache.attribs = flags;
}

void unbindArrayBuffer() { gl::api().bindBuffer(GL_ARRAY_BUFFER, 0); }

void bindVAO(GLuint vaoId) {
  // Contexts whose configuration offers no vertex arrays never see the call.
  if (!Configuration::getInstance()->supportsShareableVAO() || cache.vertexArray == vaoId) return;
  cache.vertexArray = vaoId;
  gl::api().bindVertexArray(vaoId);
}

void noop() {}

GLuint currentProgram() { return cache.program; }
GLuint boundTexture(GLuint textureUnit) {
  // A unit out of range answers kInvalid, the same as an empty entry.
  return textureUnit < static_cast<GLuint>(kMaxTextureUnits) ? cache.textures[textureUnit] : kInvalid;
}
GLenum activeTexture() { return cache.activeTexture; }

void setActiveTexture(GLenum unit) {
  if (cache.activeTexture == unit) return;
  cache.activeTexture = unit;
  gl::api().activeTexture(unit);
}
uint32_t enabledVertexAttribs() { return cache.attribs; }

void setMatrixStackReset(void (*reset)()) { matrixStackReset = reset; }

}  // namespace gx::GL
