#pragma once
// The seam through which textures get a text rendered into pixels: the device
// layer registers its text renderer at start-up; tests register a fake. Engine
// thread only.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/Data.h"

namespace gx {

struct FontDefinition;

// A rendered text: RGBA8888 pixels, rows top first.
struct TextBitmap {
  Data pixels;
  int width = 0;
  int height = 0;
  bool premultiplied = false;
};

// Renders the text with the definition and the device alignment code (vertical
// nibble x 16 + horizontal nibble; 1 top/left, 2 bottom/right, 3 centre). False
// (and `out` untouched) when nothing could be rendered.
using TextBitmapRenderer =
    std::function<bool(const char* text, const FontDefinition& definition, int alignment, TextBitmap& out)>;

// Measures a text as the renderer lays it out without a box (only line feeds break
// it), but with the blanks that end a line counted, which the rendered width leaves
// out: the widest line's advance in pixels; negative when it cannot.
using TextAdvanceMeasurer = std::function<float(const char* text, const FontDefinition& definition)>;

// One font's pen as the renderer moves it, for callers that lay a text out
// themselves and render it a piece at a time (a long text's shown part).
class TextPen {
 public:
  virtual ~TextPen() = default;
  // The pen's step in pixels over `c` set after `previous` (0: none), the
  // kerning between them included.
  virtual float advance(char32_t c, char32_t previous) = 0;
  // The distance between two lines' tops, in pixels.
  virtual float lineHeight() const = 0;
};

// A pen for the definition's font name and size; `sample` is text of the kind
// to be set (its script picks the fallback faces). Null when no face opens.
using TextPenMaker =
    std::function<std::unique_ptr<TextPen>(const FontDefinition& definition, const std::u32string& sample)>;

inline TextPenMaker& textPenMakerSlot() {
  static TextPenMaker maker;
  return maker;
}

inline TextBitmapRenderer& textBitmapRendererSlot() {
  static TextBitmapRenderer renderer;
  return renderer;
}

inline TextAdvanceMeasurer& textAdvanceMeasurerSlot() {
  static TextAdvanceMeasurer measurer;
  return measurer;
}

// Installs the renderer with the measurer and pens that match it (none: texts
// measure by their rendered width, and there are no pens); an empty renderer
// removes all three.
inline void setTextBitmapRenderer(TextBitmapRenderer renderer, TextAdvanceMeasurer measurer = nullptr,
                                  TextPenMaker penMaker = nullptr) {
  const bool installed = static_cast<bool>(renderer);
  textBitmapRendererSlot() = std::move(renderer);
  textAdvanceMeasurerSlot() = installed ? std::move(measurer) : TextAdvanceMeasurer();
  textPenMakerSlot() = installed ? std::move(penMaker) : TextPenMaker();
}

// Installs the host's renderer (FreeType over the game's font files and the
// system's through fontconfig: names it does not know, such as "Marker Felt",
// get its default sans-serif face, and each character missing from the face
// comes from the first fallback that has it).
void installHostTextRenderer();

// False when no renderer is installed or it rendered nothing.
inline bool renderTextBitmap(const char* text, const FontDefinition& definition, int alignment,
                             TextBitmap& out) {
  const TextBitmapRenderer& renderer = textBitmapRendererSlot();
  return renderer && renderer(text, definition, alignment, out);
}

// Null without a pen maker or a face.
inline std::unique_ptr<TextPen> makeTextPen(const FontDefinition& definition, const std::u32string& sample) {
  const TextPenMaker& maker = textPenMakerSlot();
  return maker ? maker(definition, sample) : nullptr;
}

inline float measureTextAdvance(const char* text, const FontDefinition& definition) {
  const TextAdvanceMeasurer& measurer = textAdvanceMeasurerSlot();
  return measurer ? measurer(text, definition) : -1.0f;
}

}  // namespace gx
