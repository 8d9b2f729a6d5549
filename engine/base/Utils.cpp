/*
 * Helpers that search a node tree by name, read the wall clock and compute MD5 digests. The file
 * digest loads the whole file into memory and hands it to the data digest.
 */
#include "base/Utils.h"

#include <sys/time.h>

#include <cstdio>

#include "base/Data.h"
#include "framework/md5/Md5.h"
#include "platform/FileUtils.h"
#include "platform/ResizableBuffer.h"
#include "scene/Node.h"

namespace gx::utils {

std::vector<Node*> findChildren(const Node& node, const std::string& name) {
  std::vector<Node*> found;
  node.enumerateChildren(name, [&found](Node* child) {
    found.push_back(child);
    return false;
  });
  return found;
}

Node* findChild(Node* node, const std::string& name) {
  if (!node || name.empty()) return nullptr;
  if (Node* child = node->getChildByName(name)) return child;
  for (Node* child : node->getChildren()) {
    if (Node* found = findChild(child, name)) return found;
  }
  return nullptr;
}

// Wall-clock seconds, which can jump when the system clock is set.
double gettime() {
  timeval now{};
  gettimeofday(&now, nullptr);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_usec) / 1000000.0;
}

int64_t getTimeInMilliseconds() {
  timeval now{};
  gettimeofday(&now, nullptr);
  // Widened before multiplying, so the product is computed in 64 bits. Microseconds are cut, not
  // rounded: 5 s and 250999 us give 5250.
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

std::string getFileMD5Hash(const std::string& filename) {
  Data data;
  FileUtils* files = FileUtils::getInstance();
  if (files) {
    ResizableBufferAdapter<Data> buffer(&data);
    files->getContents(filename, &buffer);
  }
  return getDataMD5Hash(data);
}

std::string getDataMD5Hash(const Data& data) {
  if (data.isNull()) return std::string();
  cdf::Md5Context context;
  cdf::md5Init(&context);
  // The digest routine takes 32-bit lengths; larger blocks go in pieces.
  const unsigned char* bytes = data.getBytes();
  int64_t left = data.getSize();
  while (left > 0) {
    // A block of 2.5 GiB goes in as pieces of 1, 1 and 0.5 GiB.
    const int32_t piece = left > 0x40000000 ? 0x40000000 : static_cast<int32_t>(left);
    cdf::md5Update(&context, bytes, piece);
    bytes += piece;
    left -= piece;
  }
  unsigned char digest[16];
  cdf::md5Final(&context, digest);
  char text[33];
  // Each round writes two digits and a terminator that the next round overwrites; the last
  // terminator lands in text[32], hence 33 characters.
  for (int i = 0; i < 16; ++i) std::snprintf(text + i * 2, 3, "%02x", digest[i]);
  return std::string(text, 32);
}

}  // namespace gx::utils
