#pragma once
// Large PNG and JPEG files made quickly for the picker's tests: the top half one
// colour, the bottom half another, written row by row (a 16384 x 16384 picture
// is a few megabytes on disk). PNG plain or Adam7-interlaced; JPEG baseline or
// progressive (libjpeg holds a progressive picture's coefficients whole while
// writing it: keep those small).
#include <string>

namespace gx::test {

struct Rgb {
  unsigned char r, g, b;
};

bool writeTwoColourPng(const std::string& path, int width, int height, Rgb top, Rgb bottom, bool interlaced = false);
bool writeTwoColourJpeg(const std::string& path, int width, int height, Rgb top, Rgb bottom, bool progressive = false);

// The bytes in a gzip stream, as a picture may come wrapped; empty on failure.
std::string gzipped(const std::string& bytes);

}  // namespace gx::test
