#pragma once
// A widget container. For now it carries the layout type and the clipping flag
// that the widgets' clipping-aware hit test looks for.
#include <cstdint>

#include "ui/Widget.h"

namespace gx {
namespace ui {

class Layout : public Widget {
 public:
  enum class Type : int32_t { ABSOLUTE = 0, VERTICAL = 1, HORIZONTAL = 2, RELATIVE = 3 };

  static Layout* create();

  virtual void setLayoutType(Type type) { layoutType_ = type; }
  virtual Type getLayoutType() const { return layoutType_; }
  virtual void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
  bool isClippingEnabled() const { return clippingEnabled_; }
  std::string getDescription() const override;

 protected:
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;

  Type layoutType_ = Type::ABSOLUTE;
  bool clippingEnabled_ = false;
};

}  // namespace ui
}  // namespace gx
