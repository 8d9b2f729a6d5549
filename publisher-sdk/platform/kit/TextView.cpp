#include "publisher-sdk/platform/kit/TextView.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {

void TextView::setText(std::string text) {
  text_ = std::move(text);
  attributed_ = AttributedText(text_);
  markedRange_.reset();
  selected_ = TextRange{utf8Length(text_), 0};
  noteChanged();
}

void TextView::setAttributedText(AttributedText text) {
  text_ = text.string();
  attributed_ = std::move(text);
  markedRange_.reset();
  selected_ = TextRange{utf8Length(text_), 0};
  noteChanged();
}

void TextView::setSelectedRange(TextRange range) {
  std::size_t n = utf8Length(text_);
  range.location = std::min(range.location, n);
  range.length = std::min(range.length, n - range.location);
  selected_ = range;
  if (delegate.didChangeSelection) delegate.didChangeSelection(*this);
}

bool TextView::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  UiHost* host = UiHost::current();
  if (!host || !window() || !canBecomeFirstResponder()) return false;
  if (delegate.shouldBeginEditing && !delegate.shouldBeginEditing(*this)) return false;
  host->setFirstResponder(this);
  if (delegate.didBeginEditing) delegate.didBeginEditing(*this);
  return true;
}

void TextView::reloadInputViews() {
  UiHost* host = UiHost::current();
  if (!host || !isFirstResponder()) return;
  host->reloadKeyboard(inputView_);
}

bool TextView::resignFirstResponder() {
  if (!isFirstResponder()) return true;
  UiHost::get().setFirstResponder(nullptr);
  return true;
}

void TextView::responderEnded() {
  markedRange_.reset();
  if (delegate.didEndEditing) delegate.didEndEditing(*this);
}

void TextView::store(std::u32string points, TextRange selection) {
  text_ = codePointsToUtf8(points);
  noteChanged();
  attributed_ = AttributedText(text_);
  selected_ = selection;
  if (delegate.didChange) delegate.didChange(*this);
}

void TextView::insertText(const std::string& text) {
  if (!editable_) return;
  // Typing over composed text commits the typed text in its place.
  TextRange range = markedRange_ ? *markedRange_ : selected_;
  if (delegate.shouldChangeText && !delegate.shouldChangeText(*this, range, text)) return;
  std::u32string points = utf8ToCodePoints(text_);
  range.location = std::min(range.location, points.size());
  range.length = std::min(range.length, points.size() - range.location);
  std::u32string typed = utf8ToCodePoints(text);
  points.replace(range.location, range.length, typed);
  markedRange_.reset();
  store(std::move(points), TextRange{range.location + typed.size(), 0});
}

void TextView::deleteBackward() {
  if (!editable_) return;
  TextRange range = selected_;
  if (range.length == 0) {
    if (range.location == 0) return;
    range = TextRange{range.location - 1, 1};
  }
  if (delegate.shouldChangeText && !delegate.shouldChangeText(*this, range, std::string())) return;
  std::u32string points = utf8ToCodePoints(text_);
  if (range.location >= points.size()) return;
  points.erase(range.location, std::min(range.length, points.size() - range.location));
  markedRange_.reset();
  store(std::move(points), TextRange{range.location, 0});
}

void TextView::setMarkedText(const std::string& text) {
  if (!editable_) return;
  TextRange range = markedRange_ ? *markedRange_ : selected_;
  std::u32string points = utf8ToCodePoints(text_);
  range.location = std::min(range.location, points.size());
  range.length = std::min(range.length, points.size() - range.location);
  std::u32string typed = utf8ToCodePoints(text);
  points.replace(range.location, range.length, typed);
  if (typed.empty()) markedRange_.reset();
  else markedRange_ = TextRange{range.location, typed.size()};
  store(std::move(points), TextRange{range.location + typed.size(), 0});
}

void TextView::unmarkText() {
  if (!markedRange_) return;
  markedRange_.reset();
  if (delegate.didChange) delegate.didChange(*this);
}

void TextView::touchesEnded(const Touch& touch) {
  bool dragged = isDragging();
  ScrollView::touchesEnded(touch);
  if (!dragged && editable_ && pointInside(touch.locationIn(this))) becomeFirstResponder();
}

}  // namespace vx::kit
