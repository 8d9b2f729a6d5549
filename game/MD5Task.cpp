#include "MD5Task.h"

#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "CryptoUtils.h"
#include "base/Director.h"
#include "base/LegacyArray.h"
#include "base/LegacyValues.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaValue.h"

namespace {

void md5TaskForgetHandler(int handler) {
  if (handler == 0) return;
  if (gx::LuaEngine* engine = gx::LuaEngine::currentInstance()) engine->forgetHandlerId(handler);
}

// Holds a request's retain of its task until the delivery runs. A delivery dropped
// unrun (the engine thread's queue emptied by a reset) lets the task go with it.
class MD5TaskDelivery {
 public:
  explicit MD5TaskDelivery(MD5Task* task) : task_(task) {}
  ~MD5TaskDelivery() {
    if (task_) task_->release();
  }
  MD5TaskDelivery(const MD5TaskDelivery&) = delete;
  MD5TaskDelivery& operator=(const MD5TaskDelivery&) = delete;

  // Main thread; the delivery releases the task itself.
  void run() {
    MD5Task* task = task_;
    task_ = nullptr;
    if (task) task->deliverDigests();
  }

 private:
  MD5Task* task_;
};

void md5TaskPostDelivery(gx::Scheduler* scheduler, std::shared_ptr<MD5TaskDelivery> delivery) {
  scheduler->performFunctionInEngineThread([delivery = std::move(delivery)] { delivery->run(); });
}

}  // namespace

MD5Task* MD5Task::create() {
  auto* task = new (std::nothrow) MD5Task();
  if (task) task->autorelease();
  return task;
}

MD5Task::~MD5Task() {
  md5TaskForgetHandler(handler);
  for (const Request& request : waiting_) md5TaskForgetHandler(request.handler);
}

void MD5Task::fileMD5Asyn(gx::__Array* array, int newHandler) {
  Request request;
  request.handler = newHandler;
  const int64_t count = array ? array->count() : 0;
  request.paths.reserve(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) {
    gx::Ref* element = array->getObjectAtIndex(i);
    if (!element) break;
    auto* text = dynamic_cast<gx::__String*>(element);
    request.paths.push_back(text ? text->getCString() : std::string());
  }
  if (running_) {
    waiting_.push_back(std::move(request));
    return;
  }
  start(std::move(request));
}

void MD5Task::start(Request request) {
  paths = std::move(request.paths);
  digests.clear();
  digests.reserve(paths.size());
  if (handler != 0 && handler != request.handler) md5TaskForgetHandler(handler);
  handler = request.handler;
  gx::Scheduler* scheduler = gx::Director::getInstance()->getScheduler();
  // Lives until the delivery, even when the script drops it meanwhile.
  retain();
  auto delivery = std::make_shared<MD5TaskDelivery>(this);
  if (paths.empty()) {
    // Nothing to digest: answered on the next frame, as a worker would.
    md5TaskPostDelivery(scheduler, std::move(delivery));
  } else {
    try {
      std::thread worker([this, scheduler, delivery]() mutable {
        computeDigests();
        md5TaskPostDelivery(scheduler, std::move(delivery));
      });
      worker.detach();
    } catch (const std::system_error& error) {
      gx::log("MD5Task::fileMD5Asyn: no worker thread: %s", error.what());
      return;  // the delivery goes with this scope, and the retain with it
    }
  }
  running_ = true;
}

void MD5Task::computeDigests() {
  for (const std::string& path : paths) digests.push_back(KXFileMD5(path));
}

void MD5Task::deliverDigests() {
  gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
  if (handler != 0 && engine && engine->getLuaStack()) {
    gx::LuaValueArray values;
    values.reserve(digests.size());
    for (const std::string& digest : digests) values.push_back(gx::LuaValue::fromString(digest));
    gx::LuaValueDict table;
    table["data"] = gx::LuaValue::fromArray(values);
    gx::LuaStack* stack = engine->getLuaStack();
    stack->pushTaggedDict(table);
    stack->callHandler(handler, 1);
  }
  // Still running during the call: a request the handler makes waits behind those
  // made before it.
  running_ = false;
  while (!running_ && !waiting_.empty()) {
    Request next = std::move(waiting_.front());
    waiting_.pop_front();
    start(std::move(next));
  }
  release();
}
