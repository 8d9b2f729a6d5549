#pragma once
// Writes SPX3 sprite files from a readable JSON description:
//
//   { "version": 14,                      10..14 (any byte may be written)
//     "magic": "SPX3",                    four bytes; change it for a bad header
//     "images":   [ { "id": 1, "a": 0, "b": 0, "name": "hero.png" } ],
//     "tileSets": [ { "type": 2, "image": 1, "rects": [[0, 0, 16, 16]] },
//                   { "type": 1, "image": 1, "grid": [0, 0, 4, 2] } ],
//     "frames":   [ { "kept": 0, "bounds": [l, t, r, b],
//                     "elements": [ { "tag": 1, "kept": 0, "set": 0, "tile": 0,
//                                     "byte": 0, "x": 0, "y": 0 } ],
//                     "collisions": [[l, t, r, b]] } ],
//     "actions":  [ { "name": "walk", "kind": 1, "rect": [l, t, r, b], "transform": 0,
//                     "refs": [[frame, delay]], "bounds": [l, t, r, b],
//                     "points": [ { "name": "head", "x": 3, "y": -4 } ] } ],
//     "bounds": [l, t, r, b],               the file bounds (version 14)
//     "trailing": "0a0b" }                  hex bytes after the last section
//
// Action bounds are written from version 14, named points from 13, as the format
// has them. Corrupt variants for tests: "imageCount", "tileSetCount", "frameCount",
// "actionCount" (top level), "elementCount", "collisionCount" (frame), "rectCount"
// (list tile set), "refCount", "pointCount" (action) write that count instead of the
// list's length; "nameLength" (image, action, point) writes that length byte/short
// before the real name bytes. A missing field writes 0 (or an empty list).
#include <string>

namespace spxwriter {

// The SPX3 bytes of the description, or false with `error` saying what is wrong.
bool writeSpxFile(const std::string& description, std::string& bytes, std::string& error);

}  // namespace spxwriter
