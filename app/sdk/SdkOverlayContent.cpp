// What a mirrored view shows inside its box: images (files, one colour,
// gradients) in the kit's content modes, and text rasterised as the kit laid it
// out. Textures are made again only when what they show changes.
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Director.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/TextRasteriser.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"
#include "sdk/SdkMirror.h"
#include "sdk/SdkContentKeys.h"
#include "sdk/SdkFieldText.h"
#include "sdk/SdkMirrorDraw.h"
#include "sdk/SdkOverlay.h"

namespace tolvik {

namespace {

namespace kit = vx::kit;

// The caret is painted in this colour as a square-cornered rectangle in the mirror's fill, so it
// needs no texture.
const kit::Color kContentCaretColor{0.0, 0.478, 1.0, 1};

// The image's box inside the view's, in kit points from the top left.
kit::Rect contentImageRect(kit::ContentMode mode, kit::Size box, kit::Size image) {
  // An image without a size takes the whole box in every mode, centring included. Going on would
  // divide by zero in the aspect modes.
  if (image.width <= 0 || image.height <= 0) return kit::Rect(0, 0, box.width, box.height);
  double w = box.width, h = box.height;
  switch (mode) {
    case kit::ContentMode::kScaleToFill: break;
    case kit::ContentMode::kScaleAspectFit:
    case kit::ContentMode::kScaleAspectFill: {
      // A 50x50 image in a 200x100 box gives sx = 4 and sy = 2. Fitting takes 2, for 100x100 at x
      // = 50; filling takes 4, for 200x200 at y = -50, which reaches past the box above and below.
      const double sx = box.width / image.width, sy = box.height / image.height;
      const double s = mode == kit::ContentMode::kScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
      w = image.width * s;
      h = image.height * s;
      break;
    }
    case kit::ContentMode::kCenter:
      w = image.width;
      h = image.height;
      break;
  }
  // The origin goes negative when the image is larger than the box. Scaling to fill leaves w and h
  // as the box, so its origin is zero.
  return kit::Rect((box.width - w) / 2, (box.height - h) / 2, w, h);
}

// A kit rectangle (top-left origin) in a box of the given height, engine way up.
gx::Rect contentEngineRect(const kit::Rect& r, double boxHeight) {
  // The engine measures from the bottom, so y becomes the distance from the box's bottom to the
  // rectangle's lower edge: in a box 100 high, y = 10 and height 30 give 60.
  return gx::Rect(static_cast<float>(r.origin.x), static_cast<float>(boxHeight - r.origin.y - r.size.height),
                  static_cast<float>(r.size.width), static_cast<float>(r.size.height));
}

// Anchoring at the lower left corner lets rect.origin serve as the position. The scale turns the
// texture's own size into the rectangle's; a texture of no size stays unscaled, as there is
// nothing to divide by.
gx::Sprite* contentSprite(gx::Texture2D* texture, const gx::Rect& rect) {
  gx::Sprite* sprite = gx::Sprite::createWithTexture(texture);
  if (!sprite) return nullptr;
  sprite->setAnchorPoint(gx::Vec2(0, 0));
  sprite->setPosition(rect.origin);
  const gx::Size size = sprite->getContentSize();
  if (size.width > 0 && size.height > 0) sprite->setScale(rect.size.width / size.width, rect.size.height / size.height);
  return sprite;
}

// An image with cap insets: its corners keep their size in points, its edges
// stretch one way and its middle both.
gx::Sprite* contentStretchedSprite(gx::Texture2D* texture, const kit::Image& image, const gx::Rect& rect) {
  gx::Sprite* sprite = gx::Sprite::createWithTexture(texture);
  if (!sprite) return nullptr;
  sprite->setAnchorPoint(gx::Vec2(0, 0));
  sprite->setPosition(rect.origin);
  const gx::Size size = sprite->getContentSize();
  if (size.width <= 0 || size.height <= 0 || image.size.width <= 0 || image.size.height <= 0) return sprite;
  // Sprite units per image point.
  const double kx = size.width / image.size.width, ky = size.height / image.size.height;
  const kit::EdgeInsets& caps = image.capInsets;
  sprite->setCenterRect(gx::Rect(static_cast<float>(caps.left * kx), static_cast<float>(caps.top * ky),
                                 static_cast<float>((image.size.width - caps.left - caps.right) * kx),
                                 static_cast<float>((image.size.height - caps.top - caps.bottom) * ky)));
  // The content size is set in sprite units and then scaled back to points, which keeps the caps
  // at their size. With a 20-point image on a 40-unit sprite, kx = 2: a 100-point target becomes
  // 200 units at scale 0.5, and a 6-point cap is 12 units, shown as 6 points.
  sprite->setContentSize(gx::Size(static_cast<float>(rect.size.width * kx), static_cast<float>(rect.size.height * ky)));
  sprite->setScale(static_cast<float>(1 / kx), static_cast<float>(1 / ky));
  return sprite;
}

}  // namespace

// Works in two stages: it first gathers what the view shows and sums it up in a key, then rebuilds
// the fill and sprites only if that key differs from the mirror's. Whatever affects the drawing
// below has to be part of the key, or a change to it will not appear.
void SdkOverlay::applyContent(SdkMirror& mirror, const vx::kit::View& view) {
  const kit::Size box = view.bounds().size;
  // The picture filling the box (an image view's, a button's background), a
  // button's own image in its place, and the text in its area.
  kit::ImageRef image;
  kit::ContentMode mode = kit::ContentMode::kScaleToFill;
  kit::ImageRef buttonImage;
  kit::Rect buttonImageRect;
  std::optional<kit::TextBlock> text;
  kit::Rect textArea(0, 0, box.width, box.height);
  std::optional<sdk::FieldText> field;

  if (const auto* imageView = dynamic_cast<const kit::ImageView*>(&view)) {
    image = imageView->image();
    mode = imageView->contentMode();
  } else if (const auto* button = dynamic_cast<const kit::Button*>(&view)) {
    image = button->currentBackgroundImage();
    // What no subview shows is drawn where the button would place it: the
    // image unless an image view shows it, the title unless a label does.
    const auto& subviews = button->subviews();
    // Only direct subviews count, and they are told apart by type alone.
    const bool hasImageView = std::any_of(subviews.begin(), subviews.end(),
                                          [](const auto& v) { return dynamic_cast<const kit::ImageView*>(v.get()); });
    const bool hasLabel = std::any_of(subviews.begin(), subviews.end(),
                                      [](const auto& v) { return dynamic_cast<const kit::Label*>(v.get()); });
    const kit::Rect content = button->contentRectForBounds(kit::Rect(0, 0, box.width, box.height));
    if (!hasImageView && button->currentImage()) {
      buttonImage = button->currentImage();
      buttonImageRect = button->imageRectForContentRect(content);
    }
    if (!hasLabel && !button->currentTitle().empty()) {
      textArea = button->titleRectForContentRect(content);
      text = kit::TextBlock::plain(button->currentTitle(), button->titleFont(), button->currentTitleColor());
      text->alignment = kit::TextAlignment::kCenter;
      text->width = textArea.size.width;
    }
  } else if (const auto* label = dynamic_cast<const kit::Label*>(&view)) {
    text = kit::TextBlock::ofLabel(*label);
  } else if (rasteriser_) {
    // A text field or view: only what shows of its text.
    field = sdk::fieldText(view, *rasteriser_);
  }
  // Dropping the text before the key is built makes the key differ, so text already on the mirror
  // goes away, and it returns once the view leaves the set.
  if (textOmitted_.count(&view)) {
    text.reset();
    field.reset();
  }

  std::string key;
  if (image) {
    const vx::kit::Layer& layer = view.layer();
    // Images are known by address, so a changed picture has to arrive as a new image object. The
    // corners count only when the layer clips, since otherwise they do not alter the drawing.
    key = "i" + std::to_string(reinterpret_cast<std::uintptr_t>(image.get())) + "," +
          std::to_string(static_cast<int>(mode)) + "," + sdk::keyNumber(box.width) + sdk::keyNumber(box.height) +
          (layer.masksToBounds ? sdk::keyNumber(layer.cornerRadius) + std::to_string(layer.maskedCorners) : "");
  }
  if (buttonImage) {
    key += "b" + std::to_string(reinterpret_cast<std::uintptr_t>(buttonImage.get())) + "," +
           sdk::rectKey(buttonImageRect);
  }
  if (text) {
    // The scale is included so that text is rasterised again when the window's scale changes, and
    // the box height because the flip to engine coordinates depends on it.
    key += sdk::textBlockKey(*text) + sdk::keyNumber(textScale_) + sdk::keyNumber(box.height) + sdk::rectKey(textArea);
  }
  if (field) key += field->key + sdk::keyNumber(textScale_) + sdk::keyNumber(box.height);
  if (key == mirror.contentKey) return;
  // The key is stored before anything is drawn, so a picture or text that yields no texture is not
  // tried again while the key stays the same.
  mirror.contentKey = key;
  // Holding the images keeps their addresses from being reused by new ones that would then match
  // the old key.
  mirror.contentImage = image;
  mirror.contentButtonImage = buttonImage;
  // Background, button image and caret all draw into this one fill, so it is emptied once, before
  // the first of them.
  mirror.fill->clear();
  mirror.setContent(nullptr);
  mirror.setImageContent(nullptr);
  mirror.setTextContent(nullptr);

  if (image) {
    // A view that clips to rounded corners rounds the colour filling it too.
    const vx::kit::Layer& layer = view.layer();
    const bool rounded = layer.masksToBounds && layer.cornerRadius > 0;
    mirror.setContent(contentPicture(mirror, *image, contentImageRect(mode, box, image->size), box,
                                     rounded ? layer.cornerRadius : 0, layer.maskedCorners));
  }
  if (buttonImage) mirror.setImageContent(contentPicture(mirror, *buttonImage, buttonImageRect, box, 0, 0));
  // A field is gathered only when there is a rasteriser, which applyFieldText relies on, and never
  // together with a text block.
  if (field) {
    applyFieldText(mirror, *field, box);
    return;
  }
  if (!text || !rasteriser_) return;
  kit::TextBitmap bitmap = rasteriser_->render(*text, textScale_);
  const double textW = bitmap.width / textScale_, textH = bitmap.height / textScale_;
  // Bitmap pixels divided by the scale are points: at scale 2, a bitmap 40 high is 20 points, so
  // in an area at y = 10 and 44 high it starts at 22. Taller text overhangs equally above and
  // below.
  const double top = textArea.origin.y + (textArea.size.height - textH) / 2;
  if (gx::Texture2D* texture = sdk::textureFromBitmap(bitmap)) {
    const kit::Rect where(textArea.origin.x, top, textW, textH);
    mirror.setTextContent(contentSprite(texture, contentEngineRect(where, box.height)));
    // Gives up the reference that came with the new texture, only after the sprite has been made
    // from it.
    texture->release();
    ++texturesMade_;
  }
}

void SdkOverlay::applyFieldText(SdkMirror& mirror, const sdk::FieldText& field, vx::kit::Size box) {
  const kit::TextBitmap bitmap = sdk::fieldBitmap(field, *rasteriser_, textScale_);
  if (gx::Texture2D* texture = sdk::textureFromBitmap(bitmap)) {
    // Unlike a label's text, the bitmap sits at the area's own origin and is not centred.
    const kit::Rect where(field.area.origin.x, field.area.origin.y, bitmap.width / textScale_,
                          bitmap.height / textScale_);
    mirror.setTextContent(contentSprite(texture, contentEngineRect(where, box.height)));
    texture->release();
    ++texturesMade_;
  }
  // Kept apart from the texture test, so the caret shows even when the text gives no texture.
  if (field.caret) {
    sdk::drawRoundedRect(mirror.fill, contentEngineRect(field.caretRect, box.height), 0, 0,
                         sdk::mirrorColor(kContentCaretColor));
  }
}

// The first kind of content set wins: colour, gradient, pixels, then file. Null means either that
// the picture went into the fill or that nothing could be drawn.
gx::Sprite* SdkOverlay::contentPicture(SdkMirror& mirror, const vx::kit::Image& image, const vx::kit::Rect& where,
                                       vx::kit::Size box, double radius, unsigned corners) {
  const gx::Rect rect = contentEngineRect(where, box.height);
  if (image.fill) {
    sdk::drawRoundedRect(mirror.fill, rect, radius, corners, sdk::mirrorColor(*image.fill));
  } else if (image.gradient) {
    kit::ImageGradient unit = *image.gradient;
    // Gradient points become fractions of the image's size so that they stretch with the
    // rectangle: an end at y = 64 in an image 64 high becomes 1. A side without a size divides by
    // 1, leaving its coordinates as they are.
    const double iw = image.size.width > 0 ? image.size.width : 1;
    const double ih = image.size.height > 0 ? image.size.height : 1;
    unit.start = {unit.start.x / iw, unit.start.y / ih};
    unit.end = {unit.end.x / iw, unit.end.y / ih};
    sdk::drawGradient(mirror.fill, rect, unit);
  } else if (image.pixels) {
    // A picture made in memory (a web page's): a texture of its own each time it changes.
    const kit::ImagePixels& pixels = *image.pixels;
    if (gx::Texture2D* texture = sdk::textureFromRgba(pixels.rgba.data(), pixels.width, pixels.height)) {
      ++texturesMade_;
      gx::Sprite* sprite = contentSprite(texture, rect);
      texture->release();
      return sprite;
    }
  } else if (!image.path.empty()) {
    gx::Director* director = gx::Director::peekInstance();
    gx::TextureCache* cache = director ? director->getTextureCache() : nullptr;
    // A file that does not decode draws nothing.
    gx::Texture2D* texture = nullptr;
    if (image.templateTint) {
      texture = sdk::templateTexture(image.path, sdk::mirrorColor(*image.templateTint));
    } else if (cache) {
      texture = cache->addImage(image.path);
      // The cache keeps its own reference, so one more is taken here to balance the release below,
      // which the tinted texture shares.
      if (texture) texture->retain();
    }
    if (texture) {
      ++texturesMade_;
      gx::Sprite* sprite = image.resizable() ? contentStretchedSprite(texture, image, rect) : contentSprite(texture, rect);
      texture->release();
      return sprite;
    }
  }
  return nullptr;
}

}  // namespace tolvik
