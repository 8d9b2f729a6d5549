#include "publisher-sdk/net/GzipUtility.h"

#include <zlib.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx {
namespace {

constexpr const char* kGzipMethodName = "+[zqtLFCGzipUtillity gzipData:]";

const char* gzipInitReason(int code) {
  switch (code) {
    case Z_STREAM_ERROR: return "Invalid parameter passed in to function.";
    case Z_MEM_ERROR: return "Insufficient memory.";
    case Z_VERSION_ERROR: return "The version of zlib.h and the version of the library linked do not match.";
    default: return "Unknown error code.";
  }
}

const char* gzipDeflateReason(int code) {
  switch (code) {
    case Z_ERRNO: return "Error occured while reading file.";
    case Z_STREAM_ERROR: return "The stream state was inconsistent (e.g., next_in or next_out was NULL).";
    case Z_DATA_ERROR: return "The deflate data was invalid or incomplete.";
    case Z_MEM_ERROR: return "Memory could not be allocated for processing.";
    case Z_BUF_ERROR: return "Ran out of output buffer for writing compressed bytes.";
    case Z_VERSION_ERROR: return "The version of zlib.h and the version of the library linked do not match.";
    default: return "Unknown error code.";
  }
}

std::string gzipFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string gzipFormat(const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  return line;
}

// A deflate stream kept per thread and reset for each use. Setting one up allocates
// and clears about 256 KiB; a fresh one per request made the allocator hand that
// memory back and fault it in again on every call. A reset stream writes the same
// bytes as a new one with the same parameters.
class GzipThreadStream {
 public:
  GzipThreadStream() = default;
  ~GzipThreadStream() {
    if (ready_) deflateEnd(&stream_);
  }
  GzipThreadStream(const GzipThreadStream&) = delete;
  GzipThreadStream& operator=(const GzipThreadStream&) = delete;

  // The stream, reset and pointed at the input; Z_OK or deflateInit2's failure.
  int prepare(const char* bytes, std::size_t length) {
    if (ready_ && deflateReset(&stream_) != Z_OK) {
      deflateEnd(&stream_);
      ready_ = false;
    }
    if (!ready_) {
      stream_ = z_stream{};
      int init = deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
      if (init != Z_OK) return init;
      ready_ = true;
    }
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
    stream_.avail_in = static_cast<uInt>(length);
    return Z_OK;
  }
  z_stream& stream() { return stream_; }

 private:
  z_stream stream_{};
  bool ready_ = false;
};

}  // namespace

std::optional<std::string> zqtLFCGzipUtillity::gzipData(const std::string& bytes) {
  return gzipData(bytes.data(), bytes.size());
}

std::optional<std::string> zqtLFCGzipUtillity::gzipData(const char* bytes, std::size_t length) {
  if (!bytes || length == 0) {
    logLine(gzipFormat("%s: Error: Can't compress an empty or nil NSData object", kGzipMethodName));
    return std::nullopt;
  }
  thread_local GzipThreadStream kept;
  int init = kept.prepare(bytes, length);
  z_stream& stream = kept.stream();
  if (init != Z_OK) {
    logLine(gzipFormat("initError的值 = %d --- %s:deflateInit2() Error: \"%s\" Message: \"%s\"", init, kGzipMethodName,
                       gzipInitReason(init), stream.msg ? stream.msg : "(null)"));
    return std::nullopt;
  }
  // deflateBound covers incompressible input, which a fixed 1% allowance does not.
  std::size_t capacity = deflateBound(&stream, static_cast<uLong>(length));
  std::unique_ptr<Bytef[]> out(new Bytef[capacity]);  // written by deflate only: no zero fill
  int status;
  do {
    stream.next_out = out.get() + stream.total_out;
    stream.avail_out = static_cast<uInt>(capacity - stream.total_out);
    status = deflate(&stream, Z_FINISH);
  } while (status == Z_OK);
  if (status != Z_STREAM_END) {
    logLine(gzipFormat("%s:zlib error while attempting compression: \"%s\" Message: \"%s\"", kGzipMethodName,
                       gzipDeflateReason(status), stream.msg ? stream.msg : "(null)"));
    return std::nullopt;
  }
  return std::string(reinterpret_cast<const char*>(out.get()), stream.total_out);
}

std::uint64_t zqtLFCGzipUtillity::hostReplyCap() {
  if (auto settings = Host::installedSettings()) return settings->replyCap();
  return Settings().replyCap();
}

std::optional<std::string> zqtLFCGzipUtillity::uncompressZippedData(const std::string& bytes) {
  return uncompressZippedData(bytes, hostReplyCap());
}

std::optional<std::string> zqtLFCGzipUtillity::uncompressZippedData(const std::string& bytes, std::uint64_t cap) {
  if (bytes.empty()) return bytes;
  std::size_t half = bytes.size() / 2;
  // The buffer starts at one and a half times the input and doubles when full
  // (growing by a fixed step would copy a highly packed reply over and over), but
  // never past one byte over the cap: reaching that byte means the reply is too large.
  std::uint64_t limit = cap + 1;
  std::string out(static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size() + half, limit)), '\0');
  z_stream stream{};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  if (inflateInit2(&stream, 47) != Z_OK) return std::nullopt;
  int status = Z_OK;
  do {
    if (stream.total_out >= out.size()) {
      if (out.size() >= limit) break;
      std::size_t step = std::max<std::size_t>(std::max<std::size_t>(half, out.size()), 1);
      out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(out.size() + step, limit)));
    }
    stream.next_out = reinterpret_cast<Bytef*>(out.data()) + stream.total_out;
    stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
    status = inflate(&stream, Z_SYNC_FLUSH);
  } while (status == Z_OK);
  bool done = status == Z_STREAM_END && stream.total_out <= cap;
  std::size_t length = stream.total_out;
  if (inflateEnd(&stream) != Z_OK || !done) return std::nullopt;
  out.resize(length);
  return out;
}

}  // namespace vx
