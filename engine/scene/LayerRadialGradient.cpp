/*
 * Fills a rectangle with a two-colour radial gradient that a shader program computes. The setters
 * only store values. initWithColor picks the program and looks up its uniform locations, draw
 * queues a custom command, and onDraw, called by that command, uploads the stored values and draws
 * the four corners. Because onDraw reads the fields at that moment, a setter called after draw but
 * before the command runs still affects the queued drawing.
 */
#include "scene/LayerRadialGradient.h"

#include <new>

#include "base/Director.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace gx {

namespace {
// Scales bytes to the 0 to 1 range, so 51 becomes 0.2 and 255 becomes 1. The colour parts are not
// multiplied by alpha.
Color4F radialRendColor(const Color4B& c) { return Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f); }
}  // namespace

LayerRadialGradient* LayerRadialGradient::create(const Color4B& startColor, const Color4B& endColor, float radius,
                                                 const Vec2& center, float expand) {
  auto* layer = new (std::nothrow) LayerRadialGradient();
  if (layer && layer->initWithColor(startColor, endColor, radius, center, expand)) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

LayerRadialGradient* LayerRadialGradient::create() {
  return create(Color4B::BLACK, Color4B::BLACK, 0, Vec2::ZERO, 0);
}

bool LayerRadialGradient::initWithColor(const Color4B& startColor, const Color4B& endColor, float radius,
                                        const Vec2& center, float expand) {
  // setContentSize writes only the coordinates that depend on the size, so the rest, vertex 0
  // included, must be zero beforehand.
  for (Vec2& v : vertices_) v = Vec2::ZERO;
  setContentSize(Director::getInstance()->getWinSize());
  setStartColor(startColor);
  setEndColor(endColor);
  expand_ = expand;
  radius_ = radius;
  center_ = center;
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::LayerRadialGradient));
  if (GLProgram* program = getGLProgram()) {
    // The locations are looked up once and hold for this program. Without a program they keep
    // their defaults, and onDraw returns before using them.
    startColorLocation_ = program->getUniformLocationForName("u_startColor");
    endColorLocation_ = program->getUniformLocationForName("u_endColor");
    expandLocation_ = program->getUniformLocationForName("u_expand");
    radiusLocation_ = program->getUniformLocationForName("u_radius");
    centerLocation_ = program->getUniformLocationForName("u_center");
  }
  return true;
}

void LayerRadialGradient::setContentSize(const Size& size) {
  // The corner order suits a triangle strip: a size of 200 by 100 gives (0,0), (200,0), (0,100),
  // (200,100), two triangles sharing a diagonal.
  vertices_[1].x = size.width;
  vertices_[2].y = size.height;
  vertices_[3] = Vec2(size.width, size.height);
  Layer::setContentSize(size);
}

void LayerRadialGradient::setStartOpacity(uint8_t opacity) {
  // Both copies must change together, since the getters read the byte colour and onDraw uploads
  // the float one.
  startColor_.a = opacity;
  startColorRend_.a = opacity / 255.0f;
}

void LayerRadialGradient::setEndOpacity(uint8_t opacity) {
  endColor_.a = opacity;
  endColorRend_.a = opacity / 255.0f;
}

void LayerRadialGradient::setStartColor(const Color4B& color) {
  startColor_ = color;
  startColorRend_ = radialRendColor(color);
}

void LayerRadialGradient::setEndColor(const Color4B& color) {
  endColor_ = color;
  endColorRend_ = radialRendColor(color);
}

void LayerRadialGradient::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  customCommand_.init(globalZOrder_, transform, flags);
  // The lambda captures this and the renderer gets a pointer to a member, so the layer must
  // outlive the queued command.
  customCommand_.func = [this, transform, flags] { onDraw(transform, flags); };
  renderer->addCommand(&customCommand_);
}

void LayerRadialGradient::onDraw(const Mat4& transform, uint32_t) {
  GLProgram* program = getGLProgram();
  if (!program) return;
  program->use();
  program->setUniformsForBuiltins(transform);
  program->setUniformLocationWith4f(startColorLocation_, startColorRend_.r, startColorRend_.g, startColorRend_.b,
                                    startColorRend_.a);
  program->setUniformLocationWith4f(endColorLocation_, endColorRend_.r, endColorRend_.g, endColorRend_.b,
                                    endColorRend_.a);
  program->setUniformLocationWith2f(centerLocation_, center_.x, center_.y);
  program->setUniformLocationWith1f(radiusLocation_, radius_);
  program->setUniformLocationWith1f(expandLocation_, expand_);
  gl::Api& api = gl::api();
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION);
  // With no buffer bound, GL reads the next call's pointer as client memory; with one bound it
  // would be an offset.
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.vertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, vertices_);
  GL::blendFunc(blendFunc_.src, blendFunc_.dst);
  api.drawArrays(GL_TRIANGLE_STRIP, 0, 4);
  if (Renderer* renderer = Director::getInstance()->getRenderer()) {
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(4);
  }
}

}  // namespace gx
