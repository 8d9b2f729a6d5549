/*
 * Runs HttpImageLoader against a fake local server and checks which replies become a view's image
 * and which leave the placeholder. Loading is asynchronous, so the server tests go through load(),
 * which starts the request and pumps until it is settled; then the view, the log and the server's
 * request count are compared. Routes must be set before load() is called. The last test needs no
 * server and hands bytes straight to the JPEG size reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TransportTestSupport.h"
#include "support/BigPicture.h"
#include "publisher-sdk/net/Base64.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/UrlCache.h"
#include "publisher-sdk/platform/kit/HttpImageLoader.h"
#include "publisher-sdk/platform/kit/ImageView.h"

namespace vx::test {
namespace {

// A 1 × 1 PNG.
std::string kitImageLoaderPng() {
  return *base64Decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
}

class KitImageLoaderTest : public TransportTest {
 protected:
  // The base set-up comes first because the settings are built from the fake server's origin. The
  // cap of 4096 bytes lets the small pictures through and stops the padded one.
  void SetUp() override {
    TransportTest::SetUp();
    useSettings(transportSettings(fake->origin(), R"(,"imageCapBytes":4096)"));
    placeholder->name = "vx_noPic";
    placeholder->size = {10, 10};
  }
  std::string url(const std::string& name) const { return fake->origin() + "/sdkapicoupon2/img/" + name; }
  // Asks for the address and waits until the loader is done with it.
  std::shared_ptr<kit::ImageView> load(const std::string& address) {
    auto view = std::make_shared<kit::ImageView>();
    loader.setImage(*view, address, placeholder);
    // Gives the loop a turn before the wait, whose inFlight() == 0 half would also hold if no
    // request had started yet.
    pumpFor(std::chrono::milliseconds(0));
    // Ends on a new image or on an idle worker, so a refused or failed load does not have to run
    // into the timeout.
    EXPECT_TRUE(pumpUntil([&] { return view->image() != placeholder || Host::get().http().inFlight() == 0; }));
    // Leaves time for anything still on its way to the view after the worker is idle, so an image
    // shown by mistake would be noticed.
    pumpFor(std::chrono::milliseconds(20));
    return view;
  }

  kit::HttpImageLoader loader;
  std::shared_ptr<kit::Image> placeholder = std::make_shared<kit::Image>();
};

TEST_F(KitImageLoaderTest, APngReplacesThePlaceholderAndIsFetchedOnceThroughTheSharedCache) {
  // The cache judges age by the fixture's clock, which this test does not move, so the reply with
  // max-age=60 is still fresh for the second view.
  Host::get().setSharedUrlCache(std::make_shared<UrlCache>(1 << 20, 1 << 20, dataFolder + "/nsurlcache", *clock));
  fake->route("img/a.png", [](const FakeRequest&) {
    FakeReply reply = FakeReply::bytes(kitImageLoaderPng(), "image/png");
    reply.fields = {"Cache-Control: max-age=60"};
    return reply;
  });
  // The token in the query is there to show, further down, that it does not reach the log.
  const std::string address = url("a.png?token=secret-t");
  auto first = load(address);
  ASSERT_NE(first->image(), placeholder);
  EXPECT_EQ(first->image()->size, (kit::Size{1, 1}));
  // Copied as a string, because the image that holds the path is gone when the file is looked for
  // again.
  const std::string shownFile = first->image()->path;
  EXPECT_TRUE(std::filesystem::exists(shownFile));
  // The cache answers the next view.
  auto second = load(address);
  ASSERT_NE(second->image(), placeholder);
  // Still one request after two loads, so the second view was served without the server.
  EXPECT_EQ(fake->requestCount(), 1u);
  EXPECT_EQ(log.joined().find("secret-t"), std::string::npos);
  // Each image's file goes with it.
  first.reset();
  second.reset();
  EXPECT_FALSE(std::filesystem::exists(shownFile));
}

TEST_F(KitImageLoaderTest, RefusedBodiesAndAddressesKeepThePlaceholder) {
  std::string large = kitImageLoaderPng();
  // The zeros follow a complete PNG, so its header still reads well and the length, over 5000
  // bytes, is what breaks the cap.
  large.append(5000, '\0');
  fake->route("img/large.png", [large](const FakeRequest&) { return FakeReply::bytes(large, "image/png"); });
  fake->route("img/page.png", [](const FakeRequest&) { return FakeReply::bytes("<html>no</html>", "image/png"); });
  fake->route("img/gone.png", [](const FakeRequest&) { return FakeReply::bytes("", "text/html", 404); });
  // The first three reach the server and fail on length, content and status. The last two are
  // refused before a request is made: one for its host, the other, though loopback, for its
  // scheme.
  const std::string cases[] = {url("large.png"), url("page.png"), url("gone.png"), "http://example.com/a.png?k=v",
                               "ftp://127.0.0.1/a.png"};
  for (const std::string& address : cases) {
    SCOPED_TRACE(address);
    auto view = load(address);
    EXPECT_EQ(view->image(), placeholder);
  }
  // Only loopback addresses went out.
  EXPECT_EQ(fake->requestCount(), 3u);
  // The log shows a refused address only to its host.
  EXPECT_NE(log.joined().find("refused http://example.com:"), std::string::npos) << log.joined();
  // Of the five addresses just the two refused ones contain "a.png", so finding it would mean that
  // a refused path was logged.
  EXPECT_EQ(log.joined().find("a.png"), std::string::npos) << log.joined();
  EXPECT_EQ(log.joined().find("k=v"), std::string::npos);
}

// A page's picture larger than a page needs is measured as the engine would
// measure it and not shown, with one line; the page's other pictures still come.
TEST_F(KitImageLoaderTest, APicturePastAPagesBudgetIsNotShownAndThePageGoesOn) {
  const std::string folder = dir.path();
  // A real 16 x 16 JPEG supplies the bytes; the cases below change the size it claims, so a large
  // picture still has a small body.
  ASSERT_TRUE(gx::test::writeTwoColourJpeg(folder + "small.jpg", 16, 16, {200, 0, 0}, {0, 0, 200}, true));
  const std::string jpeg = gx::test::readWholeFile(folder + "small.jpg");
  // The limit is on each side and includes 4096. The 4097 x 16 picture is refused for one pixel of
  // width, though it has just 65552 pixels, while 4096 x 4096 is shown.
  const struct {
    const char* name;
    std::string body;
    const char* logged;  // empty: shown
  } cases[] = {
      {"huge.png", gx::test::pngClaiming(16384, 16384), "is 16384 x 16384 pixels, more than a page's picture may be"},
      {"wide.jpg", gx::test::claimJpegSize(jpeg, 4097, 16), "is 4097 x 16 pixels"},
      {"large.png", gx::test::pngClaiming(4096, 4096), ""},
      {"large.jpg", gx::test::claimJpegSize(jpeg, 4096, 1024), ""},
  };
  for (const auto& c : cases) {
    fake->route(std::string("img/") + c.name,
                [body = c.body](const FakeRequest&) { return FakeReply::bytes(body, "image/png"); });
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the single line expected below would be counted together with those of earlier
    // pictures.
    log.clear();
    auto view = load(url(c.name));
    const std::vector<std::string> lines = log.lines();
    if (*c.logged) {
      EXPECT_EQ(view->image(), placeholder);
      ASSERT_EQ(lines.size(), 1u) << log.joined();
      EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find("(4096 a side)"), std::string::npos) << lines[0];
    } else {
      ASSERT_NE(view->image(), placeholder) << log.joined();
      // Both pictures that are shown claim a width of 4096, and the size comes from that claim.
      EXPECT_EQ(view->image()->size.width, 4096);
    }
  }
}

TEST(KitImageLoaderJpeg, SizeComesFromTheFrameHeader) {
  // SOI, an APP0 segment, then a baseline frame of 3 × 2.
  const std::string jpeg("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x0b\x08\x00\x02\x00\x03\x01\x01\x11\x00", 21);
  // The frame marker is at byte 8, after the 2 byte SOI and the 6 byte APP0. Height comes before
  // width in the frame, so 00 02 00 03 reads as 3 wide and 2 high. The explicit length of 21 keeps
  // the zero bytes in the string.
  EXPECT_EQ(kit::HttpImageLoader::jpegPixelSize(jpeg), (kit::Size{3, 2}));
  // The cuts fall inside the APP0 marker, right after the frame marker, and between height and
  // width; each must give no size rather than a partial one.
  for (std::size_t cut : {3u, 10u, 15u}) EXPECT_FALSE(kit::HttpImageLoader::jpegPixelSize(jpeg.substr(0, cut))) << cut;
}

}  // namespace
}  // namespace vx::test
