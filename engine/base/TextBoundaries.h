#pragma once

// Where a text may be cut: between the characters a reader sees as one (a
// Chinese character, an emoji with its modifiers and joiners, a flag, a letter
// with its accents, CR LF), and where a line may break (after blanks, on either
// side of a Chinese character). Texts are UTF-16; indices count its units.

#include <cstddef>
#include <string>

namespace gx {
namespace StringUtils {

// The code point at `index` (a lone surrogate stands for itself) and, when
// asked, how many units it takes.
char32_t codePointAt(const std::u16string& text, size_t index, size_t* units = nullptr);
// The code point that ends just before `index`.
char32_t codePointBefore(const std::u16string& text, size_t index, size_t* units = nullptr);

// The boundary of the character after or before `index` (the text's end or
// start at most). A character takes at most 64 units: a hostile run of marks
// is cut into pieces.
size_t nextCharacterBoundary(const std::u16string& text, size_t index);
size_t previousCharacterBoundary(const std::u16string& text, size_t index);

// A blank that may end a line and hang past its edge.
bool isLineBlank(char32_t c);
// Whether a line may break between two neighbouring characters.
bool lineMayBreakBetween(char32_t before, char32_t after);

}  // namespace StringUtils
}  // namespace gx
