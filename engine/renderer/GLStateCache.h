#pragma once
// The process-wide GL state cache: current program, bound textures, blend
// function, active texture unit and enabled vertex attribute arrays. Each setter
// reaches GL only when the value changes. Main thread only.
#include <GLES2/gl2.h>

#include <cstdint>

namespace gx {
class Texture2D;
}

namespace gx::GL {

// Marks an empty cache entry: the next request always reaches GL.
constexpr GLuint kInvalid = 0xFFFFFFFF;
constexpr int kMaxTextureUnits = 16;

// Vertex attribute flags for enableVertexAttribs.
enum : uint32_t {
  VERTEX_ATTRIB_FLAG_NONE = 0,
  VERTEX_ATTRIB_FLAG_POSITION = 1 << 0,
  VERTEX_ATTRIB_FLAG_COLOR = 1 << 1,
  VERTEX_ATTRIB_FLAG_TEX_COORD = 1 << 2,
  VERTEX_ATTRIB_FLAG_POS_COLOR_TEX =
      VERTEX_ATTRIB_FLAG_POSITION | VERTEX_ATTRIB_FLAG_COLOR | VERTEX_ATTRIB_FLAG_TEX_COORD,
};

// Empties the cache (the active texture keeps its value) and resets the
// director's matrix stacks.
void invalidateStateCache();

// Forgets everything the cache holds, the active unit and the enabled arrays
// included, and leaves the matrix stacks alone: for code that called GL behind
// the cache (a script's own GL calls). The next request of each kind reaches GL.
void forgetState();

void useProgram(GLuint program);
void deleteProgram(GLuint program);

void blendFunc(GLenum sfactor, GLenum dfactor);
// Sets GL's blending without consulting the cache; (ONE, ZERO) disables blending.
void applyBlending(GLenum sfactor, GLenum dfactor);

void bindTexture2D(GLuint textureId);
void bindTexture2DN(GLuint textureUnit, GLuint textureId);
// The cache does not tell targets apart (GL_TEXTURE_2D, GL_TEXTURE_CUBE_MAP).
void bindTextureN(GLuint textureUnit, GLuint textureId, GLenum textureType);
// The texture on unit 0 and, when it has one, its separate alpha texture on unit 1.
void bindTextureWithAlpha(Texture2D* texture);
void deleteTexture(GLuint textureId);

void enableVertexAttribs(uint32_t flags);

// Makes a texture unit (GL_TEXTURE0 + n) active, through the cache.
void setActiveTexture(GLenum unit);

// Leaves no GL_ARRAY_BUFFER bound, so attribute pointers set next read client
// memory. Always reaches GL: buffer code (and scripts) bind buffers behind the cache.
void unbindArrayBuffer();

// Binds a vertex array object (0 unbinds) when the configuration offers them and
// the name differs from the cached one; the host's contexts never offer them.
void bindVAO(GLuint vaoId);
void noop();

// What the cache holds, for tests and statistics.
GLuint currentProgram();
GLuint boundTexture(GLuint textureUnit);
GLenum activeTexture();
uint32_t enabledVertexAttribs();

// What invalidateStateCache runs to reset the matrix stacks: the running
// director's by default; tests may install another (null: none).
void setMatrixStackReset(void (*reset)());

}  // namespace gx::GL
