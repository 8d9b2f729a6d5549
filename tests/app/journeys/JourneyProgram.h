#pragma once
// The real `tolvik` as a player runs it on the journey desktop: a copy in a
// folder of its own (its resource root) with the journey's Lua main packed as
// its main bundle, an Info.plist with the journeys' bus name and URL scheme, the
// demo's pictures, the SDK's pictures and a 440 Hz loop, a home of its own, and
// its sound written to a wave file. Its log is read as it grows.
#include <sys/types.h>

#include <gtest/gtest.h>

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
// The one bound of every wait of the journeys, whatever it waits for: generous,
// as the sanitized program on a loaded two-core machine is slow, and a wait
// ends as soon as what it waits for is there.
constexpr std::chrono::seconds kJourneyWait{120};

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

  explicit JourneyProgram(JourneyDesktop& desktop) : desktop_(desktop) {}
  ~JourneyProgram() { kill(); }

  // Starts it in a window for `frames` frames with the extra arguments (and
  // environment entries, "NAME=value", each in place of a default of that
  // name), its SDK overlay logging its state.
  bool start(const std::string& arguments, std::string* why, const std::vector<std::string>& environment = {});
  // The next start plays the demo's content instead: the build's `tolvik` in
  // its own folder, as `make run` plays it.
  void playTheDemo() { demo_ = true; }
  // A second `tolvik` with these arguments on the same desktop and home, run to
  // its end; its status and output.
  int runAnother(const std::string& arguments, std::string* output);

  // Waits until the log holds the text (counting from the start); a failure
  // naming it after the limit, or once the program has ended.
  ::testing::AssertionResult waitFor(const std::string& text, Millis limit = kJourneyWait);
  // Waits until the text is in the log `count` times.
  ::testing::AssertionResult waitForCount(const std::string& text, size_t count, Millis limit = kJourneyWait);
  // Whether the SDK's screens are at rest in a window of that size: the
  // overlay's last state line says it settled at that size (a frame drew what
  // the one before drew, with nothing moving). Then the number of state lines
  // so far, which the next change of state changes; 0 while not at rest.
  size_t sdkSettledAt(int width, int height) const;
  std::string log() const;
  // "journey: button NAME at X,Y": the point in the window's frame pixels.
  bool buttonAt(const std::string& name, int* x, int* y) const;
  // The exit status once it ended within the limit, else -1 (then it is killed).
  int waitForExit(Millis limit = kJourneyWait);
  void kill();
  pid_t pid() const { return pid_; }

  const std::string& home() const { return home_.path(); }
  // The sound it played so far: mono samples from -1 to 1 at the wave's rate.
  std::vector<float> sound(int* rate) const;
  // Whether the sound device closed: the wave writer completes the file's sizes then.
  bool soundClosed() const;
  // Whether the user defaults' file holds the integer under the key.
  bool storedDefault(const std::string& key, const std::string& value) const;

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
