/*
 * Builds a paged board of emoji keys with page dots and a send key, and reports taps to its owner
 * through the delegate. The constructor creates the keys once, and layoutSubviews places them by
 * the tag each one carries. The state shared between the methods is page_: the swipe callback,
 * setCurrentPage and tapKey write it, layout turns it into the pager's offset, showPage colours
 * the dots from it, and tapFace needs it to find the face.
 */
#include "publisher-sdk/platform/kit/StickerKeyboard.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/EmojiText.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx::kit {

namespace {

// Each face is kept as the escaped form of its surrogate pair.
const char* const kStickerKeyboardEscapes[] = {
    "\\ud83d\\ude20", "\\ud83d\\ude29", "\\ud83d\\ude32", "\\ud83d\\ude1e", "\\ud83d\\ude35",
    "\\ud83d\\ude30", "\\ud83d\\ude0b", "\\ud83d\\ude1d", "\\ud83d\\ude1c", "\\ud83d\\ude24",
    "\\ud83d\\ude0d", "\\ud83d\\ude12", "\\ud83d\\ude18", "\\ud83d\\ude1a", "\\ud83d\\ude37",
    "\\ud83d\\ude33", "\\ud83d\\ude03", "\\ud83d\\ude05", "\\ud83d\\ude22", "\\ud83d\\ude04",
    "\\ud83d\\ude0a", "\\ud83d\\ude01", "\\ud83d\\ude06", "\\ud83d\\ude2d", "\\ud83d\\ude28",
    "\\ud83d\\ude23", "\\ud83d\\ude21", "\\ud83d\\ude0c", "\\ud83d\\ude16", "\\ud83d\\ude25",
    "\\ud83d\\ude13", "\\ud83d\\ude0f", "\\ud83d\\ude2a", "\\ud83d\\ude31", "\\ud83d\\ude14",
    "\\ud83d\\ude2b", "\\ud83d\\ude09",
};

const Color kStickerBoardColor{0xF4 / 255.0, 0xF4 / 255.0, 0xF6 / 255.0, 1};
const Color kStickerFaceColor{0xF0 / 255.0, 0x87 / 255.0, 0x26 / 255.0, 1};
const Color kStickerKeyColor{0x66 / 255.0, 0x66 / 255.0, 0x66 / 255.0, 1};
const Color kStickerAccent{0x61 / 255.0, 0x37 / 255.0, 0xE7 / 255.0, 1};
const Color kStickerDotColor{0xC8 / 255.0, 0xC8 / 255.0, 0xC8 / 255.0, 1};
constexpr double kStickerDot = 6;

}  // namespace

// Tests against the bounds grown by the margins on each side: a 30 by 30 button with margins of 10
// accepts x from -10 up to 40. Drawing and layout keep the real bounds.
bool EnlargedTouchButton::pointInside(Point point) const {
  const Rect b = bounds();
  const Rect area(b.minX() - margins_.left, b.minY() - margins_.top,
                  b.size.width + margins_.left + margins_.right,
                  b.size.height + margins_.top + margins_.bottom);
  return area.contains(point);
}

StickerKeyboard::StickerKeyboard() : View(Rect(0, 0, 320, kFittingHeight)) {
  setBackgroundColor(kStickerBoardColor);
  pager_ = std::make_shared<ScrollView>();
  pager_->setPagingEnabled(true);
  pager_->setBounces(false);
  pager_->setShowsHorizontalScrollIndicator(false);
  pager_->setShowsVerticalScrollIndicator(false);
  pager_->setBackgroundColor(Color::clear());
  pager_->delegate.didEndDecelerating = [this](ScrollView& pager) {
    const double w = pager.width();
    if (w > 0) {
      // Rounds to the nearest page: an offset of 200 on a 320-wide pager gives 0.625 + 0.5 =
      // 1.125, so page 1. The lower limit keeps a negative value from being cast to an unsigned
      // type.
      const double at = std::max(0.0, pager.contentOffset().x / w + 0.5);
      page_ = std::min(pageCount() - 1, static_cast<std::size_t>(at));
    }
    showPage();
  };
  addSubview(pager_);
  const std::size_t count = faces().size();
  for (std::size_t p = 0; p < pageCount(); ++p) {
    auto page = std::make_shared<View>();
    // The bound is inclusive because the cell after the last face holds the delete key. With 37
    // faces, page 1 covers indexes 20 to 39; 37 to 39 are skipped, yet the delete key is still
    // made.
    for (std::size_t i = 0; i <= kFacesPerPage; ++i) {
      const std::size_t index = p * kFacesPerPage + i;
      const bool deleteKey = i == kFacesPerPage;
      if (!deleteKey && index >= count) continue;  // the last page's empty cells
      auto key = std::make_shared<Button>();
      // The tag is the key's cell on the grid, not its place among the subviews, so layout still
      // finds the right cell on a page with gaps.
      key->setTag(static_cast<int>(i));
      key->setTitle(deleteKey ? "⌫" : faces()[index]);
      key->setTitleColor(deleteKey ? kStickerKeyColor : kStickerFaceColor);
      key->titleLabel().setFont(Font::system(deleteKey ? 22 : 26));
      key->setAccessibilityIdentifier(deleteKey ? "stickerDelete" : "sticker " + std::to_string(index));
      key->addTarget(ControlEvent::kTouchUpInside, [this, p, i](Control&) { tapKey(p, i); });
      page->addSubview(key);
    }
    pager_->addSubview(page);
    pages_.push_back(std::move(page));
    auto dot = std::make_shared<View>();
    dot->layer().cornerRadius = kStickerDot / 2;
    dot->setClipsToBounds(true);
    dot->setUserInteractionEnabled(false);
    addSubview(dot);
    dots_.push_back(std::move(dot));
  }
  sendKey_ = std::make_shared<Button>();
  sendKey_->setTitle("发送");
  sendKey_->setTitleColor(Color::white());
  sendKey_->titleLabel().setFont(Font::system(15));
  sendKey_->setBackgroundColorForState(kStickerAccent, kStateNormal);
  sendKey_->layer().cornerRadius = 4;
  sendKey_->setClipsToBounds(true);
  sendKey_->setAccessibilityIdentifier("stickerSend");
  sendKey_->addTarget(ControlEvent::kTouchUpInside, [this](Control&) { tapSend(); });
  addSubview(sendKey_);
  if (UiHost::installed()) setHeight(fittingHeight());
  showPage();
}

// The pager's callback captures this, and the pager is shared, so the callback is dropped before
// the keyboard goes.
StickerKeyboard::~StickerKeyboard() { pager_->delegate = {}; }

double StickerKeyboard::fittingHeight() const {
  UiHost* host = UiHost::current();
  // A keyboard height no larger than the bottom strip would leave no room for the grid, so the
  // fixed height is used then too.
  return host && host->profile().keyboardHeight > kBottomStrip ? host->profile().keyboardHeight : kFittingHeight;
}

void StickerKeyboard::layoutSubviews() {
  const double w = width();
  const double gridH = std::max(0.0, height() - kBottomStrip);
  pager_->setFrame(Rect(0, 0, w, gridH));
  pager_->setContentSize(Size{w * static_cast<double>(pages_.size()), gridH});
  const double cellW = w / kColumns, cellH = gridH / kRows;
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    pages_[p]->setFrame(Rect(w * static_cast<double>(p), 0, w, gridH));
    for (const auto& key : pages_[p]->subviews()) {
      // Cells fill row by row: tag 9 lands in column 2 of row 1, and the delete key, tag 20, in
      // the bottom right corner.
      const auto i = static_cast<std::size_t>(key->tag());
      key->setFrame(Rect(cellW * static_cast<double>(i % kColumns), cellH * static_cast<double>(i / kColumns), cellW,
                         cellH));
    }
  }
  // Offsets scale with the width, so after a resize the current page has to be scrolled to again.
  pager_->setContentOffset(Point{w * static_cast<double>(page_), 0});
  // Dots sit one dot's width apart, with no gap after the last: two dots take 2 * 12 - 6 = 18
  // points.
  const double dotsW = static_cast<double>(dots_.size()) * kStickerDot * 2 - kStickerDot;
  for (std::size_t i = 0; i < dots_.size(); ++i) {
    dots_[i]->setFrame(Rect((w - dotsW) / 2 + static_cast<double>(i) * kStickerDot * 2,
                            gridH + (kBottomStrip - kStickerDot) / 2, kStickerDot, kStickerDot));
  }
  sendKey_->setFrame(Rect(w - 10 - 60, gridH + 4, 60, kBottomStrip - 8));
}

const std::vector<std::string>& StickerKeyboard::faces() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    // A face that fails to convert stays as an empty string, so later faces keep their indexes and
    // the page count holds.
    for (const char* escaped : kStickerKeyboardEscapes) out.push_back(emojiImage(escaped).value_or(""));
    return out;
  }();
  return list;
}

std::size_t StickerKeyboard::pageCount() const {
  // Rounds up: 37 faces at 20 a page give (37 + 19) / 20 = 2.
  return (faces().size() + kFacesPerPage - 1) / kFacesPerPage;
}

// A page out of range is ignored. Before the first layout the pager may have no width, which makes
// the offset 0; layoutSubviews applies page_ again later.
void StickerKeyboard::setCurrentPage(std::size_t page) {
  if (page >= pageCount()) return;
  page_ = page;
  pager_->setContentOffset(Point{pager_->width() * static_cast<double>(page_), 0});
  showPage();
}

void StickerKeyboard::showPage() {
  for (std::size_t i = 0; i < dots_.size(); ++i)
    dots_[i]->setBackgroundColor(i == page_ ? kStickerAccent : kStickerDotColor);
}

void StickerKeyboard::tapKey(std::size_t page, std::size_t indexOnPage) {
  // A key tapped is on the page shown.
  page_ = page;
  // page_ is already updated here because tapFace works out the face from it.
  showPage();
  if (indexOnPage == kFacesPerPage) tapDelete();
  else tapFace(indexOnPage);
}

void StickerKeyboard::tapFace(std::size_t indexOnPage) {
  // Without this check, cell 20 of page 0 would select the first face of page 1. The check on the
  // index below covers the empty cells of the last page.
  if (indexOnPage >= kFacesPerPage) return;
  const std::size_t index = page_ * kFacesPerPage + indexOnPage;
  if (index >= faces().size()) return;
  if (delegate.didSelectFace) delegate.didSelectFace(faces()[index]);
}

void StickerKeyboard::tapDelete() {
  if (delegate.didDelete) delegate.didDelete();
}

void StickerKeyboard::tapSend() {
  if (delegate.didSend) delegate.didSend();
}

}  // namespace vx::kit
