#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "publisher-sdk/platform/kit/TextInput.h"

namespace vx::kit {

// ASCII text with backslash-u escapes of UTF-16 units read back as UTF-8 text
// ("\\" is a backslash). Text that is not pure ASCII, a malformed escape or a
// surrogate left unpaired gives nothing.
std::optional<std::string> emojiImage(const std::string& escaped);
// The opposite: every character outside ASCII becomes backslash-u escapes of
// its UTF-16 units and a backslash is doubled. Malformed UTF-8 is read as
// U+FFFD.
std::string emojiText(const std::string& text);

// What the sticker keyboard's delete key removes from `text` (ranges in code
// points): the selection when there is one; otherwise the emoji sequence (flag,
// base with skin tone, base with U+FE0F, lone base) ending at the caret, or the
// one character before it. An empty range at the start of the text.
TextRange emojiDeleteRange(const std::string& text, TextRange selection);

}  // namespace vx::kit
