#pragma once

#include <cstdint>
#include <string>

#include "base/Vec2.h"

namespace gx {

// What the statistics overlay shows: frame rate and seconds per frame, draw calls,
// vertices and three memory figures (textures, script heap, resident memory),
// with the rules for when each text changes and where each line sits. The
// character-map labels that draw these texts attach to it.
class StatsDisplay {
 public:
  enum Line { VERTICES = 0, DRAW_CALLS, FPS, TEXTURE_MEMORY, SCRIPT_MEMORY, TOTAL_MEMORY, LINE_COUNT };

  struct Readings {
    uint64_t drawCalls = 0;
    uint64_t vertices = 0;
    float textureMB = 0;
    float scriptMB = 0;
    double residentMB = 0;
  };

  // Initial texts, scale and positions: s = 22 / content scale (truncated), lines
  // stacked upwards from the visible origin. The values shown start over too, so
  // the next frame shows the current ones.
  void build(float contentScaleFactor, const Vec2& visibleOrigin);
  bool isBuilt() const { return built_; }
  void clear() { built_ = false; }

  // One frame of the overlay. The frame count and time always grow; every half
  // second they give a new frame rate (written to *frameRate) and, when drawn and
  // built, a new FPS text. The other texts change only when their value does.
  void frame(float dt, bool draw, float secondsPerFrame, const Readings& readings,
             float* frameRate);

  // Counts a drawn frame while the overlay is off or unbuilt: the time keeps
  // growing and no rate is taken.
  void count(float dt) {
    ++frames_;
    statsTime_ += dt;
  }

  const std::string& text(Line line) const { return texts_[line]; }
  const Vec2& position(Line line) const { return positions_[line]; }
  float scale() const { return scale_; }

  // The process's resident memory in megabytes; 2^63 when it cannot be read.
  static double getResidentMemoryMB();
  // Forgets the previously shown values (they outlive a director otherwise).
  static void resetShownValues();

 private:
  bool built_ = false;
  float statsTime_ = 0;
  uint32_t frames_ = 0;
  float scale_ = 1;
  std::string texts_[LINE_COUNT];
  Vec2 positions_[LINE_COUNT];
};

// The three memory figures of the overlay, in megabytes: the texture cache's
// textures, the process's resident memory (2^63 when it cannot be read) and the
// script heap (0 without a script engine).
float getTextureMemoryMB();
double getResidentMemoryMB();
float getLuaMemoryMB();

}  // namespace gx
