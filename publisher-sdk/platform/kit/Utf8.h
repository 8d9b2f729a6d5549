#pragma once

#include <string>
#include <vector>

namespace vx::kit {

// Code points of UTF-8 text; a malformed byte counts as U+FFFD.
std::u32string utf8ToCodePoints(const std::string& text);
// UTF-8 of code points; a surrogate or a value past U+10FFFF is written as U+FFFD.
std::string codePointsToUtf8(const std::u32string& points);
std::size_t utf8Length(const std::string& text);
// Length in UTF-16 units, as the platform's text lengths count (a character
// beyond the basic plane is two).
std::size_t utf16Length(const std::string& text);
// Characters [location, location + length) of the text, clipped to its end.
std::string utf8Substring(const std::string& text, std::size_t location, std::size_t length);

}  // namespace vx::kit
