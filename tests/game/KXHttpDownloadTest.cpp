// Downloads for scripts: the pool's placement, reports, unzip, MD5 check,
// refused paths, stop and the purge.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "CryptoUtils.h"
#include "KXHttpClient.h"
#include "KXHttpFixture.h"
#include "Tolvik.h"
#include "network/Downloader.h"
#include "network/HttpClient.h"
#include "platform/FileUtils.h"

namespace gx::test {

namespace {

// The stream is binary so that bytes compare exactly. A path that cannot be opened gives an empty
// string, so a missing file and an empty one look alike here; existence is checked apart.
std::string readKXDownloadTestFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Asks only whether stat succeeds, so a folder counts as existing just as a file does.
bool kxDownloadTestFileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

class KXHttpDownloadTest : public KXHttpFixture {
 protected:
  // The one completion table of `tag`.
  Table onlyReport(const std::string& tag) {
    // Waits for the first table, then runs 200 ms more of frames so that a second report would be
    // counted too.
    EXPECT_TRUE(framesUntil([&] { return !calls(tag).empty(); })) << tag;
    settle(200);
    const std::vector<Table> got = calls(tag);
    EXPECT_EQ(got.size(), 1u) << tag;
    // The expectations above do not end the function, so an empty list must not be indexed. A
    // caller's at() on the empty table then throws, which fails its test.
    return got.empty() ? Table() : got[0];
  }

  // A reply that sends a few bytes and then holds until released.
  void onStalled(const std::string& path) {
    HttpReply stall;
    stall.body = std::string(4096, 'h');
    // With 16 of 4096 bytes sent, the reply has begun but cannot finish, which keeps the download
    // running as long as a test needs it.
    stall.stallAfter = 16;
    server().on(path, stall);
  }

  // Starts `count` downloads in a row without running a frame and returns the pool index each one
  // got, or -1 for a start that gave no object.
  std::vector<int> placements(int count, int downloaderCount) {
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
      KXHttpClient* download = KXHttpClient::downloadFile(refusedUrl_, data.path() + "place/",
                                                          "p" + std::to_string(++placed_) + ".bin", 0, 0, false,
                                                          60, 0, downloaderCount);
      indices.push_back(download ? download->downloaderIndex : -1);
    }
    return indices;
  }

  // Counts on across calls, so no two downloads of a test share a file: the first case below uses
  // p1.bin to p5.bin, the second goes on with p6.bin.
  int placed_ = 0;
  // Placement happens when a download starts; where it then goes does not matter.
  const std::string refusedUrl_ = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/x";
};

// The expected indices fit a choice of the least busy downloader, lowest index first. With four
// usable, five starts give 0, 1, 2, 3 and then 0 again, since each holds one by then. The usable
// number is the smaller of the limit and the requested count, with the limit itself held between 1
// and 8.
TEST_F(KXHttpDownloadTest, DownloadsAreSpreadOverThePoolByActiveCount) {
  struct Case {
    const char* name;
    int maxDownloaders;
    int count;
    int downloaderCount;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {"count 4 of at most 6", 6, 5, 4, {0, 1, 2, 3, 0}},
      {"default count 1", 6, 3, 1, {0, 0, 0}},
      {"at most 0 gives 1", 0, 2, 4, {0, 0}},
      {"at most -3 gives 1", -3, 2, 4, {0, 0}},
      {"at most 20 gives 8", 20, 9, 20, {0, 1, 2, 3, 4, 5, 6, 7, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KXHttpClient::purgeDownloader();  // a fresh pool: every active count 0
    // The limit is set through a static call and outlasts the test, so TearDown puts it back to 6.
    KXHttpClient::setMaxDownloadCount(c.maxDownloaders);
    EXPECT_EQ(placements(c.count, c.downloaderCount), c.expected);
  }
}

TEST_F(KXHttpDownloadTest, APurgeEndsTheReportsReleasesRunningDownloadsAndRestartsTheIdentifiers) {
  onStalled("/hold");
  const int handler = recorder("running");
  const int progress = recorder("running-progress");
  KXHttpClient* first = KXHttpClient::downloadFile(server().url("/hold"), data.path(), "a.bin", handler, progress,
                                                   false);
  KXHttpClient* second = KXHttpClient::downloadFile(server().url("/hold"), data.path(), "b.bin", 0, 0, false);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Identifiers are text and count up from "0" in the order of the starts.
  EXPECT_EQ(first->downloadTask->taskId, "0");
  EXPECT_EQ(second->downloadTask->taskId, "1");
  EXPECT_EQ(first->getReferenceCount(), 1u);
  // Both requests must have reached the server first, so that the purge meets two open transfers
  // and not downloads still waiting to begin.
  ASSERT_TRUE(framesUntil([&] { return server().requestsTo("/hold").size() >= 2; }));

  KXHttpClient::purgeDownloader();
  // The purge released the objects: their destructors forgot the handlers.
  EXPECT_FALSE(handlerKept(handler));
  EXPECT_FALSE(handlerKept(progress));
  // The held replies are let go only after the purge. Were a report still connected, the 300 ms of
  // frames would bring it to the recorder.
  server().releaseStalls();
  settle(300);
  EXPECT_TRUE(calls("running").empty());

  server().on("/file", HttpReply{200, "after the purge", {}});
  KXHttpClient* next = KXHttpClient::downloadFile(server().url("/file"), data.path(), "c.bin", recorder("next"), 0,
                                                  false);
  ASSERT_NE(next, nullptr);
  // The count starts over with the new pool; without the purge this third download would be "2".
  EXPECT_EQ(next->downloadTask->taskId, "0");
  EXPECT_EQ(onlyReport("next").at("dlmsg"), "0");
}

// The shell's restart ends both faces: the running download's object goes at
// once, the unanswered request's when its engine request is dropped.
TEST_F(KXHttpDownloadTest, TheShellsPurgeReleasesRunningDownloadsAndUnansweredRequests) {
  onStalled("/hold");
  HttpReply late;  // still in flight when the purge comes
  late.body = "too late";
  // The delay leaves time for the purge to come between the request's arrival at the server and
  // its reply.
  late.delayMs = 400;
  server().on("/hold-get", late);
  const int download = recorder("download");
  const int request = recorder("request");
  ASSERT_NE(KXHttpClient::downloadFile(server().url("/hold"), data.path(), "a.bin", download, 0, false), nullptr);
  ASSERT_NE(KXHttpClient::sendGet(server().url("/hold-get"), request, false), nullptr);
  // Purging before both have arrived would test requests that are still queued, not ones in
  // flight.
  ASSERT_TRUE(framesUntil(
      [&] { return !server().requestsTo("/hold").empty() && !server().requestsTo("/hold-get").empty(); }));

  Tolvik::getInstance()->purgeGame();  // no frame runs after it: the restart never starts
  EXPECT_FALSE(handlerKept(download));
  // The request's handler may go later than the download's, so this polls for up to 3000 rounds of
  // 5 ms, about 15 s. It calls releaseLeftRequests directly because running a frame would begin
  // the restart.
  bool released = false;
  for (int i = 0; i < 3000 && !released; ++i) {
    network::HttpClient::releaseLeftRequests();
    released = !handlerKept(request);
    if (!released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(released);
  EXPECT_TRUE(calls("download").empty());
  EXPECT_TRUE(calls("request").empty());
}

// Each row downloads one file and compares the whole completion table, so an unexpected extra key
// fails as well as a wrong value. The files on disk are checked after all rows have run.
TEST_F(KXHttpDownloadTest, CompletionReports) {
  const std::string content(5000, 'c');
  const std::string zip = zipForGameTest("inner/readme.txt", "unzipped text");
  server().on("/file", HttpReply{200, content, {}});
  server().on("/zip", HttpReply{200, zip, {}});
  server().on("/missing", HttpReply{404, "no", {}});
  const std::string folder = data.path() + "dl/";

  struct Case {
    const char* name;
    std::string path;
    std::string fileName;
    bool unzip;
    std::string md5;
    Table expected;  // "dlmsg" "<id>" stands for the task identifier
  };
  const std::vector<Case> cases = {
      {"plain file", "/file", "plain.bin", false, "",
       {{"status", "200"}, {"dlstatus", "0"}, {"dltotal", "0"}, {"dlmsg", "<id>"}, {"dlspeed", "0"}}},
      {"right MD5", "/file", "checked.bin", false, KXFileMD5(scratch.write("content", content)),
       {{"status", "200"}, {"dlstatus", "0"}, {"dltotal", "0"}, {"dlmsg", "<id>"}, {"dlspeed", "0"}}},
      {"a zip with unzip", "/zip", "pack.zip", true, "",
       {{"status", "200"}, {"dlstatus", "0"}, {"dltotal", "0"}, {"dlmsg", "<id>"}, {"dlspeed", "0"}}},
      {"no zip with unzip", "/file", "notzip.zip", true, "",
       {{"status", "200"}, {"dlstatus", "5"}, {"dltotal", "0"}, {"dlmsg", "unzip file:" + folder + "notzip.zip failed!"},
        {"dlspeed", "0"}}},
      {"wrong MD5", "/file", "wrong.bin", false, "0123456789abcdef0123456789abcdef",
       {{"status", "10000"}, {"dlstatus", "-4"}, {"dltotal", "0"}, {"dlspeed", "0"}}},
      {"a name that leaves the folder", "/file", "../escaped.bin", false, "",
       {{"status", "10000"}, {"dlstatus", "-1"}, {"dltotal", "0"},
        {"dlmsg", "Storage path leaves its folder:" + folder + "../escaped.bin"}, {"dlspeed", "0"}}},
      {"404", "/missing", "missing.bin", false, "", {{"dlstatus", "-3"}, {"dltotal", "0"}, {"dlspeed", "0"}}},
  };
  // Numbers the tags done1, done2 and on, which keeps the rows' records apart. The progress check
  // below reads done1, so the plain file has to stay the first row.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string tag = "done" + std::to_string(++n);
    KXHttpClient* download = KXHttpClient::downloadFile(server().url(c.path), folder, c.fileName, recorder(tag),
                                                        recorder(tag + "-progress"), c.unzip, 60, 0, 1, c.md5);
    ASSERT_NE(download, nullptr);
    // Folder and name are joined as given, even for "../escaped.bin"; the refusal comes later, in
    // the report.
    EXPECT_EQ(download->savePath, folder + c.fileName);
    EXPECT_EQ(download->folder, folder);
    // Copied before any frame runs, so the comparison does not depend on the object outliving its
    // report.
    const std::string id = download->downloadTask->taskId;
    Table got = onlyReport(tag);
    Table expected = c.expected;
    // count() comes first because operator[] would insert an empty "dlmsg" into a row that leaves
    // it out, and the tables would then differ.
    if (expected.count("dlmsg") && expected["dlmsg"] == "<id>") expected["dlmsg"] = id;
    // A key the row leaves out is dropped from the result too, so its value is not checked: the
    // message for the wrong MD5, the message and the status for the 404.
    if (!expected.count("dlmsg")) got.erase("dlmsg");
    if (!expected.count("status")) got.erase("status");
    EXPECT_EQ(got, expected);
  }
  EXPECT_EQ(readKXDownloadTestFile(folder + "plain.bin"), content);
  EXPECT_EQ(readKXDownloadTestFile(folder + "checked.bin"), content);
  EXPECT_EQ(readKXDownloadTestFile(folder + "inner/readme.txt"), "unzipped text");
  EXPECT_FALSE(kxDownloadTestFileExists(folder + "pack.zip"));  // the archive goes after extraction
  EXPECT_TRUE(kxDownloadTestFileExists(folder + "notzip.zip"));  // and stays when it fails
  EXPECT_FALSE(kxDownloadTestFileExists(folder + "wrong.bin"));
  // From data/dl/, the name "../escaped.bin" would have landed here, one level up.
  EXPECT_FALSE(kxDownloadTestFileExists(data.path() + "escaped.bin"));

  // Progress of the plain file reached its handler with the sizes it had.
  const std::vector<Table> progress = calls("done1-progress");
  ASSERT_FALSE(progress.empty());
  // The last progress table carries the full 5000 bytes, while the completion table of the same
  // download gives "0" as its total.
  EXPECT_EQ(progress.back().at("dlnow"), "5000");
  EXPECT_EQ(progress.back().at("dltotal"), "5000");
  EXPECT_EQ(progress.back().at("dlstatus"), "0");

  // An in-memory download (no folder, no name) has nothing to unzip.
  ASSERT_NE(KXHttpClient::downloadFile(server().url("/file"), "", "", recorder("memory"), 0), nullptr);
  // The unzip argument was left out and extraction was still tried, so it is on by default. The
  // message has nothing between "file:" and " failed!" because there is no path.
  const Table memory = onlyReport("memory");
  EXPECT_EQ(memory.at("dlstatus"), "5");
  EXPECT_EQ(memory.at("dlmsg"), "unzip file: failed!");
  ASSERT_NE(KXHttpClient::downloadFile(server().url("/file"), "", "", recorder("memory-raw"), 0, false), nullptr);
  EXPECT_EQ(onlyReport("memory-raw").at("dlstatus"), "0");

  // An empty URL gives no object at all, so callers have to check for null.
  EXPECT_EQ(KXHttpClient::downloadFile("", folder, "x.bin", recorder("none"), 0), nullptr);
}

TEST_F(KXHttpDownloadTest, ExtractionStaysInsideTheWritableFolder) {
  const std::string folder = data.path() + "pack/";
  // Unpacked into data/pack/, this entry would land at data/slipped.txt, outside the extraction
  // folder.
  server().on("/slip", HttpReply{200, zipForGameTest("../slipped.txt", "outside"), {}});
  ASSERT_NE(KXHttpClient::downloadFile(server().url("/slip"), folder, "slip.zip", recorder("slip"), 0), nullptr);
  // The refused entry fails the extraction, which is reported; the archive stays.
  const Table slip = onlyReport("slip");
  EXPECT_EQ(slip.at("dlstatus"), "5");
  EXPECT_EQ(slip.at("dlmsg"), "unzip file:" + folder + "slip.zip failed!");
  EXPECT_FALSE(kxDownloadTestFileExists(data.path() + "slipped.txt"));
  EXPECT_TRUE(kxDownloadTestFileExists(folder + "slip.zip"));

  // An archive inside the writable folder whose extraction folder is not.
  FileUtils::getInstance()->setWritablePath(data.path() + "inner/");
  server().on("/zip", HttpReply{200, zipForGameTest("landed.txt", "x"), {}});
  // The archive is saved as data/inner/a.zip, inside the writable folder, but its entries would go
  // to data/, which is not. Only the extraction is refused, hence "5" and not the "-1" of a
  // refused storage path.
  ASSERT_NE(KXHttpClient::downloadFile(server().url("/zip"), data.path(), "inner/a.zip", recorder("outer"), 0),
            nullptr);
  const Table outer = onlyReport("outer");
  EXPECT_EQ(outer.at("dlstatus"), "5");
  EXPECT_EQ(outer.at("dlmsg"), "unzip file:" + data.path() + "inner/a.zip failed!");
  EXPECT_FALSE(kxDownloadTestFileExists(data.path() + "landed.txt"));
}

TEST_F(KXHttpDownloadTest, StopEndsARunningDownloadWithOneErrorReport) {
  HttpReply trickle;  // about four seconds for the whole body, which would then succeed
  trickle.body = std::string(2048, 't');
  // 2048 bytes in pieces of 32 make 64 pieces, and 64 times 60 ms is about 3.8 s.
  trickle.chunkBytes = 32;
  trickle.chunkDelayMs = 60;
  server().on("/trickle", trickle);
  KXHttpClient* download = KXHttpClient::downloadFile(server().url("/trickle"), data.path(), "stopped.bin",
                                                      recorder("stopped"), recorder("stopped-progress"), false);
  ASSERT_NE(download, nullptr);
  // The first progress table proves that the transfer is running when stop() comes.
  ASSERT_TRUE(framesUntil([&] { return !calls("stopped-progress").empty(); }));
  download->stop();
  const Table got = onlyReport("stopped");
  EXPECT_EQ(got.at("dlstatus"), std::to_string(network::DownloadTask::DOWNLOAD_TRANSFER_FAILED));
  settle(300);
  EXPECT_EQ(calls("stopped").size(), 1u);

  // An HTTP request object has no download to stop.
  server().on("/get", HttpReply{200, "fine", {}});
  KXHttpClient* request = KXHttpClient::sendGet(server().url("/get"), recorder("get"), false);
  ASSERT_NE(request, nullptr);
  // The call must leave the request alone: its reply still arrives below.
  request->stop();
  ASSERT_TRUE(framesUntil([&] { return !calls("get").empty(); }));
  EXPECT_EQ(calls("get")[0].at("data"), "fine");
}

}  // namespace

}  // namespace gx::test
