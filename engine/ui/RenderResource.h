#pragma once
// Where an image widget's picture came from.
#include <string>

namespace gx {
namespace ui {

struct RenderResource {
  int type = 0;           // 0 a local image file, 1 a sprite-frame name
  std::string file;
  std::string plist;      // the sprite sheet's property list, when known
};

}  // namespace ui
}  // namespace gx
