#pragma once
// The text-entry widget that edits through the platform's own text views: a
// native field lies over the widget while the player types; otherwise two
// labels show the text or the placeholder. Every property goes to the
// implementation; keyboard notifications slide the game view out of the way.
#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/IMEDelegate.h"
#include "ui/Widget.h"

namespace gx {
enum class TextHAlignment : int32_t;
namespace ui {

class EditBoxImpl;
class Scale9Sprite;

class EditBox : public Widget, public IMEDelegate {
 public:
  enum class InputMode : int32_t {
    ANY = 0,  // multi-line
    EMAIL_ADDRESS = 1,
    NUMERIC = 2,
    PHONE_NUMBER = 3,
    URL = 4,
    DECIMAL = 5,
    SINGLE_LINE = 6,
  };
  enum class InputFlag : int32_t {
    PASSWORD = 0,
    SENSITIVE = 1,
    INITIAL_CAPS_WORD = 2,
    INITIAL_CAPS_SENTENCE = 3,
    INITIAL_CAPS_ALL_CHARACTERS = 4,
    LOWERCASE_ALL_CHARACTERS = 5,
  };
  enum class KeyboardReturnType : int32_t { DEFAULT = 0, DONE = 1, SEND = 2, SEARCH = 3, GO = 4, NEXT = 5 };

  struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  // texType 0: a file; otherwise a sprite-frame name.
  static EditBox* create(const Size& size, const std::string& normalImage, int texType = 0);
  static EditBox* create(const Size& size, Scale9Sprite* normalSprite);
  bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background);
  bool initWithSizeAndBackgroundSprite(const Size& size, const std::string& normalImage, int texType = 0);

  EditBox();
  ~EditBox() override;

  // ---- forwarded to the implementation; defaults without one ----
  void setText(const char* text);
  const char* getText() const;
  void setFont(const char* fontName, int fontSize);
  void setFontName(const char* fontName);
  void setFontSize(int fontSize);
  const char* getFontName() const;
  int getFontSize() const;
  void setFontColor(const Color3B& color);
  void setFontColor(const Color4B& color);
  const Color4B& getFontColor() const;
  void setPlaceholderFont(const char* fontName, int fontSize);
  void setPlaceholderFontName(const char* fontName);
  void setPlaceholderFontSize(int fontSize);
  const char* getPlaceholderFontName() const;
  int getPlaceholderFontSize() const;
  void setPlaceholderFontColor(const Color3B& color);
  void setPlaceholderFontColor(const Color4B& color);
  const Color4B& getPlaceholderFontColor() const;
  void setPlaceHolder(const char* text);
  const char* getPlaceHolder() const;
  void setInputMode(InputMode mode);
  InputMode getInputMode() const;
  void setInputFlag(InputFlag flag);
  InputFlag getInputFlag() const;
  // A negative length is no limit; counted in UTF-16 units.
  void setMaxLength(int maxLength);
  int getMaxLength() const;
  void setReturnType(KeyboardReturnType type);
  KeyboardReturnType getReturnType() const;
  void setTextHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getTextHorizontalAlignment() const;

  void setPadding(float left, float top, float right, float bottom);
  const Padding& getPadding() const { return padding_; }
  // Drops the last character (a surrogate pair goes whole).
  void backSpace();

  void registerScriptEditBoxHandler(int handler);
  void unregisterScriptEditBoxHandler();
  int getScriptEditBoxHandler() const { return scriptEditBoxHandler_; }

  void openKeyboard();
  void closeKeyboard();
  EditBoxImpl* getImpl() const { return editBoxImpl_; }
  Scale9Sprite* getBackgroundSprite() const { return backgroundSprite_; }
  float getAdjustHeight() const { return adjustHeight_; }

  // ---- node overrides ----
  using Widget::setPosition;
  void setPosition(const Vec2& position) override;
  void setVisible(bool visible) override;
  void setContentSize(const Size& size) override;
  void setAnchorPoint(const Vec2& anchorPoint) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  std::string getDescription() const override { return "EditBox"; }
  void onEnter() override;
  void onExit() override;

  // ---- keyboard notifications ----
  void keyboardWillShow(IMEKeyboardNotificationInfo& info) override;
  void keyboardDidShow(IMEKeyboardNotificationInfo& info) override {}
  void keyboardWillHide(IMEKeyboardNotificationInfo& info) override;
  void keyboardDidHide(IMEKeyboardNotificationInfo& info) override {}

  void touchDownAction(Ref* sender, TouchEventType type);

 protected:
  void adaptRenderers() override;

 private:
  void updatePositionTick(float dt);

  EditBoxImpl* editBoxImpl_ = nullptr;
  Scale9Sprite* backgroundSprite_ = nullptr;
  float adjustHeight_ = 0;
  int scriptEditBoxHandler_ = 0;
  Padding padding_;
  Size lastAdaptedSize_;
};

}  // namespace ui
}  // namespace gx
