/*
 * Maps class names to creator functions and builds objects by name. Constructing a TInfo with a
 * name registers a copy of it, so createObject can serve a class once its static TInfo has been
 * initialised.
 */
#include "base/ObjectFactory.h"

#include <new>

#include "base/Log.h"

namespace gx {

namespace {
// Constant-initialised, so a registration from any static initialiser finds it.
ObjectFactory* s_factory = nullptr;
}  // namespace

ObjectFactory::TInfo::TInfo(const std::string& name, Instance fn) : className(name), creator(fn) {
  if (ObjectFactory* factory = ObjectFactory::getInstance()) factory->registerType(*this);
}

ObjectFactory::TInfo::~TInfo() {
  className.clear();
  creator = nullptr;
  creatorFunction = nullptr;
}

ObjectFactory::ObjectFactory() { types_.max_load_factor(1.0f); }

ObjectFactory* ObjectFactory::getInstance() {
  if (!s_factory) s_factory = new (std::nothrow) ObjectFactory();
  return s_factory;
}

// emplace leaves an existing entry alone, which makes the first registration win.
void ObjectFactory::registerType(const TInfo& entry) { types_.emplace(entry.className, entry); }

Ref* ObjectFactory::createObject(const std::string& className) const {
  auto it = types_.find(className);
  if (it == types_.end()) {
    log("ObjectFactory: no class registered as \"%s\"", className.c_str());
    return nullptr;
  }
  const TInfo& info = it->second;
  // The plain function takes precedence; if it returns null, creatorFunction is not tried.
  if (info.creator) return info.creator();
  if (info.creatorFunction) return info.creatorFunction();
  return nullptr;
}

}  // namespace gx
