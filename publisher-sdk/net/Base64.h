#pragma once

#include <optional>
#include <string>

namespace vx {

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding). With a line length, lines of
// that many characters are separated by CR LF (none after the last).
std::string base64Encode(const std::string& bytes, std::size_t lineLength = 0);

// Strict decoding: nothing for a character outside the alphabet, misplaced
// padding or a length that is not a multiple of four. With `skipLineBreaks`,
// CR and LF are passed over first.
std::optional<std::string> base64Decode(const std::string& text, bool skipLineBreaks = false);

}  // namespace vx
