#pragma once

// Colour value types and blend functions. Byte colours are tightly packed so they can be
// copied straight into vertex buffers.

#include <cstdint>

namespace gx {

struct Color4F;

struct Color3B {
  Color3B() = default;
  Color3B(uint8_t r, uint8_t g, uint8_t b) : r(r), g(g), b(b) {}

  // Each channel times 255, truncated toward zero.
  static Color3B fromColor4F(const Color4F& color);

  bool operator==(const Color3B& other) const;

  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;

  static const Color3B WHITE;
  static const Color3B YELLOW;
  static const Color3B GREEN;
  static const Color3B BLUE;
  static const Color3B RED;
  static const Color3B MAGENTA;
  static const Color3B BLACK;
  static const Color3B ORANGE;
  static const Color3B GRAY;
};

struct Color4B {
  Color4B() = default;
  Color4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  Color4B(const Color3B& color, uint8_t a) : r(color.r), g(color.g), b(color.b), a(a) {}
  // Each channel times 255, truncated toward zero.
  explicit Color4B(const Color4F& color);

  bool operator==(const Color4B& other) const;
  bool operator!=(const Color4B& other) const { return !(*this == other); }
  // True when the float colour converts to exactly these bytes.
  bool operator==(const Color4F& other) const;
  bool notEqualColor4F(const Color4F& other) const { return !(*this == other); }

  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static const Color4B WHITE;
  static const Color4B YELLOW;
  static const Color4B GREEN;
  static const Color4B BLUE;
  static const Color4B RED;
  static const Color4B MAGENTA;
  static const Color4B BLACK;
  static const Color4B ORANGE;
  static const Color4B GRAY;
};

struct Color4F {
  Color4F() = default;
  Color4F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  // Each byte divided by 255; the alpha is taken as given.
  Color4F(const Color3B& color, float a);

  // Exact comparison of each float with the matching byte divided by 255.
  bool operator==(const Color4B& other) const;
  bool notEqualColor4B(const Color4B& other) const { return !(*this == other); }

  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  static const Color4F WHITE;
  static const Color4F YELLOW;
  static const Color4F GREEN;
  static const Color4F BLUE;
  static const Color4F RED;
  static const Color4F MAGENTA;
  static const Color4F BLACK;
  static const Color4F ORANGE;
  static const Color4F GRAY;
};

// Source and destination GL blend factors.
struct BlendFunc {
  uint32_t src;
  uint32_t dst;

  static const BlendFunc DISABLE;
  static const BlendFunc ALPHA_PREMULTIPLIED;
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;
  static const BlendFunc ADDITIVE;
};

static_assert(sizeof(Color3B) == 3, "Color3B is three packed bytes");
static_assert(sizeof(Color4B) == 4, "Color4B is four packed bytes");
static_assert(sizeof(Color4F) == 4 * sizeof(float), "Color4F is four packed floats");

}  // namespace gx
