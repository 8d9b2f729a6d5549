#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vx {

// gzip compression and decompression of byte strings over zlib.
class zqtLFCGzipUtillity {
 public:
  // One gzip member holding the bytes; nothing (with a log line) for empty input
  // or a zlib failure.
  static std::optional<std::string> gzipData(const std::string& bytes);
  static std::optional<std::string> gzipData(const char* bytes, std::size_t length);

  // The unpacked first member of gzip- or zlib-framed bytes; the input itself
  // when it is empty; nothing when it is not such data or would unpack past
  // `cap` bytes. The one-argument form takes hostReplyCap(); the other reads no
  // host state, as code off the main queue must.
  static std::optional<std::string> uncompressZippedData(const std::string& bytes);
  static std::optional<std::string> uncompressZippedData(const std::string& bytes, std::uint64_t cap);
  // The reply cap of the installed host's settings; the default without a host.
  static std::uint64_t hostReplyCap();
};

}  // namespace vx
