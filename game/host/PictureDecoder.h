#pragma once
// A picked picture decoded for the picker: on a thread of its own, and to fit a
// box, so a picture far larger than what the game asked for is never held at
// full size. JPEG is decoded at libjpeg's nearest larger scale, PNG a row at a
// time into an area-averaging resample (an interlaced one from its last pass,
// the full-width odd rows), WebP at libwebp's scale; other formats the engine
// reads are decoded whole, within its side cap, and then resampled. A picture
// in a gzip stream or one of the game's containers is unwrapped first (one
// wrapping only, within kPictureUnwrappedBytes) and decoded as what it holds.
//
// Every picture decodes within a memory budget: what it unwrapped to, what the
// decoder works with and the fitted picture together. A picture that would need
// more (a large progressive JPEG keeps every coefficient of the whole picture, a
// lossless WebP every pixel, one decoded whole all its pixels) is refused from
// its header, before anything is decoded; one whose header does not tell its
// size is refused.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tolvik::desktop {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;  // width x height, 8 bits a channel, not premultiplied
};

// The most a decode may take.
constexpr size_t kPictureDecodeBudget = size_t{256} << 20;
// The most a wrapped picture may unwrap to.
constexpr size_t kPictureUnwrappedBytes = size_t{64} << 20;

// The size a picture of `width` x `height` takes in a box: unchanged when it
// fits, else scaled down (keeping its shape) to fit; each side at least 1.
void sizeToFit(int width, int height, int boxWidth, int boxHeight, int* fitWidth, int* fitHeight);

// Decodes now, on the caller's thread; false (with `why`) for a file that is no
// picture the game reads, past `maxSide` on a side or past the budget, and once
// `stop` is set (looked at between rows): why is then kPictureDecodeStopped.
bool decodePictureToFit(const std::string& path, int boxWidth, int boxHeight, int maxSide, DecodedPicture* picture,
                        std::string* why, const std::atomic<bool>* stop = nullptr);

extern const char* const kPictureDecodeStopped;

using PictureDecoded = std::function<void(bool decoded, DecodedPicture& picture, const std::string& why)>;

// Decodes on the picture thread and calls `done` on the main thread from the
// toolkit pump (which the frame caller runs) with the picture, or with none and
// why. One decode at a time: a later request stops the running one and takes
// the place of one not begun; each request is answered once, a stopped or
// replaced one with kPictureDecodeStopped.
void decodePictureLater(const std::string& path, int boxWidth, int boxHeight, int maxSide, PictureDecoded done);

// Stops the running decode and drops the one waiting (both answered as stopped).
void stopDecodingPictures();

}  // namespace tolvik::desktop
