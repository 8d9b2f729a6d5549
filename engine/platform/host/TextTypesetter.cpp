/*
 * Measures and wraps text by loading each character's glyph from the face that has it and adding
 * up the advances, which FreeType gives in 1/64 pixel. layout() splits at newlines, finds the wrap
 * points with advance(), and passes each range to addLine(), which measures it again without
 * trailing blanks. A size has to be set first. Each advance() may replace the glyph in a face's
 * slot, so a caller draws it before asking for the next.
 */
#include "platform/host/TextTypesetter.h"

#include <algorithm>

#include "base/TextBoundaries.h"
#include "platform/host/SystemFontFaces.h"

namespace gx {

namespace {
bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }
}  // namespace

bool TextTypesetter::setSize(int pixels) {
  if (pixels <= 0) return false;
  if (!faces_.setSize(pixels)) return false;
  size_ = pixels;
  return true;
}

float TextTypesetter::lineHeight() const { return faces_.lineHeight(); }
float TextTypesetter::ascender() const { return faces_.ascender(); }

float TextTypesetter::kerning(char32_t previous, char32_t c) {
  if (!previous) return 0;
  FT_Face face = faces_.faceFor(c);
  // Kerning pairs only exist inside one face.
  if (!FT_HAS_KERNING(face) || faces_.faceFor(previous) != face) return 0;
  FT_Vector delta{};
  if (FT_Get_Kerning(face, FT_Get_Char_Index(face, previous), FT_Get_Char_Index(face, c), FT_KERNING_DEFAULT,
                     &delta) != 0) {
    return 0;
  }
  return delta.x / 64.0f;
}

float TextTypesetter::advance(char32_t c, char32_t previous) {
  FT_Face face = faces_.faceFor(c);
  glyphFace_ = face;
  // A character that no face has gets index 0, the missing-glyph box, and takes up that box's
  // width.
  const FT_UInt index = FT_Get_Char_Index(face, c);
  const float kerning = this->kerning(previous, c);
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) {
    glyphFace_ = nullptr;  // nothing to draw
    return kerning;
  }
  return kerning + face->glyph->advance.x / 64.0f;
}

float TextTypesetter::measure(const std::u32string& text, size_t begin, size_t end) {
  while (end > begin && isBlank(text[end - 1])) --end;
  return sumAdvances(text, begin, end);
}

float TextTypesetter::sumAdvances(const std::u32string& text, size_t begin, size_t end) {
  float width = 0;
  char32_t previous = 0;
  for (size_t i = begin; i < end; ++i) {
    width += advance(text[i], previous);
    previous = text[i];
  }
  return width;
}

void TextTypesetter::addLine(Layout& layout, const std::u32string& text, size_t begin,
                             size_t end) {
  Line line;
  line.text = text.substr(begin, end - begin);
  line.width = measure(text, begin, end);
  layout.width = std::max(layout.width, line.width);
  layout.lines.push_back(std::move(line));
}

TextTypesetter::Layout TextTypesetter::layout(const std::u32string& text, float maxWidth) {
  Layout result;
  size_t paragraph = 0;
  // The test includes the end of the text, so an empty text still gives one empty line and "a\n"
  // gives two.
  while (paragraph <= text.size()) {
    size_t paragraphEnd = text.find(U'\n', paragraph);
    if (paragraphEnd == std::u32string::npos) paragraphEnd = text.size();

    size_t lineStart = paragraph;
    if (maxWidth > 0) {
      // Greedy wrap: break at the last place that fits (after blanks, on either
      // side of a Chinese character), or inside a word that is wider than the
      // line on its own.
      size_t lastBreak = std::u32string::npos;
      float width = 0;
      char32_t previous = 0;
      for (size_t i = lineStart; i < paragraphEnd; ++i) {
        const char32_t c = text[i];
        const float step = advance(c, previous);
        // Blanks may hang past the edge, and a line takes at least one character, so the loop
        // moves on even when a glyph is wider than maxWidth. With 10-pixel characters and maxWidth
        // 100, "aaaa bbbbbbb" overflows at index 10, is cut at 5, and goes on with a width of 60.
        if (!isBlank(c) && width + step > maxWidth && i > lineStart) {
          const size_t cut = lastBreak != std::u32string::npos ? lastBreak : i;
          addLine(result, text, lineStart, cut);
          lineStart = cut;
          while (lineStart < paragraphEnd && isBlank(text[lineStart])) ++lineStart;
          lastBreak = std::u32string::npos;
          // The characters already carried to the new line are measured afresh, as the first of
          // them no longer has kerning with its predecessor.
          width = measure(text, lineStart, i);
          previous = i > lineStart ? text[i - 1] : 0;
          width += advance(c, previous);
        } else {
          width += step;
        }
        previous = c;
        if (i + 1 < paragraphEnd && StringUtils::lineMayBreakBetween(c, text[i + 1])) lastBreak = i + 1;
      }
    }
    addLine(result, text, lineStart, paragraphEnd);
    if (paragraphEnd == text.size()) break;
    paragraph = paragraphEnd + 1;
  }
  // Read last, because a fallback face opened while measuring can raise the line height.
  result.height = result.lines.size() * lineHeight();
  return result;
}

}  // namespace gx
