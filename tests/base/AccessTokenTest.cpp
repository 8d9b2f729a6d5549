// The debugging ports' token: random hex, compared whole, and handed over in a
// file only its owner reads, whatever was at the file's path before.
#include "base/AccessToken.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>

#include "support/StdoutLog.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(AccessToken, IsFreshHexAndOnlyTheWholeTokenMatches) {
  const std::string token = makeAccessToken();
  ASSERT_EQ(token.size(), 32u);
  EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(makeAccessToken(), token);
  EXPECT_TRUE(sameAccessToken(token, token));
  for (const std::string& other : {std::string(), token.substr(1), token + "0", "x" + token.substr(1)}) {
    EXPECT_FALSE(sameAccessToken(other, token)) << other;
  }
  EXPECT_FALSE(sameAccessToken("", "")) << "an empty token matches nothing";
}

// Whatever the path held is replaced by an owner-only file: a link is not
// followed (its target keeps its bytes), a FIFO is not opened (nothing waits for
// a reader), a missing folder is made for its owner.
TEST(AccessToken, TheFileReplacesWhatWasThereWithoutFollowingOrWaiting) {
  const TempDir home;
  const std::string target = home.write("elsewhere.txt", "keep me");
  const struct {
    const char* what;
    std::function<void(const std::string&)> prepare;
  } cases[] = {
      {"nothing", [](const std::string&) {}},
      {"an old file", [&](const std::string& path) { std::ofstream(path) << "old token\n"; }},
      {"a link", [&](const std::string& path) { ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0); }},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = home.path() + "config" + std::to_string(n++) + "/";
    if (n > 1) std::filesystem::create_directories(folder);
    const std::string path = folder + "token";
    c.prepare(path);
    ASSERT_TRUE(writeAccessTokenFile(path, "0123abcd"));
    struct stat info {};
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(contentsOf(path), "0123abcd\n");
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    if (n == 1) {
      EXPECT_EQ(info.st_mode & 0777, 0700u) << "a folder it made";
    }
  }
  EXPECT_EQ(contentsOf(target), "keep me");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path() + "config1"),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file is left behind";
}

TEST(AccessToken, APathThatCannotHoldAFileIsSaidAndNamesNoFile) {
  const TempDir home;
  std::filesystem::create_directories(home.path() + "a-folder/inside");
  StdoutLog log;
  EXPECT_EQ(publishAccessToken("Port", home.path() + "a-folder", "0123abcd"), "");
  EXPECT_TRUE(log.has("Port: the token could not be written to " + home.path() + "a-folder")) << log.text();
  EXPECT_EQ(publishAccessToken("Port", "", "0123abcd"), "") << "no file asked for";
  EXPECT_EQ(publishAccessToken("Port", home.path() + "t", "0123abcd"), ", token in " + home.path() + "t");
}

}  // namespace
}  // namespace gx::test
