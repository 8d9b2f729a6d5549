#pragma once
// Reference-counted boxed values of the older container API. Script-table
// conversion, script handler results and the notification center still carry data
// in them.
#include <string>

#include "base/Ref.h"

namespace gx {

class __Bool;
class __Integer;
class __Double;
class __String;
class __Array;
class __Dictionary;

// Something that can make an autoreleased copy of itself.
class Clonable {
 public:
  virtual Clonable* clone() const = 0;
  virtual ~Clonable() = default;
};

// Double dispatch over the boxed types: acceptVisitor calls the overload of the
// object's own type.
class DataVisitor {
 public:
  virtual ~DataVisitor() = default;
  virtual void visit(const __Bool* value) = 0;
  virtual void visit(const __Integer* value) = 0;
  virtual void visit(const __Double* value) = 0;
  virtual void visit(const __String* value) = 0;
  virtual void visit(const __Array* value) = 0;
  virtual void visit(const __Dictionary* value) = 0;
};

class __Bool : public Ref, public Clonable {
 public:
  explicit __Bool(bool value) : _value(value) {}
  static __Bool* create(bool value);
  bool getValue() const { return _value; }
  virtual void acceptVisitor(DataVisitor& visitor) { visitor.visit(this); }
  __Bool* clone() const override { return create(_value); }

 private:
  bool _value;
};

class __Integer : public Ref, public Clonable {
 public:
  explicit __Integer(int value) : _value(value) {}
  static __Integer* create(int value);
  int getValue() const { return _value; }
  virtual void acceptVisitor(DataVisitor& visitor) { visitor.visit(this); }
  __Integer* clone() const override { return create(_value); }

 private:
  int _value;
};

class __Double : public Ref, public Clonable {
 public:
  explicit __Double(double value) : _value(value) {}
  static __Double* create(double value);
  double getValue() const { return _value; }
  virtual void acceptVisitor(DataVisitor& visitor) { visitor.visit(this); }
  __Double* clone() const override { return create(_value); }

 private:
  double _value;
};

class __String : public Ref, public Clonable {
 public:
  explicit __String(std::string text) : _string(std::move(text)) {}
  static __String* create(const std::string& text);
  // The whole file as text through the file utilities; an unreadable file gives an
  // empty string object.
  static __String* createWithContentsOfFile(const std::string& filename);

  const char* getCString() const { return _string.c_str(); }
  const std::string& getString() const { return _string; }

  // False for null or a non-string; otherwise byte-for-byte equality.
  virtual bool isEqual(const Ref* object) const;
  virtual void acceptVisitor(DataVisitor& visitor) { visitor.visit(this); }
  __String* clone() const override { return create(_string); }

 private:
  std::string _string;
};

}  // namespace gx
