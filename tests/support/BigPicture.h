#pragma once
// Large PNG and JPEG files made quickly for the picture tests: the top half one
// colour, the bottom half another, written row by row (a 16384 x 16384 picture
// is a few megabytes on disk). PNG plain or Adam7-interlaced, RGB or RGBA; JPEG
// baseline or progressive (libjpeg holds a progressive picture's coefficients
// whole while writing it: keep those small). And pictures whose headers claim
// a size with little behind it: all a budget goes by.
#include <cstdint>
#include <string>

namespace gx::test {

struct Rgb {
  unsigned char r, g, b;
};

bool writeTwoColourPng(const std::string& path, int width, int height, Rgb top, Rgb bottom, bool interlaced = false,
                       bool alpha = false);
bool writeTwoColourJpeg(const std::string& path, int width, int height, Rgb top, Rgb bottom, bool progressive = false);

// A PNG whose header claims that size, with next to nothing behind it.
std::string pngClaiming(uint32_t width, uint32_t height);
// The same JPEG claiming another size in its frame header; empty when it has none.
std::string claimJpegSize(std::string jpeg, int width, int height);
// The same PNG claiming another size in its header (whose check sum no longer
// holds: all a measure reads); empty when it has no header.
std::string claimPngSize(std::string png, uint32_t width, uint32_t height);
// A WebP whose header claims a size, followed by bytes that decode to nothing.
std::string webpClaiming(bool lossless, int width, int height);
// A run-length TGA of one colour, 32 bits a pixel, in runs of 128 pixels: a
// 16384 x 16384 one is 10 MB.
std::string runLengthTga(int width, int height, Rgb colour);
// An uncompressed TGA of one colour, 32 bits a pixel, the top row first.
std::string rawTga(int width, int height, Rgb colour);
// A TIFF whose only directory claims a side x side RGB picture in one strip.
std::string tiffClaiming(int side);

std::string readWholeFile(const std::string& path);
void appendLittle(std::string* out, uint32_t value, int bytes);

// The bytes in a gzip stream, as a picture may come wrapped; empty on failure.
std::string gzipped(const std::string& bytes);
// A gzip stream of that many zero bytes, made without holding them.
std::string gzippedZeros(size_t bytes);

}  // namespace gx::test
