#pragma once
// The platform classes scripts may call by name. Linux has no class runtime to
// look methods up in, so platform code registers each (class, method) pair it
// offers; a script can reach nothing else. A method that takes the script's
// argument table is registered under its name followed by ":".
#include <functional>
#include <memory>
#include <map>
#include <string>

namespace gx {

class PlatformValue;
using PlatformDictionary = std::map<std::string, PlatformValue>;

// A value crossing the bridge: what a script's table holds on the way in, and
// what a method answers on the way out.
class PlatformValue {
 public:
  enum class Type { Nil, Bool, Int, Float, String, Dictionary, Unsupported };

  PlatformValue() = default;
  static PlatformValue boolean(bool value);
  static PlatformValue integer(int value);
  static PlatformValue number(float value);
  static PlatformValue string(std::string value);
  static PlatformValue dictionary(PlatformDictionary value);
  // A result of a type scripts cannot receive; the encoding is logged.
  static PlatformValue unsupported(std::string encoding);

  Type type() const { return type_; }
  bool boolValue() const { return bool_; }
  int intValue() const { return int_; }
  float floatValue() const { return float_; }
  // The text of a string, or the encoding of an unsupported value.
  const std::string& text() const { return text_; }
  const PlatformDictionary& dict() const;

 private:
  Type type_ = Type::Nil;
  bool bool_ = false;
  int int_ = 0;
  float float_ = 0.0f;
  std::string text_;
  std::shared_ptr<PlatformDictionary> dict_;
};

// args is null when the script passed no table.
using PlatformMethod = std::function<PlatformValue(const PlatformDictionary* args)>;

class PlatformClassRegistry {
 public:
  static PlatformClassRegistry& instance();

  void addMethod(const std::string& className, const std::string& methodName, PlatformMethod method);
  void removeClass(const std::string& className);
  void clear();

  bool hasClass(const std::string& className) const;
  // Null when the class has no such method.
  const PlatformMethod* find(const std::string& className, const std::string& methodName) const;

 private:
  std::map<std::string, std::map<std::string, PlatformMethod>> classes_;
};

}  // namespace gx
