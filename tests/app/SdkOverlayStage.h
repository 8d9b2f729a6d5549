#pragma once
// The director over a headless GL target and the overlay that mirrors the
// kit's windows into it, as the application draws the publisher SDK: the
// director's units are the target's pixels, and kit points map to the device
// profile's scale in pixels. The kit (UiHost) and the SDK's host belong to
// the user of the stage.
#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>

#include "base/Color.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"

namespace gx {
class Director;
class Node;
namespace testing {
class TestGLView;
}
}  // namespace gx

namespace vx::kit {
class FontFaces;
class TextRasteriser;
}  // namespace vx::kit

namespace tolvik {
class SdkOverlay;
}

namespace vx::test {

class SdkOverlayStage {
 public:
  // Opens the GL context of `width` × `height` pixels, or of the room given
  // when larger: a window that the stage resizes up to that room.
  SdkOverlayStage(int width, int height, int roomWidth = 0, int roomHeight = 0);
  ~SdkOverlayStage();
  SdkOverlayStage(const SdkOverlayStage&) = delete;
  SdkOverlayStage& operator=(const SdkOverlayStage&) = delete;

  // The director, its view and the overlay, text drawn with `faces`.
  void start(std::shared_ptr<kit::FontFaces> faces);
  // Tears down what start made (also done on destruction).
  void stop();

  // Clears to the colour, syncs the overlay and draws it over `scene` (the
  // game's, drawn first as the director does) or alone.
  void draw(gx::Color4F background = gx::Color4F(0, 0, 0, 1), gx::Node* scene = nullptr);
  int width() const { return width_; }
  int height() const { return height_; }
  // The window takes `width` × `height` pixels (within the room), as a player
  // resizes it: the director's view and its design size follow, and the next
  // draw fits the kit's screen to it. False when it does not fit the room.
  bool resize(int width, int height);
  // What the last draw left in the window, rows bottom-up, 4 bytes a pixel.
  std::unique_ptr<std::uint8_t[]> read();

  gx::test::HeadlessGL context;
  gx::Director* director = nullptr;
  gx::testing::TestGLView* view = nullptr;
  // The engine's resource folder (files the tests write).
  std::unique_ptr<gx::test::TempDir> bundle;
  std::shared_ptr<kit::TextRasteriser> rasteriser;
  tolvik::SdkOverlay* overlay = nullptr;

 private:
  int width_, height_;
  bool started_ = false;
};

}  // namespace vx::test
