#pragma once
// The SDK's kit over a headless GL target: a 64 × 64 pixel director view, a
// 32 × 32 point kit screen at scale 2, the fonts, and the overlay that mirrors
// the kit's windows. Kit points (x, y) are GL pixels (2x, 64 − 2y).
#include <functional>
#include <memory>
#include <string>

#include "SdkOverlayStage.h"
#include "SdkTestSupport.h"
#include "base/Director.h"
#include "publisher-sdk/platform/kit/FontFaces.h"
#include "publisher-sdk/platform/kit/TextRasteriser.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "sdk/SdkOverlay.h"
#include "support/HeadlessGL.h"
#include "support/TestGLView.h"

namespace vx::test {

class SdkOverlayPixelTest : public SdkHostTest {
 protected:
  static constexpr int kPixels = 64;
  // A target of w × h pixels showing a kit screen of `points` at `scale`.
  explicit SdkOverlayPixelTest(int w = kPixels, int h = kPixels, kit::Size points = {32, 32}, double scale = 2)
      : stage(w, h), context(stage.context), width_(w), height_(h), points_(points), scale_(scale) {}
  void SetUp() override;
  void TearDown() override;

  // A visible window over the whole kit screen with a clear background.
  std::shared_ptr<kit::Window> window();
  // Clears to the colour, syncs the overlay and draws it over `scene` (the
  // game's, drawn first as the director does) or alone.
  void draw(gx::Color4F background = gx::Color4F(0, 0, 0, 1), gx::Node* scene = nullptr);
  // The pixel under a kit point.
  gx::test::Rgba at(double x, double y);
  // Writes a w × h PNG of one colour into the bundle; its full path.
  std::string writePng(const std::string& name, int w, int h, gx::test::Rgba colour);
  // The same with each pixel's colour from the function (x, y from the top left).
  std::string writePngOf(const std::string& name, int w, int h,
                         const std::function<gx::test::Rgba(int x, int y)>& colourAt);

  SdkOverlayStage stage;
  gx::test::HeadlessGL& context;
  gx::Director* director = nullptr;
  gx::testing::TestGLView* view = nullptr;
  std::shared_ptr<kit::TextRasteriser> rasteriser;
  tolvik::SdkOverlay* overlay = nullptr;
  std::shared_ptr<kit::Window> sdkWindow;

 private:
  int width_, height_;
  kit::Size points_;
  double scale_;
};

// A view of one colour added to the parent.
std::shared_ptr<kit::View> overlayBox(kit::View& parent, kit::Rect frame, kit::Color colour);

inline bool sdkNear(const gx::test::Rgba& p, int r, int g, int b, int tolerance = 2) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

}  // namespace vx::test
