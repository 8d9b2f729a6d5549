/*
 * Holds the newest picture in memory until a draw comes, then moves it into a texture and draws
 * that as one quad. show() makes no GL call, it only replaces the waiting picture, so one replaced
 * before a draw never reaches the texture. draw() makes the program on first need, uploads what
 * waits and places the quad; with nothing new waiting it draws the texture as it stands.
 */
#include "ui/platform/MovieSurface.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace gx {
namespace ui {

namespace {

const char kMoviePictureProgram[] = "gx_movie_picture";

// Positions come in clip space already: the quad is placed in pixels on the CPU.
const char kMoviePictureVertex[] =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "  gl_Position = a_position;\n"
    "  v_texCoord = a_texCoord;\n"
    "}\n";
const char kMoviePictureFragment[] =
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "  gl_FragColor = vec4(texture2D(GX_Texture0, v_texCoord).rgb, 1.0);\n"
    "}\n";

size_t moviePictureBytes(const VideoFrame& picture) {
  return static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
}

}  // namespace

MovieSurface::~MovieSurface() {
  if (texture_) GL::deleteTexture(texture_);
  if (program_) program_->release();
}

void MovieSurface::show(VideoFrame picture) {
  // The waiting picture was never uploaded. Its size is read from pending_, so this must come
  // before the new picture is moved in.
  if (pending_.rgba) recycler_.recycle(std::move(pending_.rgba), moviePictureBytes(pending_));
  hasPicture_ = true;
  pictureTime_ = picture.pts;
  pictureEnd_ = picture.end();
  pictureWidth_ = picture.width;
  pictureHeight_ = picture.height;
  pending_ = std::move(picture);
}

bool MovieSurface::prepare() {
  if (program_) return true;
  GLProgramCache* cache = GLProgramCache::getInstance();
  GLProgram* program = cache ? cache->getGLProgram(kMoviePictureProgram) : nullptr;
  if (!program) {
    program = GLProgram::createWithByteArrays(kMoviePictureVertex, kMoviePictureFragment);
    if (!program) return false;
    if (cache) cache->addGLProgram(program, kMoviePictureProgram);
  }
  // The surface holds a reference of its own, given back in the destructor. When making the
  // program fails, program_ stays null and the next draw tries again.
  program->retain();
  program_ = program;
  return true;
}

void MovieSurface::upload() {
  if (!pending_.rgba) return;
  gl::Api& gl = gl::api();
  if (!texture_ || textureWidth_ != pending_.width || textureHeight_ != pending_.height) {
    if (texture_) GL::deleteTexture(texture_);
    gl.genTextures(1, &texture_);
    GL::bindTexture2D(texture_);
    // Sides that are no powers of two: no mipmaps, edges clamped.
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pending_.width, pending_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    textureWidth_ = pending_.width;
    textureHeight_ = pending_.height;
  }
  GL::bindTexture2D(texture_);
  // Rows are packed at width * 4 bytes. An alignment of 8 left by other code would read a row of 3
  // pixels as 16 bytes instead of 12.
  gl.pixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl.texSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pending_.width, pending_.height, GL_RGBA, GL_UNSIGNED_BYTE,
                   pending_.rgba.get());
  recycler_.recycle(std::move(pending_.rgba), moviePictureBytes(pending_));
}

void MovieSurface::draw(const Rect& area, bool keepAspect, int frameWidth, int frameHeight) {
  if (!hasPicture_ || area.size.width <= 0 || area.size.height <= 0 || frameWidth <= 0 || frameHeight <= 0) return;
  if (!prepare()) return;
  upload();
  if (!texture_) return;

  Rect target = area;
  if (keepAspect && pictureWidth_ > 0 && pictureHeight_ > 0) {
    // The smaller ratio fits both sides: 1920 x 1080 in an 800 x 600 area gives min(0.417, 0.556),
    // so 800 x 450 with 75 pixels free below and above.
    const float scale = std::min(area.size.width / pictureWidth_, area.size.height / pictureHeight_);
    target.size.width = pictureWidth_ * scale;
    target.size.height = pictureHeight_ * scale;
    target.origin.x = area.origin.x + (area.size.width - target.size.width) * 0.5f;
    target.origin.y = area.origin.y + (area.size.height - target.size.height) * 0.5f;
  }
  // Pixels to clip space, 0 to -1 and the full side to 1: in a frame 1600 wide, x from 0 to 800
  // becomes -1 to 0.
  const float left = target.getMinX() / frameWidth * 2 - 1, right = target.getMaxX() / frameWidth * 2 - 1;
  const float bottom = target.getMinY() / frameHeight * 2 - 1, top = target.getMaxY() / frameHeight * 2 - 1;
  // Rows arrive top first: t = 0 is the picture's top.
  const GLfloat vertices[] = {left, bottom, right, bottom, left, top, right, top};
  const GLfloat coordinates[] = {0, 1, 1, 1, 0, 0, 1, 0};

  gl::Api& gl = gl::api();
  GLint viewport[4] = {0, 0, 0, 0};
  gl.getIntegerv(GL_VIEWPORT, viewport);
  const bool scissor = gl.isEnabled(GL_SCISSOR_TEST);
  const bool depth = gl.isEnabled(GL_DEPTH_TEST);
  // The scene's scissor box or depth test could cut the quad away; both, and the viewport, are put
  // back after the draw.
  if (scissor) gl.disable(GL_SCISSOR_TEST);
  if (depth) gl.disable(GL_DEPTH_TEST);
  gl.viewport(0, 0, frameWidth, frameHeight);

  GL::blendFunc(GL_ONE, GL_ZERO);
  program_->use();
  GL::bindTexture2D(texture_);
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION | GL::VERTEX_ATTRIB_FLAG_TEX_COORD);
  // The vertex arrays lie in this function's own memory; with a buffer bound, GL would take their
  // addresses as offsets into it.
  GL::unbindArrayBuffer();
  gl.vertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, vertices);
  gl.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
  gl.drawArrays(GL_TRIANGLE_STRIP, 0, 4);
  Renderer::countDraw(1, 4);

  gl.viewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissor) gl.enable(GL_SCISSOR_TEST);
  if (depth) gl.enable(GL_DEPTH_TEST);
}

}  // namespace ui
}  // namespace gx
