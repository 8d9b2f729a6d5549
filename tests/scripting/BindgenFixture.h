#pragma once
// Small engine-like classes that the generator's fixture tables bind: a
// reference-counted base and a derived class, a plain class Lua owns, and a plain
// singleton. Each records what the bindings handed it.
#include <functional>
#include <string>

#include <vector>

#include "base/Ref.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "base/Vector.h"

namespace gx::test {

class BindBase : public Ref {
 public:
  static int destroyed;
  static BindBase* create();
  ~BindBase() override;

  void setXY(float x, float y) { x_ = x, y_ = y; }
  float getX() const { return x_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  void setFlag(bool flag) { flag_ = flag; }
  bool getFlag() const { return flag_; }
  void setCount(int count) { count_ = count; }
  int getCount() const { return count_; }
  void configure(int a, int b = 5, bool c = true);
  // An overload set: what was taken lands in `last`.
  void put(int value) { last = "int " + std::to_string(value); }
  void put(const Vec2& point) { last = "Vec2 " + std::to_string(point.x); }
  void put(float width, float height) { last = "Size " + std::to_string(width + height); }
  void put(const std::string& text) { last = "string " + text; }
  void attach(BindBase* other) { child_ = other, last = "attach"; }
  void attach(BindBase* other, int tag) { child_ = other, last = "attach " + std::to_string(tag); }
  void clearWithFlag(bool cleanup) { last = cleanup ? "clear cleanup" : "clear"; }
  void clear() { last = "clear plain"; }
  void setChild(BindBase* child) { child_ = child; }
  BindBase* getChild() const { return child_; }
  float scale(float value, float by) const { return value * by; }
  float scale(const Vec2& point) const { return point.x + point.y; }
  Ref* getHidden();
  void setCallback(const std::function<void()>& callback) { hasCallback_ = static_cast<bool>(callback); }
  bool hasCallback() const { return hasCallback_; }
  void takeText(const std::string& text, const Vec2* points, int count);
  Value getValue(int kind) const;
  // Record each element's x and its reference count during the call.
  void takeList(const std::vector<BindBase*>& list);
  void takeHeld(const Vector<BindBase*>& list, int tag);
  static void touch(int value) { touched = value; }
  static int sum(int a, int b = 1) { return a + b; }
  static int pick(int value) { return value; }
  static int pick(const std::string& text) { return static_cast<int>(text.size()) * 100; }

  static int touched;
  std::string last;

 private:
  float x_ = 0, y_ = 0;
  std::string name_;
  bool flag_ = false;
  int count_ = 0;
  bool hasCallback_ = true;
  BindBase* child_ = nullptr;
};

class BindDerived : public BindBase {
 public:
  int derivedOnly() const { return 42; }
};

// A class no registration gives a Lua type.
class BindHidden : public Ref {};

class BindPlain {
 public:
  static int destroyed;
  explicit BindPlain(int value = 0) : value_(value) {}
  ~BindPlain() { ++destroyed; }
  int getValue() const { return value_; }
  void setValue(int value) { value_ = value; }

 private:
  int value_;
};

class BindSingleton {
 public:
  static BindSingleton* getInstance();
  static BindSingleton* peekInstance();
  static void destroyInstance();
  int hit() { return ++hits_; }

 private:
  int hits_ = 0;
};

}  // namespace gx::test
