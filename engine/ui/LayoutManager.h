#pragma once
// The arrangers a layout makes for each pass: top-to-bottom, left-to-right and
// relative to the parent's edges or to a named sibling.
#include <vector>

#include "base/Ref.h"

namespace gx {
namespace ui {

class LayoutProtocol;
class RelativeLayoutParameter;
class Widget;

class LayoutManager : public Ref {
 public:
  ~LayoutManager() override = default;
  virtual void doLayout(LayoutProtocol* layout) = 0;
};

class LinearVerticalLayoutManager : public LayoutManager {
 public:
  static LinearVerticalLayoutManager* create();
  void doLayout(LayoutProtocol* layout) override;
};

class LinearHorizontalLayoutManager : public LayoutManager {
 public:
  static LinearHorizontalLayoutManager* create();
  void doLayout(LayoutProtocol* layout) override;
};

class RelativeLayoutManager : public LayoutManager {
 public:
  static RelativeLayoutManager* create();
  void doLayout(LayoutProtocol* layout) override;

 private:
  void collectWidgets(LayoutProtocol* layout);
  Widget* getRelativeWidget(Widget* widget);
  bool calculateFinalPositionWithRelativeWidget(LayoutProtocol* layout);
  void calculateFinalPositionWithRelativeAlign();

  int widgetChildrenCount_ = 0;
  std::vector<Widget*> widgetChildren_;
  Widget* widget_ = nullptr;
  float finalPositionX_ = 0.0f;
  float finalPositionY_ = 0.0f;
  RelativeLayoutParameter* relativeWidgetLP_ = nullptr;
};

}  // namespace ui
}  // namespace gx
