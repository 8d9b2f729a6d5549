/*
 * Writes real zip archives into a temporary folder and reads them back through ZipFile, checking
 * prefix filters, empty and absent entries, and entries whose stated size is false. writeZip makes
 * the archive, patchSizes can then falsify its headers, and listAll and read query the opened
 * file. The fixture resets the file service around each test, since ZipFile opens its archive
 * through it.
 */
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/ZipFile.h"
#include "support/FileServiceReset.h"
#include "support/TempDir.h"

namespace gx {
namespace {

// Writes a zip archive with the given entries (stored or deflated).
void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
              int method) {
  zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  // An ASSERT here returns from writeZip only; the calling test carries on, and its own checks
  // then run against an incomplete archive.
  ASSERT_NE(zf, nullptr);
  for (const auto& [name, body] : entries) {
    zip_fileinfo info = {};
    ASSERT_EQ(zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                    method ? Z_DEFAULT_COMPRESSION : 0, 0),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zf, body.data(), unsigned(body.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
}

std::set<std::string> listAll(ZipFile& zip) {
  std::set<std::string> names;
  // An empty name ends the listing. Collecting into a set makes the comparison independent of the
  // archive's order.
  for (std::string n = zip.getFirstFilename(); !n.empty(); n = zip.getNextFilename()) names.insert(n);
  return names;
}

std::string read(ZipFile& zip, const std::string& name, bool* found = nullptr) {
  ssize_t size = -1;
  unsigned char* bytes = zip.getFileData(name, &size);
  // An empty entry and a missing one both yield an empty string, so found reports whether a buffer
  // came back at all. The caller owns that buffer and frees it.
  if (found) *found = bytes != nullptr;
  std::string s = bytes ? std::string(reinterpret_cast<char*>(bytes), size_t(size)) : std::string();
  std::free(bytes);
  return s;
}

// ZipFile opens its archive through the file service.
class ZipFileTest : public test::FileServiceResetTest {};

TEST_F(ZipFileTest, FilterListsByPrefixAndEntriesRead) {
  // Declared first so that it is destroyed last, after the ZipFile objects that use its folder.
  test::TempDir dir;
  const std::string path = dir.path() + "a.zip";
  writeZip(path, {{"res/a.txt", std::string(3000, 'x') + "end"}, {"res/b.txt", "bee"},
                  {"resx", "no slash"}, {"other/c.txt", "sea"}, {"res/empty", ""}},
           Z_DEFLATED);

  ZipFile all(path, "");
  EXPECT_EQ(listAll(all), (std::set<std::string>{"res/a.txt", "res/b.txt", "resx", "other/c.txt", "res/empty"}));
  EXPECT_EQ(read(all, "other/c.txt"), "sea");

  ZipFile res(path, "res/");
  EXPECT_EQ(read(res, "res/a.txt"), std::string(3000, 'x') + "end");
  EXPECT_EQ(read(res, "res/b.txt"), "bee");
  bool found = true;
  EXPECT_EQ(read(res, "res/empty", &found), "");
  EXPECT_TRUE(found);
  read(res, "resx", &found);  // exists, filtered out
  EXPECT_FALSE(found);
  read(res, "", &found);
  EXPECT_FALSE(found);
  // Widening the filter on an open archive brings back "resx", which "res/" had hidden.
  EXPECT_TRUE(res.setFilter(""));
  EXPECT_EQ(read(res, "resx"), "no slash");

  // A missing archive does not fail in the constructor; each later query reports that nothing is
  // there.
  ZipFile missing(dir.path() + "none.zip");
  EXPECT_FALSE(missing.setFilter(""));
  EXPECT_EQ(missing.getFirstFilename(), "");
  read(missing, "res/b.txt", &found);
  EXPECT_FALSE(found);
}

// Rewrites the uncompressed size of every entry (local and central headers).
void patchSizes(const std::string& path, uint32_t size) {
  std::ifstream in(path, std::ios::binary);
  std::string z((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  auto put = [&z](size_t at, uint32_t v) {
    // Zip fields are little-endian, so the low byte goes first.
    for (int i = 0; i < 4; ++i) z[at + i] = char(v >> (8 * i));
  };
  for (size_t i = 0; i + 4 <= z.size(); ++i) {
    // The uncompressed size lies 22 bytes into a local header and 24 into a central one. Both are
    // changed so that they agree with each other and only the data contradicts them.
    if (z.compare(i, 4, "PK\x03\x04") == 0) put(i + 22, size);
    if (z.compare(i, 4, "PK\x01\x02") == 0) put(i + 24, size);
  }
  std::ofstream(path, std::ios::binary) << z;
}

TEST_F(ZipFileTest, StatedSizeMustMatchWhatIsRead) {
  test::TempDir dir;
  // Stored and deflated entries are both tried. The 12-byte entry first claims 100 bytes, then
  // nearly 4 GB.
  for (int method : {0, Z_DEFLATED}) {
    const std::string longer = dir.path() + "longer" + std::to_string(method) + ".zip";
    writeZip(longer, {{"res/a.txt", "twelve bytes"}}, method);
    patchSizes(longer, 100);
    ZipFile zip(longer, "");
    bool found = true;
    read(zip, "res/a.txt", &found);
    EXPECT_FALSE(found) << "method " << method;

    const std::string huge = dir.path() + "huge" + std::to_string(method) + ".zip";
    writeZip(huge, {{"res/a.txt", "twelve bytes"}}, method);
    // Kept below 0xFFFFFFFF, which in a zip header means that the real size is in a zip64 field.
    patchSizes(huge, 0xFFFFFFF0u);
    ZipFile big(huge, "");
    read(big, "res/a.txt", &found);
    EXPECT_FALSE(found) << "method " << method;
  }
}

}  // namespace
}  // namespace gx
