#pragma once
// What the picture libraries hold while they decode besides the output: for
// the measure before a decode and for the picker's decoders that stream.
#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>
#include <webp/decode.h>

#include <cstdint>

namespace gx {

// libjpeg keeps, for a picture read in several scans (progressive, or one
// component a scan), a block of coefficients for every 8 x 8 pixels of each
// component, whatever the output's scale. Nothing for a single scan. Read
// after the header.
uint64_t jpegCoefficientBytes(const jpeg_decompress_struct& info);

// libjpeg's rows at any scale: well within this many bytes a column of its output.
constexpr uint64_t kJpegRowBytesPerColumn = 128;

// A lossless picture (and one whose kind the header does not tell) is decoded
// whole, 4 bytes a pixel; a lossy one keeps a few rows of macroblocks, and its
// alpha plane whole, twice over when that is compressed.
uint64_t webpWorkingBytes(const WebPBitstreamFeatures& features);

}  // namespace gx
