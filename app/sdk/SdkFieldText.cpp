/*
 * Works out which lines of a text field or text view are visible and where they sit, then paints
 * them into one bitmap. fieldText picks a path by the view's dynamic type; both paths fill the
 * same FieldText, from which it then builds the key. fieldBitmap is a separate step on that
 * result: it renders each line and blends it into a picture of the area. The caret is reported as
 * a rectangle and is not painted into the bitmap.
 */
#include "sdk/SdkFieldText.h"

#include <algorithm>
#include <cmath>

#include "publisher-sdk/platform/kit/TextClusters.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/TextLayout.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "sdk/SdkContentKeys.h"

namespace tolvik::sdk {

namespace {

namespace kit = vx::kit;

double fieldLineHeight(const kit::TextRasteriser& rasteriser, const kit::Font& font) {
  // Measured on a fixed character, not the field's text, so an empty field still has a height for
  // its caret. Without a laid-out line the height is 1.2 times the font size, 12 for size 10.
  const auto lines = rasteriser.layout(kit::TextBlock::plain("|", font, kit::Color::black()));
  return lines.empty() ? font.size * 1.2 : lines.front().height;
}

// One line of a text field: what the field says shows, in the middle of its height.
FieldText fieldLineText(const kit::TextField& field, const kit::TextRasteriser& rasteriser) {
  FieldText out;
  const kit::TextField::ShownText shown = field.shownText();
  out.area = field.textRect();
  const double lineH = fieldLineHeight(rasteriser, field.font());
  // An area at y 4 that is 30 high, with a line of 18, puts the top at 4 + (30 - 18) / 2 = 10.
  const double top = out.area.origin.y + (out.area.size.height - lineH) / 2;
  kit::TextBlock block = kit::TextBlock::plain(shown.text, field.font(),
                                               shown.placeholder ? field.placeholderColor() : field.textColor());
  if (!block.runs.empty()) out.lines.push_back(FieldText::Line{std::move(block), kit::Point{shown.x, top}});
  out.caret = field.isFirstResponder();
  // The inner max keeps the upper bound from falling below the lower one when the area is narrower
  // than the caret; std::clamp requires that order.
  const double caretX = std::clamp(shown.caretX, out.area.origin.x,
                                   std::max(out.area.origin.x, out.area.maxX() - kit::kCaretWidth));
  out.caretRect = kit::Rect(caretX, top, kit::kCaretWidth, lineH);
  return out;
}

// The lines of a text view inside its container as it is scrolled.
FieldText fieldViewText(const kit::TextView& view) {
  FieldText out;
  const kit::Point offset = view.contentOffset();
  const kit::Point origin = view.textOrigin();
  const kit::TextLayout& layout = view.textLayout();
  // The view clips its content to its bounds (the inset is content's room:
  // scrolled text passes through it).
  out.area = kit::Rect(0, 0, view.width(), view.height());
  // Content coordinates less the offset are the view's.
  const double dx = -offset.x, dy = -offset.y;
  if (out.area.size.width <= 0 || out.area.size.height <= 0) {
    // Nothing shows.
  } else if (view.text().empty()) {
    kit::TextBlock block = kit::TextBlock::plain(view.placeholder(), view.font(), view.placeholderColor());
    block.numberOfLines = 0;
    block.width = layout.width();
    if (!block.runs.empty()) out.lines.push_back(FieldText::Line{std::move(block), kit::Point{origin.x + dx, origin.y + dy}});
  } else {
    const double pitch = layout.linePitch();
    const auto& lines = layout.lines();
    const double from = out.area.minY() - dy - origin.y, to = out.area.maxY() - dy - origin.y;
    const double firstLine = pitch > 0 ? std::floor(from / pitch) : 0;
    const double lastLine = pitch > 0 ? std::floor(to / pitch) : 0;
    // Scrolling past either end gives a line number outside the text, so both are held to real
    // indices. This relies on the layout having at least one line, as the size is unsigned.
    const std::size_t first = static_cast<std::size_t>(std::clamp(firstLine, 0.0, double(lines.size() - 1)));
    const std::size_t last = static_cast<std::size_t>(std::clamp(lastLine, 0.0, double(lines.size() - 1)));
    // The runs of the lines shown, cut once from the whole text.
    const std::size_t base = lines[first].start;
    // Line offsets count from the start of the whole text, so the loop takes base off them before
    // cutting into this piece.
    const kit::AttributedText shown = view.attributedText().substring(base, lines[last].end - base);
    for (std::size_t i = first; i <= last; ++i) {
      // Spaces hanging past the view's edge need no drawing.
      const std::size_t end =
          std::min(lines[i].end, kit::clusterEnd(layout.text(), layout.caretInLine(i, out.area.size.width - origin.x)));
      kit::TextBlock block;
      block.font = view.font();
      block.color = view.textColor();
      block.runs = shown.substring(lines[i].start - base, end - lines[i].start).runs();
      if (block.runs.empty()) continue;
      // The position comes from the line's index, so a blank line skipped above still leaves its
      // gap.
      out.lines.push_back(FieldText::Line{std::move(block), kit::Point{origin.x + dx, origin.y + dy + double(i) * pitch}});
    }
  }
  out.caret = view.isFirstResponder();
  if (out.caret) {
    kit::Rect caret = view.caretRect();
    caret.origin.x = std::clamp(caret.origin.x + dx, out.area.minX(),
                                std::max(out.area.minX(), out.area.maxX() - kit::kCaretWidth));
    // Cut to the view: a caret scrolled out of it shows nowhere.
    const double top = std::max(caret.minY() + dy, out.area.minY()), bottom = std::min(caret.maxY() + dy, out.area.maxY());
    // A caret from -5 to 15 is cut to 0 to 15 and shows; one from -20 to -2 ends up with a
    // negative height and is turned off.
    out.caret = bottom - top > 1e-6;
    out.caretRect = kit::Rect(caret.origin.x, top, caret.size.width, bottom - top);
  }
  return out;
}

// Source-over of premultiplied pixels.
void fieldBlend(std::uint8_t* to, const std::uint8_t* from) {
  // The 127 rounds the division to nearest. A value and alpha of 128 over 255 keeps (255 * 127 +
  // 127) / 255 = 127, which adds up to 255.
  const unsigned keep = 255u - from[3];
  for (int c = 0; c < 4; ++c) to[c] = static_cast<std::uint8_t>(std::min(255u, from[c] + (to[c] * keep + 127) / 255));
}

}  // namespace

std::optional<FieldText> fieldText(const kit::View& view, const kit::TextRasteriser& rasteriser) {
  std::optional<FieldText> out;
  if (const auto* field = dynamic_cast<const kit::TextField*>(&view)) out = fieldLineText(*field, rasteriser);
  else if (const auto* textView = dynamic_cast<const kit::TextView*>(&view)) out = fieldViewText(*textView);
  if (!out) return out;
  out->key = "field" + rectKey(out->area);
  for (const FieldText::Line& line : out->lines)
    out->key += textBlockKey(line.block) + keyNumber(line.at.x) + keyNumber(line.at.y);
  // A caret that moves, appears or goes changes the key even when the lines stay the same.
  if (out->caret) out->key += "^" + rectKey(out->caretRect);
  return out;
}

kit::TextBitmap fieldBitmap(const FieldText& text, const kit::TextRasteriser& rasteriser, double scale) {
  kit::TextBitmap out;
  // Written as a negation so that a NaN scale is refused too.
  if (text.lines.empty() || !(scale > 0)) return out;
  out.width = static_cast<int>(std::ceil(text.area.size.width * scale));
  out.height = static_cast<int>(std::ceil(text.area.size.height * scale));
  if (out.width <= 0 || out.height <= 0) return kit::TextBitmap();
  // Starts fully transparent, so pixels no line covers stay clear.
  out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
  for (const FieldText::Line& line : text.lines) {
    const kit::TextBitmap part = rasteriser.render(line.block, scale);
    const int ox = static_cast<int>(std::lround((line.at.x - text.area.origin.x) * scale));
    const int oy = static_cast<int>(std::lround((line.at.y - text.area.origin.y) * scale));
    // Only the overlap with the picture is visited: a line placed at oy = -6 starts at its own row
    // 6, which lands in row 0.
    for (int y = std::max(0, -oy); y < part.height && oy + y < out.height; ++y) {
      for (int x = std::max(0, -ox); x < part.width && ox + x < out.width; ++x) {
        const std::uint8_t* from = &part.rgba[(static_cast<std::size_t>(y) * part.width + x) * 4];
        if (from[3] == 0) continue;
        fieldBlend(&out.rgba[(static_cast<std::size_t>(oy + y) * out.width + ox + x) * 4], from);
      }
    }
  }
  return out;
}

}  // namespace tolvik::sdk
