#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "publisher-sdk/platform/kit/RemoteImageLoader.h"

namespace vx::kit {

// Web images over the SDK's HTTP client and its shared URL cache: https only
// (plain http to the loopback host when the settings allow it, or to a listed
// host), at most "imageCapBytes" long, PNG or JPEG by their leading bytes, and
// measured as the engine measures a picture before it decodes it: one larger
// than a page's picture needs is refused. The renderer reads images from
// files, so each delivered image gets a file of its own in a private temporary
// folder, removed with the image.
class HttpImageLoader : public RemoteImageLoader {
 public:
  // The most a side of a page's picture may be: what a PNG or JPEG that size
  // takes to decode is within a budget that fits a page (at most 64 MiB of
  // pixels, and a progressive JPEG's coefficients).
  static constexpr int kMaxSide = 4096;

  HttpImageLoader();
  ~HttpImageLoader() override;
  // The image PNG or JPEG bytes make, written to a file of its own; null (and
  // one log line naming the address) when they are neither, have no size or
  // are larger than a page's picture may be.
  ImageRef imageFromBytes(const std::string& bytes, const std::string& url);
  // Width and height in pixels from a JPEG's frame header.
  static std::optional<Size> jpegPixelSize(const std::string& bytes);

 protected:
  void fetch(const std::string& url) override;

 private:
  struct ShownFolder;

  // Replies arriving after the loader is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Made on first use; it goes when the loader and every image it made are gone.
  std::shared_ptr<ShownFolder> shown_;
};

}  // namespace vx::kit
