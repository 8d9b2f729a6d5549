#pragma once
// The faces a system-font text is drawn with. The font name is looked up among
// the game's own font files first, then through fontconfig; each character is
// drawn by the first face that has it: the named face, then fontconfig's sorted
// fallbacks for the name and the text's language, each opened on first need. So
// Chinese, Latin and digits mix in one label. Engine thread only.
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace gx {

class FreeTypeLibrary;

class SystemFontFaces {
 public:
  // Null when not even a fallback face opens.
  static std::unique_ptr<SystemFontFaces> resolve(const std::string& fontName, const std::u32string& text);
  ~SystemFontFaces();
  SystemFontFaces(const SystemFontFaces&) = delete;
  SystemFontFaces& operator=(const SystemFontFaces&) = delete;

  FT_FaceRec_* primary() const;
  // The first face with a glyph for `c`; the primary face (which draws its
  // missing-glyph box) when no face has one.
  FT_FaceRec_* faceFor(char32_t c);
  // Sizes every face, those opened later too; false when the primary refuses.
  bool setSize(int pixels);
  // The largest over the faces opened so far, so no fallback glyph is cut off.
  float lineHeight() const;
  float ascender() const;
  const std::shared_ptr<FreeTypeLibrary>& library() const;
  // The font files of the faces opened so far, the primary first.
  std::vector<std::string> openedFiles() const;

  // The language fontconfig sorts the fallbacks by: "ja" with kana, "ko" with
  // Hangul, "zh-cn" with Han (or CJK punctuation), empty otherwise.
  static std::string languageOf(const std::u32string& text);

 private:
  struct Impl;
  explicit SystemFontFaces(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace gx
