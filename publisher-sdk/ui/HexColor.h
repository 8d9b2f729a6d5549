#pragma once

#include <cstdint>
#include <string>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx {

// Colours written as hexadecimal text or numbers. Components are divided in
// single precision, as the screens' colours were always computed.

// "RRGGBB" after trimming blanks and line breaks and dropping a leading "0X"
// then "#"; anything else is the clear colour.
kit::Color colorWithHexString(const std::string& text);
// 0xAARRGGBB; an alpha byte of 0 means opaque.
kit::Color fromHexValue(std::uint32_t value);
kit::Color fromHexValue(std::uint32_t value, double alpha);
// 0xRGB.
kit::Color fromShortHexValue(std::uint32_t value);
kit::Color fromShortHexValue(std::uint32_t value, double alpha);

}  // namespace vx
