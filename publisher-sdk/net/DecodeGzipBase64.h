#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "publisher-sdk/net/JsonValue.h"

namespace vx {

// The body of every request and reply on the scrambled transport:
// JSON -> Base64 (64-character lines) -> each character shifted by a cycling
// 64-entry key table and written as a decimal number -> numbers joined by "_"
// and framed "x...y" -> gzip. The key table comes from the settings.
class DecodeGzipBase64 {
 public:
  // The scrambled body, or nothing (with a log line) when the value cannot be
  // written as JSON, there is no key table, or compression fails.
  static std::optional<std::string> codingJSON(const JsonValue& object);
  // The reply's JSON value, or nothing.
  static std::optional<JsonValue> decodingJSON(const std::string& body);
  // A gzip body holding plain JSON.
  static std::optional<JsonValue> zqt_decodingJSON(const std::string& body);

  // The key table: one UTF-16 code unit per entry (the first of the entry's text).
  // Nothing, with a log line naming the setting, when the settings hold none.
  static std::optional<std::u16string> getArray();
  // The UTF-16 code units of a UTF-8 text, one per entry.
  static std::u16string getArrayFromStr(const std::string& text);

  // The same with an explicit key table (the loopback server speaks with it). The
  // decoder's reply cap comes from the installed host's settings (the default
  // without a host); with `replyCap` given it reads no host state at all, as code
  // off the main queue must.
  static std::optional<std::string> codingJSON(const JsonValue& object, const std::u16string& keys);
  static std::optional<JsonValue> decodingJSON(const std::string& body, const std::u16string& keys);
  static std::optional<JsonValue> decodingJSON(const std::string& body, const std::u16string& keys,
                                               std::uint64_t replyCap);
};

}  // namespace vx
