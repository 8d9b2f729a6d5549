/*
 * Plays scheduling scenarios one update at a time and compares a text log of what ran, in which
 * update and with what time. A row's setup registers callbacks, play() calls update() once per
 * step, and the callbacks append to the scenario's log; script events recorded by the engine are
 * added after each update. Updates are numbered from 0. A keyed or script timer spends its first
 * update starting up without gaining time, while per-frame callbacks run from update 0 on.
 * Separate tests cover functions queued from other threads and removal that re-enters the
 * scheduler.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BaseFixture.h"
#include "base/Scheduler.h"
#include "support/RecordingScriptEngine.h"

namespace gx::test {
namespace {

// What a scenario sees: a log of "name@update:step" entries, targets to schedule
// on and the update in progress.
struct Scenario {
  Scheduler* scheduler = nullptr;
  RecordingScriptEngine* engine = nullptr;
  std::vector<std::string> log;
  // Index of the update in progress, raised by play() only after that update's script events are
  // logged.
  int update = 0;
  // Only the addresses matter, as identities for the scheduler; the values are not read. Valid
  // indexes are 0 to 7.
  int targets[8] = {};

  void* target(int i) { return &targets[i]; }
  void note(const std::string& name, float dt) {
    char text[64];
    // Two decimals hide float rounding, so 0.1f prints as 0.10. A text longer than the buffer
    // would be cut, not overrun it.
    std::snprintf(text, sizeof text, "%s@%d:%.2f", name.c_str(), update, dt);
    log.push_back(text);
  }
  // For queued functions, which receive no step: the entry reads "F@0".
  void note(const std::string& name) { log.push_back(name + "@" + std::to_string(update)); }
  SchedulerFunc logger(const std::string& name) {
    // The name is copied into the callback because the caller's string may be gone by the time it
    // fires.
    return [this, name](float dt) { note(name, dt); };
  }
};

// A reference-counted target with a member function, as selector timers need; its log name is
// fixed to "sel".
class Ticker : public Ref {
 public:
  explicit Ticker(Scenario* run) : run_(run) {}
  void tick(float dt) { run_->note("sel", dt); }

 private:
  Scenario* run_;
};

struct ScheduleCase {
  const char* name;
  std::function<void(Scenario&)> setup;
  // One update per element, in seconds before the time scale is applied.
  std::vector<float> steps;
  std::string expected;  // log entries joined by spaces
  // Runs after the last update, while the scheduler and engine still exist; null skips it.
  std::function<void(Scenario&)> check = nullptr;
};

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}

class SchedulerTest : public BaseTest {
 protected:
  // Gives each row its own engine, scheduler and log, so nothing carries over from one row to the
  // next.
  void play(const ScheduleCase& c) {
    SCOPED_TRACE(c.name);
    Scenario run;
    run.engine = new RecordingScriptEngine();
    ScriptEngineManager::getInstance()->setScriptEngine(run.engine);
    run.scheduler = new Scheduler();
    c.setup(run);
    for (float step : c.steps) {
      // Marks where this update's events begin, so earlier ones are not logged twice.
      const size_t seen = run.engine->events.size();
      run.scheduler->update(step);
      for (size_t i = seen; i < run.engine->events.size(); ++i) {
        const auto& e = run.engine->events[i];
        // Script entries are thus logged behind the C++ callbacks of the same update, whatever
        // order they ran in; events of other kinds are left out.
        if (e.kind == ScriptEventKind::Schedule) run.note("s" + std::to_string(e.handlerId), e.elapsed);
      }
      ++run.update;
    }
    EXPECT_EQ(join(run.log), c.expected);
    if (c.check) c.check(run);
    // The scheduler goes first, then the pool frees what was autoreleased. The engine goes last,
    // so script entries that die in either step can still tell it to forget their handlers.
    run.scheduler->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    ScriptEngineManager::destroyInstance();
  }
};

TEST_F(SchedulerTest, Scenarios) {
  // In the first row update 0 starts the timer, then 1 call plus 2 repeats come in updates 1 to 3,
  // after which the key is gone. With delay 2 and interval 1, elapsed time reaches 2 in update 2,
  // which reports 2.00; later calls report the interval, 1.00.
  const ScheduleCase cases[] = {
      {"interval 1 repeat 2 fires three times, then removes itself",
       [](Scenario& r) { r.scheduler->schedule(r.logger("t"), r.target(0), 1.0f, 2, 0.0f, false, "t"); },
       {1, 1, 1, 1, 1},
       "t@1:1.00 t@2:1.00 t@3:1.00",
       [](Scenario& r) { EXPECT_FALSE(r.scheduler->isScheduled("t", r.target(0))); }},
      {"interval 0 fires every update with its step",
       [](Scenario& r) { r.scheduler->scheduleKeyForever(r.logger("t"), r.target(0), 0.0f, false, "t"); },
       {0.1f, 0.2f, 0.3f},
       "t@1:0.20 t@2:0.30",
       [](Scenario& r) { EXPECT_TRUE(r.scheduler->isScheduled("t", r.target(0))); }},
      {"delay 2 then interval 1",
       [](Scenario& r) { r.scheduler->schedule(r.logger("t"), r.target(0), 1.0f, kRepeatForever, 2.0f, false, "t"); },
       {1, 1, 1, 1, 1},
       "t@2:2.00 t@3:1.00 t@4:1.00"},
      {"a 0.35 s step catches up a 0.1 s timer three times, a script timer once",
       [](Scenario& r) {
         // The 0.35 step holds three whole intervals, so the callback runs three times with 0.10
         // each, not once with 0.35.
         r.scheduler->scheduleKeyForever(r.logger("t"), r.target(0), 0.1f, false, "t");
         // A script timer fires at most once per update here and likewise reports its interval,
         // 0.10, rather than the full step.
         r.scheduler->scheduleScriptFunc(9, 0.1f, false);
       },
       {0, 0.35f},
       "t@1:0.10 t@1:0.10 t@1:0.10 s9@1:0.10"},
      {"a callback that unschedules its own timer stops the catch-up",
       [](Scenario& r) {
         r.scheduler->scheduleKeyForever(
             [&r](float dt) {
               r.note("t", dt);
               // Three calls are due in this update, but the first one removes the timer, so the
               // other two must not follow.
               r.scheduler->unscheduleKey("t", r.target(0));
             },
             r.target(0), 0.1f, false, "t");
       },
       {0, 0.35f, 0.35f},
       "t@1:0.10",
       [](Scenario& r) { EXPECT_FALSE(r.scheduler->isScheduled("t", r.target(0))); }},
      {"unscheduling an entry later in the walk keeps it from running",
       [](Scenario& r) {
         r.scheduler->schedulePerFrame(
             [&r](float dt) {
               r.note("A", dt);
               // B stands behind A in the walk and is removed before its turn, so it does not run
               // even in update 0. In update 1 the same call finds nothing to remove.
               r.scheduler->unscheduleUpdate(r.target(1));
             },
             r.target(0), 0, false);
         r.scheduler->schedulePerFrame(r.logger("B"), r.target(1), 0, false);
         r.scheduler->schedulePerFrame(r.logger("C"), r.target(2), 0, false);
       },
       {0.1f, 0.1f},
       "A@0:0.10 C@0:0.10 A@1:0.10 C@1:0.10"},
      {"a callback that removes every timer of another target mid-walk",
       [](Scenario& r) {
         r.scheduler->scheduleKeyForever(
             [&r](float dt) {
               r.note("t0", dt);
               // Target 1 is still ahead in the walk and the running timer's own target goes next;
               // the walk must nevertheless reach target 2 in the same update.
               r.scheduler->unscheduleAllForTarget(r.target(1));
               r.scheduler->unscheduleAllForTarget(r.target(0));
             },
             r.target(0), 0.0f, false, "t0");
         r.scheduler->scheduleKeyForever(r.logger("t1"), r.target(1), 0.0f, false, "t1");
         r.scheduler->scheduleKeyForever(r.logger("t2"), r.target(2), 0.0f, false, "t2");
       },
       {0.1f, 0.1f, 0.1f},
       "t0@1:0.10 t2@1:0.10 t2@2:0.10"},
      {"targets keep their first-scheduling order as others go; one scheduled again walks last",
       [](Scenario& r) {
         for (int i = 0; i < 6; ++i) {
           const std::string name = "t" + std::to_string(i);
           r.scheduler->scheduleKeyForever(r.logger(name), r.target(i), 0.0f, false, name);
         }
         // Leaves targets 0 and 5. Target 1 then returns as a new target at the end, behind 5,
         // instead of taking back its old place.
         for (int i = 1; i <= 4; ++i) r.scheduler->unscheduleAllForTarget(r.target(i));
         r.scheduler->scheduleKeyForever(r.logger("t1"), r.target(1), 0.0f, false, "t1");
       },
       {0.1f, 0.1f},
       "t0@1:0.10 t5@1:0.10 t1@1:0.10"},
      {"timers removed before and after the running one on its own target",
       [](Scenario& r) {
         r.scheduler->scheduleKeyForever(
             [&r](float dt) {
               r.note("a", dt);
               // Removes the timer right after the running one, so the walk must step on to c.
               r.scheduler->unscheduleKey("b", r.target(0));
             },
             r.target(0), 0.0f, false, "a");
         r.scheduler->scheduleKeyForever(r.logger("b"), r.target(0), 0.0f, false, "b");
         r.scheduler->scheduleKeyForever(
             [&r](float dt) {
               r.note("c", dt);
               // Removes a timer in front of the running one. The positions shift, yet c must
               // neither be skipped nor run twice, and it is alone in update 2.
               r.scheduler->unscheduleKey("a", r.target(0));
             },
             r.target(0), 0.0f, false, "c");
       },
       {0.1f, 0.1f, 0.1f},
       "a@1:0.10 c@1:0.10 c@2:0.10"},
      {"a catching-up timer that adds timers to its own target (moving its record) goes on",
       [](Scenario& r) {
         r.scheduler->scheduleKeyForever(
             [&r](float dt) {
               r.note("t", dt);
               static const char* const kAdded[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
               // The 0.25 step holds two intervals, so the part below runs twice in update 1; the
               // second pass schedules keys that are already there and must not give n a second
               // firing.
               if (r.update != 1) return;
               for (const char* key : kAdded) r.scheduler->schedule(r.logger(key), r.target(0), 10.0f, 0, 0.0f, false, key);
               // Joins behind the running timer, so it starts up in update 1 and fires in update
               // 2. Repeat 0 means one call, after which the key is gone.
               r.scheduler->schedule(r.logger("n"), r.target(0), 0.1f, 0, 0.0f, false, "n");
             },
             r.target(0), 0.1f, false, "t");
       },
       {0, 0.25f, 0.1f, 0.1f},
       "t@1:0.10 t@1:0.10 t@2:0.10 n@2:0.10 t@3:0.10",
       [](Scenario& r) {
         EXPECT_TRUE(r.scheduler->isScheduled("l", r.target(0)));
         EXPECT_FALSE(r.scheduler->isScheduled("n", r.target(0)));
       }},
      {"a callback still reads what it holds after unscheduling itself and its target",
       [](Scenario& r) {
         const std::string name(40, 'x');  // on the heap, freed with the callback
         r.scheduler->scheduleKeyForever(
             [&r, name](float dt) {
               r.scheduler->unscheduleKey("t", r.target(0));
               r.scheduler->unscheduleAllForTarget(r.target(0));
               // name lives inside the callback that the two calls above have just unscheduled, so
               // the scheduler has to keep the callback alive until it returns. The other due
               // calls, and timer u, are dropped.
               r.note(name.substr(0, 3), dt);
             },
             r.target(0), 0.1f, false, "t");
         r.scheduler->scheduleKeyForever(r.logger("u"), r.target(0), 0.1f, false, "u");
       },
       {0, 0.35f, 0.35f},
       "xxx@1:0.10"},
      {"a target first scheduled during the walk is walked in the same update",
       [](Scenario& r) {
         r.scheduler->scheduleKeyForever(
             [&r](float dt) {
               r.note("t0", dt);
               // A new target joins the end of the walk and starts up in update 1, hence its first
               // call in update 2; had the walk missed it, that call would come in update 3.
               if (r.update == 1) r.scheduler->scheduleKeyForever(r.logger("n"), r.target(7), 0.0f, false, "n");
             },
             r.target(0), 0.0f, false, "t0");
       },
       {0.1f, 0.1f, 0.1f},
       "t0@1:0.10 t0@2:0.10 n@2:0.10"},
      {"timers added mid-walk: behind the walk wait for the next update, ahead of it start now",
       [](Scenario& r) {
         r.scheduler->scheduleKeyForever(r.logger("a"), r.target(0), 0.0f, false, "a");
         r.scheduler->scheduleKeyForever(
             [&r](float dt) {
               r.note("b", dt);
               if (r.update != 1) return;
               // Target 0 has already been walked in update 1, so a2 starts up in update 2 and
               // first fires in update 3.
               r.scheduler->scheduleKeyForever(r.logger("a2"), r.target(0), 0.0f, false, "a2");
               // Target 2 is still to come, so c2 starts up in this very update and fires in
               // update 2.
               r.scheduler->scheduleKeyForever(r.logger("c2"), r.target(2), 0.0f, false, "c2");
             },
             r.target(1), 0.0f, false, "b");
         r.scheduler->scheduleKeyForever(r.logger("c"), r.target(2), 0.0f, false, "c");
       },
       {0.1f, 0.1f, 0.1f, 0.1f},
       "a@1:0.10 b@1:0.10 c@1:0.10 a@2:0.10 b@2:0.10 c@2:0.10 c2@2:0.10 "
       "a@3:0.10 a2@3:0.10 b@3:0.10 c@3:0.10 c2@3:0.10"},
      {"a target that drops every timer and schedules again in its own callback keeps its place",
       [](Scenario& r) {
         r.scheduler->scheduleKeyForever(
             [&r](float dt) {
               r.note("a", dt);
               if (r.update != 1) return;
               r.scheduler->unscheduleAllForTarget(r.target(0));
               // Scheduling again from inside its own callback keeps target 0 ahead of target 1:
               // a2 logs before b in update 2. A target emptied outside its callback goes to the
               // end instead.
               r.scheduler->scheduleKeyForever(r.logger("a2"), r.target(0), 0.0f, false, "a2");
             },
             r.target(0), 0.0f, false, "a");
         r.scheduler->scheduleKeyForever(r.logger("b"), r.target(1), 0.0f, false, "b");
       },
       {0.1f, 0.1f, 0.1f},
       "a@1:0.10 b@1:0.10 a2@2:0.10 b@2:0.10"},
      {"pausing a target mid-run stops its timers gaining time until it resumes",
       [](Scenario& r) {
         r.scheduler->schedulePerFrame(
             [&r](float) {
               // Per-frame callbacks run before the timers, so the pause already holds in update 2
               // and the resume already counts in update 4.
               if (r.update == 2) r.scheduler->pauseTarget(r.target(1));
               if (r.update == 4) r.scheduler->resumeTarget(r.target(1));
             },
             r.target(0), 0, false);
         r.scheduler->scheduleKeyForever(r.logger("t"), r.target(1), 0.0f, false, "t");
         // Gains 0.1 in update 1, nothing in updates 2 and 3, and 0.1 each in updates 4 and 5;
         // that makes 0.3, past the 0.25 interval, so it fires in update 5.
         r.scheduler->scheduleKeyForever(r.logger("u"), r.target(1), 0.25f, false, "u");
       },
       {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
       "t@1:0.10 t@4:0.10 t@5:0.10 u@5:0.25"},
      {"priority order: system, negative, zero, positive; equal in scheduling order",
       [](Scenario& r) {
         r.scheduler->schedulePerFrame(r.logger("P3"), r.target(0), 3, false);
         r.scheduler->schedulePerFrame(r.logger("Z1"), r.target(1), 0, false);
         r.scheduler->schedulePerFrame(r.logger("N5"), r.target(2), -5, false);
         r.scheduler->schedulePerFrame(r.logger("Z2"), r.target(3), 0, false);
         r.scheduler->schedulePerFrame(r.logger("N5b"), r.target(4), -5, false);
         // Scheduled sixth but run first. N5b likewise passes Z1 and Z2 yet stays behind N5,
         // because equal priorities keep their scheduling order.
         r.scheduler->schedulePerFrame(r.logger("SYS"), r.target(5), kPrioritySystem, false);
         r.scheduler->schedulePerFrame(r.logger("P3b"), r.target(6), 3, false);
         r.scheduler->schedulePerFrame(r.logger("P1"), r.target(7), 1, false);
       },
       {0.5f},
       "SYS@0:0.50 N5@0:0.50 N5b@0:0.50 Z1@0:0.50 Z2@0:0.50 P1@0:0.50 P3@0:0.50 P3b@0:0.50"},
      {"scheduling again at the same priority keeps the old callback and paused flag",
       [](Scenario& r) {
         r.scheduler->schedulePerFrame(r.logger("old"), r.target(0), 2, false);
         // The same target and priority make this call a no-op: neither the new callback nor the
         // paused flag is taken over.
         r.scheduler->schedulePerFrame(r.logger("new"), r.target(0), 2, true);
         r.scheduler->schedulePerFrame(r.logger("moved"), r.target(1), 1, false);
         // A different priority replaces the entry, callback included, so it now runs ahead of
         // priority 2.
         r.scheduler->schedulePerFrame(r.logger("moved-again"), r.target(1), -1, false);
       },
       {0.5f},
       "moved-again@0:0.50 old@0:0.50"},
      {"time scale 0.5 halves every step",
       [](Scenario& r) {
         // A step of 2 becomes 1 for per-frame callbacks, keyed timers and script timers alike, so
         // the 1.0 intervals fire once per update after the first.
         r.scheduler->setTimeScale(0.5f);
         r.scheduler->schedulePerFrame(r.logger("A"), r.target(0), 0, false);
         r.scheduler->scheduleKeyForever(r.logger("t"), r.target(1), 1.0f, false, "t");
         r.scheduler->scheduleScriptFunc(4, 1.0f, false);
       },
       {2, 2, 2},
       "A@0:1.00 A@1:1.00 t@1:1.00 s4@1:1.00 A@2:1.00 t@2:1.00 s4@2:1.00"},
      {"selector timers and a paused target",
       [](Scenario& r) {
         auto* ticker = new Ticker(&r);
         ticker->autorelease();  // cleared after the scenario
         // Repeat 1 means two calls in all, so updates 3 and later stay silent.
         r.scheduler->scheduleSelector(GX_SCHEDULE_SELECTOR(Ticker::tick), ticker, 1.0f, 1, 0.0f, false);
         // Both this timer and the per-frame entry below start paused and are never resumed, so
         // neither shows up in the log.
         r.scheduler->scheduleKeyForever(r.logger("p"), r.target(0), 0.0f, true, "p");
         r.scheduler->schedulePerFrame(r.logger("P"), r.target(0), 0, true);
       },
       {1, 1, 1, 1},
       "sel@1:1.00 sel@2:1.00"},
      {"an unscheduled script entry never fires and its handler is forgotten",
       [](Scenario& r) {
         // Returns the entry's id, not the handler id 7; unscheduling goes by the entry id.
         const int id = r.scheduler->scheduleScriptFunc(7, 0.0f, false);
         r.scheduler->scheduleScriptFunc(8, 0.0f, false);
         r.scheduler->unscheduleScriptEntry(id);
       },
       {1, 1},
       "s8@1:1.00",
       [](Scenario& r) {
         // The unscheduled entry may still be held by the pool. Clearing it lets the entry die and
         // report handler 7, while the scheduler still holds the entry for handler 8.
         PoolManager::getInstance()->getCurrentPool()->clear();
         EXPECT_EQ(r.engine->forgotten, std::vector<int>{7});
       }},
      {"unscheduleAll removes even system-priority entries",
       [](Scenario& r) {
         r.scheduler->schedulePerFrame(r.logger("SYS"), r.target(0), kPrioritySystem, false);
         r.scheduler->scheduleKeyForever(r.logger("t"), r.target(1), 0.0f, false, "t");
         r.scheduler->scheduleScriptFunc(3, 0.0f, false);
         // One call covers a per-frame entry, a keyed timer and a script entry.
         r.scheduler->unscheduleAll();
       },
       {1, 1},
       ""},
      {"functions queued during an update run in it; those they queue wait",
       [](Scenario& r) {
         r.scheduler->schedulePerFrame(
             [&r](float dt) {
               r.note("A", dt);
               if (r.update != 0) return;
               // Runs later in the same update, after the per-frame callbacks, so F follows A in
               // update 0.
               r.scheduler->performFunctionInEngineThread([&r] {
                 r.note("F");
                 // Queued while the queue is being worked off, so it waits for update 1 and runs
                 // after A there.
                 r.scheduler->performFunctionInEngineThread([&r] { r.note("G"); });
               });
             },
             r.target(0), 0, false);
       },
       {0.1f, 0.1f},
       "A@0:0.10 F@0 A@1:0.10 G@1"},
  };
  for (const ScheduleCase& c : cases) play(c);
}

TEST_F(SchedulerTest, QueuedFunctionsFromFourProducersRunOnceInProducerOrder) {
  constexpr int kProducers = 4;
  constexpr int kPerProducer = 20000;
  auto* scheduler = new Scheduler();
  std::vector<std::vector<int>> seen(kProducers);  // written only by the engine thread
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([scheduler, &seen, p] {
      for (int i = 0; i < kPerProducer; ++i)
        scheduler->performFunctionInEngineThread([&seen, p, i] { seen[p].push_back(i); });
    });
  }
  // Called on the thread that runs update(), which is also where the queued functions write to
  // seen, so no lock is needed.
  auto total = [&seen] {
    size_t n = 0;
    for (auto& s : seen) n += s.size();
    return n;
  };
  int updates = 0;
  // Updates race with the producers on purpose. The cap turns a lost function into a failed size
  // check instead of an endless loop.
  while (total() < size_t{kProducers * kPerProducer} && updates < 10'000'000) {
    scheduler->update(0.016f);
    ++updates;
  }
  // The producers are joined before the last update, which then picks up anything still queued; a
  // function that ran twice would show as a size above 20000.
  for (auto& t : producers) t.join();
  scheduler->update(0.016f);
  for (int p = 0; p < kProducers; ++p) {
    ASSERT_EQ(seen[p].size(), size_t{kPerProducer}) << "producer " << p;
    // Order is promised within one producer only; how the four interleave is left open.
    for (int i = 0; i < kPerProducer; ++i) ASSERT_EQ(seen[p][i], i) << "producer " << p;
  }
  scheduler->release();
}

TEST_F(SchedulerTest, RemovedQueuedFunctionsNeverRun) {
  auto* scheduler = new Scheduler();
  int runs = 0;
  scheduler->performFunctionInEngineThread([&runs] { ++runs; });
  // Empties the queue before any update has had a chance to run it.
  scheduler->removeAllFunctionsToBePerformedInEngineThread();
  scheduler->update(0.1f);
  EXPECT_EQ(runs, 0);
  scheduler->release();
}

// Dropping a timer's callback can run a destructor that unschedules the same
// target again; the first removal must not touch what the second one freed.
TEST_F(SchedulerTest, UnschedulingFromACallbackDestructorDuringRemovalIsSafe) {
  auto* scheduler = new Scheduler();
  int target = 0;
  struct Unscheduler {
    Scheduler* scheduler;
    void* target;
    // Calls back into the scheduler, so the scheduler must outlive every copy of this object.
    ~Unscheduler() { scheduler->unscheduleAllForTarget(target); }
  };
  for (const char* key : {"a", "b", "c"}) {
    auto guard = std::make_shared<Unscheduler>(Unscheduler{scheduler, &target});
    // The callback does nothing; it is there to hold guard after the loop variable is gone, so
    // that dropping the callback runs the destructor.
    scheduler->scheduleKeyForever([guard](float) {}, &target, 1.0f, false, key);
  }
  // Dropping a callback here enters this same function again for the same target before the outer
  // call has returned.
  scheduler->unscheduleAllForTarget(&target);
  EXPECT_FALSE(scheduler->isScheduled("a", &target));

  // The scheduler's bookkeeping is intact: two new targets get their own timers.
  int first = 0, second = 0, firstFires = 0, secondFires = 0;
  scheduler->scheduleKeyForever([&](float) { ++firstFires; }, &first, 0.0f, false, "x");
  scheduler->scheduleKeyForever([&](float) { ++secondFires; }, &second, 0.0f, false, "y");
  // The first update only starts the timers, so three updates give two calls each.
  for (int i = 0; i < 3; ++i) scheduler->update(0.1f);
  EXPECT_EQ(firstFires, 2);
  EXPECT_EQ(secondFires, 2);
  // Removing one new target must leave the other scheduled, which shows that they do not share a
  // record.
  scheduler->unscheduleAllForTarget(&first);
  EXPECT_TRUE(scheduler->isScheduled("y", &second));
  scheduler->release();
}

}  // namespace
}  // namespace gx::test
