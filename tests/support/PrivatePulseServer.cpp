/*
 * Runs a PulseAudio daemon as a child process and waits until it answers. start() checks the
 * programs, spawns the daemon, exports its address and then polls it through pactl(); a failed
 * wait ends in stop(), which the destructor also calls while the folder still exists.
 */
#include "support/PrivatePulseServer.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/EnvironmentMissing.h"
#include "support/RunCommand.h"

namespace gx::test {

PrivatePulseServer::PrivatePulseServer() = default;

PrivatePulseServer::~PrivatePulseServer() { stop(); }

bool PrivatePulseServer::start(std::string* why) {
  if (access("/usr/bin/pulseaudio", X_OK) != 0 || access("/usr/bin/pactl", X_OK) != 0) {
    *why = "pulseaudio is not installed";
    return false;
  }
  const std::string socket = folder_.path() + "native";
  address_ = "unix:" + socket;
  // No configuration file, no daemon of the user's: only the modules named here.
  const std::string home = folder_.path();
  server_ = std::make_unique<SpawnedCommand>();
  // The daemon stays in the foreground so that it remains the child that stop() kills, and an idle
  // time of -1 keeps it from exiting without clients. Anonymous access spares clients a cookie.
  const bool spawned = server_->start(
      {"/usr/bin/pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
       "--disable-shm=yes", "--log-target=stderr", "--log-level=error", "-L",
       "module-null-sink sink_name=tolvik_test", "-L",
       "module-native-protocol-unix socket=" + socket + " auth-anonymous=1"},
      {"HOME=" + home, "XDG_RUNTIME_DIR=" + home, "XDG_CONFIG_HOME=" + home, "PULSE_RUNTIME_PATH=" + home,
       "PULSE_STATE_PATH=" + home, "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus",
       "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/bus"});
  if (!spawned) {
    *why = "pulseaudio did not start";
    return false;
  }
  setenv("PULSE_SERVER", address_.c_str(), 1);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kEnvironmentStartSeconds);
  // A daemon that dies early ends the wait at once instead of using up the whole time.
  while (std::chrono::steady_clock::now() < end && server_->running()) {
    if (pactl("info") == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  *why = "pulseaudio did not answer on " + address_;
  stop();
  return false;
}

void PrivatePulseServer::stop() {
  // A second call finds no server and does nothing.
  if (server_) server_->kill();
  server_.reset();
}

int PrivatePulseServer::pactl(const std::string& arguments) const {
  return runCommand("PULSE_SERVER='" + address_ + "' /usr/bin/pactl " + arguments);
}

}  // namespace gx::test
