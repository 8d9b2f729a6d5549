#pragma once
// The two process-wide type-name maps filled by class registrations: the run-time
// (mangled) type name of a class to its Lua type name, and its plain class name to
// the same Lua name. Pushes read the first to give every object its most derived
// registered Lua type.
#include <string>
#include <typeinfo>
#include <unordered_map>

namespace gx {

class LuaTypeNames {
 public:
  static LuaTypeNames& instance();

  // Records a class registered under `luaName` ("gx.Sprite"); `className` is "Sprite".
  void add(const std::type_info& type, const std::string& className, const std::string& luaName);
  template <typename T>
  void add(const std::string& className, const std::string& luaName) {
    add(typeid(T), className, luaName);
  }

  // The Lua name registered for this run-time type, or null.
  const char* luaNameOf(const std::type_info& type);
  const char* luaNameOfClass(const std::string& className) const;

  // Empties the run-time map (a new Lua state registers its classes again).
  void clearRuntimeNames();
  void clear();

 private:
  std::unordered_map<std::string, std::string> runtimeToLua_;
  std::unordered_map<std::string, std::string> classToLua_;
  // One-entry cache: pushes of one class in a row skip the hash of its name.
  const std::type_info* lastType_ = nullptr;
  const char* lastName_ = nullptr;
};

}  // namespace gx
