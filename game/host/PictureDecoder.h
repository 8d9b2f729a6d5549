#pragma once
// A picked picture decoded for the picker: on a thread of its own, and to fit a
// box, so a picture far larger than what the game asked for is never held at
// full size. JPEG is decoded at libjpeg's nearest larger scale, PNG a row at a
// time into an area-averaging resample (an interlaced one from its last pass,
// the full-width odd rows), WebP at libwebp's scale; other formats the engine
// reads are decoded whole, within its side cap, and then resampled.
#include <functional>
#include <string>
#include <vector>

namespace tolvik::desktop {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;  // width x height, 8 bits a channel, not premultiplied
};

// The size a picture of `width` x `height` takes in a box: unchanged when it
// fits, else scaled down (keeping its shape) to fit; each side at least 1.
void sizeToFit(int width, int height, int boxWidth, int boxHeight, int* fitWidth, int* fitHeight);

// Decodes now, on the caller's thread; false (with `why`) for a file that is no
// picture the game reads, or past `maxSide` on a side.
bool decodePictureToFit(const std::string& path, int boxWidth, int boxHeight, int maxSide, DecodedPicture* picture,
                        std::string* why);

// Decodes on a thread of its own and calls `done` on the main thread from the
// toolkit pump (which the frame caller runs) with the picture, or with none and why.
void decodePictureLater(const std::string& path, int boxWidth, int boxHeight, int maxSide,
                        std::function<void(bool decoded, DecodedPicture& picture, const std::string& why)> done);

}  // namespace tolvik::desktop
