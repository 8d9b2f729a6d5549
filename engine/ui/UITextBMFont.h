#pragma once
// A widget showing a string in a bitmap font (".fnt" description and sheets).
#include <string>

#include "ui/RenderResource.h"
#include "ui/Widget.h"

namespace gx {

class Label;

namespace ui {

class TextBMFont : public Widget {
 public:
  static TextBMFont* create();
  static TextBMFont* create(const std::string& text, const std::string& fontFile);
  static Ref* createInstance();

  void setFntFile(const std::string& fileName);
  void setString(const std::string& text);
  const std::string& getString() const { return string_; }
  int getStringLength();
  RenderResource getRenderFile() const;
  // Drops the label and makes an empty one; font and text must be set again.
  void resetRender();
  Label* getLabelRenderer() const { return labelRenderer_; }

  std::string getDescription() const override;
  Node* getVirtualRenderer() override;
  Size getVirtualRendererSize() const override;

 protected:
  void handleSizeChanged() override;
  void createRenderers() override;
  void adaptRenderers() override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;

 private:
  Label* labelRenderer_ = nullptr;
  std::string fntFileName_;
  std::string string_;
  bool rendererAdaptDirty_ = true;
};

}  // namespace ui
}  // namespace gx
