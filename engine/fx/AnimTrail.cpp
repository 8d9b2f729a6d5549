/*
 * Maintains a triangle strip of point pairs, the newest pair first, and draws it from client
 * memory. Each visit checks that the target and space node still exist, advances the fade, moves
 * the pairs and then hands over to Node::visit; draw queues a command that runs onDraw later. The
 * strip is kept in the space node's coordinates, so the matrix passed on must be that node's. A
 * cleared started_ makes the next visit gather the whole ribbon at the target's current segment.
 */
#include "fx/AnimTrail.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "base/RefLiveSet.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx {

namespace {

// The target's space in the space node's coordinates, also when the space node is not
// one of the target's ancestors (the ancestor walk alone would stop at the root and
// leave the points in world coordinates).
Mat4 trailTargetToSpace(const Node* target, Node* space) {
  for (const Node* n = target->getParent(); n; n = n->getParent()) {
    if (n == space) return target->getNodeToParentTransform(space);
  }
  return space->getWorldToNodeTransform() * target->getNodeToWorldTransform();
}

}  // namespace

AnimTrail* AnimTrail::create(int segments) {
  auto* trail = new (std::nothrow) AnimTrail();
  if (!trail) return nullptr;
  if (!trail->init(segments)) {
    delete trail;
    return nullptr;
  }
  trail->autorelease();
  return trail;
}

AnimTrail::~AnimTrail() {
  if (texture_) texture_->release();
}

bool AnimTrail::init(int segments) {
  // At least 5 segments are kept, which also keeps the divisor segments_ - 1 below away from zero.
  // The arithmetic is 64-bit so that doubling a huge count cannot overflow before the check.
  const int64_t count = std::max(segments, 5);
  const int64_t entries = 2 * count + 2;
  // The lists are indexed with 32-bit counts: a size beyond them cannot be drawn.
  if (entries > std::numeric_limits<int32_t>::max()) {
    log("AnimTrail: %d segments are too many", segments);
    return false;
  }
  try {
    vertices_.assign(static_cast<size_t>(entries), Vec3());
    texCoords_.assign(static_cast<size_t>(entries), Vec2());
  } catch (const std::bad_alloc&) {
    // The first list may already be allocated when the second one fails, so both are given back.
    vertices_ = {};
    texCoords_ = {};
    log("AnimTrail: no memory for %d segments", segments);
    return false;
  }
  segments_ = static_cast<int32_t>(count);
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureUColor));
  const float last = static_cast<float>(segments_ - 1);
  for (int32_t k = 0; k < segments_; ++k) {
    // Both points of a pair share one v, and u tells the two edges apart. With 5 segments v runs
    // 0, 0.25, 0.5, 0.75, 1 from the newest pair to the oldest.
    texCoords_[2 * k] = Vec2(0, static_cast<float>(k) / last);
    texCoords_[2 * k + 1] = Vec2(1, static_cast<float>(k) / last);
  }
  return true;
}

void AnimTrail::setTarget(Node* target, float a, float b) {
  if (target != target_) {
    // The pointer is not retained; registering it lets visit find out whether the node has been
    // destroyed.
    RefLiveSet::add(target);
    // Points that followed another target would stretch the ribbon across to the new one, so it
    // starts afresh.
    started_ = false;
    target_ = target;
  }
  pointA_ = Vec3(a, 0, 0);
  pointB_ = Vec3(b, 0, 0);
}

void AnimTrail::setSpaceNode(Node* spaceNode) {
  if (spaceNode == spaceNode_) return;
  RefLiveSet::add(spaceNode);
  spaceNode_ = spaceNode;
}

void AnimTrail::setTexture(const std::string& file) {
  TextureCache* cache = Director::getInstance() ? Director::getInstance()->getTextureCache() : nullptr;
  setTexture(cache ? cache->addImage(file) : nullptr);
}

void AnimTrail::setTexture(Texture2D* texture) {
  // Drawing needs a texture: a missing one keeps what the trail has.
  if (!texture || texture == texture_) return;
  texture->retain();
  if (texture_) texture_->release();
  texture_ = texture;
  // The program depends on whether the texture keeps its alpha in a separate texture, so it is
  // chosen again with each new texture.
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(
      texture->getAlphaTexture() ? ProgramKey::PositionTextureAlphaTestUColor : ProgramKey::PositionTextureUColor));
}

void AnimTrail::setFollowRate(float rate) { followRate_ = std::min(1.f, std::max(0.f, rate)); }

void AnimTrail::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  // Once disabled, the trail goes on moving for segments_ visits while it fades, then skips all
  // work.
  if (!enabled_ && fadeCounter_ >= segments_) return;
  // These checks come before any use of the two pointers, because either node may have been
  // destroyed since the last visit.
  if (target_ && !RefLiveSet::contains(target_)) target_ = nullptr;
  if (spaceNode_ && !RefLiveSet::contains(spaceNode_)) spaceNode_ = nullptr;
  if (!target_ || !spaceNode_) return;

  if (enabled_) {
    fadeCounter_ = 0;
    if (getOpacity() != 255) setOpacity(255);
  } else if (fadeCounter_ < segments_) {
    ++fadeCounter_;
    // With 5 segments the opacity falls by 51 a visit: 204, 153, 102, 51, 0.
    setOpacity(static_cast<uint8_t>(255 - fadeCounter_ * 255 / segments_));
  }

  const Mat4 toSpace = trailTargetToSpace(target_, spaceNode_);
  Vec3 a, b;
  toSpace.transformVector(pointA_.x, pointA_.y, pointA_.z, 1, &a);
  toSpace.transformVector(pointB_.x, pointB_.y, pointB_.z, 1, &b);

  Vec3* v = vertices_.data();
  if (started_) {
    const double rate = followRate_;
    // Eases each pair towards the one before it, which this pass has already moved. At rate 0.5,
    // with the whole ribbon at 0 and the target jumping to 8, the pairs land at 8, 4, 2, 1 and so
    // on.
    if (rate > 0.01) {
      v[0] = a;
      v[1] = b;
      const float keep = 1.f - followRate_;
      for (int32_t k = 1; k < segments_; ++k) {
        v[2 * k] = v[2 * k] * keep + v[2 * k - 2] * followRate_;
        v[2 * k + 1] = v[2 * k + 1] * keep + v[2 * k - 1] * followRate_;
      }
    } else {
      // For tiny rates the pairs shift by one place instead. The loop runs from the tail, since
      // running from the head would copy the newest pair over all the others.
      for (int32_t k = segments_ - 1; k >= 1; --k) {
        v[2 * k] = v[2 * k - 2];
        v[2 * k + 1] = v[2 * k - 1];
      }
      v[0] = a;
      v[1] = b;
    }
  } else {
    started_ = true;
    // All pairs start on the same segment, so the ribbon has no length until the target moves.
    for (int32_t k = segments_ - 1; k >= 0; --k) {
      v[2 * k] = a;
      v[2 * k + 1] = b;
    }
  }

  if (spaceNode_ == getParent()) {
    Node::visit(renderer, parentTransform, parentFlags);
  } else {
    // Drawn in the space node's coordinates wherever the trail hangs.
    Node::visit(renderer, spaceNode_->getNodeToWorldTransform(), 1);
  }
}

void AnimTrail::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  // The renderer receives the address of a member and the callback captures this, so the trail
  // must stay alive until the queued command has run.
  command_.init(globalZOrder_, transform, flags);
  command_.func = [this, transform, flags] { onDraw(transform, flags); };
  renderer->addCommand(&command_);
}

void AnimTrail::onDraw(const Mat4& transform, uint32_t) {
  GLProgramState* state = getGLProgramState();
  if (!state || !state->getGLProgram()) return;
  state->apply(transform);
  GLProgram* program = state->getGLProgram();
  // The location is asked of GL once per program (and per link), not every frame.
  if (program != colorProgram_ || program->getProgram() != colorProgramName_) {
    colorProgram_ = program;
    colorProgramName_ = program->getProgram();
    colorLocation_ = program->getUniformLocationForName("u_color");
  }
  const GLint color = colorLocation_;
  if (color >= 0) {
    const float alpha = getDisplayedOpacity() / 255.f;
    const Color3B& c = getDisplayedColor();
    // The colour is multiplied by alpha to suit the default premultiplied blending: full red at
    // opacity 204 gives alpha 0.8 and red 0.8.
    program->setUniformLocationWith4f(color, c.r * alpha / 255.f, c.g * alpha / 255.f, c.b * alpha / 255.f,
                                      alpha);
  }
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION | GL::VERTEX_ATTRIB_FLAG_TEX_COORD);
  GL::blendFunc(blend_.src, blend_.dst);
  GL::bindTextureWithAlpha(texture_);
  // The vertices come from client memory.
  GL::unbindArrayBuffer();
  gl::Api& api = gl::api();
  api.vertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, 0, vertices_.data());
  api.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, texCoords_.data());
  // A twisting ribbon can show either side, so culling is off for this draw and is turned back on
  // only if it was on before.
  const bool culling = api.isEnabled(GL_CULL_FACE) != GL_FALSE;
  if (culling) api.disable(GL_CULL_FACE);
  // Two vertices per segment are drawn; the two spare entries at the end of the lists are not.
  api.drawArrays(GL_TRIANGLE_STRIP, 0, 2 * segments_);
  if (culling) api.enable(GL_CULL_FACE);
  if (Renderer* renderer = Director::getInstance()->getRenderer()) {
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(static_cast<size_t>(2 * segments_));
  }
}

}  // namespace gx
