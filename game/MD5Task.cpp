#include "MD5Task.h"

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

}  // namespace

MD5Task* MD5Task::create() {
  auto* task = new (std::nothrow) MD5Task();
  if (task) task->autorelease();
  return task;
}

MD5Task::~MD5Task() { md5TaskForgetHandler(handler); }

void MD5Task::fileMD5Asyn(gx::__Array* array, int newHandler) {
  if (!array || array->count() == 0) return;
  if (running_) {
    gx::log("MD5Task::fileMD5Asyn: a request is still running, the new one is refused");
    return;
  }
  paths.clear();
  digests.clear();
  paths.reserve(static_cast<size_t>(array->count()));
  digests.reserve(static_cast<size_t>(array->count()));
  for (int64_t i = 0; i < array->count(); ++i) {
    gx::Ref* element = array->getObjectAtIndex(i);
    if (!element) break;
    auto* text = dynamic_cast<gx::__String*>(element);
    paths.push_back(text ? text->getCString() : std::string());
  }
  if (handler != 0 && handler != newHandler) md5TaskForgetHandler(handler);
  handler = newHandler;
  scheduler_ = gx::Director::getInstance()->getScheduler();
  try {
    std::thread worker([this] { computeDigests(); });
    worker.detach();
  } catch (const std::system_error& error) {
    gx::log("MD5Task::fileMD5Asyn: no worker thread: %s", error.what());
    scheduler_ = nullptr;
    return;
  }
  running_ = true;
  // Lives until the delivery, even when the script drops it meanwhile.
  retain();
}

void MD5Task::computeDigests() {
  for (const std::string& path : paths) digests.push_back(KXFileMD5(path));
  scheduler_->performFunctionInEngineThread([this] { deliverDigests(); });
}

void MD5Task::deliverDigests() {
  running_ = false;
  scheduler_ = nullptr;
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
  release();
}
