#pragma once
// What the edit box's native view shows while the player edits, drawn in the
// box: the lines around the caret (one label per line that shows, never the
// whole text), cut to the box, and a blinking caret. It lays the view's text
// out for the view too: the caret's moves along lines and a click's place come
// from it. Points of the box; the box's inactive label's font.
#include <memory>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Size.h"
#include "ui/platform/TextViewLayout.h"

namespace gx {
class ClippingNode;
class DrawNode;
class Label;
class TextPen;
namespace ui {

class EditBox;

class EditBoxNativeText : public TextInputLayout {
 public:
  // The caret's colour, the platform's tint.
  static const Color4F kCaretColour;

  explicit EditBoxNativeText(EditBox* box);
  ~EditBoxNativeText() override;

  // Shows the view's text around its caret in the font of `font` and the
  // colour; hides everything while the view is hidden or absent.
  void show(TextInputView* view, const Label* font, const Color4B& colour);
  // The caret blinks while it stands still.
  void blink(float dt);
  // The part of a text a box at rest shows from its start, in its room there.
  std::string shownAtRest(const std::string& utf8, const Label* font, bool multiLine, bool secure, int alignment);

  // ---- the layout for the view ----
  std::optional<Place> caretMovedBy(const TextInputView& view, CaretMove move) override;
  Place caretNear(const TextInputView& view, float fx, float fy) override;
  void textEdited(const TextInputView& view, size_t location, size_t removed, size_t inserted) override;

  // What shows, for tests.
  ClippingNode* getClip() const { return clip_; }
  const std::vector<Label*>& getLineLabels() const { return lines_; }
  DrawNode* getCaret() const { return caret_; }
  const TextViewLayout& getLayout() const { return layout_; }

 private:
  bool makeNodes();
  void hide();
  // A pen for the font (its size in pixels, as its labels render) and what the
  // view hides behind dots; a new one lays the text out again.
  void usePen(const Label* font, bool secure, const std::u16string& sample);
  void setRoom(bool multiLine, int alignment);
  void drawCaret(float x, float top);

  EditBox* box_;  // the owner of the implementation that owns this
  ClippingNode* clip_ = nullptr;  // a child of the box, cut to it
  DrawNode* stencil_ = nullptr;
  DrawNode* caret_ = nullptr;  // in the clip
  std::vector<Label*> lines_;  // in the clip, one per line that shows
  Size stencilSize_;
  TextViewLayout layout_;
  std::unique_ptr<TextPen> pen_;
  bool penReady_ = false;
  std::string penFont_;
  int penPixels_ = 0;
  bool penSecure_ = false;
  float contentScale_ = 1;
  float fontSize_ = 0;
  float blinkTime_ = 0;
};

}  // namespace ui
}  // namespace gx
