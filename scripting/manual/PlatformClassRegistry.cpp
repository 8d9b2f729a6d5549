/*
 * Holds the values that cross the script bridge and the table of methods scripts may call. The
 * PlatformValue makers each set the type tag and the one field that goes with it, so a reader must
 * check type() before choosing an accessor. The registry is one shared instance that maps a class
 * name to its methods by name.
 */
#include "scripting/manual/PlatformClassRegistry.h"

#include <utility>

namespace gx {

PlatformValue PlatformValue::boolean(bool value) {
  PlatformValue v;
  v.type_ = Type::Bool;
  v.bool_ = value;
  return v;
}

PlatformValue PlatformValue::integer(int value) {
  PlatformValue v;
  v.type_ = Type::Int;
  v.int_ = value;
  return v;
}

PlatformValue PlatformValue::number(float value) {
  PlatformValue v;
  v.type_ = Type::Float;
  v.float_ = value;
  return v;
}

PlatformValue PlatformValue::string(std::string value) {
  PlatformValue v;
  v.type_ = Type::String;
  v.text_ = std::move(value);
  return v;
}

PlatformValue PlatformValue::dictionary(PlatformDictionary value) {
  PlatformValue v;
  v.type_ = Type::Dictionary;
  // Copies of the value share this one map, so copying a nested dictionary is cheap.
  v.dict_ = std::make_shared<PlatformDictionary>(std::move(value));
  return v;
}

PlatformValue PlatformValue::unsupported(std::string encoding) {
  PlatformValue v;
  v.type_ = Type::Unsupported;
  v.text_ = std::move(encoding);
  return v;
}

const PlatformDictionary& PlatformValue::dict() const {
  // Gives values of other types an empty map, so callers can loop without a null check.
  static const PlatformDictionary empty;
  return dict_ ? *dict_ : empty;
}

PlatformClassRegistry& PlatformClassRegistry::instance() {
  static PlatformClassRegistry registry;
  return registry;
}

void PlatformClassRegistry::addMethod(const std::string& className, const std::string& methodName,
                                      PlatformMethod method) {
  // Creates the class on its first method; registering the same pair again replaces the earlier
  // method.
  classes_[className][methodName] = std::move(method);
}

void PlatformClassRegistry::removeClass(const std::string& className) { classes_.erase(className); }

void PlatformClassRegistry::clear() { classes_.clear(); }

bool PlatformClassRegistry::hasClass(const std::string& className) const {
  return classes_.count(className) != 0;
}

const PlatformMethod* PlatformClassRegistry::find(const std::string& className,
                                                  const std::string& methodName) const {
  auto cls = classes_.find(className);
  if (cls == classes_.end()) return nullptr;
  auto method = cls->second.find(methodName);
  // The pointer refers into the map and dies when its class is removed or the registry is cleared.
  return method == cls->second.end() ? nullptr : &method->second;
}

}  // namespace gx
