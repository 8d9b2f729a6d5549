#pragma once
// Layouts preset to one arrangement: a row, a column, or relative placement.
#include "ui/Layout.h"

namespace gx {
namespace ui {

class HBox : public Layout {
 public:
  static HBox* create();
  static HBox* create(const Size& size);
  bool init() override;
  virtual bool initWithSize(const Size& size);
};

class VBox : public Layout {
 public:
  static VBox* create();
  static VBox* create(const Size& size);
  bool init() override;
  virtual bool initWithSize(const Size& size);
};

class RelativeBox : public Layout {
 public:
  static RelativeBox* create();
  static RelativeBox* create(const Size& size);
  bool init() override;
  virtual bool initWithSize(const Size& size);
};

}  // namespace ui
}  // namespace gx
