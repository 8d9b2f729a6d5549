#pragma once

#include <cstddef>
#include <string>

namespace vx::kit {

// Where a caret may stand: between characters as a reader sees them. A
// Chinese character, a letter with its combining marks, an emoji with its
// skin tone, variation selector or keycap, emoji joined into one, a flag's
// two regional indicators and CR LF each move, delete and wrap as one.

// The end of the character that starts at `at` (the text's length at its end).
std::size_t clusterEnd(const std::u32string& text, std::size_t at);
// The start of the character that ends at `at` (0 at the text's start).
std::size_t clusterStart(const std::u32string& text, std::size_t at);
// `at` moved back to the nearest place a caret may stand.
std::size_t clusterBoundary(const std::u32string& text, std::size_t at);

// The start of `text` that keeps a text of `length` characters, less the
// `replaced` ones, within kMaxTextLength (TextInput.h), cut between whole
// characters.
std::u32string fittingText(std::u32string text, std::size_t length, std::size_t replaced);

}  // namespace vx::kit
