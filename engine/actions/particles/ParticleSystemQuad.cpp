// Quads of the drawable particle system: texture mapping, the per-frame quad
// update, the own GL buffers and the move into and out of a batch node.
#include "actions/particles/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "actions/particles/ParticleBatchNode.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/StringUtils.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "scene/SpriteFrame.h"

namespace gx {

namespace {

// Multiplied into a rotation in degrees before the cosine and sine are taken, since std::cos and
// std::sin expect radians.
constexpr float kParticleQuadDegreesToRadians = 0.017453292f;

// Truncates towards zero and keeps the low byte.
inline GLubyte particleQuadByte(float value) { return static_cast<GLubyte>(static_cast<int>(value)); }

// The four create forms differ only in the initialiser they pass in. Whatever it returns decides
// ownership: on success the object goes to the autorelease pool, on failure it is deleted here.
// Deleting a half-initialised system works because the quad pointers and GL names start as null
// and zero, which the destructor's helpers accept.
template <class Make>
ParticleSystemQuad* makeParticleSystemQuad(Make&& initialise) {
  auto* system = new (std::nothrow) ParticleSystemQuad();
  if (system && initialise(system)) {
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create() {
  return makeParticleSystemQuad([](ParticleSystemQuad* s) { return s->init(); });
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
  return makeParticleSystemQuad([&](ParticleSystemQuad* s) { return s->initWithFile(plistFile); });
}

ParticleSystemQuad* ParticleSystemQuad::create(ValueMap& dictionary) {
  return makeParticleSystemQuad([&](ParticleSystemQuad* s) { return s->initWithDictionary(dictionary); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
  return makeParticleSystemQuad([&](ParticleSystemQuad* s) { return s->initWithTotalParticles(numberOfParticles); });
}

ParticleSystemQuad::ParticleSystemQuad() = default;

ParticleSystemQuad::~ParticleSystemQuad() {
  freeQuadArrays();
  deleteBuffers();
}

// Both refusals come before the base class or the arrays are touched, so a refused count leaves
// the system as it was. The steps after them depend on each other: the arrays must exist before
// setupIndices fills them, and setupBuffers uploads what is in them at that moment.
bool ParticleSystemQuad::initWithTotalParticles(int numberOfParticles) {
  if (numberOfParticles > kMaxParticles) {
    log("ParticleSystemQuad: %d particles refused; at most %d fit 16-bit indices", numberOfParticles, kMaxParticles);
    return false;
  }
  if (batchNode_ && numberOfParticles > totalParticles_) {
    // The batch node laid out this system's run for its old total.
    log("ParticleSystemQuad: cannot grow to %d particles inside a batch node", numberOfParticles);
    return false;
  }
  if (!ParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
  if (!allocateQuadArrays(numberOfParticles)) {
    log("ParticleSystemQuad: cannot allocate quads for %d particles", numberOfParticles);
    return false;
  }
  setupIndices(numberOfParticles);
  setupBuffers();
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColorNoMVP, texture_));
  return true;
}

// The new pair is complete before the old one is freed, so a failure returns false with the
// previous arrays and quadSlots_ still in place. The zeroed quads have no area until
// updateParticleQuads writes their corners.
bool ParticleSystemQuad::allocateQuadArrays(int count) {
  const size_t n = static_cast<size_t>(std::max(count, 0));
  // calloc(0) may answer null: one spare quad keeps an empty system valid.
  auto* quads = static_cast<TexturedQuad*>(std::calloc(n + 1, sizeof(TexturedQuad)));
  auto* indices = static_cast<unsigned short*>(std::calloc((n + 1) * 6, sizeof(unsigned short)));
  if (!quads || !indices) {
    // Either pointer may be the one that failed; std::free accepts null, so no separate cases are
    // needed.
    std::free(quads);
    std::free(indices);
    return false;
  }
  freeQuadArrays();
  quads_ = quads;
  indices_ = indices;
  // The slot count leaves out the spare quad: a count of 0 allocates one quad and six indices but
  // records 0 slots, and the loops and uploads bounded by quadSlots_ then do nothing.
  quadSlots_ = count;
  return true;
}

// Null pointers carry meaning afterwards: draw, postStep and listenRendererRecreated test quads_
// to see whether this system still has quads of its own.
void ParticleSystemQuad::freeQuadArrays() {
  std::free(quads_);
  std::free(indices_);
  quads_ = nullptr;
  indices_ = nullptr;
  quadSlots_ = 0;
}

// Writes two triangles per quad that share the edge between its second and third vertex. Quad 2
// starts at vertex 8 and gets 8, 9, 10 and 11, 10, 9. The last quad allowed by kMaxParticles,
// 16383, starts at 65532 and ends at 65535, the highest value an unsigned short holds.
void ParticleSystemQuad::setupIndices(int count) {
  for (int k = 0; k < count; ++k) {
    const auto base = static_cast<unsigned short>(k * 4);
    unsigned short* index = indices_ + k * 6;
    index[0] = base;
    index[1] = base + 1;
    index[2] = base + 2;
    index[3] = base + 3;
    index[4] = base + 2;
    index[5] = base + 1;
  }
}

// With shareable vertex arrays the quads' attribute layout is kept in a vertex
// array object; otherwise (the host's contexts) only the two buffers are made.
void ParticleSystemQuad::setupBuffers() {
  // setTotalParticles and setBatchNode can come here when buffers already exist, so the old names
  // are given back before new ones overwrite them.
  deleteBuffers();
  if (Configuration::getInstance()->supportsShareableVAO()) {
    setupVertexArray();
    return;
  }
  gl::Api& api = gl::api();
  api.genBuffers(2, buffersVBO_);
  api.bindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
  // The vertex buffer is created as dynamic because postStep rewrites it, while the indices stay
  // the same until the arrays are replaced.
  api.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(TexturedQuad) * quadSlots_), quads_, GL_DYNAMIC_DRAW);
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
  api.bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(unsigned short) * 6 * quadSlots_), indices_,
                 GL_STATIC_DRAW);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void ParticleSystemQuad::setupVertexArray() {
  gl::Api& api = gl::api();
  api.genVertexArrays(1, &vertexArray_);
  // The vertex array has to be bound before the attribute calls and the index buffer binding,
  // because it records exactly those while it is bound.
  GL::bindVAO(vertexArray_);
  api.genBuffers(2, buffersVBO_);
  api.bindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
  api.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(TexturedQuad) * quadSlots_), quads_, GL_DYNAMIC_DRAW);
  constexpr GLsizei stride = sizeof(TexturedVertex);
  api.enableVertexAttribArray(kAttribPosition);
  api.vertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(TexturedVertex, vertices)));
  api.enableVertexAttribArray(kAttribColor);
  // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0. With a buffer bound to
  // GL_ARRAY_BUFFER, the last argument is a byte offset into it and not an address.
  api.vertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(TexturedVertex, colors)));
  api.enableVertexAttribArray(kAttribTexCoord);
  api.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(TexturedVertex, texCoords)));
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
  api.bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(unsigned short) * 6 * quadSlots_), indices_,
                 GL_STATIC_DRAW);
  // The vertex array is unbound before the index buffer. In the other order, binding 0 to
  // GL_ELEMENT_ARRAY_BUFFER would be recorded in the vertex array and detach its indices. The
  // GL_ARRAY_BUFFER binding is not part of that state, so its place does not matter.
  GL::bindVAO(0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
}

// Resetting the names to zero makes a second call do nothing, which the destructor relies on when
// setBatchNode has already deleted the buffers. If just one of the two names is set, the zero is
// passed along too, and GL ignores it.
void ParticleSystemQuad::deleteBuffers() {
  if (buffersVBO_[0] || buffersVBO_[1]) gl::api().deleteBuffers(2, buffersVBO_);
  buffersVBO_[0] = buffersVBO_[1] = 0;
  if (vertexArray_) {
    GL::bindVAO(0);
    gl::api().deleteVertexArrays(1, &vertexArray_);
    vertexArray_ = 0;
  }
}

std::string ParticleSystemQuad::getDescription() const {
  return StringUtils::format("<ParticleSystemQuad | Tag = %d, Total Particles = %d>", tag_, totalParticles_);
}

// Maps the whole texture. The program state is looked up last because it takes texture_, which
// setTextureWithRect may have just replaced.
void ParticleSystemQuad::setTexture(Texture2D* texture) {
  const Size size = texture ? texture->getContentSize() : Size();
  setTextureWithRect(texture, Rect(0, 0, size.width, size.height));
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColorNoMVP, texture_));
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect) {
  // GL names are compared, not pointers, so two Texture2D objects with the same name count as one
  // texture. The coordinates below are rewritten in either case, since the rectangle may differ.
  if (!texture_ || !texture || texture->getName() != texture_->getName()) ParticleSystem::setTexture(texture);
  initTexCoordsWithRect(rect);
}

void ParticleSystemQuad::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) {
    log("ParticleSystemQuad::setDisplayFrame: null frame ignored");
    return;
  }
  setTextureWithRect(frame->getTexture(), frame->getRect());
}

// atlasIndex_ is the first quad of this system's run, so callers index from 0 whether they write
// to the atlas or to their own array. The result is null when the batch node has no atlas or the
// own arrays are freed, and callers must test for that.
TexturedQuad* ParticleSystemQuad::targetQuads() {
  if (batchNode_) {
    TextureAtlas* atlas = batchNode_->getTextureAtlas();
    return atlas ? atlas->getQuads() + atlasIndex_ : nullptr;
  }
  return quads_;
}

// Converts a rectangle in points to texture coordinates. With scale 2 and a 128 by 128 pixel
// texture, the rectangle (32, 0, 32, 32) becomes (64, 0, 64, 64) in pixels, giving left 0.5, right
// 1, bottom 0 and top 0.5.
void ParticleSystemQuad::initTexCoordsWithRect(const Rect& pointRect) {
  const float scale = director_ ? director_->getContentScaleFactor() : 1.0f;
  const Rect p(pointRect.origin.x * scale, pointRect.origin.y * scale, pointRect.size.width * scale,
               pointRect.size.height * scale);
  // Without a texture the rectangle's own size is the divisor, so at scale 1 the mapped width and
  // height are both 1.
  float w = pointRect.size.width;
  float h = pointRect.size.height;
  if (texture_) {
    w = static_cast<float>(texture_->getPixelsWide());
    h = static_cast<float>(texture_->getPixelsHigh());
  }
  const float left = p.origin.x / w;
  const float bottom = p.origin.y / h;
  const float right = left + p.size.width / w;
  const float top = bottom + p.size.height / h;

  TexturedQuad* quads = targetQuads();
  if (!quads) return;
  // Inside a batch node the own arrays are freed and quadSlots_ is 0, so only the total can bound
  // the loop there.
  const int count = batchNode_ ? totalParticles_ : std::min(totalParticles_, quadSlots_);
  for (int i = 0; i < count; ++i) {
    // The upper corners take the smaller vertical coordinate, named bottom here, and the lower
    // corners the larger one: texture coordinates grow down the quad.
    quads[i].tl.texCoords = {left, bottom};
    quads[i].bl.texCoords = {left, top};
    quads[i].tr.texCoords = {right, bottom};
    quads[i].br.texCoords = {right, top};
  }
}

// Writes corners and colours of the first particleCount_ quads and leaves texture coordinates
// alone; those stay as initTexCoordsWithRect set them. For the own quads, postStep carries the
// result to the vertex buffer.
void ParticleSystemQuad::updateParticleQuads() {
  if (particleCount_ <= 0) return;
  TexturedQuad* quads = targetQuads();
  if (!quads) return;
  const ParticleData& d = particleData_;
  const int count = particleCount_;
  // Own quads are drawn with the node's transform, but quads in a shared atlas are not passed
  // through this system's draw data, so its position is added to the vertices instead.
  const Vec2 offset = batchNode_ ? position_ : Vec2::ZERO;

  // Each particle's centre lands in px/py before the corners are built.
  auto writeQuad = [&](int i, float px, float py) {
    // Turns the four corners of a square around the centre. The angle is negated so that positive
    // degrees turn clockwise: with size 10 and rotation 90, h is 5, cr is 0 and sr is -1, which
    // puts the bottom left corner at (px - 5, py + 5).
    const float h = d.size[i] * 0.5f;
    const float a = -d.rotation[i] * kParticleQuadDegreesToRadians;
    const float cr = std::cos(a);
    const float sr = std::sin(a);
    TexturedQuad& q = quads[i];
    q.bl.vertices.x = px + (-h) * cr - (-h) * sr;
    q.bl.vertices.y = py + (-h) * sr + (-h) * cr;
    q.br.vertices.x = px + h * cr - (-h) * sr;
    q.br.vertices.y = py + h * sr + (-h) * cr;
    q.tr.vertices.x = px + h * cr - h * sr;
    q.tr.vertices.y = py + h * sr + h * cr;
    q.tl.vertices.x = px + (-h) * cr - h * sr;
    q.tl.vertices.y = py + (-h) * sr + h * cr;
  };

  if (positionType_ == PositionType::FREE) {
    // Start positions are treated as world positions, so particles stay behind when the system
    // moves. If it started a particle at world x 100 and now stands at 130, unrotated and
    // unscaled, cx - sx is 30 and a posx of 5 is written as -25, which is world x 105.
    const Vec2 c = convertToWorldSpace(Vec2::ZERO);
    const Mat4 m = getWorldToNodeTransform();
    const float cx = m.m[0] * c.x + m.m[4] * c.y + m.m[12];
    const float cy = m.m[1] * c.x + m.m[5] * c.y + m.m[13];
    for (int i = 0; i < count; ++i) {
      const float sx = m.m[0] * d.startPosX[i] + m.m[4] * d.startPosY[i] + m.m[12];
      const float sy = m.m[1] * d.startPosX[i] + m.m[5] * d.startPosY[i] + m.m[13];
      writeQuad(i, d.posx[i] - ((cx - sx) - offset.x), d.posy[i] - ((cy - sy) - offset.y));
    }
  } else if (positionType_ == PositionType::RELATIVE) {
    // Here the start position is compared with position_ directly, without a matrix, so only the
    // node's own movement is undone and movement of its parent still carries the particles. With
    // start 10, position 25 and posx 3, the own quad lands at -12.
    const Vec2 c = position_;
    for (int i = 0; i < count; ++i) {
      writeQuad(i, (d.posx[i] - (c.x - d.startPosX[i])) + offset.x, (d.posy[i] - (c.y - d.startPosY[i])) + offset.y);
    }
  } else {
    for (int i = 0; i < count; ++i) writeQuad(i, d.posx[i] + offset.x, d.posy[i] + offset.y);
  }

  for (int i = 0; i < count; ++i) {
    const float a = d.colorA[i];
    Color4B color;
    // When opacity modifies RGB, the colour is multiplied by alpha before it is stored: red 1.0 at
    // alpha 0.5 gives 127 for both. Otherwise red stays 255 and only the alpha byte is 127.
    if (opacityModifyRGB_) {
      color = Color4B(particleQuadByte(d.colorR[i] * a * 255), particleQuadByte(d.colorG[i] * a * 255),
                      particleQuadByte(d.colorB[i] * a * 255), particleQuadByte(a * 255));
    } else {
      color = Color4B(particleQuadByte(d.colorR[i] * 255), particleQuadByte(d.colorG[i] * 255),
                      particleQuadByte(d.colorB[i] * 255), particleQuadByte(a * 255));
    }
    quads[i].bl.colors = color;
    quads[i].br.colors = color;
    quads[i].tl.colors = color;
    quads[i].tr.colors = color;
  }
}

// Uploads the slots up to the total, not just those of live particles. The lower of the two counts
// keeps the range inside the buffer, which was sized by quadSlots_. In a batch node quads_ is null
// and nothing is sent.
void ParticleSystemQuad::postStep() {
  if (!quads_ || !buffersVBO_[0]) return;
  const int count = std::min(totalParticles_, quadSlots_);
  gl::Api& api = gl::api();
  api.bindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
  api.bufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sizeof(TexturedQuad) * count), quads_);
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (particleCount_ <= 0 || !quads_ || !renderer) return;
  // The command gets the quads from main memory, not the GL buffers. It is a member because the
  // renderer is handed its address, which has to stay valid after this call returns.
  quadCommand_.init(globalZOrder_, texture_, getGLProgramState(), blendFunc_, quads_, particleCount_, transform, flags);
  renderer->addCommand(&quadCommand_);
}

// Only a total above allocatedParticles_ replaces the arrays. With 200 allocated, going to 50 and
// then to 150 just changes totalParticles_. Each refusal returns before any state changes, while
// an accepted total restarts the system through resetSystem.
void ParticleSystemQuad::setTotalParticles(int total) {
  if (total > kMaxParticles) {
    log("ParticleSystemQuad::setTotalParticles: %d refused; at most %d fit 16-bit indices", total, kMaxParticles);
    return;
  }
  if (total < 0) {
    log("ParticleSystemQuad::setTotalParticles: negative total %d refused", total);
    return;
  }
  if (total > allocatedParticles_) {
    // The batch node laid out this system's run for its old total.
    if (batchNode_) {
      log("ParticleSystemQuad::setTotalParticles: cannot grow to %d inside a batch node", total);
      return;
    }
    // Everything new is allocated before anything old is let go.
    ParticleData fresh;
    if (!fresh.init(total)) {
      log("ParticleSystemQuad::setTotalParticles: cannot allocate %d particles", total);
      return;
    }
    if (!allocateQuadArrays(total)) {
      log("ParticleSystemQuad::setTotalParticles: cannot allocate quads for %d particles", total);
      return;
    }
    // From here on there is no early return, so particle data, quads, indices and buffers change
    // together.
    particleData_.swap(fresh);
    particleCount_ = 0;  // the fresh arrays hold no particle
    allocatedParticles_ = totalParticles_ = total;
    setupIndices(total);
    setupBuffers();
    // The new quads are zeroed, texture coordinates included, and the per-frame update does not
    // write those, so they have to be mapped again.
    if (texture_) {
      const Size size = texture_->getContentSize();
      initTexCoordsWithRect(Rect(0, 0, size.width, size.height));
    }
  } else {
    totalParticles_ = total;
  }
  // Emits as many particles per second as keeps the total alive: 100 particles with a life of 2
  // give 50. A total and a life of zero divide to NaN, which becomes 0.
  emissionRate_ = static_cast<float>(totalParticles_) / life_;
  if (std::isnan(emissionRate_)) emissionRate_ = 0;
  resetSystem();
}

void ParticleSystemQuad::setBatchNode(ParticleBatchNode* batchNode) {
  if (batchNode_ == batchNode) return;
  // Kept because the base call replaces batchNode_, while the branches below need to know where
  // the system came from.
  ParticleBatchNode* old = batchNode_;
  ParticleSystem::setBatchNode(batchNode);
  if (batchNode && !old) {
    TextureAtlas* atlas = batchNode->getTextureAtlas();
    const int count = std::min(totalParticles_, quadSlots_);
    // The quads are copied before they are freed, so the texture coordinates set earlier reach the
    // atlas as well. The run's place, atlasIndex_, must already be assigned when this executes.
    if (atlas && quads_ && count > 0) std::memcpy(atlas->getQuads() + atlasIndex_, quads_, sizeof(TexturedQuad) * count);
    freeQuadArrays();
    deleteBuffers();
  } else if (!batchNode) {
    // Sized by allocatedParticles_, not by the current total, so that setTotalParticles can later
    // rise to that number without new arrays.
    if (!allocateQuadArrays(allocatedParticles_)) {
      log("ParticleSystemQuad: cannot allocate quads for %d particles after leaving a batch node",
          allocatedParticles_);
      return;
    }
    setupIndices(allocatedParticles_);
    // batchNode_ is already null, so the coordinates go to the new own quads. old cannot be null
    // here, because equal pointers returned at the top. The buffers follow last and upload the
    // mapped quads.
    setTexture(old->getTexture());
    setupBuffers();
  }
}

void ParticleSystemQuad::listenRendererRecreated(EventCustom*) {
  // Clearing the names first keeps the deleteBuffers call in setupBuffers from passing stale names
  // to the new context, where they could belong to other objects.
  buffersVBO_[0] = buffersVBO_[1] = 0;  // the old names died with the context
  vertexArray_ = 0;
  if (quads_) setupBuffers();
}

}  // namespace gx
