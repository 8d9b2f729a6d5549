/*
 * Passes voice recording and playback calls from scripts to tolvik::QDVoiceManager and turns voice
 * events back into Lua calls. Three listeners on the director's dispatcher share onVoiceEvent,
 * which picks the handler by event name and gives it one table. The singleton keeps a reference on
 * its listeners, and getInstance checks that they are still registered, so fetching the manager
 * after a purge also restores event delivery.
 */
#include "bridge/KXAudioManager.h"

#include <new>
#include <string>
#include <vector>

#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "host/ImagePickerHost.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaValue.h"

namespace {

KXAudioManager* s_audioManager = nullptr;

// Name i belongs to listeners_[i]. The loop in listenOnCurrentDirector and the member array are
// both fixed at three, so a new name needs both changed.
const char* const kVoiceEventNames[] = {"onPlayEnd", "onRecordEnd", "onVolumeChanged"};

// Setting the same id again must not forget it, or the slot would name a dead handler. Ids of 0 or
// below count as no handler, and without an engine only the slot changes.
void replaceVoiceHandler(int* slot, int handlerId) {
  if (*slot > 0 && *slot != handlerId) {
    if (gx::LuaEngine* engine = gx::LuaEngine::currentInstance()) engine->forgetHandlerId(*slot);
  }
  *slot = handlerId;
}

}  // namespace

KXAudioManager* KXAudioManager::getInstance() {
  if (!s_audioManager) {
    s_audioManager = new (std::nothrow) KXAudioManager();
  } else {
    // The manager outlives the game's purge, which replaces the director.
    s_audioManager->listenOnCurrentDirector();
  }
  return s_audioManager;
}

KXAudioManager* KXAudioManager::peekInstance() { return s_audioManager; }

// The static is cleared first, so peekInstance answers null while the object goes away. release()
// gives up one reference; a holder with its own keeps the object and its listeners.
void KXAudioManager::destroyInstance() {
  KXAudioManager* manager = s_audioManager;
  s_audioManager = nullptr;
  if (manager) manager->release();
}

KXAudioManager::KXAudioManager() { listenOnCurrentDirector(); }

void KXAudioManager::listenOnCurrentDirector() {
  // One missing or unregistered listener is enough to rebuild the set; on the first call the
  // pointers are null.
  bool registered = true;
  for (gx::EventListenerCustom* listener : listeners_) registered = registered && listener && listener->isRegistered();
  if (registered) return;
  // A listener left unregistered was dropped with its dispatcher (a purge) or
  // removed by someone else: all three are added again on the current one.
  gx::EventDispatcher* dispatcher = gx::Director::getInstance()->getEventDispatcher();
  for (int i = 0; i < 3; ++i) {
    if (listeners_[i]) {
      // Left in place, it would stay beside its replacement and the event would arrive twice.
      if (listeners_[i]->isRegistered()) dispatcher->removeEventListener(listeners_[i]);
      listeners_[i]->release();
    }
    listeners_[i] = dispatcher->addCustomEventListener(kVoiceEventNames[i],
                                                       [this](gx::EventCustom* event) { onVoiceEvent(event); });
    // Kept alive here, so the destructor can remove them even after a purge dropped them.
    if (listeners_[i]) listeners_[i]->retain();
  }
}

KXAudioManager::~KXAudioManager() {
  // The listeners call into this object: they go with it.
  gx::Director* director = gx::Director::peekInstance();
  for (gx::EventListenerCustom* listener : listeners_) {
    if (!listener) continue;
    if (director) director->getEventDispatcher()->removeEventListener(listener);
    listener->release();
  }
  if (s_audioManager == this) s_audioManager = nullptr;
}

bool KXAudioManager::startRecord(const std::string& path) {
  return tolvik::QDVoiceManager::getInstance().startRecord(path);
}
void KXAudioManager::stopRecord() { tolvik::QDVoiceManager::getInstance().stopRecord(); }
bool KXAudioManager::isRecording() { return tolvik::QDVoiceManager::getInstance().isRecording(); }

bool KXAudioManager::startPlay(const std::string& path) {
  tolvik::QDVoiceManager::getInstance().startPlay(path);
  return true;
}

void KXAudioManager::stopPlay() { tolvik::QDVoiceManager::getInstance().stopPlay(); }

void KXAudioManager::setRecordHandler(int handlerId) { replaceVoiceHandler(&recordHandler_, handlerId); }
void KXAudioManager::setPlayHandler(int handlerId) { replaceVoiceHandler(&playHandler_, handlerId); }

void KXAudioManager::onVoiceEvent(gx::EventCustom* event) {
  gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
  if (!event || !engine || !engine->getLuaStack()) return;
  const std::string& name = event->getEventName();
  gx::LuaValueDict table;
  int handler = 0;
  if (name == "onPlayEnd") {
    handler = playHandler_;
    table["playOK"] = gx::LuaValue::fromBool(true);
  } else if (name == "onRecordEnd") {
    handler = recordHandler_;
    // The event carries a bare pointer, so whoever sends onRecordEnd must pass a vector of strings
    // that lives until the dispatch ends.
    const auto* texts = static_cast<const std::vector<std::string>*>(event->getUserData());
    // Without its two texts the event is malformed: nothing is called.
    if (!texts || texts->size() < 2) return;
    table["recOK"] = gx::LuaValue::fromString((*texts)[0]);
    table["reason"] = gx::LuaValue::fromString((*texts)[1]);
  }
  // onVolumeChanged matches neither branch and ends here, as does an event whose handler is not
  // set.
  if (handler == 0) return;
  gx::LuaStack* stack = engine->getLuaStack();
  stack->pushTaggedDict(table);
  stack->callHandler(handler, 1);
}
