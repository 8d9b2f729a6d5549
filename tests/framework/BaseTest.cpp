/*
 * Exercises the framework's base services: exceptions, dates and the process clock, string
 * helpers, locks and task threads, the logger and the RMI settings. The clock, thread manager,
 * logger and settings are process-wide, so several tests first bring them to a known state, and
 * some reset them afterwards. Where exact milliseconds matter, a fake clock replaces the time
 * source. Tests that wait for time or for another thread poll a condition and yield instead of
 * sleeping for a fixed time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/rmi/RMIConfig.h"
#include "engine/rmi/UpdateDtTask.h"
#include "framework/serialize/Transcoder.h"
#include "framework/thread/Task.h"
#include "framework/thread/ThreadManager.h"
#include "framework/util/DateTime.h"
#include "framework/util/Exception.h"
#include "framework/util/LightLock.h"
#include "framework/util/Logger.h"
#include "framework/util/StringUtil.h"
#include "support/FakeFrameworkClock.h"

namespace {

TEST(Exception, CodesAndTexts) {
  struct Case {
    cdf::CException e;
    int32_t code;
    const char* text;
  };
  // The codes are spelled out as numbers, so a changed constant fails here even though code that
  // uses its name would still compile.
  const Case cases[] = {
      {cdf::CException("CExceptionUnkown", cdf::kExceptionUnknown), 10000, "CExceptionUnkown"},
      {cdf::CException("ExceptionOutOffMemery", cdf::kExceptionOutOfMemory), 10001, "ExceptionOutOffMemery"},
      {cdf::CNullHandleException("a/b", 28), 10002, "CNullHandleException a/b(28)"},
      {cdf::CException("std text", cdf::kExceptionStd), 10003, "std text"},
      {cdf::CSerializeException(), 10008, "ExceptionCodeSerialize"},
      {cdf::CLangException("cdf::CTranscoder::utf8s2utf16s").asException(), 10009, "cdf::CTranscoder::utf8s2utf16s"},
      {cdf::CException("exception mq message type not find", cdf::kExceptionMessageTypeNotFound), 10011,
       "exception mq message type not find"},
      {cdf::CException("ExceptionCodeReadOnly", cdf::kExceptionReadOnly), 10012, "ExceptionCodeReadOnly"},
      {cdf::makeTimeOutException(), 20003, "CTimeOutException"},
      {cdf::makeConnectionNotConnectException(), 20004, "CConnectionNotConnectException"},
      {cdf::makeConnectionClosedException(), 20005, "CConnectionClosedException"},
      {cdf::makeConnectionWriteException(), 20006, "CConnectionWriteException"},
      {cdf::CException("ExceptionCodeObjectNotExist ", cdf::kExceptionObjectNotExist), 20007,
       "ExceptionCodeObjectNotExist "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.e.code(), c.code) << c.text;
    EXPECT_EQ(c.e.what(), c.text);
  }
}

TEST(Exception, LangExceptionIsNotCaughtAsCException) {
  bool caughtAsBase = false;
  bool caughtAsLang = false;
  // The inner handler would take the exception if CLangException derived from CException. It has
  // to reach the outer one, which means a caller that catches CException alone lets conversion
  // failures through.
  try {
    try {
      // 0xD800 is a high surrogate with no low one after it. That has no UTF-8 form, so the
      // conversion throws.
      cdf::CTranscoder::utf16s2utf8s(std::wstring(1, wchar_t(0xD800)));
    } catch (const cdf::CException&) {
      caughtAsBase = true;
    }
  } catch (const cdf::CLangException& e) {
    caughtAsLang = true;
    EXPECT_EQ(e.code(), 10009);
    EXPECT_EQ(e.what(), "cf::CTranscoder::utf16s2utf8s");
  }
  EXPECT_FALSE(caughtAsBase);
  EXPECT_TRUE(caughtAsLang);
}

TEST(DateTime, ZoneShiftedArithmetic) {
  const int64_t hour = 3600000;
  const int64_t x = 1700000000000;
  const cdf::CDateTime utc(x, 0);
  // Values in different zones are compared after adding the zone's hours to the milliseconds: x -
  // 8 h in zone 8 lands on x in zone 0, so the two are equal.
  const cdf::CDateTime plus8(x - 8 * hour, 8);
  EXPECT_EQ((utc - plus8).getTotalMill(), 0);
  EXPECT_TRUE(utc <= plus8);
  EXPECT_FALSE(utc < plus8);
  const cdf::CDateTime sameMsPlus8(x, 8);
  EXPECT_EQ((sameMsPlus8 - utc).getTotalMill(), 8 * hour);
  // Equal zones subtract directly.
  EXPECT_EQ((cdf::CDateTime(x + 5, 8) - sameMsPlus8).getTotalMill(), 5);
  cdf::CDateTime later = utc + cdf::CInterval(250);
  EXPECT_EQ(later.getTotalMill(), x + 250);
  // The two-argument interval takes seconds and microseconds: 2 s and 500000 us make 2500 ms, and
  // with the earlier 250 the difference is 2750.
  later += cdf::CInterval(2, 500000);
  EXPECT_EQ((later - utc).getTotalMill(), 2750);
  EXPECT_TRUE(cdf::CInterval(3) > cdf::CInterval::zero());
}

TEST(DateTime, ProcessClockHoldsBetweenRefreshes) {
  gx::test::FakeFrameworkClock clock(5000);
  // Unrefreshed: every reading goes to the time source.
  EXPECT_EQ(cdf::CDateTime::now().getTotalMill(), 5000);
  clock.advance(7);
  EXPECT_EQ(cdf::CDateTime::now().getTotalMill(), 5007);

  cdf::CDateTime::refreshNow();
  clock.advance(100);
  EXPECT_EQ(cdf::CDateTime::now().getTotalMill(), 5007);
  // A default-constructed value takes the held time as well, not the 5107 the source now shows.
  EXPECT_EQ(cdf::CDateTime().getTotalMill(), 5007);
  cdf::CDateTime value(0, 3);
  value.refresh();  // a value reads the source itself, zone 0
  EXPECT_EQ(value.getTotalMill(), 5107);
  EXPECT_EQ(value.getZone(), 0);
  cdf::CDateTime::refreshNow();
  EXPECT_EQ(cdf::CDateTime::now().getTotalMill(), 5107);
}

// The same rule over the system clock: only a refresh moves the process clock.
TEST(DateTime, TheSystemProcessClockMovesOnlyWhenRefreshed) {
  const auto systemMs = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  // Spins until the system clock is more than 2 ms past the given time. Without that margin two
  // readings could fall in the same millisecond and the strict comparisons below would fail; the
  // check against held + 2 relies on it directly.
  const auto waitPast = [&systemMs](int64_t ms) {
    while (systemMs() <= ms + 2) std::this_thread::yield();
  };
  // A null source means the system clock. The call also drops a held value, which an earlier test
  // may have left behind.
  cdf::CDateTime::setClockSource(nullptr);  // unrefreshed
  const int64_t first = cdf::CDateTime::nowMs();
  waitPast(first);
  EXPECT_GT(cdf::CDateTime::nowMs(), first);  // read afresh, not kept

  cdf::CDateTime::refreshNow();
  const int64_t held = cdf::CDateTime::nowMs();
  waitPast(held);
  EXPECT_EQ(cdf::CDateTime::nowMs(), held);
  EXPECT_EQ(cdf::CDateTime::now().getTotalMill(), held);
  EXPECT_GT(cdf::CDateTime::deadlineBaseMs(), held + 2);  // deadlines read the system clock
  // Reading the deadline base must not move the held clock.
  EXPECT_EQ(cdf::CDateTime::nowMs(), held);
  cdf::CDateTime::refreshNow();
  EXPECT_GT(cdf::CDateTime::nowMs(), held);
  // Leaves the clock unrefreshed, so later tests do not start with a frozen time.
  cdf::CDateTime::setClockSource(nullptr);
}

TEST(StringHelpers, TrimAndHex) {
  // Strips leading and trailing characters that occur in the second argument, in whatever order
  // they are listed. Nothing is split, and text made up wholly of such characters becomes empty.
  EXPECT_EQ(cdf::splitString("\r\nword\r\n", "\n\r"), "word");
  EXPECT_EQ(cdf::splitString("\n\r\n", "\n\r"), "");
  EXPECT_EQ(cdf::splitString("a b", "\n\r"), "a b");
  const unsigned char bytes[] = {0x0A, 0xFF};
  EXPECT_EQ(cdf::bytesToHex(bytes, 2), "0AFF");
  cdf::seedRandom();
}

// Counts the calls made by the task's threads. The counters are atomic because several threads run
// the same task object at once.
struct CountingTask : cdf::CTask {
  std::atomic<int> runs{0};
  std::atomic<int> ends{0};
  int run() override {
    ++runs;
    return 0;
  }
  void onThreadEnd() override { ++ends; }
};

TEST(Threads, LightLockIsRecursiveAndExcludesOtherThreads) {
  cdf::CLightLock lock;
  int64_t shared = 0;  // plain: only the lock keeps the increments apart
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        cdf::CAutoLightLock outer(lock);
        // A lock that was not recursive would hang the test here rather than fail it.
        cdf::CAutoLightLock inner(lock);  // the holder takes it again
        ++shared;
        if (i % 1000 == 0) std::this_thread::yield();  // let the others queue up
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // 4 threads times 20000 increments; a lost update would leave the total lower.
  EXPECT_EQ(shared, 80000);
}

TEST(Threads, TaskThreadsRunAndAreJoined) {
  cdf::CThreadManager* manager = cdf::CThreadManager::getInstance();
  // Joins whatever earlier tests may have left running, so that the thread counts below start from
  // zero.
  EXPECT_EQ(manager->waitAll(), 0);
  EXPECT_EQ(manager->threadCount(), 0u);
  CountingTask task;
  EXPECT_EQ(task.activate(3), 0);
  EXPECT_EQ(task.wait(), 0);
  // The counters are read after wait(), when the threads have ended: activate(3) gave three calls
  // of run() and three of onThreadEnd().
  EXPECT_EQ(task.runs, 3);
  EXPECT_EQ(task.ends, 3);
  EXPECT_EQ(task.runningThreads(), 0);
  EXPECT_EQ(manager->threadCount(), 0u);
}

TEST(Threads, UpdateTaskRefreshesTheClockUntilStopped) {
  gx::test::FakeFrameworkClock clock(1000);
  cdf::CDateTime::refreshNow();  // from here only a refresh moves now()
  {
    cde::CUpdateDtTask task;
    task.activate(1);
    // now() holds 1000 or the last refreshed value, so the loop below ends only once the task has
    // refreshed the clock. If the task did nothing, the loop would spin forever.
    clock.set(2000);
    while (cdf::CDateTime::now().getTotalMill() != 2000) std::this_thread::yield();
    task.stop();
    // The thread uses both the task and the fake clock, so it must have ended before the task
    // leaves scope.
    task.wait();
  }
  // With the thread gone nothing refreshes the clock, so now() stays at 2000 although the source
  // has moved on.
  clock.set(3000);
  EXPECT_EQ(cdf::CDateTime::now().getTotalMill(), 2000);
}

TEST(Logger, ReplacingTheInstance) {
  cdf::CLogger* first = cdf::CLogger::getInstance();
  EXPECT_EQ(cdf::CLogger::getInstance(), first);
  auto* replacement = new cdf::CLogger();
  // Passing an object installs it and returns it, and later calls without an argument hand out the
  // same one. It stays installed after the test, so it is not deleted here.
  EXPECT_EQ(cdf::CLogger::getInstance(replacement), replacement);
  EXPECT_EQ(cdf::CLogger::getInstance(), replacement);
  replacement->info("%s", "silent");
}

TEST(RMIConfig, DefaultsAndSecondsSetters) {
  // Starts from a new instance, since settings changed earlier in the process would hide the
  // defaults.
  cde::CRMIConfig::destroyInstance();
  cde::CRMIConfig* config = cde::CRMIConfig::getInstance();
  EXPECT_EQ(config->getIncomingTimeout(), 10000);
  EXPECT_EQ(config->getConnectTimer(), 2000);
  EXPECT_EQ(config->getKeepActiveInterval(), 10000);
  EXPECT_EQ(config->getReceiveTimeout(), 30000);
  EXPECT_EQ(config->getCloseDelay(), 1000);
  EXPECT_EQ(config->getSlowCallLimit(), 0);
  // The setters take seconds while the getters return milliseconds, so 10 reads back as 10000.
  config->setConnectTimerSeconds(10);
  config->setReceiveTimeoutSeconds(60);
  EXPECT_EQ(config->getConnectTimer(), 10000);
  EXPECT_EQ(config->getReceiveTimeout(), 60000);
  // Drops the changed settings, so the next user gets the defaults again.
  cde::CRMIConfig::destroyInstance();
}

}  // namespace
