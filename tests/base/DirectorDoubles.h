/*
 * Collects the calls a director makes on its scenes, its render back end and its event listeners
 * as plain strings, which a test then compares with the list it expects. Scene lines read as name,
 * dot, method, while back end lines and event names carry no dot. The recorders keep a raw Journal
 * pointer, so the journal must outlive the director that drives them. Entries go in as the calls
 * happen, and a test clears the lines to leave out its own preparation.
 */
#pragma once
// Doubles for director tests: a journal that scenes, the render back end and
// event listeners write to, so one list shows the order of a whole frame.

#include <memory>
#include <string>
#include <vector>

#include "actions/transitions/TransitionScene.h"
#include "base/Director.h"
#include "base/EngineHooks.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/RenderBackend.h"
#include "support/SceneDoubles.h"

namespace gx::testing {

struct Journal {
  std::vector<std::string> lines;
  void add(const std::string& line) { lines.push_back(line); }
};

// A scene (or transition) that writes its director-facing calls to the journal.
template <class Base>
class Recorded : public Base {
 public:
  Recorded(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  // The line goes in before the base runs, so whatever the base sets off is journaled after it.
  // Only onEnter and onExit reach the base; the other overrides stop at the journal.
  void onEnter() override { log("onEnter"); Base::onEnter(); }
  void onEnterTransitionDidFinish() override { log("onEnterTransitionDidFinish"); }
  void onExitTransitionDidStart() override { log("onExitTransitionDidStart"); }
  void onExit() override { log("onExit"); Base::onExit(); }
  void cleanup() override { log("cleanup"); }
  void visit(Renderer*, const Mat4&, uint32_t) override { log("visit"); }
  const std::string& name() const { return name_; }

 private:
  void log(const char* what) { journal_->add(name_ + "." + what); }
  Journal* journal_;
  std::string name_;
};

class FakeTransition : public NodeDouble<TransitionScene> {
 public:
  // visit is virtual, so in a RecordedTransition this call ends in the recording override, and a
  // drawn transition journals a visit line just as a scene does.
  void render(Renderer* renderer, const Mat4& eye, const Mat4*) override { visit(renderer, eye, 0); }
};

using RecordedScene = Recorded<FakeScene>;
using RecordedTransition = Recorded<FakeTransition>;
using RecordedNode = Recorded<FakeNode>;

// A render back end that draws nothing and journals every call.
class RecordingBackend : public RenderBackend {
 public:
  explicit RecordingBackend(Journal* journal) : journal_(journal) {}

  void initializeRenderState() override { journal_->add("initializeRenderState"); }
  void finalizeRenderState() override { journal_->add("finalizeRenderState"); }
  void invalidateStateCache() override { journal_->add("invalidateStateCache"); }
  void initGLView(GLView*) override { journal_->add("initGLView"); }
  void clear() override { journal_->add("clear"); }
  void clearAllFrameBuffers() override { journal_->add("clearAllFrameBuffers"); }
  void clearDrawStats() override { journal_->add("clearDrawStats"); }
  void render() override { journal_->add("render"); }
  // These two setters leave no line, so the expected lists need no entry for them.
  void setDepthTest(bool) override {}
  void setBlendFunc(unsigned int, unsigned int) override {}
  TextureCache* createTextureCache() override {
    journal_->add("createTextureCache");
    // A member's address gives a non-null pointer that stays valid as long as the back end,
    // without a cache being built.
    return reinterpret_cast<TextureCache*>(&cacheToken_);
  }
  void destroyTextureCache(TextureCache*) override { journal_->add("destroyTextureCache"); }
  void removeUnusedTextures(TextureCache*) override { journal_->add("removeUnusedTextures"); }

 private:
  Journal* journal_;
  char cacheToken_ = 0;  // stands for the cache; never dereferenced by the director
};

inline const std::vector<std::string>& directorEventNames() {
  static const std::vector<std::string> names = {
      Director::EVENT_BEFORE_SET_NEXT_SCENE, Director::EVENT_AFTER_SET_NEXT_SCENE,
      Director::EVENT_AFTER_DRAW,            Director::EVENT_BEFORE_DRAW,
      Director::EVENT_AFTER_VISIT,           Director::EVENT_BEFORE_UPDATE,
      Director::EVENT_AFTER_UPDATE,          Director::EVENT_PROJECTION_CHANGED,
      Director::EVENT_RESET};
  return names;
}

// Journals every director event dispatched on the director's dispatcher.
inline void listenToDirectorEvents(Director* director, Journal* journal) {
  for (const std::string& name : directorEventNames()) {
    // The listener keeps its own copy of the name. An event that carries something other than this
    // director gets a suffix, so a comparison with the plain name fails.
    director->getEventDispatcher()->addCustomEventListener(
        name, [journal, name, director](EventCustom* event) {
          journal->add(name + (event->getUserData() == director ? "" : " (wrong user data)"));
        });
  }
}

}  // namespace gx::testing
