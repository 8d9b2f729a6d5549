#pragma once
// What the URL cache's tests share: folder sizes and replies made in place.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "publisher-sdk/platform/HttpWorker.h"
#include "support/PublisherFakeServer.h"

namespace vx::test {

// The capacities the launch gives the shared cache.
constexpr std::uint64_t kUrlCacheTestMemory = 4194304;
constexpr std::uint64_t kUrlCacheTestDisk = 33554432;

// The bytes of the regular files below a folder, as `du --apparent-size` counts them.
inline std::uint64_t urlCacheFolderBytes(const std::string& folder) {
  std::uint64_t total = 0;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // The index is written off the main thread and renamed into place: its
    // temporary file may go between the listing and the look at its size.
    std::error_code gone;
    const std::uint64_t size = it->is_regular_file(gone) ? it->file_size(gone) : 0;
    if (!gone) total += size;
  }
  return total;
}

// A transferred reply with these fields (names in lower case).
inline HttpResponse urlCacheResponse(std::string body, std::vector<std::pair<std::string, std::string>> headers,
                                     long status = 200) {
  HttpResponse r;
  r.transferOk = true;
  r.status = status;
  r.contentType = "image/png";
  r.headers = std::move(headers);
  r.body = std::move(body);
  return r;
}

// What the fake server answers: a body with header lines.
inline FakeReply urlCacheServerReply(const std::string& body, std::vector<std::string> fields, int status = 200) {
  FakeReply reply = FakeReply::bytes(body, "image/png", status);
  reply.fields = std::move(fields);
  return reply;
}

}  // namespace vx::test
