#pragma once
// One kit view's nodes in the overlay: a holder placed and faded like the view,
// its shadow and background, its content (an image or text), its border, and
// the node its subviews' mirrors hang from (a clipping node when it clips).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gx {
class DrawNode;
class Node;
class Sprite;
}  // namespace gx

namespace vx::kit {
class View;
}

namespace tolvik {

struct SdkMirror {
  explicit SdkMirror(const std::shared_ptr<vx::kit::View>& view);
  ~SdkMirror();
  SdkMirror(const SdkMirror&) = delete;
  SdkMirror& operator=(const SdkMirror&) = delete;

  // 0: none, 1: rectangle (SdkScissorNode), 2: rounded (stencil). Keeps the children.
  void setClipKind(int kind);
  // Replace the background image, the image and the text sprites (null: none).
  void setContent(gx::Sprite* sprite);
  void setImageContent(gx::Sprite* sprite);
  void setTextContent(gx::Sprite* sprite);
  std::size_t count() const;

  const vx::kit::View* key;
  gx::Node* holder = nullptr;  // retained here and by its parent
  gx::DrawNode* decor = nullptr;
  gx::Node* contentHolder = nullptr;  // one-colour and gradient fills, and the sprite
  gx::DrawNode* fill = nullptr;
  gx::Sprite* content = nullptr;
  gx::Sprite* imageContent = nullptr;  // a button's image over its background
  gx::Sprite* textContent = nullptr;
  gx::DrawNode* border = nullptr;
  gx::Node* container = nullptr;
  gx::DrawNode* stencil = nullptr;
  int clipKind = 0;
  std::uint64_t seenRevision = 0;
  std::uint64_t seenSubtree = 0;
  bool redrawOwed = false;  // a redraw of everything came while the view was hidden
  double parentHeight = -1, originX = 0, originY = 0;
  std::string contentKey;
  // The images the key names by their address, held so that no newer image
  // takes an address the key still names (a web page's copies come and go).
  std::shared_ptr<const void> contentImage, contentButtonImage;
  std::vector<std::unique_ptr<SdkMirror>> children;
};

}  // namespace tolvik
