#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "publisher-sdk/platform/kit/RemoteImageLoader.h"

namespace vx::kit {

// Web images over the SDK's HTTP client: https only (plain http to the
// loopback host when the settings allow it, or to a listed host), at most
// "imageCapBytes" long, PNG or JPEG by their leading bytes. Each image is kept
// in the data folder's "images" folder under a hash of its address, so a later
// request is answered from the file.
class HttpImageLoader : public RemoteImageLoader {
 public:
  HttpImageLoader() = default;
  ~HttpImageLoader() override = default;
  // The cache file of an address (whether or not it exists yet).
  static std::string cachePath(const std::string& url);
  // The image a file holds when it is a PNG or a JPEG with a size; null otherwise.
  static ImageRef imageFromFile(const std::string& path, const std::string& url);
  // Width and height in pixels from a JPEG's frame header.
  static std::optional<Size> jpegPixelSize(const std::string& bytes);

 protected:
  void fetch(const std::string& url) override;

 private:
  // Replies arriving after the loader is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vx::kit
