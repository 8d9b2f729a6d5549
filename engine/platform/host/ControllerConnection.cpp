/*
 * Keeps one lazily created handler with a callback for connections and another for disconnections,
 * and passes each reported event to the matching one. Events that arrive before the first
 * getInstance or after destroyInstance are dropped.
 */
#include "platform/host/ControllerConnection.h"

#include <new>

namespace gx {

namespace {
ControllerConnectionHandler* s_handler = nullptr;
}

ControllerConnectionHandler* ControllerConnectionHandler::getInstance() {
  // If the allocation fails the result is null, and the next call tries again.
  if (!s_handler) s_handler = new (std::nothrow) ControllerConnectionHandler();
  return s_handler;
}

void ControllerConnectionHandler::destroyInstance() {
  delete s_handler;
  s_handler = nullptr;
}

void ControllerConnectionHandler::observerConnection(Callback connection, Callback disconnection) {
  connectionBlock_ = std::move(connection);
  disconnectionBlock_ = std::move(disconnection);
}

void ControllerConnectionHandler::notify(bool connected, int controller) {
  if (!s_handler) return;
  // A copy: the callback may replace the callbacks or destroy the handler.
  Callback callback = connected ? s_handler->connectionBlock_ : s_handler->disconnectionBlock_;
  // Calling an empty std::function would throw, so an unset callback is skipped.
  if (callback) callback(controller);
}

}  // namespace gx
