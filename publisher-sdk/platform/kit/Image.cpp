/*
 * Finds bundle images by name and makes variants of images already at hand. imageNamed checks the
 * name, answers from a cache tied to the installed host and searches the disk only on a miss.
 * Sizes come from the PNG header, divided by the scale in the file name. Variants are changed
 * copies, so an image shared through the cache stays as it was.
 */
#include "publisher-sdk/platform/kit/Image.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "publisher-sdk/platform/Host.h"

namespace vx::kit {

namespace {
struct ImageCandidate {
  std::string file;
  double scale;
};

std::vector<ImageCandidate> imageCandidates(const std::string& name) {
  if (std::filesystem::path(name).has_extension()) {
    std::string stem = std::filesystem::path(name).replace_extension().string();
    double scale = stem.size() > 3 && stem.compare(stem.size() - 3, 3, "@3x") == 0   ? 3
                   : stem.size() > 3 && stem.compare(stem.size() - 3, 3, "@2x") == 0 ? 2
                                                                                      : 1;
    return {{name, scale}};
  }
  return {{name + "@2x.png", 2}, {name + "@3x.png", 3}, {name + ".png", 1}};
}

// The bundle is searched with all candidates before the root, so a plain file in the bundle wins
// over an "@2x" one in the root.
ImageRef findNamedImage(const std::filesystem::path& root, const std::string& name) {
  std::error_code ec;
  for (const std::filesystem::path& folder : {root / "VXSDK.bundle", root}) {
    for (const ImageCandidate& c : imageCandidates(name)) {
      std::filesystem::path file = folder / c.file;
      // With an error code, a path that cannot be examined is skipped instead of throwing.
      if (!std::filesystem::is_regular_file(file, ec)) continue;
      auto image = std::make_shared<Image>();
      image->name = name;
      image->path = file.string();
      image->scale = c.scale;
      // Pixels become points here: 120 pixels at scale 2 are 60 points. A file that is not a PNG
      // is still returned, with its size left at the default.
      if (auto px = pngPixelSize(image->path)) image->size = Size{px->width / c.scale, px->height / c.scale};
      return image;
    }
  }
  return nullptr;
}

// Screens ask for the same few images each time they are built; the resource
// folder does not change while it is the host's, so each name is looked up once
// per host (a missing image too: up to six failed lookups each time).
struct NamedImageCache {
  std::mutex mutex;
  // The install serial the map was filled under; another serial empties the map.
  std::uint64_t host = 0;
  std::unordered_map<std::string, ImageRef> images;
};

NamedImageCache& namedImageCache() {
  static NamedImageCache cache;
  return cache;
}
}  // namespace

// Reads just 24 bytes: the signature, the first chunk's length and type, then width at 16 and
// height at 20, both big-endian. The bytes 00 00 01 2C make 300. A shorter file gives nothing.
std::optional<Size> pngPixelSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i) {
    if (head[i] != kSignature[i]) return std::nullopt;
  }
  auto be32 = [&](int at) {
    // Widened before shifting, since a byte of 0x80 or more shifted by 24 would not fit a signed
    // int.
    return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) | (std::uint32_t(head[at + 2]) << 8) |
           std::uint32_t(head[at + 3]);
  };
  return Size{double(be32(16)), double(be32(20))};
}

ImageRef imageNamed(const std::string& name) {
  if (name.empty() || !Host::installed()) return nullptr;
  // Names are resource names, never paths out of the resource root.
  if (name.find("..") != std::string::npos || name.front() == '/') return nullptr;
  const Host& host = Host::get();
  NamedImageCache& cache = namedImageCache();
  // Held through the disk search too, so two threads asking for one name do not both search.
  std::lock_guard<std::mutex> lock(cache.mutex);
  if (cache.host != host.installSerial()) {
    cache.images.clear();
    cache.host = host.installSerial();
  }
  auto found = cache.images.find(name);
  if (found != cache.images.end()) return found->second;
  ImageRef image = findNamedImage(host.resourceRoot(), name);
  cache.images.emplace(name, image);
  return image;
}

std::vector<std::pair<std::string, bool>> imageNamesLookedUp() {
  std::vector<std::pair<std::string, bool>> names;
  if (!Host::installed()) return names;
  NamedImageCache& cache = namedImageCache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  // The map may still hold an earlier host's names, as only imageNamed clears it.
  if (cache.host != Host::get().installSerial()) return names;
  for (const auto& [name, image] : cache.images) names.emplace_back(name, image != nullptr);
  std::sort(names.begin(), names.end());
  return names;
}

namespace {
// Both insets of one direction fit the extent with a point of middle left over.
void imageFitCapPair(double& first, double& second, double extent) {
  first = std::max(0.0, first);
  second = std::max(0.0, second);
  const double room = std::max(0.0, extent - 1);
  if (first + second <= room) return;
  // Shrinks both by the same factor, keeping their proportion: 30 and 30 in an extent of 41 have
  // room for 40, so each becomes 20. An extent of 1 or less leaves no room and both end at 0.
  const double shrink = first + second > 0 ? room / (first + second) : 0;
  first *= shrink;
  second *= shrink;
}
}  // namespace

ImageRef resizableImageWithCapInsets(const ImageRef& image, EdgeInsets capInsets) {
  if (!image) return nullptr;
  // The copy shares any in-memory pixels with the original, as they are held by pointer.
  auto copy = std::make_shared<Image>(*image);
  imageFitCapPair(capInsets.left, capInsets.right, image->size.width);
  imageFitCapPair(capInsets.top, capInsets.bottom, image->size.height);
  copy->capInsets = capInsets;
  return copy;
}

ImageRef templateImageWithTint(const ImageRef& image, Color tint) {
  if (!image) return nullptr;
  auto copy = std::make_shared<Image>(*image);
  copy->templateTint = tint;
  return copy;
}

ImageRef imageWithColor(Color color) {
  auto image = std::make_shared<Image>();
  image->size = Size{1, 1};
  image->fill = color;
  return image;
}

}  // namespace vx::kit
