#pragma once
// The property list of a character map: the picture ("textureFilename", next to
// the list), the cell size in pixels ("itemWidth", "itemHeight") and the code of
// the first cell ("firstChar"). Every number is a claim of the file: it is read
// within what a character map can hold before any arithmetic is done with it.
#include <string>

namespace gx {

class Texture2D;

struct CharMapFile {
  // Cells larger than this fit no picture the renderer can load.
  static constexpr int kMaxItemSide = 65536;
  // The last character code.
  static constexpr int kMaxCode = 0x10FFFF;

  std::string texturePath;  // the list's folder and "textureFilename"
  int itemWidth = 0;
  int itemHeight = 0;
  int firstChar = 0;

  // Reads the list at `fullPath`. False, with the reason in `error`, when a
  // number is missing, not a number or out of bounds.
  bool read(const std::string& fullPath, std::string* error);
  // Whether a cell of the file's size fits in the picture; the reason in
  // `error` when it does not.
  bool fits(const Texture2D* texture, std::string* error) const;
};

}  // namespace gx
