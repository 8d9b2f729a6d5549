#pragma once
// The desktop a journey plays on: a virtual X display with a window manager
// (openbox, with A-F4 closing and W-h minimising the focused window), a private
// session bus and a private system bus with a fake low-memory-monitor on it,
// and real X input through XTest: clicks at screen points and typed keys.
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/VirtualDisplay.h"

namespace gx::test {

// Starts a program (looked up on PATH) with its output and errors into a file
// and nothing on its input; 0 when it could not start.
pid_t spawnJourneyHelper(std::vector<std::string> argv, const std::string& output,
                         const std::vector<std::string>& extraEnvironment = {});

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The screen's pixels, rows from the top, RGB.
class ScreenPicture {
 public:
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const { return rgb.data() + (static_cast<size_t>(y) * width + x) * 3; }
  // Pixels within the rectangle that match the colour within the tolerance.
  int count(const ScreenRect& area, int r, int g, int b, int tolerance) const;
  bool savePng(const std::string& path) const;
};

class JourneyDesktop {
 public:
  JourneyDesktop();
  ~JourneyDesktop();
  JourneyDesktop(const JourneyDesktop&) = delete;
  JourneyDesktop& operator=(const JourneyDesktop&) = delete;

  // False, with the reason, when a part is missing (Xvfb, openbox, dbus-daemon, dbusmock).
  bool start(std::string* why);
  void stop();
  // The environment a program on this desktop gets: "NAME='value' ...".
  std::string environment() const;
  const std::string& sessionBus() const { return sessionBus_; }
  const std::string& systemBus() const { return systemBus_; }

  // The top-level client window whose title is `title`, once it is shown; 0
  // when none shows within the limit.
  unsigned long waitForWindow(const std::string& title, std::chrono::milliseconds limit);
  // Whether the window is still mapped (shown).
  bool isShown(unsigned long window);
  // The window's inside on the screen.
  ScreenRect area(unsigned long window);
  // Whether the first window's frame is stacked above the second's.
  bool isAbove(unsigned long upper, unsigned long lower);
  // Waits until the window manager has handled everything sent to it so far:
  // it answers a request for a window's frame extents after them.
  bool syncWindowManager(std::chrono::milliseconds limit);
  // Waits until the window is mapped (or unmapped) within the limit.
  bool waitShown(unsigned long window, bool shown, std::chrono::milliseconds limit);

  // Asks the window manager to give the window's inside this size.
  void resize(unsigned long window, int width, int height);
  // Destroys the window from this client, as a program that kills windows does.
  void destroyWindow(unsigned long window);
  // Ends the X server, and with it every program's connection; the rest of the
  // desktop (the buses) stays until stop().
  void stopDisplay();
  // The X server stops answering (every program's requests wait) until
  // stopDisplay() ends it; this program's own connection is closed first.
  void freezeDisplay();

  // Real input.
  void click(int x, int y);
  // The button pressed at the first point, the pointer moved to the second in
  // small steps a frame apart, and released there.
  void drag(int fromX, int fromY, int toX, int toY);
  // Each character by its key (a spare key is given the keysym of one the
  // keymap lacks, such as a Chinese character).
  void type(const std::string& utf8);
  // Presses the keys in order and releases them in reverse ("Alt_L", "F4").
  void keys(const std::vector<std::string>& keysymNames);
  // What a taskbar does when its button of the window is clicked: asks the
  // window manager to show and focus it.
  void activate(unsigned long window);

  ScreenPicture grab();

  // The fake low-memory-monitor sends a warning of that level.
  bool sendLowMemoryWarning(int level);

 private:
  struct Xlib;
  void sync();
  VirtualDisplay display_;
  std::unique_ptr<Xlib> x_;
  std::string folder_;
  std::string sessionBus_, systemBus_;
  std::vector<pid_t> children_;
};

}  // namespace gx::test
