#include "publisher-sdk/platform/kit/StickerKeyboard.h"

#include "publisher-sdk/platform/kit/EmojiText.h"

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

}  // namespace

bool EnlargedTouchButton::pointInside(Point point) const {
  const Rect b = bounds();
  const Rect area(b.minX() - margins_.left, b.minY() - margins_.top,
                  b.size.width + margins_.left + margins_.right,
                  b.size.height + margins_.top + margins_.bottom);
  return area.contains(point);
}

StickerKeyboard::StickerKeyboard() { setBackgroundColor(Color::white()); }

const std::vector<std::string>& StickerKeyboard::faces() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (const char* escaped : kStickerKeyboardEscapes) out.push_back(emojiImage(escaped).value_or(""));
    return out;
  }();
  return list;
}

std::size_t StickerKeyboard::pageCount() const {
  return (faces().size() + kFacesPerPage - 1) / kFacesPerPage;
}

void StickerKeyboard::setCurrentPage(std::size_t page) {
  if (page < pageCount()) page_ = page;
}

void StickerKeyboard::tapFace(std::size_t indexOnPage) {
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
