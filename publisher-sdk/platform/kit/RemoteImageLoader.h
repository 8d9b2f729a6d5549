#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "publisher-sdk/platform/kit/Image.h"

namespace vx::kit {

class ImageView;
class View;

// Puts web images into image views: the placeholder at once, the image when it
// has loaded. A view that asked for another address meanwhile keeps what it
// asked for last; a failed load leaves the placeholder.
class RemoteImageLoader {
 public:
  virtual ~RemoteImageLoader() = default;

  // Only http and https addresses are fetched.
  void setImage(ImageView& view, const std::string& url, ImageRef placeholder);

 protected:
  // Starts fetching; the loader calls delivered() when done. One fetch per
  // address at a time.
  virtual void fetch(const std::string& url) = 0;
  // Null: the load failed.
  void delivered(const std::string& url, const ImageRef& image);

 private:
  std::vector<std::pair<std::weak_ptr<View>, std::string>> waiting_;
};

// A loader whose fetches wait until the test finishes or fails them.
class FakeImageLoader : public RemoteImageLoader {
 public:
  const std::vector<std::string>& fetched() const { return fetched_; }
  void finish(const std::string& url, ImageRef image) { delivered(url, image); }
  void fail(const std::string& url) { delivered(url, nullptr); }

 protected:
  void fetch(const std::string& url) override { fetched_.push_back(url); }

 private:
  std::vector<std::string> fetched_;
};

}  // namespace vx::kit
