// The runtime object and the object adapter's registration.
#include <dirent.h>
#include <gtest/gtest.h>

#include <chrono>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "engine/rmi/BigMessageQueue.h"
#include "engine/rmi/KeepActive.h"
#include "engine/rmi/RMIServer.h"
#include "framework/protocol/CdfProtocol.h"
#include "framework/thread/ThreadManager.h"
#include "support/RmiDoubles.h"
#include "support/RmiLoopbackServer.h"

namespace {

using cdf::CHandle;
using gx::test::RecordingReply;

// Takes the RMI runtime through init, start, a served call, waiting for a signal and release, and
// checks the threads, live objects and signal dispositions it leaves. The fixture runs the reactor
// on the test's own thread with a fake clock, and roundTrip makes an echo call over a real
// loopback connection. Thread counts are read from /proc, so they need Linux. The object adapter's
// test stands apart, without the fixture, and destroys the adapter singleton at its end.
size_t serverTestThreadCount() {
  // A sanitizer runtime may start a helper of its own with the process's first
  // thread (ThreadSanitizer does): one thread started and joined first puts it in
  // every baseline, so the counts below see only the threads the code starts.
  static const bool settled = [] {
    std::thread([] {}).join();
    return true;
  }();
  (void)settled;
  size_t n = 0;
  DIR* tasks = ::opendir("/proc/self/task");
  if (!tasks) return 0;
  while (dirent* entry = ::readdir(tasks)) {
    // Leaves out "." and ".."; each remaining entry is one thread of the process.
    if (entry->d_name[0] != '.') ++n;
  }
  ::closedir(tasks);
  return n;
}

// Tells only whether a counter of that name exists, whatever its count.
bool counterListed(const std::string& name) {
  for (const auto& entry : cdf::CObjectManager::instance().snapshot()) {
    if (entry.first == name) return true;
  }
  return false;
}

class RMIServerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The server goes while the runtime is still up. Both steps must bear repeating, since the
    // release test has already done them itself.
    server_.reset();
    runtime()->release();
  }
  static cde::CRMIServer* runtime() { return cde::CRMIServer::getInstance(); }
  // Each round moves the fake clock 1 ms and really sleeps 100 microseconds, so a wait that fails
  // gives up after 20 s of fake time and at least 2 s of real time. The condition is evaluated
  // once more at the end, so it must not change anything when it is called again.
  bool pumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 20000 && !done(); ++i) {
      clock_.advance(1);
      cdf::CReactor::getInstance()->runOnce();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return done();
  }
  // A client session on the loopback server, its echo answered.
  void roundTrip(int32_t value) {
    // Made on first use, and made anew after a test has reset it. A failed ASSERT in this helper
    // only leaves the helper; the calling test goes on.
    if (!server_) server_ = std::make_unique<gx::test::RmiLoopbackServer>();
    CHandle<gx::test::RecordingEvent> event(new gx::test::RecordingEvent());
    CHandle<cde::CClientSession> session;
    cde::CCommunicatorManager::getInstance()->createSession(1, server_->endpoint(), session, event);
    ASSERT_TRUE(session);
    // No connection is set, because the session has none yet: the call is parked, starts the
    // connect and leaves once the connection is up.
    cde::CContext context;
    context.session = session;
    cdf::CSerializeStream stream;
    cde::CCallHead head;
    head.operation = gx::test::kLoopEcho;
    CHandle<RecordingReply> reply(new RecordingReply());
    cdf::CHandle<cde::CRMIObjectBind> bind;
    cde::COutgoing outgoing;
    // Must come before the argument is written: it puts the call head into the stream, and the
    // arguments follow the head on the wire.
    outgoing.perpareInvoke(context, stream, head, reply, bind, cde::kMessageCall);
    stream.writeInt(value);
    outgoing.invoke(context, head, stream, bind);
    ASSERT_TRUE(pumpUntil([&] { return reply->outcomes() == 1; }));
    EXPECT_EQ(reply->responses, std::vector<int32_t>{value});
    // The connect completed in a pass of this thread's reactor.
    EXPECT_EQ(event->connectedOn, std::this_thread::get_id());
  }

  gx::test::FakeFrameworkClock clock_;
  std::unique_ptr<gx::test::RmiLoopbackServer> server_;
};

TEST_F(RMIServerTest, InitWritesTheSettingsAndInstallsTheAsioReactor) {
  EXPECT_EQ(runtime()->init(), 0);
  const cde::CRMIConfig* config = cde::CRMIConfig::getInstance();
  EXPECT_EQ(config->getIncomingTimeout(), 10000);
  EXPECT_EQ(config->getConnectTimer(), 10000);
  EXPECT_EQ(config->getKeepActiveInterval(), 10000);
  EXPECT_EQ(config->getReceiveTimeout(), 60000);
  EXPECT_EQ(config->getCloseDelay(), 1000);
  EXPECT_EQ(config->getSlowCallLimit(), 200);
  cdf::CReactor* reactor = cdf::CReactor::getInstance();
  EXPECT_NE(dynamic_cast<cdf::CAsioTimerReactorImpl*>(reactor->impl()), nullptr);
  EXPECT_EQ(reactor->getMessageQueue(), &cde::CBigMessageQueue::getInstance());
}

TEST_F(RMIServerTest, StartStartsNoThreadAndConnectsCompleteInThePass) {
  // Taken before init, so a thread started by either init or start would show.
  const size_t before = serverTestThreadCount();
  runtime()->init();
  EXPECT_EQ(runtime()->start(), 0);
  EXPECT_EQ(serverTestThreadCount(), before);
  EXPECT_EQ(cdf::CThreadManager::getInstance()->threadCount(), 0u);
  roundTrip(21);
  EXPECT_LE(serverTestThreadCount(), before + 1);  // asio's resolver, at most
  // Even if the process gained a thread during the connect, the framework's own manager must not
  // have started one.
  EXPECT_EQ(cdf::CThreadManager::getInstance()->threadCount(), 0u);
}

TEST_F(RMIServerTest, ReleaseLeavesNothingAliveAndRunsAgain) {
  // The second round shows that the runtime can be started again after a release. Each round takes
  // a new baseline, so its counts are judged on their own.
  for (int round = 0; round < 2; ++round) {
    gx::test::CounterBaseline baseline;
    runtime()->init();
    runtime()->start();
    roundTrip(round + 1);
    // The server's connections and sessions live in this process and count under the same names,
    // so it has to go before the counts are compared.
    server_.reset();
    EXPECT_EQ(runtime()->release(), 0);
    for (const char* name : {"CRMIConnection", "CRMIObject", "CRMIProxyObject", "CSession", "CRMIObjectBind",
                             "CASIONetConnectionImpl", "FastEventHandler"}) {
      EXPECT_EQ(baseline.delta(name), 0) << "live count of \"" << name << "\" after release " << round;
    }
  }
  // The counters are still listed and still count.
  ASSERT_TRUE(counterListed("CRMIConnection"));
  // A counter that had stopped counting would also have shown 0 above; making one connection has
  // to move it to 1 and back to 0.
  gx::test::CounterBaseline baseline;
  {
    CHandle<cde::CRMIConnection> connection(
        new cde::CRMIConnection(new cdf::CCdfProtocol(16, 16, false, 0, false), nullptr, 7));
    EXPECT_EQ(baseline.delta("CRMIConnection"), 1);
  }
  EXPECT_EQ(baseline.delta("CRMIConnection"), 0);
}

// Counts the signals that reach the disposition the test installed.
std::atomic<int> g_testHandlerCalls{0};
// Must not run while waitForShutdown holds the signal. Its address is also what
// testHandlerInstalled looks for.
extern "C" void countTestSignal(int) { ++g_testHandlerCalls; }

bool testHandlerInstalled(int signal) {
  struct sigaction current {};
  // With a null new action, sigaction only reads the current one.
  sigaction(signal, nullptr, &current);
  return current.sa_handler == countTestSignal;
}

TEST_F(RMIServerTest, WaitForShutdownBlocksUntilASignalAndRestoresTheDisposition) {
  runtime()->init();
  struct Case {
    int signal;
    bool toTheWaiter;  // else to the process, taken by whichever thread
  };
  // Covers the three signals on which the wait has to return, sent to the whole process or
  // straight to the waiting thread.
  for (const Case& c : {Case{SIGUSR1, false}, Case{SIGTERM, true}, Case{SIGINT, false}}) {
    struct sigaction mine {};
    struct sigaction before {};
    mine.sa_handler = countTestSignal;
    sigaction(c.signal, &mine, &before);
    g_testHandlerCalls = 0;
    std::atomic<bool> returned{false};
    std::atomic<pthread_t> waiterId{};
    std::thread waiter([&] {
      // Stored before the wait begins, so the id is there once the changed disposition shows that
      // the waiter has got that far.
      waiterId = pthread_self();
      runtime()->waitForShutdown();
      returned = true;
    });
    // Waits up to about 2 s for waitForShutdown to replace the test's handler; a signal sent
    // earlier would go to that handler and leave the waiter blocked.
    for (int i = 0; i < 2000 && testHandlerInstalled(c.signal); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Gives a wait that returns without a signal the time to show itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(returned.load()) << c.signal;
    if (c.toTheWaiter) {
      pthread_kill(waiterId.load(), c.signal);
    } else {
      ::kill(::getpid(), c.signal);
    }
    for (int i = 0; i < 5000 && !returned; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(returned.load()) << c.signal;
    if (!returned) pthread_kill(waiterId.load(), SIGUSR1);  // free the thread
    waiter.join();
    // The test's handler is back, and its zero count shows that the signal was used up by the wait
    // and not passed on afterwards.
    EXPECT_TRUE(testHandlerInstalled(c.signal)) << c.signal;
    EXPECT_EQ(g_testHandlerCalls.load(), 0) << c.signal;
    sigset_t mask;
    // A null set makes this a plain read of the calling thread's mask, where the signal must not
    // be left blocked.
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    EXPECT_FALSE(sigismember(&mask, c.signal));
    // Puts back what was there before this row, so the test's handler does not stay for later
    // tests.
    sigaction(c.signal, &before, nullptr);
  }
}

TEST(RMIObjectAdapterTest, RegisteredObjectsAndRoutes) {
  auto* adapter = cde::CObjectAdapter::getInstance();
  CHandle<cde::CRMIObject> servant(new RecordingReply());
  // A null servant is refused and registers nothing.
  EXPECT_FALSE(adapter->addObject("svc", 7, nullptr));
  EXPECT_TRUE(adapter->addObject("svc", 7, servant));
  adapter->addRoute(7, "IService", "run");

  cde::ObjectMap objects;
  // An entry that must be gone afterwards: the result holds 7, added above, and 1, the keep-alive
  // object, which nobody added here.
  objects[9] = new RecordingReply();
  EXPECT_TRUE(adapter->getObjects("svc", objects));
  ASSERT_EQ(objects.size(), 2u);  // the name's set replaces the map
  EXPECT_EQ(objects[7], servant);
  EXPECT_TRUE(CHandle<Engine::RMI::IKeepActive>::dynamicCast(objects[1]));
  cde::ObjectMap other;
  // An unknown name answers false but still fills in one object.
  EXPECT_FALSE(adapter->getObjects("other", other));
  EXPECT_EQ(other.size(), 1u);

  cde::CObjectAdapter::Route route;
  EXPECT_TRUE(adapter->findRoute(7, route));
  EXPECT_EQ(route, std::make_pair(std::string("IService"), std::string("run")));
  EXPECT_TRUE(adapter->removeRoute(7));
  // Removing the same route twice answers false the second time.
  EXPECT_FALSE(adapter->removeRoute(7));
  EXPECT_TRUE(adapter->removeObject("svc", 7));
  EXPECT_FALSE(adapter->removeObject("nobody", 7));
  cde::CObjectAdapter::destroyInstance();
}

}  // namespace
