/*
 * Files each registered class under its mangled run-time name and, when one is given, its plain
 * class name, then answers lookups in either map. The run-time lookup remembers its last answer,
 * so changes to that map must drop it.
 */
#include "scripting/LuaTypeNames.h"

namespace gx {

LuaTypeNames& LuaTypeNames::instance() {
  static LuaTypeNames names;
  return names;
}

void LuaTypeNames::add(const std::type_info& type, const std::string& className,
                       const std::string& luaName) {
  runtimeToLua_[type.name()] = luaName;
  if (!className.empty()) classToLua_[className] = luaName;
  lastType_ = nullptr;  // a rehash may have moved the cached string
}

const char* LuaTypeNames::luaNameOf(const std::type_info& type) {
  if (lastType_ == &type) return lastName_;
  auto it = runtimeToLua_.find(type.name());
  const char* name = it == runtimeToLua_.end() ? nullptr : it->second.c_str();
  // A miss is remembered too, as a null name, until add() or clearRuntimeNames() resets lastType_.
  lastType_ = &type;
  lastName_ = name;
  return name;
}

const char* LuaTypeNames::luaNameOfClass(const std::string& className) const {
  auto it = classToLua_.find(className);
  return it == classToLua_.end() ? nullptr : it->second.c_str();
}

void LuaTypeNames::clearRuntimeNames() {
  runtimeToLua_.clear();
  lastType_ = nullptr;
  lastName_ = nullptr;
}

void LuaTypeNames::clear() {
  clearRuntimeNames();
  classToLua_.clear();
}

}  // namespace gx
