#pragma once
// Owns the edit box's current text view and is its delegate: replaces the view
// when the input mode changes kind (carrying text, fonts, colours and
// placeholder over), maps the edit box's enumerations onto the view, keeps the
// maximum length in UTF-16 units and turns the view's callbacks into the edit
// box's editing events.
#include <memory>
#include <string>

#include "base/Rect.h"
#include "ui/platform/TextInputView.h"

namespace gx {
class NativeGLView;
namespace ui {

class EditBoxImplLinux;

class EditBoxTextController : public TextInputDelegate {
 public:
  // Platform values of the edit box's enumerations; the mode's view kind.
  struct ModeMapping {
    bool multiLine;
    int keyboardType;
  };
  static ModeMapping keyboardForInputMode(int mode);
  // Autocorrection (1: off) or autocapitalisation type a flag sets; -1 none.
  struct FlagMapping {
    bool secure;
    int autocorrectionType;
    int autocapitalizationType;
  };
  static FlagMapping effectOfInputFlag(int flag);
  static int returnKeyForReturnType(int type);
  // What a mode's keyboard types: a number pad digits, a phone pad its keys, a
  // decimal pad digits and one point.
  static TextInputView::Accepts acceptsForInputMode(int mode);

  EditBoxTextController(const Rect& frame, EditBoxImplLinux* editBox);
  ~EditBoxTextController() override;

  TextInputView* getTextInput() const { return textInput_.get(); }
  void setTextInput(std::unique_ptr<TextInputView> view);

  void setInputMode(int mode);
  void setInputFlag(int flag);
  void setReturnType(int type);
  void setKeyboardType(int type);
  void setFont(const HostFont& font);
  void setTextColor(const Color4F& color);
  void setPlaceholderFont(const HostFont& font);
  void setPlaceholderTextColor(const Color4F& color);
  void setTextHorizontalAlignment(int alignment);
  void setText(const std::u16string& text);
  void setPlaceHolder(const std::u16string& text);
  std::u16string text() const;
  std::string getDefaultFontName() const;
  void setVisible(bool visible);
  void updateFrame(const Rect& rect);
  void openKeyboard();
  void closeKeyboard();
  void doAnimationWhenKeyboardMoveWithDuration(float duration, float distance);
  void animationSelector();
  bool isEditState() const { return editState_; }
  const Rect& getFrameRect() const { return frameRect_; }
  int getDataInputMode() const { return dataInputMode_; }

  // ---- delegate ----
  bool textInputShouldBeginEditing(TextInputView* view) override;
  bool textInputShouldChange(TextInputView* view, size_t location, size_t length,
                             const std::u16string& replacement) override;
  void textInputDidChange(TextInputView* view) override;
  void textInputDidChangeSelection(TextInputView* view) override;
  bool textInputShouldReturn(TextInputView* view) override;
  bool textInputShouldEndEditing(TextInputView* view) override;

 private:
  void createSingleLineTextField();
  void createMultiLineTextField();
  static NativeGLView* hostView();

  std::unique_ptr<TextInputView> textInput_;
  EditBoxImplLinux* editBox_;  // the owner
  Rect frameRect_;
  int dataInputMode_ = 5;  // holds the last input flag
  int keyboardReturnType_ = 0;
  bool editState_ = false;
};

}  // namespace ui
}  // namespace gx
