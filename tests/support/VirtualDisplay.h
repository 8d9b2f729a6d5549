#pragma once
// A virtual X display for window tests: Xvfb on the first free display number
// from 90, stopped at the end. start() sets DISPLAY for the process and its children.
#include <sys/types.h>

#include <string>

namespace gx::test {

class VirtualDisplay {
 public:
  VirtualDisplay() = default;
  ~VirtualDisplay() { stop(); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // False when Xvfb is missing or no display could be started. The geometry is
  // Xvfb's: width x height x depth.
  bool start(const std::string& geometry = "1024x768x24");
  // Stops (a frozen server answers nothing until stop() ends it).
  void stop();
  // The server stops answering: its process is stopped, its clients keep their
  // connections.
  void freeze();
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

}  // namespace gx::test
