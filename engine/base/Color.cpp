/*
 * Defines the named colors and blend modes and converts between byte channels (0 to 255) and float
 * channels (0 to 1). Float to byte goes through one clamping, truncating helper; byte to float
 * divides by 255. Comparisons between the two forms convert one side first, and which side depends
 * on the left operand.
 */
#include "base/Color.h"

namespace gx {

namespace {

// GL blend factors; the base folder does not include GL headers.
const uint32_t kGlZero = 0;
const uint32_t kGlOne = 1;
const uint32_t kGlSrcAlpha = 0x0302;
const uint32_t kGlOneMinusSrcAlpha = 0x0303;

// Channel times 255, truncated toward zero. Out-of-range input is clamped (NaN gives 0)
// so the conversion is always defined.
uint8_t toByte(float channel) {
  const float scaled = channel * 255.0f;
  // Written as a negated test because NaN fails every ordered comparison and so lands here. Both
  // range checks must precede the cast, since converting an out-of-range float to an integer is
  // undefined.
  if (!(scaled > 0.0f)) return 0;
  if (scaled >= 255.0f) return 255;
  return static_cast<uint8_t>(scaled);
}

}  // namespace

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::MAGENTA(255, 0, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::GRAY(166, 166, 166);

const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::YELLOW(255, 255, 0, 255);
const Color4B Color4B::GREEN(0, 255, 0, 255);
const Color4B Color4B::BLUE(0, 0, 255, 255);
const Color4B Color4B::RED(255, 0, 0, 255);
const Color4B Color4B::MAGENTA(255, 0, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::ORANGE(255, 127, 0, 255);
const Color4B Color4B::GRAY(166, 166, 166, 255);

const Color4F Color4F::WHITE(1, 1, 1, 1);
const Color4F Color4F::YELLOW(1, 1, 0, 1);
const Color4F Color4F::GREEN(0, 1, 0, 1);
const Color4F Color4F::BLUE(0, 0, 1, 1);
const Color4F Color4F::RED(1, 0, 0, 1);
const Color4F Color4F::MAGENTA(1, 0, 1, 1);
const Color4F Color4F::BLACK(0, 0, 0, 1);
const Color4F Color4F::ORANGE(1, 0.5f, 0, 1);
const Color4F Color4F::GRAY(0.65f, 0.65f, 0.65f, 1);

const BlendFunc BlendFunc::DISABLE = {kGlOne, kGlZero};
// The source color is added unscaled because its channels already carry the alpha factor; the
// non-premultiplied mode scales it while blending.
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = {kGlOne, kGlOneMinusSrcAlpha};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = {kGlSrcAlpha, kGlOneMinusSrcAlpha};
const BlendFunc BlendFunc::ADDITIVE = {kGlSrcAlpha, kGlOne};

// Alpha is dropped, not multiplied into the channels.
Color3B Color3B::fromColor4F(const Color4F& color) {
  return Color3B(toByte(color.r), toByte(color.g), toByte(color.b));
}

bool Color3B::operator==(const Color3B& other) const {
  return r == other.r && g == other.g && b == other.b;
}

Color4B::Color4B(const Color4F& color)
    : r(toByte(color.r)), g(toByte(color.g)), b(toByte(color.b)), a(toByte(color.a)) {}

bool Color4B::operator==(const Color4B& other) const {
  return r == other.r && g == other.g && b == other.b && a == other.a;
}

bool Color4B::operator==(const Color4F& other) const { return *this == Color4B(other); }

Color4F::Color4F(const Color3B& color, float a)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(a) {}

// Compares in float without rounding: 0.5 differs from 127 / 255, about 0.498. With the Color4B on
// the left, 0.5 first truncates from 127.5 to 127 and matches.
bool Color4F::operator==(const Color4B& other) const {
  return r == other.r / 255.0f && g == other.g / 255.0f && b == other.b / 255.0f &&
         a == other.a / 255.0f;
}

}  // namespace gx
