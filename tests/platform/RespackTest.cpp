/*
 * Runs the respack command-line tool and checks that the file service can read what it produced.
 * Trees are packed from a source folder into the bundle folder, then looked up by their original
 * names; single files are wrapped and damaged; single names are scrambled. Packing and reading
 * work together only when both use the same seed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FileUtilsFixture.h"
#include "support/RunCommand.h"

namespace gx::test {
namespace {

using Respack = FileUtilsTest;

// Runs respack with the arguments; returns its exit status and standard output.
int respack(const std::string& args, std::string* out = nullptr) {
  return runCommand(std::string(TOLVIK_RESPACK) + " " + args, out);
}

TEST_F(Respack, PackedTreesReadBackThroughTheLookup) {
  TempDir source;
  std::string binary(3000, '\0');
  // The factor 31 is odd, so each run of 256 bytes holds every byte value once, zeros included.
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 31);
  struct File {
    std::string name, content;
  } files[] = {{"ui/bg.png", binary}, {"one.txt", "1"}, {"empty.txt", ""}, {"cfg/deep/values.plist",
      "<plist><dict><key>k</key><string>v</string></dict></plist>"}};
  for (const auto& f : files) source.write(f.name, f.content);

  ASSERT_EQ(respack(std::string("pack --seed ") + kBundleIdentifier + " --wrap --scramble --folders " +
                    source.path() + " " + bundle.path() + "pkg"),
            0);
  // The search path is set first because filenames.plist is given as a bare name and lies in the
  // packed folder.
  fu->setSearchPaths({bundle.path() + "pkg"});
  fu->loadFilenameLookupDictionaryFromFile("filenames.plist");
  for (const auto& f : files) {
    ASSERT_NE(fu->getNewFilename(f.name), f.name) << f.name;
    EXPECT_FALSE(fu->fullPathForFilename(f.name).empty()) << f.name;
    Data data = fu->getDataFromFile(f.name);
    // Built with an explicit size, so zero bytes in the image do not cut the comparison short.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.getBytes()), static_cast<size_t>(data.getSize())), f.content)
        << f.name;
  }
  EXPECT_EQ(fu->getValueMapFromFile("cfg/deep/values.plist").at("k").asString(), "v");
  // Stored under a scrambled name: the plain new name is not on disk.
  const std::string newName = fu->getNewFilename("one.txt");
  // With --folders the first three characters become nested folders: a new name starting with
  // "abc" would lie in pkg/a/b/c/. Nothing may be there, since --scramble changes the stored name.
  EXPECT_FALSE(fu->isFileExist(bundle.path() + "pkg/" + newName.substr(0, 1) + "/" + newName.substr(1, 1) + "/" +
                               newName.substr(2, 1) + "/" + newName));

  // Packed with another seed, the scrambled names are not found.
  ASSERT_EQ(respack("pack --seed other.bundle --scramble " + source.path() + " " + bundle.path() + "other"), 0);
  fu->setSearchPaths({bundle.path() + "other"});
  fu->loadFilenameLookupDictionaryFromFile("filenames.plist");
  EXPECT_EQ(fu->fullPathForFilename("one.txt"), "");
}

TEST_F(Respack, DamagedEnvelopesReadAsTheirRawBytes) {
  const std::string plain = bundle.write("plain.txt", "the hidden payload");
  ASSERT_EQ(respack("wrap --param 0x21 --mode 0xC6 " + plain + " " + bundle.path() + "wrapped.bin"), 0);
  EXPECT_EQ(fu->getStringFromFile("wrapped.bin"), "the hidden payload");

  std::string raw;
  {
    // Read with plain stdio, because the file service would unwrap the envelope: 18 payload bytes
    // and 6 added ones have to be seen.
    FILE* f = fopen((bundle.path() + "wrapped.bin").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buffer[64];
    raw.assign(buffer, fread(buffer, 1, sizeof buffer, f));
    fclose(f);
  }
  ASSERT_EQ(raw.size(), 18u + 6u);
  raw[5] = static_cast<char>(raw[5] ^ 0x10);  // one payload byte: the sum test fails
  bundle.write("damaged.bin", raw);
  EXPECT_EQ(fu->getStringFromFile("damaged.bin"), raw);

  EXPECT_NE(respack("wrap " + bundle.path() + "missing " + bundle.path() + "x"), 0);
  // 300 does not fit in the one-byte mode, so the command must fail and not cut it to 44.
  EXPECT_NE(respack("wrap --mode 300 " + plain + " " + bundle.path() + "x"), 0);
}

TEST_F(Respack, OnlyThirtyTwoAlphabetCharacterNamesScramble) {
  std::string out;
  EXPECT_EQ(respack("name --seed s.e.e.d 0123456789abcdef0123456789abcdef", &out), 0);
  EXPECT_GE(out.size(), 37u);  // 36..47 characters and a newline
  // One name too short, one too long, and one of 32 characters with a dot outside the alphabet.
  // Each gives status 1 and an empty line, unlike status 2 for a missing seed.
  for (const std::string& name : {std::string(31, 'a'), std::string(33, 'a'), std::string(31, 'a') + "."}) {
    EXPECT_EQ(respack("name --seed s.e.e.d " + name, &out), 1) << name;
    EXPECT_EQ(out, "\n");
  }
  EXPECT_EQ(respack("name 0123456789abcdef0123456789abcdef"), 2);  // the seed is required
}

}  // namespace
}  // namespace gx::test
