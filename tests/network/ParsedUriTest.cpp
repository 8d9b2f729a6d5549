#include "network/ParsedUri.h"

#include <gtest/gtest.h>

namespace {

using gx::network::ParsedUri;

struct UriCase {
  const char* text;
  bool valid;
  bool secure;
  const char* scheme;
  const char* userName;
  const char* userPassword;
  const char* host;
  const char* hostName;
  bool hasAuthority;
  uint16_t port;
  const char* authority;
  const char* pathEtc;
  const char* path;
  const char* query;
  const char* fragment;
};

const UriCase kUriCases[] = {
    {"WSS://game.example.org:9443/live/room?id=7&x=1", true, true, "wss", "", "", "game.example.org",
     "game.example.org", true, 9443, "game.example.org:9443", "/live/room?id=7&x=1", "/live/room", "id=7&x=1", ""},
    {"ws://[::1]:8080/chat#top", true, false, "ws", "", "", "[::1]", "::1", true, 8080, "[::1]:8080", "/chat#top",
     "/chat", "", "top"},
    {"localhost:8080/echo", true, false, "", "", "", "localhost", "localhost", true, 8080, "localhost:8080", "/echo",
     "/echo", "", ""},
    {"ws://h:70000/", true, false, "ws", "", "", "h", "h", true, 4464, "h:4464", "/", "/", "", ""},
    // 30 digits: 123456789012345678901234567890 mod 65536 = 2770.
    {"ws://h:123456789012345678901234567890", true, false, "ws", "", "", "h", "h", true, 2770, "h:2770", "", "",
     "", ""},
    {"ws://h:abc/x", false, false, "", "", "", "", "", false, 0, "", "", "", "", ""},
    {"", false, false, "", "", "", "", "", false, 0, "", "", "", "", ""},
    {"http:/index.html?u=https://other.example/x", true, false, "http", "", "", "", "", false, 0, "",
     "/index.html?u=https://other.example/x", "/index.html", "u=https://other.example/x", ""},
    {"mailto:someone@example.com", true, false, "", "mailto", "someone", "example.com", "example.com", true, 0,
     "mailto:someone@example.com", "", "", "", ""},
    {"https://user:secret@example.com/a", true, true, "https", "user", "secret", "example.com", "example.com", true,
     0, "user:secret@example.com", "/a", "/a", "", ""},
    {"1nvalid://x", false, false, "", "", "", "", "", false, 0, "", "", "", "", ""},
    // The password runs to the first '@'; the host keeps later ones.
    {"ws://a:b:c@h@x:1/p", true, false, "ws", "a", "b:c", "h@x", "h@x", true, 1, "a:b:c@h@x:1", "/p", "/p", "", ""},
    {"ws://[::1/x", false, false, "", "", "", "", "", false, 0, "", "", "", "", ""},
    {"ws://u@h:8a/", false, false, "", "", "", "", "", false, 0, "", "", "", "", ""},
    // A line break in the path leaves the whole text a path.
    {"ws://h/p\nq", true, false, "ws", "", "", "", "", false, 0, "", "//h/p\nq", "//h/p\nq", "", ""},
    {"ws://u:@h:/#f", true, false, "ws", "u", "", "h", "h", true, 0, "u@h", "/#f", "/", "", "f"},
};

TEST(ParsedUriTest, SplitsTextsIntoTheirParts) {
  for (const UriCase& c : kUriCases) {
    SCOPED_TRACE(c.text);
    const ParsedUri uri = ParsedUri::parse(c.text);
    EXPECT_EQ(uri.valid, c.valid);
    EXPECT_EQ(uri.secure, c.secure);
    EXPECT_EQ(uri.scheme, c.scheme);
    EXPECT_EQ(uri.userName, c.userName);
    EXPECT_EQ(uri.userPassword, c.userPassword);
    EXPECT_EQ(uri.host, c.host);
    EXPECT_EQ(uri.hostName, c.hostName);
    EXPECT_EQ(uri.hasAuthority, c.hasAuthority);
    EXPECT_EQ(uri.port, c.port);
    EXPECT_EQ(uri.authority, c.authority);
    EXPECT_EQ(uri.pathEtc, c.pathEtc);
    EXPECT_EQ(uri.path, c.path);
    EXPECT_EQ(uri.query, c.query);
    EXPECT_EQ(uri.fragment, c.fragment);
  }
}

TEST(ParsedUriTest, ResetClearsEveryField) {
  ParsedUri uri = ParsedUri::parse("wss://u:p@[::1]:1/p?q#f");
  ASSERT_TRUE(uri.valid);
  uri.reset();
  const ParsedUri empty;
  EXPECT_FALSE(uri.valid);
  EXPECT_FALSE(uri.secure);
  EXPECT_FALSE(uri.hasAuthority);
  EXPECT_EQ(uri.port, 0);
  EXPECT_EQ(uri.scheme + uri.userName + uri.userPassword + uri.host + uri.hostName + uri.authority + uri.pathEtc +
                uri.path + uri.query + uri.fragment,
            "");
}

// A URL from a peer may be any length: it is read without recursing per
// character, which overflowed the stack past some tens of thousands of bytes.
TEST(ParsedUriTest, LongTextsAreReadWithoutExhaustingTheStack) {
  const std::string longPart(1 << 20, 'a');
  const ParsedUri path = ParsedUri::parse("wss://u:p@host:81/" + longPart + "?q=" + longPart + "#" + longPart);
  ASSERT_TRUE(path.valid);
  EXPECT_EQ(path.host, "host");
  EXPECT_EQ(path.port, 81);
  EXPECT_EQ(path.path.size(), longPart.size() + 1);
  EXPECT_EQ(path.query.size(), longPart.size() + 2);
  EXPECT_EQ(path.fragment.size(), longPart.size());
  const ParsedUri host = ParsedUri::parse("ws://" + longPart + ":" + std::string(1 << 16, '7'));
  ASSERT_TRUE(host.valid);
  EXPECT_EQ(host.hostName.size(), longPart.size());
  EXPECT_FALSE(ParsedUri::parse("ws://h/#" + longPart + "\n").valid);
}

}  // namespace
