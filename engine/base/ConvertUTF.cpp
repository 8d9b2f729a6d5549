/*
 * Converts text between UTF-8 and UTF-16 or UTF-32 by taking one character at a time through a
 * single UTF-32 code point. UTF-8 input passes through a length lookup, a well-formedness check
 * and a decoder, while UTF-8 output is measured against the remaining room before a byte is
 * written. The four converters work on local copies of the caller's cursors and store them back on
 * every exit, so after a failure the source cursor rests on the start of the unconverted
 * character. No state is kept between calls.
 */
#include "base/ConvertUTF.h"

namespace gx {

namespace {

const UTF32 kReplacementChar = 0xFFFD;
const UTF32 kMaxBmp = 0xFFFF;
const UTF32 kMaxLegalUtf32 = 0x10FFFF;
const UTF32 kHighSurrogateStart = 0xD800;
const UTF32 kHighSurrogateEnd = 0xDBFF;
const UTF32 kLowSurrogateStart = 0xDC00;
const UTF32 kLowSurrogateEnd = 0xDFFF;

// One range test covers both halves because the low surrogates start right after the high ones end
// (0xDBFF, 0xDC00).
bool isSurrogate(UTF32 c) { return c >= kHighSurrogateStart && c <= kLowSurrogateEnd; }

// Checks a sequence whose length already matches its lead byte.
bool isWellFormed(const UTF8* s, int length) {
  const UTF8 lead = s[0];
  if (length < 1 || length > 4) return false;
  // Starts at the third byte; the second is checked apart because its permitted range depends on
  // the lead.
  for (int i = 2; i < length; ++i) {
    if (s[i] < 0x80 || s[i] > 0xBF) return false;
  }
  if (length >= 2) {
    const UTF8 second = s[1];
    if (second < 0x80 || second > 0xBF) return false;
    // Each bound is the first or last legal value for that lead: E0 A0 80 is U+0800, ED A0 80
    // would be U+D800, F0 90 80 80 is U+10000 and F4 90 80 80 would be 0x110000.
    switch (lead) {
      case 0xE0: if (second < 0xA0) return false; break;  // overlong 3-byte form
      case 0xED: if (second >= 0xA0) return false; break; // encoded surrogate
      case 0xF0: if (second < 0x90) return false; break;  // overlong 4-byte form
      case 0xF4: if (second >= 0x90) return false; break; // above U+10FFFF
      default: break;
    }
  }
  if (lead >= 0x80 && lead < 0xC2) return false;  // continuation byte or overlong 2-byte form
  if (lead > 0xF4) return false;
  return true;
}

// Needs a checked sequence of 1 to 4 bytes, since length indexes the mask table. E2 82 AC goes
// 0x2, 0x82, 0x20AC.
UTF32 decodeUtf8(const UTF8* s, int length) {
  static const UTF8 kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  UTF32 ch = s[0] & kLeadMask[length];
  for (int i = 1; i < length; ++i) ch = (ch << 6) | (s[i] & 0x3F);
  return ch;
}

int utf8Length(UTF32 ch) {
  if (ch < 0x80) return 1;
  if (ch < 0x800) return 2;
  if (ch < 0x10000) return 3;
  return 4;
}

void encodeUtf8(UTF32 ch, int length, UTF8* out) {
  static const UTF8 kFirstByteMark[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
  // Fills from the back, six bits at a time, so what is left of ch fits beside the lead byte's
  // mark: 0x20AC gives AC, 82, then E2.
  for (int i = length - 1; i > 0; --i) {
    out[i] = static_cast<UTF8>((ch & 0x3F) | 0x80);
    ch >>= 6;
  }
  out[0] = static_cast<UTF8>(ch | kFirstByteMark[length]);
}

// Reads one UTF-8 character; leaves the cursor on it unless the result is conversionOK.
ConversionResult readUtf8(const UTF8* source, const UTF8* sourceEnd, UTF32& ch, int& length) {
  length = getNumBytesForUTF8(*source);
  // Must precede the check below, which reads all length bytes. A cut-off sequence is therefore
  // reported as exhausted without its present bytes being examined.
  if (length > sourceEnd - source) return sourceExhausted;
  if (!isWellFormed(source, length)) return sourceIllegal;
  ch = decodeUtf8(source, length);
  return conversionOK;
}

ConversionResult writeUtf8(UTF32 ch, UTF8*& target, UTF8* targetEnd) {
  const int length = utf8Length(ch);
  // Tested before encoding, so a full target never receives part of a character.
  if (length > targetEnd - target) return targetExhausted;
  encodeUtf8(ch, length, target);
  target += length;
  return conversionOK;
}

}  // namespace

int getNumBytesForUTF8(UTF8 leadByte) {
  // Continuation bytes also yield 1; isWellFormed rejects them afterwards.
  if (leadByte < 0xC0) return 1;
  if (leadByte < 0xE0) return 2;
  if (leadByte < 0xF0) return 3;
  if (leadByte < 0xF8) return 4;
  if (leadByte < 0xFC) return 5;
  return 6;
}

bool isLegalUTF8Sequence(const UTF8* bytes, int length) {
  if (!bytes || length < 1 || length > 4) return false;
  // isWellFormed takes this match for granted, so it is established here.
  if (getNumBytesForUTF8(bytes[0]) != length) return false;
  return isWellFormed(bytes, length);
}

int getUTF8StringLength(const UTF8* utf8) {
  if (!utf8) return 0;
  int count = 0;
  const UTF8* p = utf8;
  while (*p) {
    const int length = getNumBytesForUTF8(*p);
    // Stop at the terminator rather than read past it when a sequence is cut off.
    for (int i = 1; i < length; ++i) {
      if (p[i] == 0) return 0;
    }
    if (!isLegalUTF8Sequence(p, length)) return 0;
    p += length;
    ++count;
  }
  return count;
}

// Ill-formed UTF-8 stops the conversion whatever flags says.
ConversionResult ConvertUTF8toUTF16(const UTF8** sourceStart, const UTF8* sourceEnd,
                                    UTF16** targetStart, UTF16* targetEnd, ConversionFlags flags) {
  ConversionResult result = conversionOK;
  const UTF8* source = *sourceStart;
  UTF16* target = *targetStart;
  while (source < sourceEnd) {
    UTF32 ch = 0;
    int length = 0;
    result = readUtf8(source, sourceEnd, ch, length);
    if (result != conversionOK) break;
    const int units = ch > kMaxBmp ? 2 : 1;
    // Room for both units is required up front, so a surrogate pair is never split.
    if (units > targetEnd - target) {
      result = targetExhausted;
      break;
    }
    if (units == 1) {
      *target++ = static_cast<UTF16>(ch);
    } else {
      // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200 and becomes D83D DE00.
      ch -= 0x10000;
      *target++ = static_cast<UTF16>((ch >> 10) + kHighSurrogateStart);
      *target++ = static_cast<UTF16>((ch & 0x3FF) + kLowSurrogateStart);
    }
    source += length;
  }
  *sourceStart = source;
  *targetStart = target;
  return result;
}

ConversionResult ConvertUTF8toUTF32(const UTF8** sourceStart, const UTF8* sourceEnd,
                                    UTF32** targetStart, UTF32* targetEnd, ConversionFlags flags) {
  ConversionResult result = conversionOK;
  const UTF8* source = *sourceStart;
  UTF32* target = *targetStart;
  while (source < sourceEnd) {
    UTF32 ch = 0;
    int length = 0;
    result = readUtf8(source, sourceEnd, ch, length);
    if (result != conversionOK) break;
    // Checked after reading, so a bad or cut-off source character is reported ahead of a full
    // target.
    if (target >= targetEnd) {
      result = targetExhausted;
      break;
    }
    *target++ = ch;
    source += length;
  }
  *sourceStart = source;
  *targetStart = target;
  return result;
}

ConversionResult ConvertUTF16toUTF8(const UTF16** sourceStart, const UTF16* sourceEnd,
                                    UTF8** targetStart, UTF8* targetEnd, ConversionFlags flags) {
  ConversionResult result = conversionOK;
  const UTF16* source = *sourceStart;
  UTF8* target = *targetStart;
  while (source < sourceEnd) {
    // The cursor moves before the outcome is known; each failure below rewinds to this point.
    const UTF16* start = source;
    UTF32 ch = *source++;
    if (ch >= kHighSurrogateStart && ch <= kHighSurrogateEnd) {
      // Applies in lenient mode too: the low half may still follow in the caller's next input.
      if (source >= sourceEnd) {
        source = start;
        result = sourceExhausted;
        break;
      }
      const UTF32 low = *source;
      if (low >= kLowSurrogateStart && low <= kLowSurrogateEnd) {
        // D83D DE00 gives 0xF400 + 0x200 + 0x10000 = 0x1F600.
        ch = ((ch - kHighSurrogateStart) << 10) + (low - kLowSurrogateStart) + 0x10000;
        ++source;
      } else if (flags == strictConversion) {
        source = start;
        result = sourceIllegal;
        break;
      } else {
        // Only the lone high surrogate is consumed; the unit after it is handled in the next
        // round.
        ch = kReplacementChar;
      }
    } else if (ch >= kLowSurrogateStart && ch <= kLowSurrogateEnd) {
      if (flags == strictConversion) {
        source = start;
        result = sourceIllegal;
        break;
      }
      ch = kReplacementChar;
    }
    if (writeUtf8(ch, target, targetEnd) != conversionOK) {
      source = start;
      result = targetExhausted;
      break;
    }
  }
  *sourceStart = source;
  *targetStart = target;
  return result;
}

ConversionResult ConvertUTF32toUTF8(const UTF32** sourceStart, const UTF32* sourceEnd,
                                    UTF8** targetStart, UTF8* targetEnd, ConversionFlags flags) {
  ConversionResult result = conversionOK;
  const UTF32* source = *sourceStart;
  UTF8* target = *targetStart;
  while (source < sourceEnd) {
    UTF32 ch = *source;
    if (isSurrogate(ch) || ch > kMaxLegalUtf32) {
      if (flags == strictConversion) {
        result = sourceIllegal;
        break;
      }
      ch = kReplacementChar;
    }
    if (writeUtf8(ch, target, targetEnd) != conversionOK) {
      result = targetExhausted;
      break;
    }
    // Advanced only after a successful write, so no rewind is needed here.
    ++source;
  }
  *sourceStart = source;
  *targetStart = target;
  return result;
}

}  // namespace gx
