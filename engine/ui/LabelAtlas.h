#pragma once
// A short single-line text drawn from a character grid: each byte of the text
// picks one cell of the image, counted row by row from the first character.
#include <string>

#include "scene/AtlasNode.h"
#include "ui/Label.h"

namespace gx {

class Texture2D;

class LabelAtlas : public AtlasNode, public LabelProtocol {
 public:
  static LabelAtlas* create();
  static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            int startCharMap);
  // A failed property list still gives a label: it keeps its text and draws nothing.
  static LabelAtlas* create(const std::string& text, const std::string& fntFile);

  bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      int startCharMap);
  bool initWithString(const std::string& text, Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);
  bool initWithString(const std::string& text, const std::string& fntFile);

  void setString(const std::string& label) override;
  const std::string& getString() const override { return text_; }
  void updateAtlasValues() override;
  void refreshQuadColors();
  void applyDisplayedColor() override { refreshQuadColors(); }
  std::string getDescription() const override;

  ~LabelAtlas() override;

  // Scripts make these with "new"; init has not run.
  LabelAtlas() = default;

 protected:

 private:
  std::string text_;
  int mapStartChar_ = 0;
};

}  // namespace gx
