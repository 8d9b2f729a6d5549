#pragma once
// The statistics overlay's character grid: a PNG built into the program (one row
// of 12 x 32 glyphs from "." upwards in a 999 x 54 RGBA picture).

namespace gx {

const unsigned char* getFPSImageData();
// The PNG's length in bytes.
unsigned int getFPSImageDataLength();

}  // namespace gx
