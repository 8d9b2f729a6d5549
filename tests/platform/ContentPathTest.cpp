// Names that content gives for other files resolve only inside the naming file's
// folder, the search paths or the writable folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FileUtilsFixture.h"
#include "platform/ContentPath.h"

namespace gx::test {
namespace {

class ContentPathTest : public FileUtilsTest {
 protected:
  // The result, and whether a refusal was logged.
  std::string resolve(const std::string& name, const std::string& folder, bool* refused) {
    ::testing::internal::CaptureStdout();
    const std::string path = resolveContentPath(name, folder);
    *refused = ::testing::internal::GetCapturedStdout().find("refused") != std::string::npos;
    return path;
  }
  // `target` written relative to `from` (both absolute folders).
  static std::string climb(const std::string& from, const std::string& target) {
    return std::filesystem::path(target).lexically_relative(from).generic_string();
  }
};

TEST_F(ContentPathTest, NamesStayInTheirFolderTheSearchPathsOrTheWritableFolder) {
  TempDir update, writable, elsewhere;
  fu->addSearchPath(update.path(), true);
  fu->setWritablePath(writable.path());
  const std::string maps = bundle.path() + "maps/";
  struct Case {
    std::string name;
    std::string folder;
    std::string path;  // "" when refused
  };
  const std::vector<Case> cases = {
      // Relative folders: resolved later by the search paths, which they may not climb above.
      {"tiles.png", "maps/", "maps/tiles.png"},
      {"./sub//tiles.png", "maps/", "maps/sub/tiles.png"},
      {"../tiles/t.png", "maps/", "tiles/t.png"},
      {"a/../../b.png", "maps/", "b.png"},
      {"../../t.png", "maps/", ""},
      {"t.png", "", "t.png"},
      {"../t.png", "", ""},
      {"../../../../etc/passwd", "sprites/", ""},
      {"/etc/passwd", "maps/", ""},
      {"/etc/passwd", "", ""},
      // Absolute folders: the result must lie in the folder or a root.
      {"t.png", maps, maps + "t.png"},
      {"../t.png", maps, bundle.path() + "t.png"},                       // the resource root
      {climb(maps, update.path()) + "/u.png", maps, update.path() + "u.png"},  // an absolute search path
      {climb(maps, writable.path()) + "/w.png", maps, writable.path() + "w.png"},
      {"../../../../../../../../etc/passwd", maps, ""},
      {climb(maps, elsewhere.path()) + "/x.png", maps, ""},
      {"x.png", elsewhere.path(), elsewhere.path() + "x.png"},            // its own folder is fine
      {"../x.png", elsewhere.path(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " in " + c.folder);
    bool refused = false;
    EXPECT_EQ(resolve(c.name, c.folder, &refused), c.path);
    EXPECT_EQ(refused, c.path.empty());
  }
  bool refused = false;
  EXPECT_EQ(resolve("", "maps/", &refused), "");
  EXPECT_FALSE(refused);  // nothing named, nothing refused
}

TEST_F(ContentPathTest, NamesFromAFileAreMappedThenResolvedInItsFolder) {
  ValueMap lookup;
  lookup["b.png"] = Value("c.png");
  lookup["up.png"] = Value("../../up.png");
  fu->setFilenameLookupDictionary(lookup);
  EXPECT_EQ(resolveContentPathFromFile("b.png", "ui/a.plist"), "ui/c.png");
  EXPECT_EQ(resolveContentPathFromFile("d.png", "a.plist"), "d.png");
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(resolveContentPathFromFile("up.png", "ui/a.plist"), "");
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("refused"), std::string::npos);
  EXPECT_EQ(contentFolderOf("ui/a.plist"), "ui/");
  EXPECT_EQ(contentFolderOf("a.plist"), "");
}

}  // namespace
}  // namespace gx::test
