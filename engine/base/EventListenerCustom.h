#pragma once

#include <functional>
#include <string>

#include "base/EventListener.h"

namespace gx {

class EventCustom;

// Listener of the custom events named by its listener id.
class EventListenerCustom : public EventListener {
 public:
  static EventListenerCustom* create(const std::string& eventName,
                                     const std::function<void(EventCustom*)>& callback);
  // Like create, but the callback also receives the listener it belongs to; a clone
  // hands itself, never its source.
  static EventListenerCustom* createWithOwner(
      const std::string& eventName, const std::function<void(EventListenerCustom*, EventCustom*)>& callback);

  bool checkAvailable() override;
  EventListenerCustom* clone() override;

  // Scripts make one with this; without init it has no id and no callback.
  EventListenerCustom() = default;

 protected:
  bool init(const ListenerID& listenerId, const std::function<void(EventCustom*)>& callback);

  std::function<void(EventCustom*)> onCustomEvent_;

 private:
  std::function<void(EventListenerCustom*, EventCustom*)> onOwnedCustomEvent_;
};

}  // namespace gx
