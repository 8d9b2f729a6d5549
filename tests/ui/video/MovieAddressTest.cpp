// Which network addresses the movie player may open: https anywhere, plain http
// only on a numeric loopback address, read exactly as the connection reads it.
#include <gtest/gtest.h>

#include <string>

#include "ui/platform/MovieAddress.h"

namespace {

using gx::ui::MovieAddress;

TEST(MovieAddressTest, PlainHttpIsOpenedOnlyForANumericLoopbackAddress) {
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"http://127.0.0.1:8080/clip.mkv", true},
      {"http://127.255.3.4/clip.mkv", true},
      {"http://[::1]:8080/clip.mkv", true},
      {"http://[::ffff:127.0.0.1]/clip.mkv", true},
      {"http://user:pw@127.0.0.1/clip.mkv", true},
      {"https://example.com/clip.mkv", true},
      // Numbers that wrap, signs, blanks and short forms read as names by the resolver.
      {"http://127.0.0.4294967297/clip.mkv", false},
      {"http://-4294967169.0.0.1/clip.mkv", false},
      {"http:// 127.0.0.1/clip.mkv", false},
      {"http://127.1/clip.mkv", false},
      {"http://0127.0.0.1/clip.mkv", false},
      {"http://127.0.0.1./clip.mkv", false},
      {"http://2130706433/clip.mkv", false},
      {"http://0x7f.0.0.1/clip.mkv", false},
      {"http://%31%32%37.0.0.1/clip.mkv", false},
      {"http://[::1%25lo]/clip.mkv", false},
      {"http://localhost/clip.mkv", false},
      {"http://128.0.0.1/clip.mkv", false},
      {"http://[::2]/clip.mkv", false},
      {"http://[::ffff:10.0.0.1]/clip.mkv", false},
      {"ftp://127.0.0.1/clip.mkv", false},
      {"https:///clip.mkv", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const MovieAddress address = MovieAddress::forNetwork(c.url);
    EXPECT_TRUE(address.network);
    if (c.allowed) {
      EXPECT_EQ(address.refusal, "");
      EXPECT_FALSE(address.protocolWhitelist.empty());
    } else {
      EXPECT_EQ(address.refusal, "only https addresses, and http on this machine, are played");
      EXPECT_EQ(address.protocolWhitelist, "");
    }
  }
}

}  // namespace
