// Atlas node: cell counts, colour with opacity folded in, and the quad draw.
#include "scene/AtlasNode.h"

#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "renderer/TextureCache.h"

namespace gx {

// Returns an autoreleased node, so a caller that wants to keep it must retain it; a failed init
// deletes the node at once and gives null.
AtlasNode* AtlasNode::create(const std::string& tile, int itemWidth, int itemHeight, int itemsToRender) {
  auto* node = new (std::nothrow) AtlasNode();
  if (!node) return nullptr;
  if (!node->initWithTileFile(tile, itemWidth, itemHeight, itemsToRender)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

AtlasNode::~AtlasNode() {
  if (textureAtlas_) textureAtlas_->release();
}

bool AtlasNode::initWithTileFile(const std::string& tile, int itemWidth, int itemHeight, int itemsToRender) {
  // Without a director or texture cache the texture stays null, and initWithTexture turns that
  // into a logged failure.
  TextureCache* cache = director_ ? director_->getTextureCache() : nullptr;
  Texture2D* texture = cache ? cache->addImage(tile) : nullptr;
  return initWithTexture(texture, itemWidth, itemHeight, itemsToRender);
}

bool AtlasNode::initWithTexture(Texture2D* texture, int itemWidth, int itemHeight, int itemsToRender) {
  if (!texture) {
    log("AtlasNode: no texture");
    return false;
  }
  if (itemWidth <= 0 || itemHeight <= 0) {
    log("AtlasNode: cell size %d x %d refused", itemWidth, itemHeight);
    return false;
  }
  itemWidth_ = itemWidth;
  itemHeight_ = itemHeight;
  // White and a true flag are set ahead of updateBlendFunc below: it reads the colour through
  // getColor, which returns colorUnmodified_ only while the flag is true.
  colorUnmodified_ = Color3B::WHITE;
  opacityModifyRGB_ = true;
  blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;

  // A repeated init drops the earlier atlas here; the argument checks above come first, so refused
  // arguments leave it in place.
  if (textureAtlas_) textureAtlas_->release();
  textureAtlas_ = new (std::nothrow) TextureAtlas();
  if (!textureAtlas_) return false;
  if (!textureAtlas_->initWithTexture(texture, itemsToRender)) {
    textureAtlas_->release();
    textureAtlas_ = nullptr;
    log("AtlasNode: the atlas for %d cells could not be made", itemsToRender);
    return false;
  }

  // Needs the new atlas in place, since getTexture reads the texture through it.
  updateBlendFunc();
  opacityModifyRGB_ = texture->hasPremultipliedAlpha();
  calculateMaxItems();
  quadsToDraw_ = itemsToRender;
  updateShader();
  return true;
}

void AtlasNode::calculateMaxItems() {
  Texture2D* texture = getTexture();
  if (!texture || itemWidth_ <= 0 || itemHeight_ <= 0) return;
  const Size size = ignoreContentScaleFactor_ ? texture->getContentSizeInPixels() : texture->getContentSize();
  // Only whole cells count: a width of 100 with cells of 32 gives 3 per row, and the last 4 units
  // stay unused. The cell size must be in the same unit as the size chosen above, pixels or
  // content units.
  itemsPerRow_ = static_cast<int>(size.width / static_cast<float>(itemWidth_));
  itemsPerColumn_ = static_cast<int>(size.height / static_cast<float>(itemHeight_));
}

// Picks the blend function from the texture alone, so one set earlier through setBlendFunc is
// overwritten; no texture counts as not premultiplied.
void AtlasNode::updateBlendFunc() {
  Texture2D* texture = getTexture();
  if (texture && texture->hasPremultipliedAlpha()) {
    blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    setOpacityModifyRGB(true);
  } else {
    blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setOpacityModifyRGB(false);
  }
}

Texture2D* AtlasNode::getTexture() const { return textureAtlas_ ? textureAtlas_->getTexture() : nullptr; }

void AtlasNode::setTexture(Texture2D* texture) {
  if (!textureAtlas_) return;
  textureAtlas_->setTexture(texture);
  updateBlendFunc();
  opacityModifyRGB_ = texture && texture->hasPremultipliedAlpha();
  // Comes before the uniform lookup, because a location belongs to one program and this call may
  // change which program is in use.
  updateShader();
  if (programState_ && programState_->getGLProgram())
    uniformColor_ = programState_->getGLProgram()->getUniformLocationForName("u_color");
  EffectBase::setTexture(texture);
}

void AtlasNode::updateShader() { applyEffectProgram(this); }

void AtlasNode::setTextureAtlas(TextureAtlas* atlas) {
  // Retaining first keeps an atlas alive when the node is handed the one it already has.
  if (atlas) atlas->retain();
  if (textureAtlas_) textureAtlas_->release();
  textureAtlas_ = atlas;
}

// ---- colour ----

const Color3B& AtlasNode::getColor() const { return opacityModifyRGB_ ? colorUnmodified_ : Node::getColor(); }

void AtlasNode::setColor(const Color3B& color) {
  // The full colour is kept beside the scaled one, so rounding losses do not add up over a fade.
  // With opacity 128 a channel of 200 is shown as 200 * 128 / 255 = 100, and at 255 it is 200
  // again.
  colorUnmodified_ = color;
  Color3B shown = color;
  if (opacityModifyRGB_) {
    const int opacity = displayedOpacity_;
    shown.r = static_cast<uint8_t>(color.r * opacity / 255);
    shown.g = static_cast<uint8_t>(color.g * opacity / 255);
    shown.b = static_cast<uint8_t>(color.b * opacity / 255);
  }
  Node::setColor(shown);
}

void AtlasNode::setOpacity(uint8_t opacity) {
  // The base class goes first, because setColor scales by displayedOpacity_.
  Node::setOpacity(opacity);
  if (opacityModifyRGB_) setColor(colorUnmodified_);
}

void AtlasNode::setOpacityModifyRGB(bool value) {
  // Read before the flag flips, since getColor chooses its source by the flag; read afterwards, a
  // switch to false would pick up the colour already darkened by opacity.
  const Color3B color = getColor();
  opacityModifyRGB_ = value;
  setColor(color);
}

// ---- drawing ----

void AtlasNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!textureAtlas_ || !textureAtlas_->getTexture()) return;
  // Never hand the command more quads than the atlas holds.
  int64_t count = quadsToDraw_;
  if (count > textureAtlas_->getCapacity()) count = textureAtlas_->getCapacity();
  if (count <= 0) return;
  if (EffectType* type = getEffectType()) {
    // The quads are whole cells of the texture: the glow's picture is all of it.
    if (isEffectEnabled(kGlow)) setBorder(Vec4(0, 0, 1, 1));
    // The callback captures this node and the effect type by pointer, so both must still exist
    // when it runs.
    quadCommand_.setDrawCallback([this, type] {
      if (programState_) type->setUniforms(programState_->getGLProgram());
    });
  } else {
    // The command is a member reused from draw to draw, so a callback from an earlier effect has
    // to be cleared.
    quadCommand_.setDrawCallback(nullptr);
  }
  quadCommand_.init(globalZOrder_, textureAtlas_->getTexture()->getName(), programState_, blendFunc_,
                    textureAtlas_->getQuads(), static_cast<int>(count), transform, flags);
  // The renderer receives a pointer to the member, so the node must outlive the command's use.
  renderer->addCommand(&quadCommand_);
}

}  // namespace gx
