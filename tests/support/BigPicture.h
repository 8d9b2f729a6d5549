#pragma once
// Large PNG files made quickly for the picker's tests: the top half one colour,
// the bottom half another, written row by row through zlib (a 16384 x 16384
// picture is about a megabyte on disk), plain or Adam7-interlaced.
#include <string>

namespace gx::test {

struct Rgb {
  unsigned char r, g, b;
};

bool writeTwoColourPng(const std::string& path, int width, int height, Rgb top, Rgb bottom, bool interlaced = false);

}  // namespace gx::test
