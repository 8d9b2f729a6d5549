#pragma once

#include <functional>

namespace gx {

// Relays game-controller connections and disconnections reported by the host
// (SDL) to two callbacks, each given the controller's device index.
class ControllerConnectionHandler {
 public:
  using Callback = std::function<void(int controller)>;

  static ControllerConnectionHandler* getInstance();
  static void destroyInstance();
  // Replaces both callbacks.
  void observerConnection(Callback connection, Callback disconnection);

  // Called by the host's event loop; does nothing while no handler exists.
  static void notify(bool connected, int controller);

 private:
  ControllerConnectionHandler() = default;
  Callback connectionBlock_;
  Callback disconnectionBlock_;
};

}  // namespace gx
