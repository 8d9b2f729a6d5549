/*
 * Keeps the framework clock fresh by looping on a one-millisecond wait until stop() sets the flag
 * and wakes it.
 */
#include "engine/rmi/UpdateDtTask.h"

#include "framework/util/DateTime.h"

namespace cde {

CUpdateDtTask::~CUpdateDtTask() {
  stop();
  wait();
}

int CUpdateDtTask::run() {
  while (!stop_) {
    cdf::CDateTime::refreshNow();
    condition_.wait(1);
  }
  return 0;
}

void CUpdateDtTask::stop() {
  stop_ = true;
  condition_.notifyAll();
}

}  // namespace cde
