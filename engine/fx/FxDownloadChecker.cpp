/*
 * Works out whether an effect file and the files it names are present, asks the resource reporter
 * for the missing ones and reports the outcome to waiting callers. A check starts in check(),
 * follows "missing_resource_get" events through onArrived(), and ends in finish(), which stores
 * the result, destroys the checker and then runs the callbacks. Two process-wide maps carry the
 * state: one owns the running checks by effect path, the other keeps the results.
 */
#include "fx/FxDownloadChecker.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/MissingResourceReporter.h"
#include "base/RefLiveSet.h"
#include "fx/FxEffect.h"
#include "fx/FxEffectArchetype.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxParticleArchetype.h"
#include "platform/FileUtils.h"

namespace gx::fx {

namespace {

// Erasing an entry of `pending` deletes its checker, whose destructor removes the listener. An
// entry of `results` stays until purge(), so a stored false is answered again without another look
// for the file.
struct FxDownloadState {
  FxDownloadState() {
    pending.max_load_factor(1.0f);
    results.max_load_factor(1.0f);
  }
  std::unordered_map<std::string, std::unique_ptr<DownloadChecker>> pending;
  std::unordered_map<std::string, bool> results;
};

FxDownloadState& fxDownloadState() {
  static FxDownloadState state;
  return state;
}

bool fxDownloadPresent(const std::string& path) { return FileUtils::getInstance()->isFileExist(path); }

void fxDownloadRequest(const std::string& path) {
  if (MissingResourceReporter* reporter = MissingResourceReporter::get()) reporter->toDownloadRes(path);
}

// The casts rely on record.type matching the concrete record class, which the effect parser sets
// together. A hang layer has no material and yields null.
const MaterialArchetype* fxDownloadMaterial(const LayerArchetype& record) {
  switch (record.type) {
    case ELayerTypeGeometry:
      return &static_cast<const GeometryLayerArchetype&>(record).material;
    case ELayerTypeModel:
      return &static_cast<const MeshLayerArchetype&>(record).material;
    case ELayerTypeParticle:
      return &static_cast<const ParticleLayerArchetype&>(record).material;
    default:
      return nullptr;
  }
}

// Fills the gap with the last entry, so the list's order is not kept: taking a from {a, b, c}
// leaves {c, b}. One call removes one entry, which is enough because listFile() lists a path once.
bool fxDownloadTake(std::vector<std::string>& list, const std::string& path) {
  auto found = std::find(list.begin(), list.end(), path);
  if (found == list.end()) return false;
  *found = std::move(list.back());
  list.pop_back();
  return true;
}

}  // namespace

DownloadChecker::DownloadChecker(std::string name) : name_(std::move(name)) {
  files_.reserve(30);
  particles_.reserve(10);
  callbacks_.reserve(4);
}

DownloadChecker::~DownloadChecker() { stopListening(); }

bool DownloadChecker::hasResult(const std::string& name, bool* result) {
  const FxDownloadState& state = fxDownloadState();
  auto found = state.results.find(name);
  if (found == state.results.end()) return false;
  if (result) *result = found->second;
  return true;
}

DownloadChecker* DownloadChecker::pending(const std::string& name) {
  FxDownloadState& state = fxDownloadState();
  auto found = state.pending.find(name);
  return found == state.pending.end() ? nullptr : found->second.get();
}

void DownloadChecker::purge() {
  FxDownloadState& state = fxDownloadState();
  // Moving the map to a local delays the checkers' destruction to the end of this method, when
  // both shared maps are already empty.
  auto pending = std::move(state.pending);
  state.pending.clear();
  state.results.clear();
}

// An empty callback adds no waiter, but the check itself still runs; FxEffect::create starts
// downloads this way. The owner is not retained here, only entered in RefLiveSet, so finish() can
// tell later whether it still exists.
void DownloadChecker::addWaiter(CallBack callback, Ref* owner) {
  if (!callback) return;
  RefLiveSet::add(owner);
  callbacks_.push_back(Waiter{std::move(callback), owner});
}

void DownloadChecker::check(const std::string& name, CallBack callback, Ref* owner) {
  FxDownloadState& state = fxDownloadState();
  auto result = state.results.find(name);
  if (result != state.results.end()) {
    if (callback && (owner == nullptr || RefLiveSet::contains(owner))) callback(result->second);
    return;
  }
  if (DownloadChecker* waiting = pending(name)) {
    waiting->addWaiter(std::move(callback), owner);
    return;
  }
  const bool present = fxDownloadPresent(name);
  MissingResourceReporter* reporter = MissingResourceReporter::get();
  if (!present && !(reporter && reporter->isFileExistGame(name))) {
    state.results[name] = false;
    if (callback && (owner == nullptr || RefLiveSet::contains(owner))) callback(false);
    return;
  }
  DownloadChecker* checker = new DownloadChecker(name);
  // The map must own the checker, and the waiter must be added, before the content check starts:
  // that check can reach finish() at once, which looks the checker up here and destroys it.
  // `checker` must not be used after startContentCheck().
  state.pending.emplace(name, std::unique_ptr<DownloadChecker>(checker));
  checker->addWaiter(std::move(callback), owner);
  if (present) {
    checker->startContentCheck();
  } else {
    fxDownloadRequest(name);
    checker->waitingForEffect_ = true;
    checker->listen();
  }
}

void DownloadChecker::listen() {
  if (listener_) return;
  listener_ = EventListenerCustom::create("missing_resource_get", [this](EventCustom* event) {
    const char* path = static_cast<const char*>(event->getUserData());
    if (path == nullptr) return;
    onArrived(path);  // may destroy this checker and its listener: nothing after it
  });
  // This reference keeps listener_ valid until stopListening() gives it back. The lambda captures
  // `this`, so the listener has to be removed before the checker dies.
  listener_->retain();
  Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_, 1);
}

void DownloadChecker::stopListening() {
  if (!listener_) return;
  // The static map may destroy leftover checkers at process exit, when there may be no Director;
  // then only the reference is released.
  if (Director* director = Director::peekInstance()) director->getEventDispatcher()->removeEventListener(listener_);
  listener_->release();
  listener_ = nullptr;
}

// Lists a path only if it is missing and was not listed before. Two layers may share a texture,
// and a second entry would stay behind after the single arrival, so the check would not end.
bool DownloadChecker::listFile(std::vector<std::string>& list, const std::string& path) {
  if (path.empty() || seen_.count(path) || fxDownloadPresent(path)) return false;
  seen_.insert(path);
  list.push_back(path);
  return true;
}

// Uses the store of unchecked effects, since the named files may still be missing. Each finish()
// call is returned directly because it destroys this checker.
void DownloadChecker::startContentCheck() {
  const EffectArchetype* archetype = FxEffect::getArchetype(name_, false);
  if (!archetype) return finish(false);
  for (const std::unique_ptr<LayerArchetype>& record : archetype->layers) {
    if (!record) continue;
    if (record->type == ELayerTypeParticle) {
      const std::string& path = static_cast<const ParticleLayerArchetype&>(*record).particlePath;
      if (!path.empty() && !seen_.count(path)) {
        // A particle file that is present is parsed now, because it may name a missing mesh. A
        // missing one waits in particles_ and is parsed by onArrived().
        if (fxDownloadPresent(path)) {
          seen_.insert(path);
          const ParticleArchetype* particle = FxEffect::getParticleArchetype(path, false);
          if (!particle) return finish(false);
          listFile(files_, particle->meshPath);
        } else {
          listFile(particles_, path);
        }
      }
    } else if (record->type == ELayerTypeModel) {
      listFile(files_, static_cast<const MeshLayerArchetype&>(*record).modelPath);
    }
    if (const MaterialArchetype* material = fxDownloadMaterial(*record)) {
      listFile(files_, material->texture);
      listFile(files_, material->secondTexture);
      listFile(files_, material->maskTexture);
    }
  }
  if (files_.empty() && particles_.empty()) return finish(true);
  // Requests may answer at once; ask from copies.
  const std::vector<std::string> particles = particles_;
  const std::vector<std::string> files = files_;
  listen();
  for (const std::string& path : particles) fxDownloadRequest(path);
  for (const std::string& path : files) fxDownloadRequest(path);
}

void DownloadChecker::onArrived(const std::string& path) {
  if (waitingForEffect_) {
    // Every checker hears every arrival, so paths meant for others are ignored.
    if (path != name_) return;
    // The effect file itself: look at what it names.
    waitingForEffect_ = false;
    stopListening();
    return startContentCheck();
  }
  if (fxDownloadTake(particles_, path)) {
    // A particle file can extend the wait: with only p awaited, p's arrival may put its mesh m
    // into files_, and the check then goes on until m arrives too.
    const ParticleArchetype* particle = FxEffect::getParticleArchetype(path, false);
    if (!particle) return finish(false);
    if (listFile(files_, particle->meshPath)) fxDownloadRequest(particle->meshPath);
  } else if (!fxDownloadTake(files_, path)) {
    return;
  }
  if (files_.empty() && particles_.empty()) finish(true);
}

void DownloadChecker::finish(bool result) {
  stopListening();
  FxDownloadState& state = fxDownloadState();
  // Stored before the callbacks run, so a callback that checks the same path again gets its answer
  // at once.
  state.results[name_] = result;
  std::vector<Waiter> waiters = std::move(callbacks_);
  auto self = state.pending.find(name_);
  std::unique_ptr<DownloadChecker> keep;
  if (self != state.pending.end() && self->second.get() == this) {
    // Ownership is taken out of the map first, so the destructor runs at the reset below and not
    // inside the erase. After it, only locals and the parameter may be used.
    keep = std::move(self->second);
    state.pending.erase(self);
  }
  keep.reset();  // `this` is gone from here on
  for (Waiter& waiter : waiters) {
    if (waiter.owner && RefLiveSet::contains(waiter.owner) == nullptr) continue;
    waiter.callback(result);
  }
}

}  // namespace gx::fx
