/*
 * Draws a water rectangle with two textures and a scrolling offset. draw only queues a custom
 * command; the GL work happens in onDraw when the renderer runs it, using the node's fields as
 * they are then. Each visit advances the offset, and the node retains both textures until they are
 * replaced or it is destroyed.
 */
#include "fx/WaterNode.h"

#include <new>

#include "base/Director.h"
#include "fx/SkinShader.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx {

namespace {

// Null when there is no director or texture cache, which callers treat like a failed load.
Texture2D* waterLoadTexture(const std::string& file) {
  TextureCache* cache = Director::getInstance() ? Director::getInstance()->getTextureCache() : nullptr;
  return cache ? cache->addImage(file) : nullptr;
}

// One pair per vertex, in the corner order that setWaterSize writes.
const float kWaterTexCoords[8] = {0, 0, 1, 0, 0, 1, 1, 1};

}  // namespace

WaterNode* WaterNode::create() {
  auto* node = new (std::nothrow) WaterNode();
  if (!node) return nullptr;
  // Without a program the node is still returned, and onDraw leaves early if it finds none.
  if (GLProgramState* state = SkinShader::getProgramWater(0)) node->setGLProgramState(state);
  node->autorelease();
  return node;
}

WaterNode::~WaterNode() {
  if (normalTexture_) normalTexture_->release();
  if (reflectTexture_) reflectTexture_->release();
}

// The size is measured from the center: 10 by 4 spans x from -10 to 10 and z from -4 to 4. The
// corner order suits a triangle strip, so swapping two would break the quad.
void WaterNode::setWaterSize(const Size& size) {
  const float w = size.width, h = size.height;
  const float corners[12] = {-w, 0, -h, w, 0, -h, -w, 0, h, w, 0, h};
  for (int i = 0; i < 12; ++i) vertices_[i] = corners[i];
}

void WaterNode::setNormalTexture(const std::string& file) {
  if (normalTexture_) normalTexture_->release();
  normalTexture_ = waterLoadTexture(file);
  if (!normalTexture_) return;
  // Repeat wrapping lets scrolled coordinates run past 1 without a smeared edge.
  normalTexture_->setTexParameters(Texture2D::TextureParams{GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
  normalTexture_->retain();
}

void WaterNode::setReflectTexture(const std::string& file) {
  if (reflectTexture_) reflectTexture_->release();
  reflectTexture_ = waterLoadTexture(file);
  if (reflectTexture_) reflectTexture_->retain();
}

void WaterNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  command_.init(globalZOrder_, transform, flags);
  // The matrix and flags are copied because the references may be gone when the command runs. The
  // node itself is captured by pointer, so it must live until then.
  command_.func = [this, transform, flags] { onDraw(transform, flags); };
  renderer->addCommand(&command_);
}

void WaterNode::onDraw(const Mat4& transform, uint32_t) {
  GLProgram* program = getGLProgram();
  if (!program) return;
  program->use();
  program->setUniformsForBuiltins(transform);
  const GLint color = program->getUniformLocationForName("u_color");
  if (color >= 0) {
    // Color is premultiplied by opacity: opacity 51 gives o = 0.2, and a red of 255 is sent as
    // 0.2.
    const float o = getDisplayedOpacity() / 255.f;
    const Color3B& c = getDisplayedColor();
    program->setUniformLocationWith4f(color, c.r / 255.f * o, c.g / 255.f * o, c.b / 255.f * o, o);
  }
  const GLint flow = program->getUniformLocationForName("u_flowOffset");
  if (flow >= 0) program->setUniformLocationWith1f(flow, flowOffset_);
  const GLint gather = program->getUniformLocationForName("u_gatherRate");
  if (gather >= 0) program->setUniformLocationWith1f(gather, gatherRate_);
  // A texture not set yet binds 0 rather than leaving whatever was bound there.
  GL::bindTexture2DN(0, normalTexture_ ? normalTexture_->getName() : 0);
  if (normalTexture_ && normalTexture_->getAlphaTexture()) {
    GL::bindTexture2DN(1, normalTexture_->getAlphaTextureName());
  }
  GL::bindTexture2DN(1, reflectTexture_ ? reflectTexture_->getName() : 0);

  gl::Api& api = gl::api();
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION | GL::VERTEX_ATTRIB_FLAG_TEX_COORD);
  // The vertices come from client memory.
  GL::unbindArrayBuffer();
  api.vertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, 0, vertices_);
  api.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, kWaterTexCoords);
  // With culling off the water shows from above and below. The earlier state is put back so later
  // draws are unaffected.
  const bool culling = api.isEnabled(GL_CULL_FACE) != GL_FALSE;
  if (culling) api.disable(GL_CULL_FACE);
  api.drawArrays(GL_TRIANGLE_STRIP, 0, 4);
  if (culling) api.enable(GL_CULL_FACE);
  if (Renderer* renderer = Director::getInstance()->getRenderer()) {
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(4);
  }
}

void WaterNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  Node::visit(renderer, parentTransform, parentFlags);
  // Scaling by frame time keeps the speed independent of frame rate. At speed 0.1, half a second
  // adds 0.05, so 0.98 becomes 1.03 and wraps to 0.03. A single subtraction is enough while a step
  // stays below 1.
  flowOffset_ += Director::getInstance()->getDeltaTime() * speed_;
  if (flowOffset_ > 1.f) flowOffset_ -= 1.f;
}

}  // namespace gx
