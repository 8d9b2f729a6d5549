/*
 * Drives a director frame by frame with chosen time steps and checks what each frame does: its
 * step, the order of its calls, scene switches, restarts and the ways it ends. The fixture puts a
 * journaling back end and a test view in place of the real ones, so no GL context is needed. A
 * scene change asked for between frames is carried out by the next frame, so the tests ask, clear
 * the journal where needed, draw a frame and then compare. Handlers and hooks are process-wide and
 * capture the fixture or locals, so they have to be taken out again before those go away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "platform/FileUtils.h"
#include "DirectorDoubles.h"
#include "support/RecordingScriptEngine.h"
#include "support/TestGLView.h"

namespace gx {
namespace {

using testing::Journal;
using testing::RecordedNode;
using testing::RecordedScene;
using testing::RecordedTransition;
using Lines = std::vector<std::string>;

// The tests compare this for exact equality with the interval the director reports, so both must
// come out as the same float.
constexpr float kFrame = 1.0f / 60;

class DirectorLoopTest : public ::testing::Test {
 public:  // the scene-stack cases reach the fixture from lambdas
  void SetUp() override {
    // The factory and the sink go in before the director is created, so that it finds them from
    // its first moment on. Both capture this fixture, which is why TearDown takes them out again.
    setRenderBackendFactory([this] { return std::make_unique<testing::RecordingBackend>(&journal_); });
    setAnimationIntervalSink([this](float interval, int reason) {
      intervals_.emplace_back(interval, reason);
    });
    view_ = new testing::TestGLView(Size(960, 640));
    director_ = Director::getInstance();
    director_->setOpenGLView(view_);
  }

  void TearDown() override {
    // Asks for the current instance instead of using director_, because a test may have ended its
    // director or had it replaced. peekInstance gives null when there is none, and then nothing is
    // released.
    if (Director* director = Director::peekInstance()) director->release();
    view_->release();
    setRenderBackendFactory(nullptr);
    setAnimationIntervalSink(nullptr);
    // Clears each hook by its number, whether or not the test set it. The lambdas hold the
    // fixture's address, and the next test runs on a new fixture object.
    for (int hook = 0; hook < static_cast<int>(EngineHook::Count); ++hook) {
      setEngineHook(static_cast<EngineHook>(hook), nullptr);
    }
    AsyncTaskPool::destroyInstance();
    FileUtils::destroyInstance();
  }

  // A scene the director will own: the caller's reference is handed over.
  template <class T = RecordedScene>
  T* scene(const std::string& name) {
    // The new scene's only reference belongs to the autorelease pool, which a frame clears. Hand
    // the scene to the director before the next frame, or the pointer is left dangling.
    auto* s = new T(&journal_, name);
    s->autorelease();
    return s;
  }

  void frame(float dt = kFrame) { director_->mainLoop(dt); }
  std::string runningName() const {
    // The two recorded types are separate instantiations that share no recorded base, so each
    // needs its own cast. With no running scene both casts give null and the name is empty.
    auto* running = dynamic_cast<RecordedScene*>(director_->getRunningScene());
    if (running) return running->name();
    auto* transition = dynamic_cast<RecordedTransition*>(director_->getRunningScene());
    return transition ? transition->name() : "";
  }

  Journal journal_;
  // Each interval the director asked for, with its reason, oldest first; the tests look at the
  // last entry.
  std::vector<std::pair<float, int>> intervals_;
  testing::TestGLView* view_ = nullptr;
  // Not an owning pointer. A test that ends or rebuilds the director must fetch it again through
  // peekInstance or getInstance.
  Director* director_ = nullptr;
};

TEST_F(DirectorLoopTest, FirstFrameAfterStartOrResumeHasAZeroStepAndNegativeStepsBecomeZero) {
  director_->runWithScene(scene("A"));
  ASSERT_FALSE(intervals_.empty());
  EXPECT_EQ(intervals_.back(), std::make_pair(kFrame, Director::kReasonEngine));

  // The half second handed in is dropped on the first frame after the start and the step is 0; the
  // same value on the second frame counts in full.
  frame(0.5f);
  EXPECT_EQ(director_->getDeltaTime(), 0.0f);
  frame(0.5f);
  EXPECT_EQ(director_->getDeltaTime(), 0.5f);
  frame(-1.0f);
  EXPECT_EQ(director_->getDeltaTime(), 0.0f);
  // The last step was cut from -1 to 0, and with a zero step the frame rate is infinite, so code
  // that reads the rate must cope with that.
  EXPECT_TRUE(std::isinf(director_->getFrameRate()));

  director_->pause();
  EXPECT_EQ(director_->getAnimationInterval(), 0.25f);
  EXPECT_EQ(intervals_.back(), std::make_pair(0.25f, Director::kReasonPause));
  // A frame drawn during the pause does not use up the zero step that resume asks for: the first
  // 0.3 after resume gives 0 and the second gives 0.3. Time spent paused thus never arrives as one
  // large step.
  frame(0.3f);
  director_->resume();
  EXPECT_EQ(director_->getAnimationInterval(), kFrame);
  EXPECT_EQ(intervals_.back(), std::make_pair(kFrame, Director::kReasonEngine));
  frame(0.3f);
  EXPECT_EQ(director_->getDeltaTime(), 0.0f);
  frame(0.3f);
  EXPECT_EQ(director_->getDeltaTime(), 0.3f);
}

TEST_F(DirectorLoopTest, WhilePausedFramesAreDrawnButNothingIsUpdated) {
  // Sets a flag when it is destroyed, which shows from outside whether the autorelease pool let go
  // of its last reference.
  struct Probe : Ref {
    explicit Probe(bool* gone) : gone(gone) {}
    ~Probe() override { *gone = true; }
    bool* gone;
  };
  director_->runWithScene(scene("A"));
  frame();
  int updates = 0;
  int target = 0;
  director_->getScheduler()->schedulePerFrame([&](float) { ++updates; }, &target, 0, false);
  testing::listenToDirectorEvents(director_, &journal_);

  director_->pause();
  // Cleared after the pause, so that only the paused frame's lines are searched for update events.
  journal_.lines.clear();
  bool gone = false;
  (new Probe(&gone))->autorelease();
  const unsigned int framesBefore = director_->getTotalFrames();
  frame(0.25f);
  EXPECT_EQ(director_->getTotalFrames(), framesBefore + 1);
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(gone) << "the autorelease pool is still cleared";
  for (const std::string& line : journal_.lines) {
    EXPECT_NE(line, Director::EVENT_BEFORE_UPDATE);
    EXPECT_NE(line, Director::EVENT_AFTER_UPDATE);
  }

  director_->resume();
  // The first frame after resume has a zero step, yet the callback runs once: a zero step is still
  // an update, while a paused frame has none.
  frame();
  EXPECT_EQ(updates, 1);
}

TEST_F(DirectorLoopTest, OneFrameWithASceneSwitchRunsItsStepsAndEventsInOrder) {
  testing::listenToDirectorEvents(director_, &journal_);
  director_->runWithScene(scene("A"));
  frame();
  // This only queues B. The journal is cleared afterwards, and A's exit still shows up in the list
  // below, because the switch happens inside the frame.
  director_->replaceScene(scene("B"));
  journal_.lines.clear();
  const int polls = view_->polls, swaps = view_->swaps;
  frame();
  // Updates come first, so they still run with A in place. The switch sits between the before-draw
  // event and the visit, so B is entered and drawn in the same frame and A is not visited again.
  EXPECT_EQ(journal_.lines, (Lines{"director_before_update", "director_after_update", "clear",
                                   "clearAllFrameBuffers", "director_before_draw",
                                   "director_before_set_next_scene", "A.onExitTransitionDidStart",
                                   "A.onExit", "A.cleanup", "B.onEnter",
                                   "B.onEnterTransitionDidFinish", "director_after_set_next_scene",
                                   "clearDrawStats", "B.visit", "director_after_visit", "render",
                                   "director_after_draw"}));
  // The view's counters run on from its creation, so the difference shows that a frame polls for
  // input once and swaps buffers once.
  EXPECT_EQ(view_->polls, polls + 1);
  EXPECT_EQ(view_->swaps, swaps + 1);

  // The notification node is entered when set, visited after the scene, left when replaced.
  auto* note = new RecordedNode(&journal_, "N");
  journal_.lines.clear();
  director_->setNotificationNode(note);
  // The node is still visited by the frame below after this release, so the director must hold a
  // reference of its own.
  note->release();
  frame();
  director_->setNotificationNode(nullptr);
  // Entering and leaving happen within setNotificationNode itself, outside the frame, hence N's
  // enter lines before the update event and its exit lines after the draw event. No scene is
  // pending, so the set-next-scene events are absent.
  EXPECT_EQ(journal_.lines,
            (Lines{"N.onEnter", "N.onEnterTransitionDidFinish", "director_before_update",
                   "director_after_update", "clear", "clearAllFrameBuffers", "director_before_draw",
                   "clearDrawStats", "B.visit", "director_after_visit", "N.visit", "render",
                   "director_after_draw", "N.onExitTransitionDidStart", "N.onExit", "N.cleanup"}));

  journal_.lines.clear();
  director_->setProjection(Director::Projection::_2D);
  EXPECT_EQ(journal_.lines, (Lines{"director_projection_changed"}));

  // The director passes a touch on to its view; the id and the x position must arrive unchanged,
  // marked as a beginning touch.
  director_->handleTouchesBegin(5, 1.5f, 2.5f);
  ASSERT_EQ(view_->touches.size(), 1u);
  EXPECT_EQ(view_->touches[0].phase, 'b');
  EXPECT_EQ(view_->touches[0].id, 5);
  EXPECT_EQ(view_->touches[0].x, 1.5f);
}

// The scene stack: each case builds a state, journals only what its operations
// cause, then draws one frame.
TEST_F(DirectorLoopTest, SceneStackOperations) {
  // One row of the table. What setup journals is thrown away; stackSize, running and journal
  // describe the state after operations and one more frame, with visits and lines that are not
  // from scenes filtered out of the journal.
  struct Case {
    const char* name;
    std::function<void(DirectorLoopTest&)> setup;
    std::function<void(DirectorLoopTest&)> operations;
    size_t stackSize;
    std::string running;
    Lines journal;
  };
  // Builds a setup that starts the named scene and draws one frame, so that the scene is running
  // and no longer pending when the operations begin.
  auto run = [](const char* n) {
    return [n](DirectorLoopTest& t) {
      t.director_->runWithScene(t.scene(n));
      t.frame();
    };
  };
  const Case cases[] = {
      {"replace without a running scene starts like runWithScene", [](DirectorLoopTest&) {},
       [](DirectorLoopTest& t) { t.director_->replaceScene(t.scene("A")); }, 1, "A",
       {"A.onEnter", "A.onEnterTransitionDidFinish"}},
      {"replace with the pending scene again changes nothing", run("A"),
       [](DirectorLoopTest& t) {
         // Kept in a variable because the same object has to be passed twice. The second call
         // finds B already pending, so B is not cleaned up and is entered just once.
         auto* b = t.scene("B");
         t.director_->replaceScene(b);
         t.director_->replaceScene(b);
       },
       1, "B",
       {"A.onExitTransitionDidStart", "A.onExit", "A.cleanup", "B.onEnter",
        "B.onEnterTransitionDidFinish"}},
      {"replace over another pending scene cleans that one up", run("A"),
       [](DirectorLoopTest& t) {
         // No frame runs between the two calls, so B is never entered and gets a cleanup without
         // any exit call. C takes its place on the stack, which stays at two, and A is cleaned up
         // as after a plain replace.
         t.director_->pushScene(t.scene("B"));
         t.director_->replaceScene(t.scene("C"));
       },
       2, "C",
       {"B.cleanup", "A.onExitTransitionDidStart", "A.onExit", "A.cleanup", "C.onEnter",
        "C.onEnterTransitionDidFinish"}},
      {"push covers the running scene without cleaning it up", run("A"),
       [](DirectorLoopTest& t) { t.director_->pushScene(t.scene("B")); }, 2, "B",
       {"A.onExitTransitionDidStart", "A.onExit", "B.onEnter", "B.onEnterTransitionDidFinish"}},
      {"pop returns to the scene below and cleans up the popped one",
       [](DirectorLoopTest& t) {
         t.director_->runWithScene(t.scene("A"));
         t.frame();
         // Each push gets a frame of its own, so B is really running, not just pending, when it is
         // popped.
         t.director_->pushScene(t.scene("B"));
         t.frame();
       },
       [](DirectorLoopTest& t) { t.director_->popScene(); }, 1, "A",
       {"B.onExitTransitionDidStart", "B.onExit", "B.cleanup", "A.onEnter",
        "A.onEnterTransitionDidFinish"}},
      {"popToSceneStackLevel unwinds to the level",
       [](DirectorLoopTest& t) {
         // Three scenes, each entered in turn. B already had its exit calls when C covered it, so
         // unwinding to A gives B a cleanup alone, while C, still running, exits first and is
         // cleaned up after.
         t.director_->runWithScene(t.scene("A"));
         t.frame();
         t.director_->pushScene(t.scene("B"));
         t.frame();
         t.director_->pushScene(t.scene("C"));
         t.frame();
       },
       [](DirectorLoopTest& t) { t.director_->popToRootScene(); }, 1, "A",
       {"B.cleanup", "C.onExitTransitionDidStart", "C.onExit", "C.cleanup", "A.onEnter",
        "A.onEnterTransitionDidFinish"}},
      {"a level at or above the stack size changes nothing",
       [](DirectorLoopTest& t) {
         t.director_->runWithScene(t.scene("A"));
         t.frame();
         t.director_->pushScene(t.scene("B"));
         t.frame();
       },
       [](DirectorLoopTest& t) {
         // The stack holds two scenes, so level 2 is where it already stands and level 5 is beyond
         // it. Neither call queues anything, and the frame after journals no scene call apart from
         // B's visit.
         t.director_->popToSceneStackLevel(2);
         t.director_->popToSceneStackLevel(5);
       },
       2, "B", {}},
      {"switching to a transition neither exits nor cleans up the outgoing scene", run("A"),
       [](DirectorLoopTest& t) { t.director_->replaceScene(t.scene<RecordedTransition>("T")); },
       1, "T", {"T.onEnter", "T.onEnterTransitionDidFinish"}},
      {"switching away from a transition does not enter the incoming scene",
       [](DirectorLoopTest& t) {
         // T is itself the running scene here. When the director leaves a transition it sends the
         // exit calls to T but no enter calls to B, so B becomes the running scene without a line
         // of its own.
         t.director_->runWithScene(t.scene<RecordedTransition>("T"));
         t.frame();
       },
       [](DirectorLoopTest& t) { t.director_->replaceScene(t.scene("B")); }, 1, "B",
       {"T.onExitTransitionDidStart", "T.onExit", "T.cleanup"}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new director per case, so no stack or pending scene carries over. The fixture's own
    // reference keeps the view alive in between, and the view has to be given to the new director
    // again.
    director_->release();
    director_ = Director::getInstance();
    director_->setOpenGLView(view_);
    c.setup(*this);
    journal_.lines.clear();
    c.operations(*this);
    frame();
    Lines sceneCalls;
    for (const std::string& line : journal_.lines) {
      // The dot sorts scene lines from the rest: "A.onExit" stays, "clear" and
      // "director_after_draw" go. Visits are dropped as well, since each drawn scene has one and
      // they say nothing about the switch.
      if (line.find('.') != std::string::npos && line.find(".visit") == std::string::npos) {
        sceneCalls.push_back(line);
      }
    }
    EXPECT_EQ(sceneCalls, c.journal);
    EXPECT_EQ(director_->getSceneStackSize(), c.stackSize);
    EXPECT_EQ(runningName(), c.running);
    EXPECT_TRUE(director_->isValid());
  }
}

TEST_F(DirectorLoopTest, CheckSkipRenderAlternatesAndSkipsOneInThreeWhenSlow) {
  director_->runWithScene(scene("A"));
  frame();
  // The first frame's step is zero and its rate infinite, so it takes a second frame to give the
  // director a real rate.
  frame(kFrame);  // 60 frames per second
  // The skip counters are process-wide: finish the cycle an earlier test left.
  while (director_->checkSkipRender()) {
  }
  std::string pattern;
  // The loop above stopped on a false, so a fresh cycle starts with true and six calls must give
  // exactly three pairs.
  for (int i = 0; i < 6; ++i) pattern += director_->checkSkipRender() ? 'T' : 'F';
  EXPECT_EQ(pattern, "TFTFTF");

  frame(0.05f);  // 20 frames per second
  pattern.clear();
  // Calls made at the slow rate are counted, and one short of 60 must not yet change the rhythm.
  for (int i = 0; i < 59; ++i) pattern += director_->checkSkipRender() ? 'T' : 'F';
  EXPECT_EQ(pattern.find("FF"), std::string::npos);
  EXPECT_EQ(pattern.find("TT"), std::string::npos) << "still alternating before 60 slow calls";
  pattern.clear();
  for (int i = 0; i < 12; ++i) pattern += director_->checkSkipRender() ? 'T' : 'F';
  // The change may fall anywhere in the cycle, so the first full group can start at 0, 1 or 2.
  // Nine characters from there need at most 11 of the 12 collected. If the group is missing, find
  // returns npos, and the assertion stops the test before substr is reached.
  const size_t start = pattern.find("TTF");
  ASSERT_LE(start, 2u) << pattern;
  EXPECT_EQ(pattern.substr(start, 9), "TTFTTFTTF");
}

TEST_F(DirectorLoopTest, RestartResetsInOrderAndStartsAgainOnTheSameDirector) {
  // Indexed by the hook's number, so the names must stand in the same order as the enumerators
  // from 0 to DestroyUserDefault.
  const char* hookNames[] = {"PurgeFontConfigurations", "PurgeFontAtlases", "ShutdownFontRasteriser",
                             "FreeImmediateDrawing",    "DestroyAnimationCache",
                             "DestroySpriteFrameCache", "DestroyProgramCache",
                             "DestroyProgramStateCache", "DestroyUserDefault"};
  for (int hook = 0; hook <= static_cast<int>(EngineHook::DestroyUserDefault); ++hook) {
    std::string name = hookNames[hook];
    setEngineHook(static_cast<EngineHook>(hook), [this, name] { journal_.add(name); });
  }
  setEngineHook(EngineHook::StopSkinPreloader, [this] { journal_.add("StopSkinPreloader"); });
  auto* engine = new test::RecordingScriptEngine();
  ScriptEngineManager::getInstance()->setScriptEngine(engine);

  testing::listenToDirectorEvents(director_, &journal_);
  director_->runWithScene(scene("A"));
  frame();
  int updates = 0, target = 0;
  director_->getScheduler()->schedulePerFrame([&](float) { ++updates; }, &target, 0, false);
  AsyncTaskPool* pool = AsyncTaskPool::getInstance();
  ASSERT_NE(pool, nullptr);
  // A path that only this test sets; it can vanish from the list only if the restart dropped the
  // old settings.
  FileUtils::getInstance()->setSearchPaths({"/restart-marker/"});

  journal_.lines.clear();
  director_->restart();
  frame();
  // The scene leaves first and without onExitTransitionDidStart. The reset event comes while the
  // listeners are still attached, then the hooks run, and the render state and texture cache are
  // torn down before they are made anew. No update, clear or visit line follows, so the frame that
  // restarts draws nothing.
  EXPECT_EQ(journal_.lines,
            (Lines{"A.onExit", "A.cleanup", "director_reset", "StopSkinPreloader", "PurgeFontConfigurations",
                   "PurgeFontAtlases", "ShutdownFontRasteriser", "FreeImmediateDrawing",
                   "DestroyAnimationCache", "DestroySpriteFrameCache", "DestroyProgramCache",
                   "DestroyProgramStateCache", "DestroyUserDefault",
                   "invalidateStateCache", "finalizeRenderState", "destroyTextureCache",
                   "initializeRenderState", "createTextureCache"}));
  // Unlike runPurification, a restart keeps the same director object, so pointers to it stay good.
  EXPECT_EQ(Director::peekInstance(), director_);
  const auto paths = FileUtils::getInstance()->getSearchPaths();
  EXPECT_EQ(std::find(paths.begin(), paths.end(), "/restart-marker/"), paths.end())
      << "the file utilities were rebuilt";
  ASSERT_FALSE(engine->events.empty());
  EXPECT_EQ(engine->events.back().kind, ScriptEventKind::Restart);
  EXPECT_EQ(director_->getRunningScene(), nullptr);
  EXPECT_EQ(director_->getSceneStackSize(), 0u);
  EXPECT_TRUE(director_->isValid()) << "the animation starts again";

  journal_.lines.clear();
  director_->runWithScene(scene("B"));
  // The restart counts as a new start, so the first step is dropped again.
  frame(0.5f);
  EXPECT_EQ(director_->getDeltaTime(), 0.0f);
  EXPECT_EQ(updates, 0) << "the reset unscheduled everything";
  EXPECT_EQ(std::count(journal_.lines.begin(), journal_.lines.end(), "director_before_update"), 0)
      << "the reset removed the listeners";
  // The script engine manager is process-wide and TearDown does not touch it, so the engine is
  // taken out here.
  ScriptEngineManager::getInstance()->removeScriptEngine();
}

TEST_F(DirectorLoopTest, PurgeCachedDataAsksEachCacheInTurn) {
  const std::pair<EngineHook, const char*> hooks[] = {
      {EngineHook::PurgeFontConfigurations, "fonts"},
      {EngineHook::PurgeFontAtlases, "atlases"},
      {EngineHook::RemoveUnusedSpriteFrames, "frames"}};
  for (const auto& hook : hooks) {
    const std::string name = hook.second;
    setEngineHook(hook.first, [this, name] { journal_.add(name); });
  }
  journal_.lines.clear();
  director_->purgeCachedData();
  // The three hooks run in this order, and the back end is asked to drop unused textures after
  // them.
  EXPECT_EQ(journal_.lines, (Lines{"fonts", "atlases", "frames", "removeUnusedTextures"}));
}

TEST_F(DirectorLoopTest, PurificationBuildsANewDirectorThatAdoptsTheSameView) {
  testing::listenToDirectorEvents(director_, &journal_);
  director_->runWithScene(scene("A"));
  for (int i = 0; i < 3; ++i) frame();
  ASSERT_EQ(director_->getTotalFrames(), 3u);

  // The frame count going on from 3 to 4 shows that the null request left the director in place; a
  // new one would start from 0.
  director_->runPurification(nullptr);  // ignored
  frame();
  EXPECT_EQ(director_->getTotalFrames(), 4u);

  // The callback's own state must outlive the new director's init, which empties
  // the stored callback while the callback runs.
  auto state = std::make_shared<std::vector<std::string>>();
  director_->runPurification([state] {
    state->push_back("called");
    Director* next = Director::getInstance();
    // Passing null makes the new director take over the view its predecessor left, as the check on
    // getOpenGLView below confirms.
    next->setOpenGLView(nullptr);
    state->push_back("adopted");
  });
  int endNotices = 0;
  Director::setEndNoticeHandler([&] { ++endNotices; });
  journal_.lines.clear();
  frame();
  // The handler refers to a local counter, so it is removed before the test goes on. The old
  // director is gone by now, hence the fresh peekInstance.
  Director::setEndNoticeHandler(nullptr);
  director_ = Director::peekInstance();

  EXPECT_EQ(endNotices, 0) << "a restart is no end";
  EXPECT_EQ(*state, (Lines{"called", "adopted"}));
  ASSERT_NE(director_, nullptr);
  EXPECT_EQ(director_->getTotalFrames(), 0u);
  EXPECT_EQ(director_->getOpenGLView(), view_);
  EXPECT_EQ(view_->ends, 0) << "the view keeps running";
  EXPECT_NE(std::find(journal_.lines.begin(), journal_.lines.end(), "director_reset"),
            journal_.lines.end());
  EXPECT_NE(std::find(journal_.lines.begin(), journal_.lines.end(), "A.cleanup"),
            journal_.lines.end());

  director_->runWithScene(scene("B"));
  frame();
  EXPECT_EQ(director_->getTotalFrames(), 1u);
}

// The application hands the director an autoreleased view, so the director's
// reference is the only one: a restart must not end or free it with the old
// director, and the next run draws into it.
TEST_F(DirectorLoopTest, PurificationKeepsAViewOnlyTheDirectorHeld) {
  view_->release();  // the director's reference is the only one now
  director_->runPurification([] { Director::getInstance()->setOpenGLView(nullptr); });
  frame();
  director_ = Director::peekInstance();
  ASSERT_NE(director_, nullptr);
  ASSERT_EQ(director_->getOpenGLView(), view_);
  // One reference means the old director's share passed over exactly: a count of 2 would be a
  // leak, and the view would not have lived at 0.
  EXPECT_EQ(view_->getReferenceCount(), 1u) << "the new director's, nothing leaked";
  EXPECT_EQ(view_->ends, 0);
  view_->retain();  // TearDown's
  director_->runWithScene(scene("B"));
  frame();
  // The frame that purified the director did not swap, so the single swap belongs to the new run.
  EXPECT_EQ(view_->swaps, 1) << "the new run draws into it";
}

// The owner of the frame loop ends the program itself: each end road tells it
// once, after the purge (the view ended, the director gone), and the loop's pass
// returns to it. The notice before comes once too, with nothing torn down yet
// (the owner bounds the teardown from there); the notice handler may drop itself.
TEST_F(DirectorLoopTest, WithAnEndHandlerEndingTheDirectorTellsTheOwnerAndReturns) {
  const std::vector<std::pair<const char*, std::function<void(Director*)>>> roads = {
      {"end", [](Director* d) { d->end(); }},
      {"last scene popped", [](Director* d) { d->popScene(); }},
      {"popped to level 0", [](Director* d) { d->popToSceneStackLevel(0); }},
  };
  for (const auto& [road, endIt] : roads) {
    SCOPED_TRACE(road);
    // The road before this one ended the director, so every road after the first needs a new one
    // with the view set again.
    if (!Director::peekInstance()) {
      director_ = Director::getInstance();
      director_->setOpenGLView(view_);
    }
    const int endsBefore = view_->ends;
    std::vector<bool> directorAlive;
    Lines noticed;
    // One entry per call, so the comparison with {false} checks two things at once: the owner was
    // told once, and the director was gone by then.
    Director::setEndRequestHandler([&] { directorAlive.push_back(Director::peekInstance() != nullptr); });
    Director::setEndNoticeHandler([&] {
      const bool exited = std::find(journal_.lines.begin(), journal_.lines.end(), "A.onExit") != journal_.lines.end();
      // Spells out what was already torn down when the notice came. Plain "director" is the wanted
      // text; "director, scene exited" would mean the notice came too late.
      noticed.push_back(std::string(Director::peekInstance() ? "director" : "no director") +
                        (exited ? ", scene exited" : "") + (view_->ends != endsBefore ? ", view ended" : ""));
      Director::setEndNoticeHandler(nullptr);
    });
    director_->runWithScene(scene("A"));
    frame();
    journal_.lines.clear();
    endIt(director_);
    frame();
    Director::setEndRequestHandler(nullptr);
    EXPECT_EQ(directorAlive, std::vector<bool>{false});
    EXPECT_EQ(noticed, Lines{"director"});
    EXPECT_EQ(view_->ends, endsBefore + 1);
    view_->release();  // the director's reference, which a real view's end gives up
  }
}

TEST_F(DirectorLoopTest, EndingTheDirectorExitsTheProcessWithStatusZero) {
  // In this style googletest starts the test program again for the child process, so each case
  // below begins from a fresh SetUp and the parent's director is left alone.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        director_->end();
        director_->mainLoop();
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        director_->runWithScene(scene("A"));
        frame();
        director_->popScene();
        frame();
      },
      ::testing::ExitedWithCode(0), "");
  // No frame runs before the pop, so this covers ending the director while its first scene is
  // still pending.
  EXPECT_EXIT(
      {
        director_->runWithScene(scene("A"));
        director_->popToSceneStackLevel(0);
        frame();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace gx
