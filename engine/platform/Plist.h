#pragma once
// Property lists as Values: XML and binary ("bplist00") reading, XML writing.
//
// Reading: string -> STRING, true/false -> BOOLEAN, 4-byte real -> FLOAT, other reals
// -> DOUBLE, integers -> INTEGER (low 32 bits, unless asked otherwise), dict -> MAP, array -> VECTOR, anything
// else (dates, data, UIDs, sets) -> NONE.
// Writing: BYTE, INTEGER, UNSIGNED -> integer; FLOAT, DOUBLE -> real; BOOLEAN ->
// true/false; STRING -> string; VECTOR -> array; MAP -> dict (keys sorted). NONE,
// INT_KEY_MAP and texts that are not UTF-8 cannot be written.
#include <cstddef>
#include <string>

#include "base/Value.h"

namespace gx::plist {

// How integers wider than 32 bits read: their low 32 bits (as the format's
// readers always took them), or, for a reader that checks its numbers' range,
// as a DOUBLE of their value (an integer outside the signed 32-bit range).
enum class WideIntegers { kLow32Bits, kAsDouble };

// Parses either encoding; false when the bytes are not a property list.
bool parse(const unsigned char* bytes, std::size_t size, Value& root, WideIntegers wide = WideIntegers::kLow32Bits);
bool parseXml(const char* text, std::size_t size, Value& root, WideIntegers wide = WideIntegers::kLow32Bits);
bool parseBinary(const unsigned char* bytes, std::size_t size, Value& root,
                 WideIntegers wide = WideIntegers::kLow32Bits);

// The XML document of a map or vector root; false when something cannot be written.
bool writeMapXml(const ValueMap& root, std::string& xml);
bool writeVectorXml(const ValueVector& root, std::string& xml);

// Writes a temporary file next to `path` and renames it over `path`, so readers
// never see a half-written file. False on any failure (the old file stays).
bool writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace gx::plist
