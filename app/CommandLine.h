#pragma once
// The program's command line: "--frames N", "--window", "--stats", "--settings
// FILE", "--publisher-sdk FILE", "--screenshot FILE", "--tap X,Y@FRAME"
// (repeatable), "--settle SECONDS" and at most one URL to open the game with.
#include <string>
#include <vector>

namespace tolvik {

// "--tap X,Y@FRAME": one touch at X,Y (frame pixels, origin top left) that begins
// before frame FRAME runs and ends one frame later.
struct TapOption {
  float x = 0, y = 0;
  long frame = 0;
};

struct CommandLine {
  static constexpr long kMaxFrames = 100000000;
  static constexpr long kMaxSettleSeconds = 3600;
  long frames = 60;
  // After the frames, frames go on until the publisher SDK's screens are at
  // rest, at most this long (seconds of the wall clock); 0: no more frames.
  long settleSeconds = 0;
  bool window = false;
  bool stats = false;
  std::string screenshot = "tolvik-screenshot.png";
  std::string settings;      // empty: the default settings file
  std::string publisherSdk;  // the SDK settings file; empty: the settings' own choice
  std::vector<TapOption> taps;  // in frame order once parsed
  std::string url;           // a URL the desktop opens the game with; empty: none
};

// False, with the reason on standard error for a bad tap, on anything else.
bool parseCommandLine(int argc, char** argv, CommandLine* options);
void printUsage();

}  // namespace tolvik
