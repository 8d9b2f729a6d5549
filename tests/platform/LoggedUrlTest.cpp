// URLs as the log shows them: scheme and host, nothing that may carry a token.
#include <gtest/gtest.h>

#include "platform/LoggedUrl.h"

namespace gx::test {

TEST(LoggedUrl, OnlyTheSchemeAndHostReachTheLog) {
  const struct {
    const char* url;
    const char* logged;
  } cases[] = {
      {"https://example.com/a/b?token=x#frag", "https://example.com"},
      {"https://user:pw@Example.com:8443/x", "https://Example.com"},
      {"http://[::1]:8080/x", "http://[::1]"},
      {"orvoBox://fanliURL?sid=secret", "orvoBox://fanliURL"},
      {"velmar:open?token=secret", "velmar:"},
      {"mailto:someone@example.com", "mailto:"},
      {"file:///etc/passwd", "file://"},
      {"https://evil.example\x1b[2J/x", "https://evil.example"},
      {"no scheme at all", "(not a URL)"},
      {":nothing", "(not a URL)"},
      {"", "(not a URL)"},
  };
  for (const auto& c : cases) EXPECT_EQ(urlForLog(c.url), c.logged) << c.url;
  EXPECT_EQ(urlForLog("https://" + std::string(5000, 'h') + "/x").size(), 8u + 100u) << "a long host is cut";
}

TEST(LoggedUrl, EveryUrlInALibrarysLineIsShownByItsSchemeAndHost) {
  const struct {
    const char* text;
    const char* logged;
  } cases[] = {
      {"Error when loading first segment 'http://localhost:80/a/secret.ts?token=secret'",
       "Error when loading first segment 'http://localhost'"},
      {"from https://u:secret@a.example/x to hls+http://b.example/secret done",
       "from https://a.example to hls+http://b.example done"},
      {"no address here", "no address here"},
      {"://secret and a trailing http://", "://secret and a trailing http://"},
      {"x<https://h/secret>y", "x<https://h>y"},
  };
  for (const auto& c : cases) EXPECT_EQ(urlsInTextForLog(c.text), c.logged) << c.text;
}

}  // namespace gx::test
