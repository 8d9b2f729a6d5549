#pragma once
// The real `tolvik` as a player runs it on the journey desktop: a copy in a
// folder of its own (its resource root) with the journey's Lua main packed as
// its main bundle, an Info.plist with the journeys' bus name and URL scheme, the
// demo's pictures, the SDK's pictures and a 440 Hz loop, a home of its own, and
// its sound written to a wave file. Its log is read as it grows.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace gx::test {

class JourneyDesktop;

constexpr const char* kJourneyScheme = "tolvikjourney";
constexpr const char* kJourneyBusName = "org.tolvik.journey";
constexpr int kJourneyToneHz = 440;
constexpr int kJourneyWaveRate = 44100;

// The program folder, staged once per test program; empty, or what failed.
const TempDir& journeyStage(std::string* failure);

// The fake publisher program on loopback, writing the SDK settings file.
class JourneyPublisher {
 public:
  ~JourneyPublisher() { stop(); }
  bool start(const std::string& folder, const std::string& realName, std::string* why);
  void stop();
  const std::string& settingsFile() const { return settings_; }
  // The requests it answered so far, one line each.
  std::string requests() const;

 private:
  pid_t pid_ = 0;
  std::string settings_, log_;
};

class JourneyProgram {
 public:
  using Millis = std::chrono::milliseconds;
  static constexpr Millis kStep{std::chrono::seconds(120)};

  explicit JourneyProgram(JourneyDesktop& desktop) : desktop_(desktop) {}
  ~JourneyProgram() { kill(); }

  // Starts it in a window for `frames` frames with the extra arguments (and
  // environment entries, "NAME=value").
  bool start(const std::string& arguments, std::string* why, const std::vector<std::string>& environment = {});
  // The next start plays the demo's content instead: the build's `tolvik` in
  // its own folder, as `make run` plays it.
  void playTheDemo() { demo_ = true; }
  // A second `tolvik` with these arguments on the same desktop and home, run to
  // its end; its status and output.
  int runAnother(const std::string& arguments, std::string* output);

  // Waits until the log holds the text (counting from the start); false after the limit.
  bool waitFor(const std::string& text, Millis limit = kStep);
  // Waits until the text is in the log `count` times.
  bool waitForCount(const std::string& text, size_t count, Millis limit = kStep);
  std::string log() const;
  // "journey: button NAME at X,Y": the point in the window's frame pixels.
  bool buttonAt(const std::string& name, int* x, int* y) const;
  // The exit status once it ended within the limit, else -1 (then it is killed).
  int waitForExit(Millis limit = kStep);
  void kill();
  pid_t pid() const { return pid_; }

  const std::string& home() const { return home_.path(); }
  // The sound it played so far: mono samples from -1 to 1 at the wave's rate.
  std::vector<float> sound(int* rate) const;
  // Whether the sound device closed: the wave writer completes the file's sizes then.
  bool soundClosed() const;

 private:
  JourneyDesktop& desktop_;
  TempDir home_;
  std::string logPath_, wavePath_;
  pid_t pid_ = 0;
  bool demo_ = false;
};

// The level of a 440 Hz tone in the samples [from, to): the amplitude of its
// correlation, 0 for silence, about 0.5 and more at full level.
double toneLevel(const std::vector<float>& samples, int rate, size_t from, size_t to);

}  // namespace gx::test
