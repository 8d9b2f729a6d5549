#pragma once

// Strict conversions between UTF-8, UTF-16 and UTF-32 code units. The step routines
// advance both cursors as they go and stop at the first character they cannot convert.

#include <cstdint>

namespace gx {

typedef uint8_t UTF8;
typedef char16_t UTF16;
typedef char32_t UTF32;

enum ConversionResult {
  conversionOK = 0,     // the whole source was converted
  sourceExhausted = 1,  // the source ends inside a character
  targetExhausted = 2,  // no room in the target for the next character
  sourceIllegal = 3     // an ill-formed sequence or code point
};

enum ConversionFlags {
  strictConversion = 0,
  lenientConversion  // ill-formed UTF-16/UTF-32 code points become U+FFFD
};

ConversionResult ConvertUTF8toUTF16(const UTF8** sourceStart, const UTF8* sourceEnd,
                                    UTF16** targetStart, UTF16* targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF8toUTF32(const UTF8** sourceStart, const UTF8* sourceEnd,
                                    UTF32** targetStart, UTF32* targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF16toUTF8(const UTF16** sourceStart, const UTF16* sourceEnd,
                                    UTF8** targetStart, UTF8* targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF32toUTF8(const UTF32** sourceStart, const UTF32* sourceEnd,
                                    UTF8** targetStart, UTF8* targetEnd, ConversionFlags flags);

// Sequence length announced by a lead byte: 1 to 6 (5 and 6 are never well-formed).
int getNumBytesForUTF8(UTF8 leadByte);

// Whether `length` bytes (1 to 4, matching the lead byte) form one well-formed sequence.
bool isLegalUTF8Sequence(const UTF8* bytes, int length);

// Characters in a zero-terminated UTF-8 text; 0 when it is empty or ill-formed anywhere.
int getUTF8StringLength(const UTF8* utf8);

}  // namespace gx
