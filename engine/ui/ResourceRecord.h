#pragma once
// How a widget describes an image or font resource it loaded.
#include <string>

namespace gx {
namespace ui {

struct ResourceRecord {
  int type = 0;           // 0 a local file, 1 a frame of a sprite sheet
  std::string file;
  std::string plist;      // the sheet, empty for local files
};

}  // namespace ui
}  // namespace gx
