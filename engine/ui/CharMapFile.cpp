#include "ui/CharMapFile.h"

#include <cmath>

#include "base/Data.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "platform/Plist.h"
#include "renderer/Texture2D.h"

namespace gx {

namespace {

// A whole number within [low, high] (a real is cut towards zero, as the label
// always read it); false for anything else, NaN and infinities among them.
bool charMapNumber(const ValueMap& dict, const char* key, int low, int high, int* out, std::string* error) {
  auto it = dict.find(key);
  const double value = it == dict.end() ? std::nan("") : std::trunc(it->second.asDouble());
  if (!(value >= low && value <= high)) {
    *error = std::string("\"") + key + "\" is not a number from " + std::to_string(low) + " to " +
             std::to_string(high);
    return false;
  }
  *out = static_cast<int>(value);
  return true;
}

}  // namespace

bool CharMapFile::read(const std::string& fullPath, std::string* error) {
  FileUtils* files = FileUtils::getInstance();
  const size_t slash = fullPath.rfind('/');
  const std::string folder = (slash == std::string::npos ? fullPath : fullPath.substr(0, slash)) + "/";
  // Read with wide integers as their value, so one past 32 bits is out of range
  // rather than its low bits.
  const Data data = files ? files->getDataFromFile(fullPath) : Data();
  Value root;
  const bool read = data.getSize() > 0 && plist::parse(data.getBytes(), static_cast<size_t>(data.getSize()), root,
                                                       plist::WideIntegers::kAsDouble);
  const ValueMap dict = read && root.getType() == Value::Type::MAP ? root.asValueMap() : ValueMap();
  auto name = dict.find("textureFilename");
  texturePath = folder + (name == dict.end() ? std::string() : name->second.asString());
  // A missing first character is the first code, as it always was.
  firstChar = 0;
  return charMapNumber(dict, "itemWidth", 1, kMaxItemSide, &itemWidth, error) &&
         charMapNumber(dict, "itemHeight", 1, kMaxItemSide, &itemHeight, error) &&
         (dict.find("firstChar") == dict.end() || charMapNumber(dict, "firstChar", 0, kMaxCode, &firstChar, error));
}

bool CharMapFile::fits(const Texture2D* texture, std::string* error) const {
  if (!texture) {
    *error = "its picture does not load";
    return false;
  }
  if (itemWidth > texture->getPixelsWide() || itemHeight > texture->getPixelsHigh()) {
    *error = "its cells of " + std::to_string(itemWidth) + " x " + std::to_string(itemHeight) +
             " pixels are larger than its picture";
    return false;
  }
  return true;
}

}  // namespace gx
