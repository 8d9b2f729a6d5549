/*
 * Checks what the downloader does with the .tmp and .etag files an interrupted download leaves
 * beside its target. A scripted local server plays the remote side and keeps a record of requests,
 * while a recording downloader collects the events that arrive as frames run. Each case first puts
 * leftovers in place, then creates a resumable task, waits for its event, and compares the Range
 * headers the server saw with the files on disk. A download may continue only when the stored
 * validator still matches and the server offers ranges; otherwise it begins at byte zero.
 */
#include <optional>
#include <string>
#include <vector>

#include "DownloaderTestSupport.h"
#include "base/Data.h"
#include "base/Utils.h"

namespace {

using gx::network::DownloadTask;
using gx::test::HttpReply;
using gxtest::RecordingDownloader;

class DownloaderResumeTest : public gxtest::HttpFixture {};

TEST_F(DownloaderResumeTest, ResumesOnlyTheSameVersionOfAFileThatAcceptsRanges) {
  std::string body;
  // The body is 1000 bytes long, so a leftover of 400 bytes must lead to a request for
  // "bytes=400-".
  for (int i = 0; i < 100; ++i) body += "0123456789";
  const std::string etagV1 = "\"v1\"";
  // One leftover situation with the server's headers and the expected outcome. An empty range
  // means the content request carries no Range header, and an unset tmp or etag means that file is
  // not there beforehand.
  struct ResumeCase {
    std::string name;
    std::optional<std::string> tmp;   // the temporary file left by an earlier run
    std::optional<std::string> etag;  // the validator file left with it
    std::vector<std::pair<std::string, std::string>> headers;
    std::string md5;
    int gets;                         // content requests the server sees
    std::string range;                // the Range header of the content request
    int code;
    // This and the next field are dereferenced for cases that end with an error code, so such
    // cases must set both.
    std::optional<std::string> etagAfter;
    std::optional<std::string> tmpAfter;
  };
  // The stale leftovers differ from the start of the body, so joining them to new data by mistake
  // would spoil the result. The complete leftover already has all 1000 bytes and needs no content
  // request.
  const std::vector<ResumeCase> cases = {
      {"same etag", body.substr(0, 400), "ETag: " + etagV1, {{"Accept-Ranges", "bytes"}, {"ETag", etagV1}}, "", 1,
       "bytes=400-", 0, std::nullopt, std::nullopt},
      {"same last-modified", body.substr(0, 300), "Last-Modified: Mon, 07 Dec 2026 10:00:00 GMT",
       {{"Accept-Ranges", "bytes"}, {"Last-Modified", "Mon, 07 Dec 2026 10:00:00 GMT"}}, "", 1, "bytes=300-", 0,
       std::nullopt, std::nullopt},
      {"changed etag", std::string("stale bytes"), std::string("ETag: \"v0\""),
       {{"Accept-Ranges", "bytes"}, {"ETag", etagV1}}, "", 1, "", 0, std::nullopt, std::nullopt},
      // A failed check keeps the files of the new version for the next attempt.
      {"changed etag, md5 mismatch", std::string("stale bytes"), std::string("ETag: \"v0\""),
       {{"Accept-Ranges", "bytes"}, {"ETag", etagV1}}, "ffffffffffffffffffffffffffffffff", 1, "",
       DownloadTask::DOWNLOAD_MD5_MISMATCH, "ETag: " + etagV1, body},
      {"no accept-ranges", std::string("stale bytes"), "ETag: " + etagV1, {{"ETag", etagV1}}, "", 1, "", 0,
       "ETag: " + etagV1, std::nullopt},
      {"complete temporary file", body, "ETag: " + etagV1, {{"Accept-Ranges", "bytes"}, {"ETag", etagV1}}, "", 0, "",
       0, std::nullopt, std::nullopt},
  };
  RecordingDownloader rec;
  for (size_t i = 0; i < cases.size(); ++i) {
    const ResumeCase& c = cases[i];
    const std::string name = "r" + std::to_string(i) + ".bin";
    HttpReply reply;
    reply.body = body;
    // This is set for every case, so what varies is only what the headers announce, and the client
    // has to go by them.
    reply.ranges = true;
    reply.headers = c.headers;
    server().on("/" + name, reply);
    // The leftovers must exist before the task is created, or it would find nothing to resume.
    if (c.tmp) dir_.write(name + ".tmp", *c.tmp);
    if (c.etag) dir_.write(name + ".etag", *c.etag);
    ASSERT_NE(rec.downloader->createDownloadFileTask(server().url("/" + name), dir_.path() + name, c.name, c.md5, true),
              nullptr);
  }
  // Each task ends in exactly one event, success or error, so the number of events tells when all
  // are done.
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == cases.size(); }));
  for (size_t i = 0; i < cases.size(); ++i) {
    const ResumeCase& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::string name = "r" + std::to_string(i) + ".bin";
    const std::string path = dir_.path() + name;
    const auto* e = rec.find(c.name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->code, c.code) << e->text;
    std::vector<gx::test::HttpSeenRequest> gets;
    for (const auto& r : server().requestsTo("/" + name)) {
      // Header requests are recorded as well and would spoil the count.
      if (r.method == "GET") gets.push_back(r);
    }
    // This stops the test on a wrong count, so gets[0] below is valid whenever one request is
    // expected.
    ASSERT_EQ(static_cast<int>(gets.size()), c.gets);
    if (c.gets) {
      EXPECT_EQ(gets[0].header("Range"), c.range);
    }
    if (c.code == 0) {
      EXPECT_EQ(e->kind, "file");
      EXPECT_EQ(gxtest::downloadTestRead(path), body);
      EXPECT_FALSE(gxtest::downloadTestExists(path + ".tmp"));
      EXPECT_FALSE(gxtest::downloadTestExists(path + ".etag"));  // a finished download needs no validator
    } else {
      // The 11 stale bytes must have been replaced by the new body, with the new validator beside
      // it and nothing under the final name.
      EXPECT_FALSE(gxtest::downloadTestExists(path));
      EXPECT_EQ(gxtest::downloadTestRead(path + ".etag"), *c.etagAfter);
      EXPECT_EQ(gxtest::downloadTestRead(path + ".tmp"), *c.tmpAfter);
    }
  }
}

TEST_F(DownloaderResumeTest, ARangeSentWholeAgainStartsOnceFromZeroAndIsStillChecked) {
  std::string body;
  for (int i = 0; i < 100; ++i) body += "abcdefghij";
  gx::Data data;
  data.copy(reinterpret_cast<const unsigned char*>(body.data()), body.size());
  const std::string good = gx::utils::getDataMD5Hash(data);
  const struct {
    const char* name;
    std::string md5;
    int code;
  } cases[] = {{"good md5", good, 0}, {"wrong md5", "0123456789abcdef0123456789abcdef", DownloadTask::DOWNLOAD_MD5_MISMATCH}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the requests of the previous case; the list compared below must hold this case's
    // three only.
    server().reset();
    const std::string path = dir_.path() + c.name + ".bin";
    // The server advertises ranges and cuts the first transfer halfway...
    HttpReply reply;
    reply.body = body;
    reply.headers = {{"Accept-Ranges", "bytes"}, {"ETag", "\"w1\""}};
    reply.cutShort = true;
    server().on("/whole.bin", reply);
    RecordingDownloader first;
    first.downloader->createDownloadFileTask(server().url("/whole.bin"), path, "cut", c.md5, true);
    ASSERT_TRUE(framesUntil([&] { return first.events.size() == 1; }));
    ASSERT_EQ(first.events[0].code, DownloadTask::DOWNLOAD_TRANSFER_FAILED);
    // Half of 1000 bytes is 500, which is where the next attempt will ask to continue.
    ASSERT_EQ(gxtest::downloadTestRead(path + ".tmp"), body.substr(0, body.size() / 2));
    // Without the validator the second attempt would have no ground for a range request, and the
    // test would prove nothing.
    ASSERT_TRUE(gxtest::downloadTestExists(path + ".etag"));

    // ...then answers the range request with 200 and the whole body.
    reply.cutShort = false;
    server().on("/whole.bin", reply);
    RecordingDownloader again;
    again.downloader->createDownloadFileTask(server().url("/whole.bin"), path, "again", c.md5, true);
    ASSERT_TRUE(framesUntil([&] { return again.events.size() == 1; }));
    const gxtest::DownloadEvent& e = again.events[0];
    EXPECT_EQ(e.code, c.code) << e.text;
    std::vector<std::string> ranges;
    for (const auto& r : server().requestsTo("/whole.bin")) {
      if (r.method == "GET") ranges.push_back(r.header("Range"));
    }
    // The entries are the cut transfer, the attempt to continue, and one restart without a range.
    // A longer list would mean the client keeps retrying.
    EXPECT_EQ(ranges, (std::vector<std::string>{"", "bytes=500-", ""})) << "one start from zero";
    if (c.code == 0) {
      EXPECT_EQ(gxtest::downloadTestRead(path), body);
      EXPECT_FALSE(gxtest::downloadTestExists(path + ".tmp"));
    } else {
      EXPECT_FALSE(gxtest::downloadTestExists(path));
      // Appending the full answer to the old half would give 1500 bytes.
      EXPECT_EQ(gxtest::downloadTestRead(path + ".tmp"), body) << "the whole body, not the old half before it";
    }
    // After the restart no validator remains, whether the check passed or failed.
    EXPECT_FALSE(gxtest::downloadTestExists(path + ".etag"));
  }
}

}  // namespace
