#pragma once
// The publisher SDK's views drawn through the engine: a node that mirrors the
// kit's visible windows, back to front, over everything the game draws (the
// statistics too), as the device's views lie over the whole game view; it feeds
// the window's touches and typing to the kit, and Escape to its topmost screen.
// It lives as the director's notification node, but draws once the frame is
// done. The kit's screen fills the window: kit points map to the window's
// pixels by the scale the kit takes from the window's size, origin top left.
// The SDK is at rest once a frame draws what the last one drew with no
// animation or screen transition running, no touch held on the SDK's views and
// no web page still to show what it loads. With TOLVIK_LOG_SDK_STATE=1 it logs "sdk overlay:
// settled at WxH" (the window's pixels) when it comes to rest and "sdk
// overlay: busy" once that stops: a driver of the real program (the journeys)
// taps a screen only when it is at rest.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/IMEDelegate.h"
#include "platform/host/HostTextResponder.h"
#include "publisher-sdk/platform/kit/Geometry.h"
#include "scene/Node.h"

namespace gx {
class EventListenerCustom;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Sprite;
}  // namespace gx

namespace vx::kit {
struct Image;
class TextRasteriser;
class UiHost;
class View;
}  // namespace vx::kit

namespace tolvik {

namespace sdk {
struct FieldText;
}
struct SdkMirror;
struct SdkPresentation;

class SdkOverlay : public gx::Node, public gx::HostTextResponder, public gx::IMEDelegate {
 public:
  // Installs the touch listener on the director's dispatcher. Without a
  // rasteriser text draws nothing.
  static SdkOverlay* create(std::shared_ptr<vx::kit::TextRasteriser> rasteriser);
  ~SdkOverlay() override;

  // Brings the mirror up to the kit's present state (skipping unchanged
  // subtrees) and the window's text input in line with the first responder.
  void sync();
  // Whether the last sync found the SDK at rest.
  bool atRest() const { return atRest_ == 1; }
  // Design units per kit point, across and up.
  gx::Vec2 pointScale() const { return pointScale_; }
  // Draws nothing in the director's notification pass: it draws in visitOnTop,
  // which it runs itself once the director has drawn the frame.
  void visit(gx::Renderer* renderer, const gx::Mat4& parentTransform, uint32_t parentFlags) override;
  void visitOnTop(gx::Renderer* renderer, const gx::Mat4& parentTransform, uint32_t parentFlags);
  // Mirror nodes alive (for tests and benchmarks).
  std::size_t mirrorCount() const;
  // Text and image textures made so far.
  std::uint64_t texturesMade() const { return texturesMade_; }
  // Views drawn without their text from the next sync on (their background,
  // images and subviews stay): a screen audit compares what lies behind a
  // text with the text's colour. The views are only compared, never read.
  void setTextOmitted(std::unordered_set<const vx::kit::View*> views);

  // The window's typing while a kit text input is first responder: from the
  // native view's text responder (with the input method's composition), or
  // from the engine's input-method dispatcher when the view has none.
  void insertText(const std::string& utf8) override;
  void insertText(const char* text, size_t length) override;
  bool canAttachWithIME() override { return textInputOn_; }
  bool canDetachWithIME() override { return true; }
  void setMarkedText(const std::string& utf8) override;
  void deleteBackward() override;
  void insertReturn() override;
  void paste(const std::string& utf8) override;
  bool resignFirstResponder() override;
  // The keys that move the caret, and Delete.
  void controlKey(gx::EventKeyboard::KeyCode keyCode) override;

 private:
  SdkOverlay() = default;
  bool initOverlay(std::shared_ptr<vx::kit::TextRasteriser> rasteriser);
  void syncView(SdkMirror& mirror, const vx::kit::View& view, double parentHeight, double originX, double originY,
                bool force);
  void applyOwn(SdkMirror& mirror, const vx::kit::View& view, double parentHeight, double originX, double originY);
  void applyContent(SdkMirror& mirror, const vx::kit::View& view);
  // A text input's text as it shows, and its caret.
  void applyFieldText(SdkMirror& mirror, const sdk::FieldText& field, vx::kit::Size box);
  // Draws a picture into `where` (kit points in a box of `box`): colours (with
  // the corners rounded by `radius`) and gradients into the mirror's fill, a
  // file as the returned sprite.
  gx::Sprite* contentPicture(SdkMirror& mirror, const vx::kit::Image& image, const vx::kit::Rect& where,
                             vx::kit::Size box, double radius, unsigned corners);
  void applyClip(SdkMirror& mirror, const vx::kit::View& view);
  void syncTextInput();
  void logState();
  void setTextInput(bool on);
  void installTouchListener();
  void removeTouchListener();
  void installFrameListeners();
  void removeFrameListeners();
  // Touches. A point of the director's (design units, from the bottom left) on the kit's screen.
  vx::kit::Point kitPoint(float x, float y);
  bool touchBegan(float x, float y, int engineTouch);
  void touchMoved(float x, float y, int engineTouch);
  void touchEnded(float x, float y, int engineTouch, bool cancelled);

  std::shared_ptr<vx::kit::TextRasteriser> rasteriser_;
  std::map<const vx::kit::View*, std::unique_ptr<SdkMirror>> windows_;
  gx::EventListenerTouchOneByOne* touchListener_ = nullptr;
  gx::EventListenerCustom* afterDraw_ = nullptr;    // draws the overlay over the frame
  gx::EventListenerKeyboard* escapeKey_ = nullptr;  // Escape to the topmost SDK screen
  bool escapeTaken_ = false;                        // the SDK had the last press of it
  bool drawingOnTop_ = false;
  std::unordered_map<int, std::uint64_t> touches_;  // engine touch → kit touch
  std::unique_ptr<SdkPresentation> presentation_;
  gx::Vec2 pointScale_{1, 1};
  double textScale_ = 2;
  double screenHeight_ = 0;
  std::uint64_t texturesMade_ = 0;
  bool textInputOn_ = false;
  std::unordered_set<const vx::kit::View*> textOmitted_;
  bool redrawAll_ = false;
  bool logState_ = false;       // TOLVIK_LOG_SDK_STATE
  bool mirrorChanged_ = false;  // this sync changed what is drawn
  int atRest_ = 0;
  int loggedSettled_ = -1;      // the state logged last, -1 before the first
  gx::Size loggedFrame_;        // the window's size the last rest was logged at
};

}  // namespace tolvik
