/*
 * Holds the placement data that the arrangers read from each widget. The base class carries the
 * margin, and the subclasses add what one kind of arranger needs. The arrangers find their kind
 * with dynamic_cast and the linear ones skip widgets without it, so a widget needs the parameter
 * class that matches its layout.
 */
#pragma once
// Records a widget carries for the layout that places it: a margin for every
// layout, a gravity for linear layouts, an alignment and names for relative ones.
#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace gx {
namespace ui {

class Margin {
 public:
  float left = 0, top = 0, right = 0, bottom = 0;

  Margin() = default;
  Margin(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
  void setMargin(float l, float t, float r, float b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  // Compares floats exactly, with no tolerance.
  bool equals(const Margin& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
  static const Margin ZERO;
};

class LayoutParameter : public Ref {
 public:
  enum class Type : int32_t { NONE = 0, LINEAR = 1, RELATIVE = 2 };

  static LayoutParameter* create();

  void setMargin(const Margin& margin) { margin_ = margin; }
  const Margin& getMargin() const { return margin_; }
  Type getLayoutType() const { return layoutParameterType_; }
  // A new autoreleased parameter of the same class with the same values.
  LayoutParameter* clone();
  // A subclass must override this together with copyProperties(), or clone() would build a plain
  // base object and lose the added values.
  virtual LayoutParameter* createCloneInstance();
  virtual void copyProperties(LayoutParameter* model);

  LayoutParameter() = default;

 protected:
  Margin margin_;
  Type layoutParameterType_ = Type::NONE;
};

class LinearLayoutParameter : public LayoutParameter {
 public:
  // Only the values across the stacking axis have an effect. A row reads BOTTOM and
  // CENTER_VERTICAL and otherwise aligns to the top; a column reads RIGHT and CENTER_HORIZONTAL
  // and otherwise aligns left.
  enum class LinearGravity : int32_t {
    NONE = 0, LEFT, TOP, RIGHT, BOTTOM, CENTER_VERTICAL, CENTER_HORIZONTAL
  };

  static LinearLayoutParameter* create();
  void setGravity(LinearGravity gravity) { linearGravity_ = gravity; }
  LinearGravity getGravity() const { return linearGravity_; }
  LayoutParameter* createCloneInstance() override;
  void copyProperties(LayoutParameter* model) override;

  LinearLayoutParameter() { layoutParameterType_ = Type::LINEAR; }

 protected:
  LinearGravity linearGravity_ = LinearGravity::NONE;
};

class RelativeLayoutParameter : public LayoutParameter {
 public:
  static RelativeLayoutParameter* create();
  void setAlign(int32_t align) { relativeAlign_ = align; }
  int32_t getAlign() const { return relativeAlign_; }
  void setRelativeToWidgetName(const std::string& name) { relativeWidgetName_ = name; }
  const std::string& getRelativeToWidgetName() const { return relativeWidgetName_; }
  void setRelativeName(const std::string& name) { relativeLayoutName_ = name; }
  const std::string& getRelativeName() const { return relativeLayoutName_; }
  // Working state of the relative layout pass.
  void setPut(bool put) { put_ = put; }
  bool isPut() const { return put_; }
  LayoutParameter* createCloneInstance() override;
  void copyProperties(LayoutParameter* model) override;

  RelativeLayoutParameter() { layoutParameterType_ = Type::RELATIVE; }

 protected:
  // 0 to 9 place the widget against the layout's edges, 10 to 21 against the named sibling.
  int32_t relativeAlign_ = 0;
  // The sibling to be placed against; it is matched with that sibling's relativeLayoutName_.
  std::string relativeWidgetName_;
  // The name under which siblings can refer to this widget.
  std::string relativeLayoutName_;
  // True once the current pass has fixed the position, so that dependants may use it.
  bool put_ = false;
};

}  // namespace ui
}  // namespace gx
