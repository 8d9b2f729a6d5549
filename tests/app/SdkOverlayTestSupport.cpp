/*
 * Joins the kit's host, the stage and one window into a fixture for tests that compare pixels.
 * SetUp starts the stage before it installs the device profile, and TearDown lets go of the window
 * before the stage and the host. The window is made on first use and covers the whole screen in
 * points.
 */
#include "SdkOverlayTestSupport.h"

#include "../renderer/ImageFixtures.h"

namespace vx::test {

void SdkOverlayPixelTest::SetUp() {
  SdkHostTest::SetUp();
  ASSERT_TRUE(context.ok()) << context.error();
  // Opened once and shared by the later tests in the process.
  static std::shared_ptr<kit::FontFaces> faces = kit::FontFaces::open("", "");
  stage.start(faces);
  director = stage.director;
  view = stage.view;
  rasteriser = stage.rasteriser;
  overlay = stage.overlay;
  kit::DeviceProfile profile;
  profile.screenPoints = points_;
  profile.scale = scale_;
  kit::UiHost::install(profile);
}

void SdkOverlayPixelTest::TearDown() {
  if (sdkWindow) sdkWindow->hide();
  sdkWindow.reset();
  // Cleared first because stop() releases the overlay this pointer refers to.
  overlay = nullptr;
  stage.stop();
  kit::UiHost::shutdown();
  SdkHostTest::TearDown();
}

std::shared_ptr<kit::View> overlayBox(kit::View& parent, kit::Rect frame, kit::Color colour) {
  auto box = std::make_shared<kit::View>(frame);
  box->setBackgroundColor(colour);
  parent.addSubview(box);
  return box;
}

std::shared_ptr<kit::Window> SdkOverlayPixelTest::window() {
  if (!sdkWindow) {
    sdkWindow = std::make_shared<kit::Window>(kit::Rect(0, 0, points_.width, points_.height));
    sdkWindow->makeKeyAndVisible();
  }
  return sdkWindow;
}

void SdkOverlayPixelTest::draw(gx::Color4F background, gx::Node* scene) { stage.draw(background, scene); }

gx::test::Rgba SdkOverlayPixelTest::at(double x, double y) {
  // GL rows count from the bottom. At scale 2 and a height of 64, y 0.25 gives 63.5, so row 63,
  // the top one; y 0 would give 64, one past it, so samples need y above 0.
  return context.pixel(static_cast<int>(x * scale_), static_cast<int>(height_ - y * scale_));
}

std::string SdkOverlayPixelTest::writePng(const std::string& name, int w, int h, gx::test::Rgba c) {
  return writePngOf(name, w, h, [c](int, int) { return c; });
}

std::string SdkOverlayPixelTest::writePngOf(const std::string& name, int w, int h,
                                            const std::function<gx::test::Rgba(int x, int y)>& colourAt) {
  gx::test::Bytes pixels;
  // Rows are written from the top, so y 0 in colourAt is the picture's top row.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const gx::test::Rgba c = colourAt(x, y);
      pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    }
  }
  gx::test::Bytes png = gx::test::encodePNG(w, h, 6, 8, pixels);
  return stage.bundle->write(name, std::string(png.begin(), png.end()));
}

}  // namespace vx::test
