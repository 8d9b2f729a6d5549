/*
 * Runs a program through the shell with its data, config and cache folders under a temporary home,
 * and reads an image file back for tests that look at single pixels.
 */
#include "TolvikRunSupport.h"

#include <cstdlib>

#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "support/RunCommand.h"

namespace gx::test {

RunResult runTolvik(const TempDir& home, const std::string& arguments, const std::string& environment,
                    const std::string& program) {
  RunResult result;
  // The parentheses make one group, so 2>&1 sends both streams to the captured output. The folder
  // names are joined straight onto home.path(), which must therefore end with a slash.
  const std::string command = "( " + environment + " XDG_DATA_HOME='" + home.path() + "data' XDG_CONFIG_HOME='" +
                              home.path() + "config' XDG_CACHE_HOME='" + home.path() + "cache' '" + program + "' " +
                              arguments + " 2>&1 )";
  result.status = runCommand(command, &result.output);
  return result;
}

size_t countOf(const std::string& text, const std::string& needle) {
  size_t count = 0;
  // Moves on by one character, so overlapping hits count: "aa" is found three times in "aaaa".
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
  return count;
}

Shot::Shot(const std::string& path) : image_(new Image()) {
  // Dropped before and after, so the load starts from a new instance and leaves none behind.
  FileUtils::destroyInstance();
  loaded_ = image_->initWithImageFile(path) && image_->getWidth() > 0 && image_->getHeight() > 0;
  FileUtils::destroyInstance();
}

Shot::~Shot() { image_->release(); }

int Shot::width() const { return image_->getWidth(); }
int Shot::height() const { return image_->getHeight(); }

const unsigned char* Shot::at(int x, int y) const {
  // No row padding is assumed: at width 100 without alpha, (2, 1) lies at byte (100 + 2) * 3 =
  // 306.
  const int bytes = image_->hasAlpha() ? 4 : 3;
  return image_->getData() + (static_cast<size_t>(y) * width() + x) * bytes;
}

::testing::AssertionResult colourNear(const unsigned char* p, int r, int g, int b, int tolerance) {
  if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "pixel " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]) << " is not "
                                       << r << "," << g << "," << b << " +- " << tolerance;
}

}  // namespace gx::test
