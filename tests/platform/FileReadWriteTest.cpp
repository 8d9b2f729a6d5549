/*
 * Runs the blocking reads and writes of the file utilities against real files, then reads zip
 * archives built on the spot. Each test lays its input down in the bundle folder, sends it through
 * fu and compares status, content, size or log text, mostly from a table of cases. Sizes start at
 * -1, so an expected 0 shows that the call wrote its out-parameter. Raw buffers that come back
 * belong to the caller and go to std::free, which also takes null.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "FileUtilsFixture.h"
#include "platform/ContentEnvelope.h"
#include "platform/ResizableBuffer.h"
#include "support/EnvironmentMissing.h"

namespace gx::test {
namespace {

using Status = FileUtils::Status;
using ReadWrite = FileUtilsTest;

// Scrambles the text with scrambleContents and returns the bytes as a string that bundle.write can
// store. The table below expects the readers to hand back the plain text, without being told that
// this file is different.
std::string wrapped(const std::string& plain) {
  auto bytes = scrambleContents(reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), 0x5A, 0xB1);
  return std::string(bytes.begin(), bytes.end());
}

// Sends each name through four readers. Only getContents tells the failures apart; the string,
// data and raw readers answer each of them with empty content or size 0.
TEST_F(ReadWrite, GetContentsStatusTable) {
  bundle.write("text.txt", "hello");
  bundle.write("empty.txt", "");
  bundle.write("wrapped.bin", wrapped("inner"));
  bundle.write("folder/x", "");
  struct Case {
    std::string name;
    Status status;
    std::string content;
  } cases[] = {
      {"", Status::NotFound, ""},
      {"missing.txt", Status::NotFound, ""},
      {"/nonexistent/abs.txt", Status::OpenFailed, ""},  // absolute names are not searched
      {"folder", Status::ReadFailed, ""},                // opens, but reading a folder fails
      {"empty.txt", Status::Ok, ""},
      {"text.txt", Status::Ok, "hello"},
      {"wrapped.bin", Status::Ok, "inner"},
  };
  for (const auto& c : cases) {
    // Starts out filled, so a reader that succeeds on empty.txt without clearing its target is
    // caught.
    std::string text = "previous";
    ResizableBufferAdapter<std::string> adapter(&text);
    EXPECT_EQ(fu->getContents(c.name, &adapter), c.status) << c.name;
    // The buffer is checked only once the file was opened. For a name that is not found or cannot
    // be opened, the test leaves open what the buffer holds.
    if (c.status != Status::NotFound && c.status != Status::OpenFailed) {
      EXPECT_EQ(text, c.content) << c.name;
    }
    EXPECT_EQ(fu->getStringFromFile(c.name), c.content) << c.name;
    Data data = fu->getDataFromFile(c.name);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.getBytes()), static_cast<size_t>(data.getSize())), c.content);

    int64_t size = -1;
    unsigned char* bytes = fu->getFileData(c.name, "rb", &size);
    // The size counts the unwrapped bytes: wrapped.bin must report 5 for "inner", whatever its
    // length on disk.
    EXPECT_EQ(size, c.status == Status::Ok ? static_cast<int64_t>(c.content.size()) : 0) << c.name;
    // With empty content the pointer itself is not checked, so null and an empty buffer both pass.
    if (!c.content.empty()) {
      ASSERT_NE(bytes, nullptr);
      EXPECT_EQ(0, std::memcmp(bytes, c.content.data(), c.content.size()));
    }
    std::free(bytes);
  }
}

// The file states more bytes than a read delivers, so the read ends early. getContents reports
// ReadFailed but leaves what it got in the buffer, getStringFromFile returns that same part, and
// getFileData gives null and size 0.
TEST_F(ReadWrite, ShortReadKeepsThePartialContentForTextReadersOnly) {
  // sysfs files claim 4096 bytes and hold fewer.
  const std::string path = "/sys/devices/system/cpu/online";
  struct stat st;
  // The stated size of 4096 is what makes the read come up short, so without it the test has
  // nothing to show.
  if (stat(path.c_str(), &st) != 0 || st.st_size != 4096) return environmentMissing("no sysfs");
  std::string text;
  ResizableBufferAdapter<std::string> adapter(&text);
  EXPECT_EQ(fu->getContents(path, &adapter), Status::ReadFailed);
  EXPECT_FALSE(text.empty());
  EXPECT_LT(text.size(), 4096u);
  EXPECT_EQ(fu->getStringFromFile(path), text);
  int64_t size = -1;
  EXPECT_EQ(fu->getFileData(path, "rb", &size), nullptr);
  EXPECT_EQ(size, 0);
}

// Writes the same path three times and reads it back each time. The contents shrink from 9 bytes
// to 4 to 0, so a write that did not replace the old content would leave a tail behind.
TEST_F(ReadWrite, WritesReportTheirRealResult) {
  const std::string path = bundle.path() + "out.txt";
  EXPECT_TRUE(fu->writeStringToFile("some text", path));
  EXPECT_EQ(fu->getStringFromFile(path), "some text");

  Data data;
  // Holds a zero byte in front, so a writer or reader that treats the data as a C string would
  // lose it all.
  const unsigned char bytes[] = {0, 1, 2, 255};
  data.copy(bytes, sizeof bytes);
  EXPECT_TRUE(fu->writeDataToFile(data, path));
  Data back = fu->getDataFromFile(path);
  // Must stop the test on a wrong size, because the memcmp below reads 4 bytes.
  ASSERT_EQ(back.getSize(), 4);
  EXPECT_EQ(0, std::memcmp(back.getBytes(), bytes, 4));

  EXPECT_TRUE(fu->writeDataToFile(Data(), path));  // an empty Data leaves an empty file
  // Needed beside the content check, since getStringFromFile also gives "" for a file that is
  // missing.
  EXPECT_TRUE(fu->isFileExist(path));
  EXPECT_EQ(fu->getStringFromFile(path), "");

}

// A write that fails says so in one line: the writer's kind of file, its path and
// the system's reason, never what it was to hold. One that succeeds says nothing.
TEST_F(ReadWrite, AFailedWriteLogsOneLineWithoutTheContent) {
  // Written only to make "folder" a directory, which the cases below then try to overwrite.
  bundle.write("folder/x", "");
  const std::string secret = "level-secret-7f3a";
  Data data;
  data.copy(reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
  const std::string missing = bundle.path() + "no/such/folder/out.txt";
  const std::string folder = bundle.path() + "folder";
  struct Case {
    const char* what;
    // Held as a closure so that the write runs inside the output capture of its own case and not
    // while the table is built.
    std::function<bool()> write;
    std::string line;  // "" when the write succeeds
  } cases[] = {
      {"text into a missing folder", [&] { return fu->writeStringToFile(secret, missing); },
       "FileUtils: cannot write the text file \"" + missing + "\" (No such file or directory)\n"},
      {"data into a missing folder", [&] { return fu->writeDataToFile(data, missing); },
       "FileUtils: cannot write the data file \"" + missing + "\" (No such file or directory)\n"},
      {"text over a folder", [&] { return fu->writeStringToFile(secret, folder); },
       "FileUtils: cannot write the text file \"" + folder + "\" (Is a directory)\n"},
      {"text that lands", [&] { return fu->writeStringToFile(secret, bundle.path() + "out.txt"); }, ""},
      {"data that lands", [&] { return fu->writeDataToFile(data, bundle.path() + "out.bin"); }, ""},
      {"nothing that lands", [&] { return fu->writeDataToFile(Data(), bundle.path() + "empty.bin"); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::testing::internal::CaptureStdout();
    const bool written = c.write();
    const std::string log = ::testing::internal::GetCapturedStdout();
    // The expected line also carries the expected result: an empty line means that the write must
    // return true.
    EXPECT_EQ(written, c.line.empty());
    // An exact match, so a second line or a trace of the content fails the case.
    EXPECT_EQ(log, c.line);
  }
  // The device takes the open and fails the write, or its flush at the close:
  // not a success, and the reason is the device's.
  if (access("/dev/full", W_OK) == 0) {
    ::testing::internal::CaptureStdout();
    // Both writes share one capture, so their two lines must come out in this order.
    EXPECT_FALSE(fu->writeStringToFile(secret, "/dev/full"));
    EXPECT_FALSE(fu->writeDataToFile(data, "/dev/full"));
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(log,
              "FileUtils: cannot write the text file \"/dev/full\" (No space left on device)\n"
              "FileUtils: cannot write the data file \"/dev/full\" (No space left on device)\n");
  }
}

// --- zip entries ----------------------------------------------------------------------

void addEntry(zipFile zip, const char* name, const std::string& bytes, int method) {
  zip_fileinfo info{};
  // A deflated entry gets level 6 and a stored one level 0. The ASSERT macros return on failure,
  // which is why this helper must be void.
  ASSERT_EQ(zipOpenNewFileInZip(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, method, method ? 6 : 0), ZIP_OK);
  ASSERT_EQ(zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())), ZIP_OK);
  ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
}

// A stored entry whose header states its own size and checksum.
void addRawEntry(zipFile zip, const char* name, const std::string& bytes, uLong statedSize, uLong crc) {
  zip_fileinfo info{};
  // The last argument opens the entry in raw mode: minizip takes the bytes as they are and works
  // out neither size nor checksum, so the close below has to state both.
  ASSERT_EQ(zipOpenNewFileInZip2(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 1), ZIP_OK);
  ASSERT_EQ(zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())), ZIP_OK);
  ASSERT_EQ(zipCloseFileInZipRaw(zip, statedSize, crc), ZIP_OK);
}

// Builds one archive with good and damaged entries, then looks each up by name. An entry whose
// size or checksum does not match its bytes must give null, not the part that could be read.
TEST_F(ReadWrite, ZipEntriesAreReadWholeOrNotAtAll) {
  const std::string archive = bundle.path() + "pack.zip";
  const std::string text(5000, 'z');
  const std::string stored = "stored bytes";
  // The true checksum of the stored bytes. good.bin states it as it is, and badcrc.bin states it
  // with the lowest bit flipped.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(stored.data()), static_cast<uInt>(stored.size()));
  zipFile zip = zipOpen(archive.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  addEntry(zip, "dir/a.txt", text, Z_DEFLATED);
  addEntry(zip, "empty.txt", "", 0);
  addRawEntry(zip, "good.bin", stored, stored.size(), crc);
  // The entry holds 12 bytes and states 112.
  addRawEntry(zip, "short.bin", stored, stored.size() + 100, crc);  // claims more than it holds
  addRawEntry(zip, "badcrc.bin", stored, stored.size(), crc ^ 1);
  // Closing writes the central directory, so the archive cannot be read before this.
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

  struct Case {
    std::string archive, entry;
    bool found;
    std::string content;
  } cases[] = {
      {archive, "dir/a.txt", true, text},
      {archive, "good.bin", true, stored},
      {archive, "empty.txt", true, ""},
      {archive, "DIR/A.TXT", false, ""},  // names compare case-sensitively
      {archive, "missing", false, ""},
      {archive, "short.bin", false, ""},
      {archive, "badcrc.bin", false, ""},
      {bundle.path() + "none.zip", "dir/a.txt", false, ""},
      {"", "dir/a.txt", false, ""},
  };
  for (const auto& c : cases) {
    int64_t size = -1;
    unsigned char* bytes = fu->getFileDataFromZip(c.archive, c.entry, &size);
    // The pointer decides between found and not found, as the size is 0 both for a failure and for
    // empty.txt, which must give a non-null buffer.
    EXPECT_EQ(bytes != nullptr, c.found) << c.entry;
    EXPECT_EQ(size, static_cast<int64_t>(c.content.size())) << c.entry;
    if (bytes) {
      EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), static_cast<size_t>(size)), c.content);
    }
    std::free(bytes);
  }
}

}  // namespace
}  // namespace gx::test
