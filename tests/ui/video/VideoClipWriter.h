#pragma once
// Test clips written with libavcodec and libavformat at test time: frame k of a
// clip is one known colour (with a moving pattern when asked), optionally with a
// tone beside it.
#include <cstdint>
#include <string>

namespace gx::test {

struct ClipColour {
  uint8_t r, g, b;
};

// Frame k's colour: 32 colours at least 60 apart in some channel, then again.
ClipColour clipColour(int frame);
// The frame whose colour is within `tolerance` per channel of the pixel; -1 when none.
int clipFrameOfColour(uint8_t r, uint8_t g, uint8_t b, int tolerance);

struct ClipRecipe {
  enum class Video { Ffv1, Mpeg4, H264, None };
  Video video = Video::Ffv1;
  const char* container = "matroska";
  int width = 64;
  int height = 48;
  int frames = 32;
  int fps = 30;
  int keyInterval = 10;  // frames from one key frame to the next
  int bFrames = 0;       // MPEG-4: non-reference frames between two reference ones (H.264: three, one a reference)
  bool tone = false;     // a 440 Hz tone at 44.1 kHz, mono
  bool rising = false;   // the tone's pitch rises steadily instead: it tells the clip's time
  int toneFrom = 0;      // the frame the sound starts at (none before)
  int toneUntil = -1;    // the frame it stops at (-1: the end)
  bool pattern = false;  // stripes that move from frame to frame over the colour
  bool grain = false;    // fine noise over it, as a camera's: pictures that cost what real ones do
};

// The rising tone: 300 Hz at the start, 150 Hz higher each second.
double clipRisingPitch(double seconds);
double clipTimeOfRisingPitch(double hertz);

// Writes the clip; false with a reason when it could not.
bool writeClip(const std::string& path, const ClipRecipe& recipe, std::string* error);

}  // namespace gx::test
