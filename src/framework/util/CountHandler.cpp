/*
 * Keeps named counters that are listed with CObjectManager from construction to destruction, where
 * they can be read together. The shared counters are made with new and never deleted, so objects
 * destroyed late in the process can still count themselves down.
 */
#include "framework/util/CountHandler.h"

#include "framework/util/Logger.h"
#include "framework/util/ObjectManager.h"

namespace cdf {

CCountHandler::CCountHandler(std::string name) : name_(std::move(name)) {
  CObjectManager::instance().registerCounter(this);
}

CCountHandler::~CCountHandler() { CObjectManager::instance().unregisterCounter(this); }

// The two counts are read one after the other, so they need not belong to the same moment.
void CCountHandler::report(CLogger& logger) {
  const std::string text = "Object:" + name_ + " count:" + std::to_string(count.get()) +
                           " countEx:" + std::to_string(countEx.get());
  logger.write(text.c_str(), text.size(), 0);
}

// Built on first use so that objects made during static initialisation count too.
CCountHandler& refSharedCounter() {
  static CCountHandler* counter = new CCountHandler("CRefShared");
  return *counter;
}

CCountHandler& allocatorMallocCounter() {
  static CCountHandler* counter = new CCountHandler("CAllocator malloc");
  return *counter;
}

CCountHandler& pageAllocatorCounter() {
  static CCountHandler* counter = new CCountHandler("CPageAllocator malloc count");
  return *counter;
}

}  // namespace cdf
