/*
 * Turns the program's arguments into a CommandLine, starting from the defaults the caller's object
 * already holds. One pass over the arguments fills the options, and the taps are sorted and
 * checked against the frame count only after it. A false return can leave the options partly
 * filled, so the caller must not run with them.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/LogOutput.h"

namespace tolvik {

namespace {

bool parseCount(const char* text, long* value) {
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old error would refuse a
  // good number.
  errno = 0;
  const long parsed = std::strtol(text, &end, 10);
  // An empty text leaves end at text, and "12x" leaves it at the x: both are refused, and *value
  // stays as it was.
  if (errno != 0 || end == text || *end != '\0' || parsed < 0 || parsed > CommandLine::kMaxFrames) return false;
  *value = parsed;
  return true;
}

// The shape of "X,Y@FRAME"; the frame's bounds are checked once the view exists.
bool parseTap(const char* text, TapOption* tap) {
  // Each number must stop exactly at its separator: "10,20@5" gives x 10 up to the comma, y 20 up
  // to the @, and the rest goes to parseCount as frame 5.
  char* end = nullptr;
  const float x = std::strtof(text, &end);
  if (end == text || *end != ',') return false;
  const char* rest = end + 1;
  const float y = std::strtof(rest, &end);
  if (end == rest || *end != '@') return false;
  long frame = 0;
  if (!parseCount(end + 1, &frame)) return false;
  // strtof also reads "nan" and "inf", and a NaN would pass the two comparisons with zero.
  if (!std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0) return false;
  tap->x = x;
  tap->y = y;
  tap->frame = frame;
  return true;
}

// Each tap holds frames F and F+1, so taps run in frame order at least two frames
// apart, every one within the run.
bool tapsFit(CommandLine* options) {
  std::vector<TapOption>& taps = options->taps;
  std::stable_sort(taps.begin(), taps.end(), [](const TapOption& a, const TapOption& b) { return a.frame < b.frame; });
  for (size_t i = 0; i < taps.size(); ++i) {
    if (taps[i].frame < 1 || taps[i].frame > options->frames) {
      gx::printErr("tolvik: --tap at frame %ld is outside frames 1 to %ld\n", taps[i].frame, options->frames);
      return false;
    }
    // The sort makes a look at the neighbour enough. Frames 5 and 6 differ by 1 and are refused; 5
    // and 7 pass, as the first tap holds 5 and 6.
    if (i > 0 && taps[i].frame - taps[i - 1].frame < 2) {
      gx::printErr("tolvik: --tap at frames %ld and %ld: a tap holds two frames\n", taps[i - 1].frame, taps[i].frame);
      return false;
    }
  }
  return true;
}

}  // namespace

bool parseCommandLine(int argc, char** argv, CommandLine* options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) {
      if (i + 1 >= argc || !parseCount(argv[i + 1], &options->frames)) return false;
      ++i;
    } else if (std::strcmp(argv[i], "--settle") == 0) {
      if (i + 1 >= argc || !parseCount(argv[i + 1], &options->settleSeconds) ||
          options->settleSeconds > CommandLine::kMaxSettleSeconds)
        return false;
      ++i;
    } else if (std::strcmp(argv[i], "--window") == 0) {
      options->window = true;
    } else if (std::strcmp(argv[i], "--stats") == 0) {
      options->stats = true;
    } else if (std::strcmp(argv[i], "--tap") == 0) {
      TapOption tap;
      if (i + 1 >= argc || !parseTap(argv[i + 1], &tap)) {
        gx::printErr("tolvik: bad --tap '%s' (X,Y@FRAME)\n", i + 1 < argc ? argv[i + 1] : "");
        return false;
      }
      options->taps.push_back(tap);
      ++i;
    } else if (std::strcmp(argv[i], "--settings") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
      options->settings = argv[++i];
    } else if (std::strcmp(argv[i], "--publisher-sdk") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
      options->publisherSdk = argv[++i];
    } else if (std::strcmp(argv[i], "--screenshot") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
      options->screenshot = argv[++i];
    } else if (argv[i][0] != '-' && std::strchr(argv[i], ':') && options->url.empty()) {
      options->url = argv[i];  // checked against the game's schemes once Info.plist is read
    } else {
      return false;
    }
  }
  // Checked only here because --frames may follow --tap on the line; with --frames 0 no tap fits.
  return tapsFit(options);
}

void printUsage() {
  gx::printErr(
      "usage: tolvik [--frames N] [--window] [--stats] [--settings FILE] [--publisher-sdk FILE] [--screenshot FILE]"
      " [--tap X,Y@FRAME]... [--settle SECONDS] [URL]"
      "  (N from 0 to %ld; X,Y in frame pixels from the top left, FRAME from 1 to N; SECONDS up to %ld, the"
      " most the run goes on after N frames for the publisher SDK's screens to come to rest; URL of one of"
      " the game's schemes)\n",
      CommandLine::kMaxFrames, CommandLine::kMaxSettleSeconds);
}

}  // namespace tolvik
