/*
 * Checks that the manager owns one script engine, how node and action events reach it, and how
 * script handler entries are numbered and forgotten. A recording engine keeps the events it
 * receives, returns a preset answer and counts its own deletions. The manager is a process-wide
 * singleton, so tests destroy or replace it to control which engine is installed. Entries are
 * autoreleased, and clearing the current pool is what ends their life here.
 */
#include <cstdlib>

#include "BaseFixture.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptHandlerEntry.h"
#include "support/RecordingScriptEngine.h"

namespace gx::test {
namespace {

using ScriptEngineManagerTest = BaseTest;

// Made-up addresses that serve only as identities: they are passed through and compared, and
// nothing may dereference them.
Node* const kNode = reinterpret_cast<Node*>(0x10);
Action* const kAction = reinterpret_cast<Action*>(0x20);

TEST_F(ScriptEngineManagerTest, ReplacingTheEngineDeletesTheOldOneOnce) {
  int deletionsA = 0, deletionsB = 0;
  auto* a = new RecordingScriptEngine(&deletionsA);
  auto* b = new RecordingScriptEngine(&deletionsB);
  ScriptEngineManager* manager = ScriptEngineManager::getInstance();
  manager->setScriptEngine(a);
  // Setting the engine already installed must not delete it, or the manager would be left holding
  // a dead pointer.
  manager->setScriptEngine(a);
  EXPECT_EQ(deletionsA, 0);
  EXPECT_EQ(manager->getScriptEngine(), a);
  manager->setScriptEngine(b);
  EXPECT_EQ(deletionsA, 1);
  EXPECT_EQ(manager->getScriptEngine(), b);
  manager->removeScriptEngine();
  EXPECT_EQ(deletionsB, 1);
  EXPECT_EQ(manager->getScriptEngine(), nullptr);

  int deletionsC = 0;
  ScriptEngineManager::getInstance()->setScriptEngine(new RecordingScriptEngine(&deletionsC));
  // Destroying the manager deletes the engine it holds. A's count still reads 1 afterwards, so the
  // replaced engine was not deleted again.
  ScriptEngineManager::destroyInstance();
  EXPECT_EQ(deletionsC, 1);
  EXPECT_EQ(deletionsA, 1);
}

TEST_F(ScriptEngineManagerTest, EventOperationsWithoutAnEngineSendNothingAndAnswerFalse) {
  // The first calls run with no manager at all, the later ones with a manager that holds no
  // engine.
  ScriptEngineManager::destroyInstance();
  EXPECT_FALSE(ScriptEngineManager::sendActionEventToScript(kAction, 0, nullptr));
  EXPECT_FALSE(ScriptEngineManager::sendNodeEventToScript(kNode, 0));
  EXPECT_FALSE(ScriptEngineManager::sendNodeEventToScriptExtended(kNode, 0));
  EXPECT_EQ(ScriptEngineManager::sendNodeEventToLua(kNode, 0), 0);
  // A manager without an engine answers the same.
  ScriptEngineManager::getInstance();
  EXPECT_FALSE(ScriptEngineManager::sendNodeEventToScript(kNode, 1));
  EXPECT_EQ(ScriptEngineManager::sendNodeEventToLua(kNode, 1), 0);
}

// How each node-event operation treats the engine's script call flag.
struct NodeEventCase {
  const char* name;
  int operation;  // 0 plain, 1 extended, 2 Lua
  // With the flag set, the plain operation withholds the event and clears the flag, and the
  // extended one withholds it but leaves the flag set. The Lua one sends regardless and leaves it
  // set.
  bool flagBefore;
  // What the engine returns for an event; when the event is withheld the result is false even with
  // 1 here.
  int answer;
  bool expectedResult;
  bool expectedSent;
  bool flagAfter;
};

TEST_F(ScriptEngineManagerTest, NodeEventsHonourTheScriptCallFlag) {
  const NodeEventCase cases[] = {
      {"plain, handled", 0, false, 1, true, true, false},
      {"plain, not handled", 0, false, 0, false, true, false},
      {"plain consumes the flag", 0, true, 1, false, false, false},
      {"extended, handled", 1, false, 1, true, true, false},
      {"extended honours the flag", 1, true, 1, false, false, true},
      {"Lua ignores the flag", 2, true, 1, true, true, true},
  };
  for (const NodeEventCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* engine = new RecordingScriptEngine();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    engine->scriptCallFlag = c.flagBefore;
    engine->answer = c.answer;
    bool result = false;
    switch (c.operation) {
      case 0: result = ScriptEngineManager::sendNodeEventToScript(kNode, 3); break;
      case 1: result = ScriptEngineManager::sendNodeEventToScriptExtended(kNode, 3); break;
      // This operation returns the engine's int, so it is reduced to a bool to fit the table.
      default: result = ScriptEngineManager::sendNodeEventToLua(kNode, 3) != 0; break;
    }
    EXPECT_EQ(result, c.expectedResult);
    // Stops the test on a mismatch, because events[0] is read next.
    ASSERT_EQ(engine->events.size(), c.expectedSent ? 1u : 0u);
    if (c.expectedSent) {
      EXPECT_EQ(engine->events[0].kind, ScriptEventKind::Node);
      EXPECT_EQ(engine->events[0].subject, kNode);
      EXPECT_EQ(engine->events[0].code, 3);
    }
    EXPECT_EQ(engine->scriptCallFlag, c.flagAfter);
    // Deletes the engine with its recorded events; the next row installs a new one.
    ScriptEngineManager::destroyInstance();
  }
}

TEST_F(ScriptEngineManagerTest, ActionEventCarriesActionAndCode) {
  auto* engine = new RecordingScriptEngine();
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  engine->answer = 0;
  EXPECT_FALSE(ScriptEngineManager::sendActionEventToScript(kAction, 0, nullptr));
  engine->answer = 1;
  EXPECT_TRUE(ScriptEngineManager::sendActionEventToScript(kAction, 0, nullptr));
  // Both calls reached the engine, so the first false came from its answer and not from a withheld
  // event.
  ASSERT_EQ(engine->events.size(), 2u);
  EXPECT_EQ(engine->events[1].kind, ScriptEventKind::Action);
  EXPECT_EQ(engine->events[1].subject, kAction);
}

// Run in a fresh process so that no entry was made before.
TEST_F(ScriptEngineManagerTest, FirstEntryIdOfTheProcessIsOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit status carries the id out of the child process: 1 is expected, and 99 would mean that
  // no entry was created. std::_Exit leaves at once, without running exit handlers or static
  // destructors.
  EXPECT_EXIT(
      {
        SchedulerScriptHandlerEntry* entry = SchedulerScriptHandlerEntry::create(5, 1.0f, false);
        std::_Exit(entry ? entry->getEntryId() : 99);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST_F(ScriptEngineManagerTest, EntryIdsCountUpAndAreNeverReused) {
  auto* engine = new RecordingScriptEngine();
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  SchedulerScriptHandlerEntry* first = SchedulerScriptHandlerEntry::create(5, 1.0f, true);
  // Handler id 0 stands for no handler, so this entry must not make the engine forget anything
  // when it dies.
  SchedulerScriptHandlerEntry* second = SchedulerScriptHandlerEntry::create(0, 1.0f, false);
  ASSERT_TRUE(first && second);
  // Copied out because first is destroyed by the clear below, while the third entry is still
  // measured against its id.
  const int firstId = first->getEntryId();
  // Not compared with 1, as earlier tests in the same process may have made entries.
  EXPECT_GE(firstId, 1);
  EXPECT_EQ(second->getEntryId(), firstId + 1);
  EXPECT_TRUE(first->isPaused());
  EXPECT_FALSE(first->isMarkedForDeletion());
  ASSERT_NE(first->getTimer(), nullptr);

  PoolManager::getInstance()->getCurrentPool()->clear();  // both die
  // Only the entry holding a handler id makes the engine forget it.
  EXPECT_EQ(engine->forgotten, std::vector<int>{5});

  // Both earlier entries are dead by now, yet the count goes on to firstId + 2 instead of handing
  // out a freed id.
  SchedulerScriptHandlerEntry* third = SchedulerScriptHandlerEntry::create(6, 1.0f, false);
  EXPECT_EQ(third->getEntryId(), firstId + 2);
}

}  // namespace
}  // namespace gx::test
