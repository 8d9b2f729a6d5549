#include "engine/rmi/RMIServer.h"

#include <asio/io_context.hpp>
#include <pthread.h>
#include <signal.h>

#include <atomic>

#include "engine/rmi/BigMessageQueue.h"
#include "engine/rmi/ChannelManager.h"
#include "engine/rmi/Communicator.h"
#include "engine/rmi/ObjectAdapter.h"
#include "engine/rmi/RMIConfig.h"
#include "engine/rmi/RMIObjectBind.h"
#include "engine/rmi/SessionManager.h"
#include "framework/alloc/ObjectPool.h"
#include "framework/message/MessageQueue.h"
#include "framework/reactor/AsioTimerReactorImpl.h"
#include "framework/reactor/IoService.h"
#include "framework/reactor/Reactor.h"
#include "framework/serialize/BytesBuffer.h"
#include "framework/serialize/SerializeStream.h"
#include "framework/thread/ThreadManager.h"
#include "framework/util/Condition.h"
#include "framework/util/ObjectManager.h"

namespace cde {
namespace {
constexpr int kServerReactorReserved = 100;
constexpr int32_t kServerSlowCallLimitMs = 200;
// Bounds the passes that let closed sockets finish their cancelled operations.
constexpr int kServerDrainRounds = 64;

cdf::CCondition& shutdownCondition() {
  static cdf::CCondition condition;
  return condition;
}

constexpr int kShutdownSignals[] = {SIGINT, SIGTERM, SIGUSR1};

std::atomic<pthread_t> g_shutdownWaiter{};

// A shutdown signal taken by another thread is passed on to the waiting thread,
// which blocks the three signals and takes them with sigwait.
extern "C" void forwardShutdownSignal(int signal) { pthread_kill(g_shutdownWaiter.load(), signal); }

sigset_t shutdownSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kShutdownSignals) sigaddset(&set, signal);
  return set;
}

template <typename Pool>
void emptyServerPool() {
  auto& pool = Pool::instance();
  pool.clear();
  pool.reopen();  // a later init recycles again
}
}  // namespace

CRMIServer* CRMIServer::getInstance() {
  static CRMIServer server;
  return &server;
}

int CRMIServer::init(int, char**) {
  CRMIConfig* config = CRMIConfig::getInstance();
  config->setIncomingTimeoutSeconds(10);
  config->setConnectTimerSeconds(10);
  config->setKeepActiveIntervalSeconds(10);
  config->setReceiveTimeoutSeconds(60);
  config->setSlowCallLimit(kServerSlowCallLimitMs);
  auto* impl = new cdf::CAsioTimerReactorImpl(kServerReactorReserved, nullptr, &CBigMessageQueue::getInstance());
  impl->setTimeoutChecks([](const cdf::CDateTime& now) { CChannelManager::getInstance().checkTimeouts(now); },
                         [](const cdf::CDateTime& now) { CSessionManager::getInstance()->checkTimeouts(now); });
  cdf::CReactor::setInstance(new cdf::CReactor(impl));
  return 0;
}

int CRMIServer::start() { return 0; }

int CRMIServer::stop() {
  cdf::CMessageQueue::instance().stop();
  cdf::CReactor::getInstance()->stop();
  CCommunicatorManager::getInstance()->closeAll();
  return 0;
}

int CRMIServer::release() {
  reactorThread_.wait();
  // Sessions and connections cancel their timers on the reactor while they close,
  // so they go first; the closed sockets then finish their cancelled operations
  // and let go of their connections.
  CCommunicatorManager::getInstance()->closeAll();
  CSessionManager::getInstance()->closeAll();
  asio::io_context& service = cdf::ioService();
  service.restart();
  for (int round = 0; round < kServerDrainRounds && service.poll() > 0; ++round) service.restart();
  service.restart();
  static_cast<cdf::CTask&>(cdf::CMessageQueue::instance()).wait();  // its task threads
  cdf::CThreadManager::getInstance()->waitAll();
  CSessionManager::destroyInstance();
  CCommunicatorManager::destroyInstance();
  CObjectAdapter::destroyInstance();
  cdf::CReactor::destroyInstance();
  CRMIConfig::destroyInstance();
  // The list is emptied, and every counter still alive is listed again: objects
  // made after a release (or by a later init) still count.
  cdf::CObjectManager::instance().clear();
  cdf::CObjectManager::instance().relistCounters();
  emptyServerPool<CRMIObjectBindPool>();
  emptyServerPool<cdf::CObjectPool<cdf::CSerializeStream, cdf::CLightLock>>();
  emptyServerPool<cdf::CObjectPool<cdf::CBytesBuffer, cdf::CLightLock>>();
  return 0;
}

void CRMIServer::waitForShutdown() {
  const sigset_t set = shutdownSignalSet();
  sigset_t previousMask;
  pthread_sigmask(SIG_BLOCK, &set, &previousMask);
  g_shutdownWaiter.store(pthread_self());
  struct sigaction forward {};
  forward.sa_handler = forwardShutdownSignal;
  sigfillset(&forward.sa_mask);
  struct sigaction previous[3];
  for (int i = 0; i < 3; ++i) sigaction(kShutdownSignals[i], &forward, &previous[i]);
  int received = 0;
  while (sigwait(&set, &received) != 0) {
  }
  for (int i = 0; i < 3; ++i) sigaction(kShutdownSignals[i], &previous[i], nullptr);
  // Signals that came on top of the first one end here, not under the restored mask.
  const timespec none{0, 0};
  while (sigtimedwait(&set, nullptr, &none) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  shutdownCondition().notifyAll();
}

}  // namespace cde
