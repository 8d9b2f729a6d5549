/*
 * Formats text, classifies code points, converts between Unicode encodings and edits UTF-8 by
 * character. The four conversions share one template that works in a scratch buffer and hands it
 * over only on success. Character-wise editing rests on a splitter that checks the whole text
 * first and then cuts it by the length each lead byte announces. Positions in the character view
 * therefore count code points, not bytes.
 */
#include "base/StringUtils.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "base/ConvertUTF.h"
#include "base/Log.h"

namespace gx {

const std::string STRING_EMPTY;

namespace StringUtils {

namespace {

const int kInitialFormatBuffer = 512;
// vsnprintf fails outright on an encoding error; growing the buffer rarely helps, so
// the retries stop here.
const int kMaxFormatAttempts = 8;

// Converts with one of the step routines into a zero-filled buffer of `unitsPerInput`
// target units per source unit; `out` changes only on success.
template <typename Source, typename Target, typename SourceUnit, typename TargetUnit>
bool convert(const Source& in, Target& out, std::size_t unitsPerInput,
             ConversionResult (*step)(const SourceUnit**, const SourceUnit*, TargetUnit**,
                                      TargetUnit*, ConversionFlags)) {
  // An empty input counts as success and leaves before the element access below, which needs a
  // non-empty buffer.
  if (in.empty()) {
    out.clear();
    return true;
  }
  // Sized for the worst case up front, so one pass is enough: 5 UTF-16 units get 20 bytes, though
  // none needs more than 3.
  Target working(in.size() * unitsPerInput, 0);
  const SourceUnit* source = reinterpret_cast<const SourceUnit*>(in.data());
  const SourceUnit* sourceEnd = source + in.size();
  TargetUnit* targetBegin = reinterpret_cast<TargetUnit*>(&working[0]);
  TargetUnit* target = targetBegin;
  if (step(&source, sourceEnd, &target, targetBegin + working.size(), strictConversion) !=
      conversionOK) {
    return false;
  }
  // The step routine moved target past the last unit written, so the distance is the real length:
  // "abc" to UTF-16 reserves 6 units and keeps 3.
  working.resize(static_cast<std::size_t>(target - targetBegin));
  out = std::move(working);
  return true;
}

// Splits a well-formed text into one string per character, up to its first zero byte.
bool splitCharacters(const std::string& text, std::vector<std::string>& chars) {
  if (text.empty()) return false;
  const UTF8* p = reinterpret_cast<const UTF8*>(text.c_str());
  // This check must precede the loop, which steps by lead byte alone and could run past the end of
  // a text with a truncated last character.
  if (getUTF8StringLength(p) == 0) return false;
  while (*p) {
    const int length = getNumBytesForUTF8(*p);
    chars.emplace_back(reinterpret_cast<const char*>(p), length);
    p += length;
  }
  return true;
}

}  // namespace

std::string format(const char* format, ...) {
  if (!format) return std::string();
  std::vector<char> buffer(kInitialFormatBuffer);
  va_list args;
  va_start(args, format);
  std::string result;
  for (int attempt = 0; attempt < kMaxFormatAttempts; ++attempt) {
    va_list copy;
    // vsnprintf uses up the argument list it is given, so each attempt needs its own copy.
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
    if (length >= 0) {
      // The returned length leaves out the terminating zero: 512 characters do not fit the first
      // buffer, which grows to 513 for the second attempt.
      if (static_cast<std::size_t>(length) < buffer.size()) {
        result.assign(buffer.data(), static_cast<std::size_t>(length));
        break;
      }
      buffer.resize(static_cast<std::size_t>(length) + 1);
    } else {
      // An error reports no needed size, so the buffer grows by half: 512, 768, 1152. If every
      // attempt fails, the result stays empty.
      buffer.resize(buffer.size() + buffer.size() / 2);
    }
    if (attempt + 1 == kMaxFormatAttempts) {
      log("StringUtils::format: cannot format \"%s\"", format);
    }
  }
  va_end(args);
  return result;
}

// No-break spaces such as U+00A0 and U+202F count as spaces here, while the zero-width space
// U+200B does not.
bool isUnicodeSpace(char32_t ch) {
  return (ch >= 0x0009 && ch <= 0x000D) || ch == 0x0020 || ch == 0x0085 || ch == 0x00A0 ||
         ch == 0x1680 || (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 ||
         ch == 0x202F || ch == 0x205F || ch == 0x3000;
}

// The ranges also take in kana, Hangul syllables and many emoji, but not the ideographs from
// U+20000 up. Line breaking relies on this answer, so changing a range moves line breaks too.
bool isCJKUnicode(char32_t ch) {
  return (ch >= 0x2E80 && ch <= 0x2FDF) || (ch >= 0x2FF0 && ch <= 0x9FBF) ||
         (ch >= 0xAC00 && ch <= 0xD7AF) || (ch >= 0xF900 && ch <= 0xFAFF) ||
         (ch >= 0xFE30 && ch <= 0xFE4F) || (ch >= 0x1F004 && ch <= 0x1F682);
}

bool UTF8ToUTF16(const std::string& utf8, std::u16string& out) {
  return convert(utf8, out, 2, ConvertUTF8toUTF16);
}

bool UTF8ToUTF32(const std::string& utf8, std::u32string& out) {
  return convert(utf8, out, 1, ConvertUTF8toUTF32);
}

bool UTF16ToUTF8(const std::u16string& utf16, std::string& out) {
  return convert(utf16, out, 4, ConvertUTF16toUTF8);
}

bool UTF32ToUTF8(const std::u32string& utf32, std::string& out) {
  return convert(utf32, out, 4, ConvertUTF32toUTF8);
}

int getCharacterCountInUTF8String(const std::string& utf8) {
  return getUTF8StringLength(reinterpret_cast<const UTF8*>(utf8.c_str()));
}

std::string cutUTF8Text(const std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // text[end] is the first byte to be dropped; while it is a continuation byte the cut would split
  // a character, so it moves back. A one-byte letter followed by a three-byte character, cut at 2,
  // keeps only the letter.
  size_t end = maxBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "\u2026";
}

StringUTF8::StringUTF8(const std::string& text) { replace(text); }

void StringUTF8::replace(const std::string& text) {
  _chars.clear();
  splitCharacters(text, _chars);
}

std::string StringUTF8::getAsCharSequence() const {
  return getAsCharSequence(0, _chars.size());
}

std::string StringUTF8::getAsCharSequence(std::size_t position, std::size_t count) const {
  std::string text;
  if (position > _chars.size()) return text;
  // Limiting count to what remains avoids overflow in position + count: with 5 characters,
  // position 3 and count 10 end at 5.
  const std::size_t end = position + std::min(count, _chars.size() - position);
  for (std::size_t i = position; i < end; ++i) text += _chars[i];
  return text;
}

bool StringUTF8::deleteChar(std::size_t position) {
  if (position >= _chars.size()) return false;
  _chars.erase(_chars.begin() + static_cast<std::ptrdiff_t>(position));
  return true;
}

bool StringUTF8::insert(std::size_t position, const std::string& text) {
  if (position > _chars.size()) return false;
  std::vector<std::string> inserted;
  // An empty or ill-formed text yields no characters, so nothing is inserted and the answer is
  // still true.
  splitCharacters(text, inserted);
  _chars.insert(_chars.begin() + static_cast<std::ptrdiff_t>(position), inserted.begin(),
                inserted.end());
  return true;
}

}  // namespace StringUtils
}  // namespace gx
