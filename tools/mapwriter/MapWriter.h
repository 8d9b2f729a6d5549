#pragma once
// Writes the path search's map files from a readable form:
//
//   # a comment
//   mapId 7
//   cellSize 10 10        cell width and height in pixels
//   mapSize 100 95        map width and height in pixels (default: the drawing's size)
//   grid                  one text row per grid row, top row first, until "end":
//   ..#..                   '.' a cell without information, '#' permit 1,
//   .12..                   a digit that permit value
//   end
//   permit 3 1 2          cell texts and numbers by column and row; "boss" and
//   boss 3 1 any text     "func" take the rest of the line
//   func 3 1 any text
//   cover 3 1 4
//
// Only what the text gives is written: a text with just "mapId" makes a file
// with just that key.
#include <string>

namespace mapwriter {

// The MessagePack bytes of the map, or false with `error` naming the line.
bool writeMapFile(const std::string& readable, std::string& bytes, std::string& error);

}  // namespace mapwriter
