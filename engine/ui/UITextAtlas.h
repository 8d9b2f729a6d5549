#pragma once
// A widget showing a string from a character map: an image of equal cells
// holding consecutive characters from a start character on.
#include <string>

#include "ui/RenderResource.h"
#include "ui/Widget.h"

namespace gx {

class Label;

namespace ui {

class TextAtlas : public Widget {
 public:
  static TextAtlas* create();
  static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                           const std::string& startCharMap);
  static Ref* createInstance();

  void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                   const std::string& startCharMap);
  void setString(const std::string& text);
  // The label's text, which scripts may have changed directly.
  const std::string& getString() const;
  int getStringLength();
  RenderResource getRenderFile() const;
  Label* getLabelRenderer() const { return labelRenderer_; }

  std::string getDescription() const override;
  Node* getVirtualRenderer() override;
  Size getVirtualRendererSize() const override;
  // Public so scripts can refit the label to the widget's size.
  void adaptRenderers() override;

 protected:
  void handleSizeChanged() override;
  void createRenderers() override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;

 private:
  Label* labelRenderer_ = nullptr;
  std::string string_;
  std::string charMapFileName_;
  int itemWidth_ = 0;
  int itemHeight_ = 0;
  std::string startCharMap_;
  bool rendererAdaptDirty_ = true;
};

}  // namespace ui
}  // namespace gx
