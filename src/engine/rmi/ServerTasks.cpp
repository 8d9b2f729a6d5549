/*
 * Thread bodies for the proactor loop, the reactor loop and a periodic idle check; the two loop
 * threads seed the random generator before they enter their loop.
 */
#include "engine/rmi/ServerTasks.h"

#include "engine/rmi/ChannelManager.h"
#include "engine/rmi/SessionManager.h"
#include "framework/reactor/Proactor.h"
#include "framework/reactor/Reactor.h"
#include "framework/util/DateTime.h"
#include "framework/util/StringUtil.h"

namespace cde {
namespace {
constexpr int64_t kFlushTaskPeriodMs = 20;
}  // namespace

int CProactorThread::run() {
  cdf::seedRandom();
  return cdf::CProactor::getInstance()->run();
}

int CReactorThread::run() {
  cdf::seedRandom();
  return cdf::CReactor::getInstance()->run();
}

// Stops and waits here because run still uses condition_ and stop_, which are destroyed right
// after this body.
CFlushTask::~CFlushTask() {
  stop();
  wait();
}

int CFlushTask::run() {
  while (!stop_) {
    condition_.wait(kFlushTaskPeriodMs);
    if (stop_) break;
    const cdf::CDateTime now = cdf::CDateTime::now();
    CChannelManager::getInstance().checkTimeouts(now);
    CSessionManager::getInstance()->checkTimeouts(now);
  }
  return 0;
}

// The flag is set before the wake-up, so a woken run sees it and skips its checks.
void CFlushTask::stop() {
  stop_ = true;
  condition_.notifyAll();
}

}  // namespace cde
