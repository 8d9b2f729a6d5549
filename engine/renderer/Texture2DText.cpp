// Texture2D from a text: the registered text renderer draws it into RGBA8888
// pixels, which are converted to the default alpha pixel format and uploaded.
#include <vector>

#include "base/Director.h"
#include "platform/FontDefinition.h"
#include "platform/TextBitmapSource.h"
#include "renderer/PixelConversion.h"
#include "renderer/Texture2D.h"

namespace gx {

namespace {

// Device nibbles: 1 top/left, 3 centre, 2 bottom/right; -1 for an unknown value.
int alignmentNibble(int32_t alignment) {
  switch (alignment) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 2;
    default: return -1;
  }
}

}  // namespace

// Scales the definition to pixels, has renderTextBitmap draw it, checks the bitmap and uploads it
// through initWithData. Null or empty text, an unknown vertical alignment, a failed drawing or a
// short pixel buffer each return false before the texture is touched.
bool Texture2D::initWithString(const char* text, const FontDefinition& definition) {
  if (!text || !*text) return false;
  const int vertical = alignmentNibble(static_cast<int32_t>(definition.vAlignment));
  if (vertical < 0) return false;
  int horizontal = alignmentNibble(static_cast<int32_t>(definition.hAlignment));
  // Only the vertical alignment is refused; an unknown horizontal one keeps its
  // bits out of the vertical nibble.
  if (horizontal < 0) horizontal = 0;
  // Vertical goes into the high nibble and horizontal into the low one: centred vertically (1
  // becomes 3) and left (0 becomes 1) gives 3 * 16 + 1 = 49.
  const int alignment = vertical * 16 + horizontal;

  // Text can be drawn without a director; the scale is then 1.
  Director* director = Director::peekInstance();
  const float scale = director ? director->getContentScaleFactor() : 1.0f;
  FontDefinition scaled = definition;
  scaled.fontSize = fontSizeInPixels(definition.fontSize * scale);
  scaled.dimensions = Size(definition.dimensions.width * scale, definition.dimensions.height * scale);
  scaled.strokeSize = definition.strokeSize * scale;
  scaled.shadowEnabled = false;

  TextBitmap bitmap;
  if (!renderTextBitmap(text, scaled, alignment, bitmap) || bitmap.pixels.isNull()) return false;
  // Both sides must be positive and the buffer must hold four bytes per pixel, since the
  // conversion below is given a pixel count but not the buffer's size. The product is widened
  // first because 32768 x 32768 x 4 does not fit in 32 bits.
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.pixels.getSize() < int64_t(bitmap.width) * bitmap.height * 4)
    return false;

  const PixelFormat wanted = getDefaultAlphaPixelFormat();
  bool uploaded;
  if (wanted != PixelFormat::AUTO && wanted != PixelFormat::RGBA8888) {
    // Has to live until initWithData has read it. The upload is told the format the conversion
    // returns, not the one asked for.
    std::vector<uint8_t> converted;
    const PixelFormat format = convertFromRGBA8888(
        bitmap.pixels.getBytes(), size_t(bitmap.width) * size_t(bitmap.height), wanted, converted);
    uploaded = initWithData(converted.data(), ssize_t(converted.size()), format, bitmap.width,
                            bitmap.height, Size());
  } else {
    uploaded = initWithData(bitmap.pixels.getBytes(), ssize_t(bitmap.pixels.getSize()),
                            PixelFormat::RGBA8888, bitmap.width, bitmap.height, Size());
  }
  // Set after initWithData, so that the bitmap's own value is the one that stands.
  hasPremultipliedAlpha_ = bitmap.premultiplied;
  return uploaded;
}

// Packs the loose arguments into a FontDefinition with white fill and hands over to the overload
// above, which applies the content scale. The alignments are cast unchecked: an unknown vertical
// one is refused there, an unknown horizontal one becomes 0.
bool Texture2D::initWithString(const char* text, const std::string& fontName, float fontSize,
                               const Size& dimensions, int hAlignment, int vAlignment,
                               bool enableWrap, int overflow) {
  FontDefinition definition;
  definition.fontName = fontName;
  definition.fontSize = fontSizeInPixels(fontSize);
  definition.dimensions = dimensions;
  definition.hAlignment = static_cast<TextHAlignment>(hAlignment);
  definition.vAlignment = static_cast<TextVAlignment>(vAlignment);
  definition.fontFillColor = Color3B(255, 255, 255);
  definition.wrapEnabled = enableWrap;
  definition.overflow = overflow;
  return initWithString(text, definition);
}

}  // namespace gx
