#pragma once
// Draws one SPX frame as engine sprites, one per tile element, reused from frame
// to frame, carrying the white flash, grey and colour-matrix settings to each.
#include <vector>

#include "scene/Node.h"

namespace gx {

class Sprite;
class SPX_Frame;
class SPX_TileElement;
struct SPX_Rect;
class SPX_Sprite;

class SPX_FrameNode : public Node {
 public:
  static SPX_FrameNode* create(SPX_Sprite* owner);
  ~SPX_FrameNode() override;

  virtual bool getDiscolored() const { return discolored_; }
  virtual void setDiscolored(bool discolored) { discolored_ = discolored; }

  // Forgets the current frame, so the next setFrame rebuilds.
  void setOwner(SPX_Sprite* owner);
  // Shows the frame; the same frame again only when the owner says it changed.
  void setFrame(const SPX_Frame* frame, SPX_Sprite* owner);
  void setShaderWhiteEnabled(bool enabled);
  void setShaderWhiteRate(float rate);
  void setHSB(float hue, float saturation, float brightness);
  void clear() {}
  // Adds a placed tile sprite for every element of the frame, without effect
  // settings and without making the frame current.
  void addTilesOf(const SPX_Frame& frame);

  const std::vector<Sprite*>& getTileSprites() const { return tiles_; }
  const SPX_Frame* getCurrentFrame() const { return frame_; }

 private:
  SPX_FrameNode() = default;
  void rebuildTiles();
  // Flips and position of a tile sprite from its element and rectangle.
  void placeTile(Sprite* tile, const SPX_TileElement& element, const SPX_Rect& rect) const;

  bool discolored_ = false;
  std::vector<Sprite*> tiles_;
  SPX_Sprite* owner_ = nullptr;
  const SPX_Frame* frame_ = nullptr;
  float colourMatrix_[9] = {};
  float whiteRate_ = 0;
  bool colourMatrixEnabled_ = false;
  bool whiteEnabled_ = false;
};

}  // namespace gx
