#pragma once

// Text helpers: printf-style formatting, Unicode classification, strict conversions
// between UTF-8 and UTF-16/UTF-32, and a character-wise view of a UTF-8 text.

#include <string>
#include <vector>

namespace gx {

// A process-wide empty text for operations that return a text by reference.
extern const std::string STRING_EMPTY;

namespace StringUtils {

// The complete formatted text, however long.
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

bool isUnicodeSpace(char32_t ch);
bool isCJKUnicode(char32_t ch);

// All-or-nothing conversions: false leaves `out` exactly as it was.
bool UTF8ToUTF16(const std::string& utf8, std::u16string& out);
bool UTF8ToUTF32(const std::string& utf8, std::u32string& out);
bool UTF16ToUTF8(const std::u16string& utf16, std::string& out);
bool UTF32ToUTF8(const std::u32string& utf32, std::string& out);

// Characters up to the first zero byte; 0 for an empty or ill-formed text.
int getCharacterCountInUTF8String(const std::string& utf8);

// The text when it has at most `maxBytes` bytes; else its first bytes up to that
// bound, cut between characters, followed by "…" (a text a player sees, never
// longer than the bound and the mark).
std::string cutUTF8Text(const std::string& text, size_t maxBytes);

// A UTF-8 text held as one string per character, for character-wise editing.
class StringUTF8 {
 public:
  StringUTF8() = default;
  explicit StringUTF8(const std::string& text);

  // Takes the characters of `text` up to its first zero byte; an ill-formed text
  // leaves the sequence empty.
  void replace(const std::string& text);

  std::size_t length() const { return _chars.size(); }

  std::string getAsCharSequence() const;
  // At most `count` characters from `position` on; empty when position is past the end.
  std::string getAsCharSequence(std::size_t position, std::size_t count) const;

  bool deleteChar(std::size_t position);
  // Inserts the characters of `text` before `position`; false when position > length().
  bool insert(std::size_t position, const std::string& text);

 private:
  std::vector<std::string> _chars;
};

}  // namespace StringUtils
}  // namespace gx
