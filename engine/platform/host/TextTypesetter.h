#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

namespace gx {

class SystemFontFaces;

// Lays a text out in lines with the faces of a system font, each character in
// the face that has it: advances with kerning inside a face, word wrap at a
// width, explicit line breaks. Sizes are in pixels (one point each).
class TextTypesetter {
 public:
  struct Line {
    std::u32string text;
    float width = 0;  // trailing blanks not counted
  };
  struct Layout {
    std::vector<Line> lines;
    float width = 0;
    float height = 0;
  };

  explicit TextTypesetter(SystemFontFaces& faces) : faces_(faces) {}

  bool setSize(int pixels);
  int size() const { return size_; }
  float lineHeight() const;
  float ascender() const;
  // maxWidth <= 0 keeps each paragraph on one line.
  Layout layout(const std::u32string& text, float maxWidth);
  // Loads the glyph of `c` into its face's slot (glyphFace()) and returns the
  // pen's step, kerning after `previous` included.
  float advance(char32_t c, char32_t previous);
  // The kerning alone between two characters (0 across faces).
  float kerning(char32_t previous, char32_t c);
  // The face whose slot holds the glyph the last advance() loaded.
  FT_Face glyphFace() const { return glyphFace_; }
  // The pen's travel over the whole text, trailing blanks included.
  float advanceOf(const std::u32string& text) { return sumAdvances(text, 0, text.size()); }

 private:
  float measure(const std::u32string& text, size_t begin, size_t end);
  float sumAdvances(const std::u32string& text, size_t begin, size_t end);
  void addLine(Layout& layout, const std::u32string& text, size_t begin, size_t end);

  SystemFontFaces& faces_;
  FT_Face glyphFace_ = nullptr;
  int size_ = 0;
};

}  // namespace gx
