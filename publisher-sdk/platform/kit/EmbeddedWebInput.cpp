// The embedded web view's input: the SDK's touches and keys become the
// toolkit's pointer, scroll and key events on the page. The page's own click
// focuses its field; the offscreen toplevel takes no focus events (the X
// backend refuses them for an offscreen window).
#include <gtk/gtk.h>

#include <cmath>

#include "publisher-sdk/platform/kit/EmbeddedWebPage.h"
#include "publisher-sdk/platform/kit/EmbeddedWebView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {
namespace {

// A finger that moves further than this (points) drags instead of tapping.
constexpr double kEmbeddedDragSlop = 8;
// WebKit scrolls this many pixels per unit of a smooth scroll.
constexpr double kEmbeddedScrollStep = 40;

guint32 embeddedEventTime() { return static_cast<guint32>(g_get_monotonic_time() / 1000); }

GdkDevice* embeddedPointer() {
  GdkDisplay* display = gdk_display_get_default();
  GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
  return seat ? gdk_seat_get_pointer(seat) : nullptr;
}

GdkDevice* embeddedKeyboard() {
  GdkDisplay* display = gdk_display_get_default();
  GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
  return seat ? gdk_seat_get_keyboard(seat) : nullptr;
}

// Hands the event to the toolkit as if the window system had sent it.
void embeddedDeliver(GdkEvent* event, GdkDevice* device) {
  if (device) {
    gdk_event_set_device(event, device);
    gdk_event_set_source_device(event, device);
  }
  gtk_main_do_event(event);
  gdk_event_free(event);
}

// A new event for the window, stamped now; pointer events also at the point
// (the page's pixels).
GdkEvent* embeddedEvent(GdkEventType type, GdkWindow* target, Point at = {}) {
  GdkEvent* event = gdk_event_new(type);
  event->any.window = GDK_WINDOW(g_object_ref(target));
  event->any.send_event = TRUE;
  const guint32 time = embeddedEventTime();
  switch (type) {
    case GDK_MOTION_NOTIFY:
      event->motion.time = time;
      event->motion.x = event->motion.x_root = at.x;
      event->motion.y = event->motion.y_root = at.y;
      break;
    case GDK_BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
      event->button.time = time;
      event->button.x = event->button.x_root = at.x;
      event->button.y = event->button.y_root = at.y;
      break;
    case GDK_SCROLL:
      event->scroll.time = time;
      event->scroll.x = event->scroll.x_root = at.x;
      event->scroll.y = event->scroll.y_root = at.y;
      break;
    default:
      event->key.time = time;
      break;
  }
  return event;
}

}  // namespace

void EmbeddedWebPage::sendMotion(Point at) {
  if (GdkWindow* target = gtk_widget_get_window(web))
    embeddedDeliver(embeddedEvent(GDK_MOTION_NOTIFY, target, Point{at.x * scale, at.y * scale}), embeddedPointer());
}

void EmbeddedWebPage::sendClick(Point at) {
  GdkWindow* target = gtk_widget_get_window(web);
  if (!target) return;
  for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* event = embeddedEvent(type, target, Point{at.x * scale, at.y * scale});
    event->button.button = 1;
    event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    embeddedDeliver(event, embeddedPointer());
  }
}

void EmbeddedWebPage::sendScroll(Point at, double dx, double dy) {
  GdkWindow* target = gtk_widget_get_window(web);
  if (!target) return;
  GdkEvent* event = embeddedEvent(GDK_SCROLL, target, Point{at.x * scale, at.y * scale});
  event->scroll.direction = GDK_SCROLL_SMOOTH;
  event->scroll.delta_x = dx * scale / kEmbeddedScrollStep;
  event->scroll.delta_y = dy * scale / kEmbeddedScrollStep;
  embeddedDeliver(event, embeddedPointer());
}

void EmbeddedWebPage::sendKey(unsigned keyval) {
  GdkWindow* target = gtk_widget_get_window(web);
  if (!target) return;
  // The hardware code of the key where the keyboard has one: input methods read it.
  guint16 code = 0;
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyval, &keys, &count) &&
      count > 0) {
    code = static_cast<guint16>(keys[0].keycode);
  }
  g_free(keys);
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = embeddedEvent(type, target);
    event->key.keyval = keyval;
    event->key.hardware_keycode = code;
    embeddedDeliver(event, embeddedKeyboard());
  }
}

void EmbeddedWebPage::settleTapFocus() {
  tapPending = false;
  if (editableTarget) owner->becomeFirstResponder();
  else if (owner->isFirstResponder()) owner->resignFirstResponder();
}

void EmbeddedWebView::touchesBegan(const Touch& touch) {
  touchStart_ = touchLast_ = touch.locationIn(this);
  dragging_ = false;
  // The pointer moves first, so the page can tell what lies under the tap
  // (it answers later, from its own process).
  page_->targetKnown = false;
  page_->sendMotion(touchStart_);
}

void EmbeddedWebView::touchesMoved(const Touch& touch) {
  const Point at = touch.locationIn(this);
  if (!dragging_ && std::hypot(at.x - touchStart_.x, at.y - touchStart_.y) > kEmbeddedDragSlop) dragging_ = true;
  if (dragging_) page_->sendScroll(at, touchLast_.x - at.x, touchLast_.y - at.y);
  touchLast_ = at;
}

void EmbeddedWebView::touchesEnded(const Touch& touch) {
  if (dragging_) {
    dragging_ = false;
    return;
  }
  auto keep = weak_from_this().lock();
  const Point at = touch.locationIn(this);
  page_->sendMotion(at);
  // The tap may cause one navigation that asks the delegate.
  page_->noteTap();
  page_->sendClick(at);
  // Typing goes to the page while a field of it has the focus. Where the page
  // has not told yet what lies under the tap, it decides when it does; where it
  // never tells, the same thing as before lies there.
  if (page_->targetKnown) page_->settleTapFocus();
  else page_->tapPending = true;
}

void EmbeddedWebView::touchesCancelled(const Touch&) { dragging_ = false; }

bool EmbeddedWebView::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  UiHost* host = UiHost::current();
  if (!host || !window()) return false;
  host->setFirstResponder(this);
  return true;
}

bool EmbeddedWebView::resignFirstResponder() {
  if (!isFirstResponder()) return true;
  UiHost::get().setFirstResponder(nullptr);
  return true;
}

void EmbeddedWebView::responderEnded() {
  // The keys went elsewhere: the page's field lets go of its focus and caret.
  page_->blurFocus();
}

void EmbeddedWebView::insertText(const std::string& text) {
  for (char32_t point : utf8ToCodePoints(text)) page_->sendKey(gdk_unicode_to_keyval(point));
}

void EmbeddedWebView::returnKey() {
  // Return submits a form the player typed into: one navigation may ask the delegate.
  page_->noteTap();
  page_->sendKey(GDK_KEY_Return);
}

void EmbeddedWebView::deleteBackward() { page_->sendKey(GDK_KEY_BackSpace); }

void EmbeddedWebView::deleteForward() { page_->sendKey(GDK_KEY_Delete); }

void EmbeddedWebView::moveCaret(CaretMove move) {
  switch (move) {
    case CaretMove::kLeft: page_->sendKey(GDK_KEY_Left); break;
    case CaretMove::kRight: page_->sendKey(GDK_KEY_Right); break;
    case CaretMove::kUp: page_->sendKey(GDK_KEY_Up); break;
    case CaretMove::kDown: page_->sendKey(GDK_KEY_Down); break;
    case CaretMove::kLineStart: page_->sendKey(GDK_KEY_Home); break;
    case CaretMove::kLineEnd: page_->sendKey(GDK_KEY_End); break;
  }
}

}  // namespace vx::kit
