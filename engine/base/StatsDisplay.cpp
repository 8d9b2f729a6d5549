/*
 * Keeps the texts, scale and line positions of the statistics overlay and refreshes them once per
 * frame. Frames and seconds accumulate until more than half a second has passed, then yield a rate
 * and start again from zero. The other figures are compared with the values last shown, which are
 * file-level state shared by every instance. Building must come before any text can change, and it
 * resets those shared values together with the texts.
 */
#include "base/StatsDisplay.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "base/StringUtils.h"

namespace gx {

namespace {

// The values last shown, shared by every director of the process.
uint64_t s_shownDrawCalls = 0;
uint64_t s_shownVertices = 0;
float s_shownTextureMB = 0;
float s_shownScriptMB = 0;
float s_shownTotalMB = 0;

}  // namespace

void StatsDisplay::resetShownValues() {
  s_shownDrawCalls = s_shownVertices = 0;
  s_shownTextureMB = s_shownScriptMB = s_shownTotalMB = 0;
}

// The second field of statm is the resident set in pages, hence the page size: 25600 pages of 4096
// bytes give 100 MB.
double StatsDisplay::getResidentMemoryMB() {
  FILE* file = std::fopen("/proc/self/statm", "r");
  unsigned long long size = 0, resident = 0;
  const bool ok = file && std::fscanf(file, "%llu %llu", &size, &resident) == 2;
  if (file) std::fclose(file);
  if (!ok) return 9.223372036854776e18;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0 / 1024.0;
}

void StatsDisplay::build(float contentScaleFactor, const Vec2& visibleOrigin) {
  texts_[FPS] = "00.0";
  texts_[DRAW_CALLS] = "000";
  texts_[VERTICES] = "00000";
  texts_[TEXTURE_MEMORY] = "000.00";
  texts_[SCRIPT_MEMORY] = "000.00";
  texts_[TOTAL_MEMORY] = "000.00";
  // The texts start over, so must the values they show: else a figure that has
  // not changed since before the rebuild (a still scene) keeps its placeholder.
  resetShownValues();
  // A script may set any factor; lay the lines out at 1 rather than divide by zero.
  if (!(contentScaleFactor > 0.0f) || !std::isfinite(contentScaleFactor)) contentScaleFactor = 1.0f;
  scale_ = 0.75f / contentScaleFactor;
  const float step = static_cast<float>(static_cast<int>(22 / contentScaleFactor));
  positions_[VERTICES] = visibleOrigin + Vec2(0, step * 5);
  positions_[DRAW_CALLS] = visibleOrigin + Vec2(0, step * 4);
  positions_[FPS] = visibleOrigin + Vec2(0, step * 3);
  positions_[TEXTURE_MEMORY] = visibleOrigin + Vec2(0, step * 2);
  positions_[SCRIPT_MEMORY] = visibleOrigin + Vec2(0, step);
  positions_[TOTAL_MEMORY] = visibleOrigin;
  built_ = true;
}

void StatsDisplay::frame(float dt, bool draw, float secondsPerFrame, const Readings& readings,
                         float* frameRate) {
  ++frames_;
  statsTime_ += dt;
  const bool windowClosed = statsTime_ > 0.5f;
  // An overlay that is off still measures the rate for the caller, built or not, but leaves its
  // texts alone.
  if (!draw) {
    if (windowClosed) {
      if (frameRate) *frameRate = static_cast<float>(frames_) / statsTime_;
      frames_ = 0;
      statsTime_ = 0;
    }
    return;
  }
  if (!built_) return;  // the count and time keep growing
  if (windowClosed) {
    // Dividing by the time really accumulated keeps the average right when a window ran long: 31
    // frames in 0.517 seconds give about 60.
    const float rate = static_cast<float>(frames_) / statsTime_;
    if (frameRate) *frameRate = rate;
    texts_[FPS] = StringUtils::format("%.1f / %.3f", static_cast<double>(rate),
                                      static_cast<double>(secondsPerFrame));
    frames_ = 0;
    statsTime_ = 0;
  }
  // After a rebuild the shown value is 0, so a reading of 0 keeps the placeholder until the figure
  // first moves.
  if (readings.drawCalls != s_shownDrawCalls) {
    s_shownDrawCalls = readings.drawCalls;
    texts_[DRAW_CALLS] = StringUtils::format("GL calls:%6lu", static_cast<unsigned long>(readings.drawCalls));
  }
  if (readings.vertices != s_shownVertices) {
    s_shownVertices = readings.vertices;
    texts_[VERTICES] = StringUtils::format("GL verts:%6lu", static_cast<unsigned long>(readings.vertices));
  }
  if (readings.textureMB != s_shownTextureMB) {
    s_shownTextureMB = readings.textureMB;
    texts_[TEXTURE_MEMORY] = StringUtils::format("Text mem:%.2f", static_cast<double>(readings.textureMB));
  }
  if (readings.scriptMB != s_shownScriptMB) {
    s_shownScriptMB = readings.scriptMB;
    texts_[SCRIPT_MEMORY] = StringUtils::format("Lua mem:%.2f", static_cast<double>(readings.scriptMB));
  }
  // Narrowed before the comparison: a double checked against the stored float would differ for
  // nearly every value and format the text again each frame.
  const float total = static_cast<float>(readings.residentMB);
  if (total != s_shownTotalMB) {
    s_shownTotalMB = total;
    texts_[TOTAL_MEMORY] = StringUtils::format("Total mem:%.2f", static_cast<double>(total));
  }
}

}  // namespace gx
