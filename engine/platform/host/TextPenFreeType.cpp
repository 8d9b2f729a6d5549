#include "platform/host/TextPenFreeType.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <unordered_map>

#include "platform/FontDefinition.h"
#include "platform/host/SystemFontFaces.h"
#include "platform/host/TextTypesetter.h"

namespace gx {

namespace {

// Pairs remembered before the memory of them starts again: a text of every
// pair there is never grows it past a few MB.
constexpr size_t kMostKerningPairsPen = 65536;

class FreeTypeTextPen : public TextPen {
 public:
  explicit FreeTypeTextPen(std::unique_ptr<SystemFontFaces> faces) : faces_(std::move(faces)), setter_(*faces_) {}
  bool setSize(int pixels) {
    size_ = pixels;
    if (!setter_.setSize(pixels)) return false;
    lineHeight_ = setter_.lineHeight();
    return true;
  }

  float advance(char32_t c, char32_t previous) override {
    auto found = advances_.find(c);
    if (found == advances_.end()) {
      sizeFaceOf(c);
      found = advances_.emplace(c, setter_.advance(c, 0)).first;
    }
    if (!previous) return found->second;
    const unsigned long long pair = (static_cast<unsigned long long>(previous) << 32) | c;
    auto kerned = kernings_.find(pair);
    if (kerned == kernings_.end()) {
      if (kernings_.size() >= kMostKerningPairsPen) kernings_.clear();
      sizeFaceOf(c);
      kerned = kernings_.emplace(pair, setter_.kerning(previous, c)).first;
    }
    return found->second + kerned->second;
  }
  float lineHeight() const override { return lineHeight_; }

 private:
  // The faces are shared with every text the renderer draws, which sizes them
  // for its own: they are sized for this pen again before they are asked.
  void sizeFaceOf(char32_t c) {
    FT_Face face = faces_->faceFor(c);
    if (face && face->size && face->size->metrics.x_ppem != size_) setter_.setSize(size_);
  }

  std::unique_ptr<SystemFontFaces> faces_;
  TextTypesetter setter_;
  int size_ = 0;
  float lineHeight_ = 0;
  // Each character's advance, and each pair's kerning, as first measured.
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<unsigned long long, float> kernings_;
};

}  // namespace

std::unique_ptr<TextPen> makeFreeTypeTextPen(const FontDefinition& definition, const std::u32string& sample) {
  if (definition.fontSize <= 0) return nullptr;
  std::unique_ptr<SystemFontFaces> faces = SystemFontFaces::resolve(definition.fontName, sample);
  if (!faces) return nullptr;
  auto pen = std::make_unique<FreeTypeTextPen>(std::move(faces));
  if (!pen->setSize(definition.fontSize)) return nullptr;
  return pen;
}

}  // namespace gx
