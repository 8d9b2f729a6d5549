#pragma once

#include "base/Data.h"

namespace gx {

struct FontDefinition;

// The device's services: accelerometer events, screen density, keeping the
// screen awake, vibration and the rendering of a text into an RGBA bitmap.
class Device {
 public:
  // One byte: low four bits horizontal (1 left, 2 right, 3 centre), high four
  // bits vertical (1 top, 2 bottom, 3 centre).
  enum class TextAlign : int {
    CENTER = 0x33,
    TOP = 0x13,
    TOP_RIGHT = 0x12,
    RIGHT = 0x32,
    BOTTOM_RIGHT = 0x22,
    BOTTOM = 0x23,
    BOTTOM_LEFT = 0x21,
    LEFT = 0x31,
    TOP_LEFT = 0x11,
  };

  static void setAccelerometerEnabled(bool enabled);
  static void setAccelerometerInterval(float seconds);
  // Dots per inch of the screen the host presents: computed once per process.
  static int getDPI();
  static void setKeepScreenOn(bool on);
  // Rumbles the connected game controllers for the duration in seconds (at most
  // ten; a phone's short buzz for a duration that is not a positive number).
  static void vibrate(float duration);

  // Renders the text as premultiplied RGBA, top row first. An empty Data on any
  // failure, with the outputs left untouched.
  static Data getTextureDataForText(const char* text, const FontDefinition& definition,
                                    TextAlign align, int& width, int& height,
                                    bool& hasPremultipliedAlpha);

  // The DPI for a screen scale and interface idiom (0 phone, 1 tablet, other).
  static int computeDPI(float scale, int idiom);
};

}  // namespace gx
