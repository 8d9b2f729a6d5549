#pragma once
// A sound server of the test's own: PulseAudio in a temporary folder with one
// null sink ("tolvik_test", the default) and a socket there, nothing else on the
// machine involved. start() points PULSE_SERVER of the test (and what it starts)
// at it; stop() ends it.
#include <memory>
#include <string>

#include "support/SpawnedCommand.h"
#include "support/TempDir.h"

namespace gx::test {

class PrivatePulseServer {
 public:
  PrivatePulseServer();
  ~PrivatePulseServer();
  PrivatePulseServer(const PrivatePulseServer&) = delete;
  PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

  // False (with the reason in `why`) when pulseaudio is missing or did not come up.
  bool start(std::string* why);
  void stop();
  // Runs pactl against this server; its exit status.
  int pactl(const std::string& arguments) const;
  const std::string& address() const { return address_; }

 private:
  TempDir folder_;
  std::unique_ptr<SpawnedCommand> server_;
  std::string address_;
};

}  // namespace gx::test
