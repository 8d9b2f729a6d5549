// Drawing a sprite by itself, its shader effects and the wait for images that
// are still being downloaded.
#include <cstring>

#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/MissingResourceReporter.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/Camera.h"
#include "scene/Sprite.h"

namespace gx {

void Sprite::updateShader() {
  if (texture_) {
    // With no texture the plain program below is used, and if the cache lacks it the current
    // program stays.
    applyEffectProgram(this);
  } else if (GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionTextureColorNoMVP)) {
    setGLProgram(program);
  }
}

// Grows a copy, since enlarging quad_ itself would add the margin again at each draw. The copy is
// a member because polyInfo_ goes on pointing at it afterwards. The texture must not be null.
void Sprite::prepareGlowQuad() {
  // The quad grows outwards on every side. A flip swaps the texture coordinates,
  // not the corners, so each corner's coordinates move away from those of the
  // opposite corner (for an unflipped, unrotated frame: left and up at the top
  // left).
  const float c = getEffectSize();
  glowQuad_ = quad_;
  glowQuad_.bl.vertices += Vec3(-c, -c, 0);
  glowQuad_.br.vertices += Vec3(c, -c, 0);
  glowQuad_.tl.vertices += Vec3(-c, c, 0);
  glowQuad_.tr.vertices += Vec3(c, c, 0);

  Size size = texture_->getActualTextureRect().size;
  // An empty actual rectangle falls back to the size reported for the awaited image while the
  // placeholder is shown, otherwise to the texture's own pixel size.
  if (size.width == 0 && size.height == 0) {
    size = texture_->isDefaultTexture() ? missingSize_ : texture_->getContentSizeInPixels();
  }
  // Turns the margin into texture coordinates: a margin of 4 on a 256 by 128 texture gives du =
  // 0.015625 and dv = 0.03125. A zero side gives no shift instead of a division by zero.
  const float du = size.width != 0 ? c / size.width : 0;
  const float dv = size.height != 0 ? c / size.height : 0;
  // With du = 0.015625, a corner at u = 0.25 opposite 0.5 moves to 0.234375; flipped, 0.5 opposite
  // 0.25 moves to 0.515625.
  auto away = [du, dv](const Tex2F& corner, const Tex2F& opposite) {
    return Tex2F{corner.u < opposite.u ? corner.u - du : corner.u + du,
                 corner.v < opposite.v ? corner.v - dv : corner.v + dv};
  };
  glowQuad_.tl.texCoords = away(quad_.tl.texCoords, quad_.br.texCoords);
  glowQuad_.br.texCoords = away(quad_.br.texCoords, quad_.tl.texCoords);
  glowQuad_.bl.texCoords = away(quad_.bl.texCoords, quad_.tr.texCoords);
  glowQuad_.tr.texCoords = away(quad_.tr.texCoords, quad_.bl.texCoords);

  glowPolyInfo_.pointAtQuad(&glowQuad_);
  polyInfo_.pointAtTriangles(glowPolyInfo_.triangles);
  // The border comes from quad_, not the grown copy, so it still marks the real frame.
  setBorder(Vec4(quad_.tl.texCoords.u, quad_.tl.texCoords.v, quad_.br.texCoords.u, quad_.br.texCoords.v));
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!texture_ || !renderer) return;
  Camera* visiting = Camera::getVisitingCamera();
  if (!visiting) {
    // Without a visiting camera there is nothing to test against, so the sprite counts as visible.
    // Under the default camera, with neither transform nor view changed, the answer of the
    // previous draw is reused.
    insideBounds_ = true;
  } else if (!(visiting == Camera::getDefaultCamera() && !(flags & FLAGS_TRANSFORM_DIRTY) &&
               !visiting->isViewProjectionUpdated())) {
    insideBounds_ = renderer->checkVisibility(transform, contentSize_);
  }
  if (!insideBounds_) return;

  if (renderMode_ == RenderMode::QUAD) {
    if (isEffectEnabled(kGlow)) prepareGlowQuad();
    else if (polyInfo_.triangles.verts != reinterpret_cast<TexturedVertex*>(&quad_)) polyInfo_.pointAtQuad(&quad_);
  } else if (isEffectEnabled(kGlow)) {
    // A nine-slice grid or a mesh is drawn as it is, but the glow shader still
    // needs the frame's rectangle: it draws nothing of the texture outside it.
    TexturedQuad frame = quad_;
    fillQuadTexCoords(rect_, &frame);
    setBorder(Vec4(frame.tl.texCoords.u, frame.tl.texCoords.v, frame.br.texCoords.u, frame.br.texCoords.v));
  }
  if (EffectType* type = getEffectType()) {
    trianglesCommand_.setDrawCallback([this, type] {
      if (GLProgramState* state = getGLProgramState()) type->setUniforms(state->getGLProgram());
    });
  } else {
    // The command is reused from draw to draw, so an old effect's callback must be cleared
    // explicitly.
    trianglesCommand_.setDrawCallback(nullptr);
  }
  trianglesCommand_.init(globalZOrder_, texture_, getGLProgramState(), blendFunc_, polyInfo_.triangles, transform,
                         flags);
  // The renderer receives the address of a member, so the sprite has to stay alive until the
  // command has been carried out.
  renderer->addCommand(&trianglesCommand_);
}

void Sprite::setInvert(bool invert) {
  if (invert_ == invert) return;
  invert_ = invert;
  rebuildGeometry();
}

void Sprite::checkMissing(Texture2D* texture, const std::string& filename) {
  Director* director = Director::peekInstance();
  EventDispatcher* dispatcher = director ? director->getEventDispatcher() : nullptr;
  // Any earlier wait ends first, so a sprite listens for one file at a time, and for none once it
  // has a real texture.
  if (missingListener_) {
    if (dispatcher) dispatcher->removeEventListener(missingListener_);
    missingListener_->release();
    missingListener_ = nullptr;
  }
  if (!texture || !texture->isDefaultTexture() || !dispatcher) return;
  MissingResourceReporter* reporter = MissingResourceReporter::get();
  missingSize_ = reporter ? reporter->getImageSize(filename) : Size();
  missingListener_ = dispatcher->addCustomEventListener(
      "missing_resource_get", [this, filename](EventCustom* event) {
        // The event is shared by all awaited files, so the name decides whether it concerns this
        // sprite.
        const char* name = static_cast<const char*>(event->getUserData());
        if (name && std::strcmp(name, filename.c_str()) == 0) onMissingResource(filename);
      });
  // Keeps its own reference because the pointer is needed later to remove the listener.
  if (missingListener_) missingListener_->retain();
}

// The name is taken by value: the argument comes from the listener's own closure, which may be
// destroyed when the listener is released below.
void Sprite::onMissingResource(std::string filename) {
  if (missingListener_) {
    if (Director* director = Director::peekInstance())
      if (EventDispatcher* dispatcher = director->getEventDispatcher()) dispatcher->removeEventListener(missingListener_);
    missingListener_->release();
    missingListener_ = nullptr;
  }
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  Texture2D* texture = cache ? cache->addImage(filename) : nullptr;
  if (!texture || texture->isDefaultTexture()) return;
  // The handler may drop the last reference to this sprite.
  retain();
  setTexture(texture);
  // Stretch, geometry and colour were worked out with the placeholder in place, so they are redone
  // once the real texture is set.
  recomputeStretchFactor();
  rebuildGeometry();
  applyDisplayedColor();
  if (updateEndHandler_) {
    // Calling a copy lets the handler replace or clear updateEndHandler_ while it runs.
    auto handler = updateEndHandler_;
    handler();
  }
  release();
}

}  // namespace gx
