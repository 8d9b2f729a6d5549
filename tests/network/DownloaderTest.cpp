/*
 * Exercises the downloader from end to end against local servers: argument and path checks,
 * delivery, md5 checks, cancelling, stalls, teardown, scheduling and HTTPS. Tasks are created on
 * the test's thread, a worker carries out the transfers, and results reach the handlers from a
 * poll that runs with the director's frames, so tests wait by running frames until enough events
 * have come in. Most tests use a recording downloader that stores events by task identifier.
 * Stalled or slow replies hold a transfer at a known point, so that the next step happens while it
 * is still running.
 */
#include <curl/curl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "DownloaderTestSupport.h"
#include "base/Utils.h"
#include "network/DownloadTaskCURL.h"
#include "network/StoragePath.h"
#include "support/TestCertificates.h"

namespace {

using gx::network::DownloaderHints;
using gx::network::DownloadTask;
using gx::network::DownloadTaskCURL;
using gx::test::HttpReply;
using gxtest::RecordingDownloader;

class DownloaderTest : public gxtest::HttpFixture {};

TEST_F(DownloaderTest, RefusesEmptyArgumentsAtOnce) {
  RecordingDownloader rec;
  EXPECT_EQ(rec.downloader->createDownloadDataTask("", "d"), nullptr);
  EXPECT_EQ(rec.downloader->createDownloadFileTask(server().url("/x"), "", "f"), nullptr);
  EXPECT_EQ(rec.downloader->createDownloadFileTask("", dir_.path() + "x", "g"), nullptr);
  // No frame has run yet, so these errors are reported from inside the create calls themselves.
  ASSERT_EQ(rec.events.size(), 3u);
  EXPECT_EQ(rec.events[0].text, "URL or is empty.");
  EXPECT_EQ(rec.events[1].text, "URL or storage path is empty.");
  EXPECT_EQ(rec.events[2].text, "URL or storage path is empty.");
  for (const auto& e : rec.events) {
    EXPECT_EQ(e.code, DownloadTask::DOWNLOAD_INVALID_ARGUMENTS);
    // There is no transfer behind these refusals, hence no libcurl code.
    EXPECT_EQ(e.internal, 0);
  }
  gx::network::Downloader silent;  // no handlers: nothing to call
  EXPECT_EQ(silent.createDownloadDataTask(""), nullptr);
}

TEST_F(DownloaderTest, DeliversDataAndFileTasksThroughTheirOwnHandlers) {
  const std::string body(100000, 'd');
  server().on("/blob", HttpReply{200, body});
  RecordingDownloader rec;
  ASSERT_NE(rec.downloader->createDownloadDataTask(server().url("/blob"), "data"), nullptr);
  // The folders sub/dir do not exist beforehand; the download has to create them.
  const std::string path = dir_.path() + "sub/dir/blob.bin";
  ASSERT_NE(rec.downloader->createDownloadFileTask(server().url("/blob"), path, "file"), nullptr);
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 2; }));
  const auto* data = rec.find("data");
  const auto* file = rec.find("file");
  ASSERT_TRUE(data && file);
  EXPECT_EQ(data->kind, "data");
  EXPECT_EQ(data->bytes, body);
  EXPECT_EQ(file->kind, "file");
  EXPECT_EQ(gxtest::downloadTestRead(path), body);
  EXPECT_FALSE(gxtest::downloadTestExists(path + ".tmp"));
  // The last report must show the full size as both received and expected.
  EXPECT_EQ(rec.lastProgress["file"], (std::pair<int64_t, int64_t>(100000, 100000)));
  // Header request first, then the content.
  const auto seen = server().requestsTo("/blob");
  // Two tasks, each with one header request and one content request.
  ASSERT_EQ(seen.size(), 4u);
  int heads = 0;
  // The two tasks may interleave, so the header requests are counted and their positions are not
  // compared.
  for (const auto& r : seen) heads += r.method == "HEAD";
  EXPECT_EQ(heads, 2);
}

// Every path here must be turned down before a folder is made, a file is opened or a request is
// sent. Unlike empty arguments, a bad path still yields a task, and its error arrives later as an
// event.
TEST_F(DownloaderTest, RefusesStoragePathsItMayNotWrite) {
  RecordingDownloader rec;
  struct PathCase {
    std::string path;
    std::string text;  // expected start of the text
  };
  const std::vector<PathCase> cases = {
      {"nodir.bin", "Can't find dirname in storagePath."},
      {dir_.path() + "a/../../escaped.bin", "Storage path leaves its folder:"},
      {dir_.path() + "..\\escaped.bin", "Storage path leaves its folder:"},
      {"/tmp/elsewhere-" + std::to_string(::getpid()) + "/x.bin", "Storage path is outside the writable folder:"},
      // Links planted inside the writable folder that lead out of it, or nowhere.
      {dir_.path() + "out/x.bin", "Storage path is outside the writable folder:"},
      {dir_.path() + "out/new/deeper/x.bin", "Storage path is outside the writable folder:"},
      {dir_.path() + "planted.bin", "Storage path is outside the writable folder:"},
      {dir_.path() + "dangling/x.bin", "Storage path is outside the writable folder:"},
  };
  gx::test::TempDir outside;
  const std::string outsideFile = outside.write("target.bin", "kept");
  ASSERT_EQ(::symlink(outside.path().c_str(), (dir_.path() + "out").c_str()), 0);
  // The link sits at the validator's name and not at the path itself, so the companion files have
  // to be checked too, even for a task that is not resumable.
  ASSERT_EQ(::symlink(outsideFile.c_str(), (dir_.path() + "planted.bin.etag").c_str()), 0);
  // The target was never created, so this link cannot be resolved to a real place and has to be
  // refused.
  ASSERT_EQ(::symlink((outside.path() + "gone/").c_str(), (dir_.path() + "dangling").c_str()), 0);
  for (const PathCase& c : cases) {
    // The path doubles as the task identifier, so that each event can be matched to its case.
    ASSERT_NE(rec.downloader->createDownloadFileTask(server().url("/x"), c.path, c.path), nullptr);
  }
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == cases.size(); }));
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.path);
    const auto* e = rec.find(c.path);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->code, DownloadTask::DOWNLOAD_INVALID_ARGUMENTS);
    // Finding the text at position 0 makes this a prefix check, since some messages go on with
    // details.
    EXPECT_EQ(e->text.rfind(c.text, 0), 0u) << e->text;
    EXPECT_FALSE(gxtest::downloadTestExists(c.path + ".tmp"));
  }
  // The first part of a path that climbs out must not be created on the way to the refusal.
  EXPECT_FALSE(gxtest::downloadTestExists(dir_.path() + "a"));
  EXPECT_TRUE(server().requests().empty());
  // Counts the entries of the outside folder: only target.bin, so nothing was written through the
  // links.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path()), std::filesystem::directory_iterator()), 1);
  EXPECT_EQ(gxtest::downloadTestRead(outsideFile), "kept");

  // A link that stays inside the folder is a place like any other.
  ASSERT_TRUE(gx::FileUtils::getInstance()->createDirectory(dir_.path() + "real/"));
  ASSERT_EQ(::symlink((dir_.path() + "real").c_str(), (dir_.path() + "alias").c_str()), 0);
  // An empty answer means the path is accepted. The folder "new" does not exist yet in either
  // path, so missing parts alone are no reason to refuse.
  EXPECT_EQ(gx::network::storagePathRefusal(dir_.path() + "alias/new/x.bin"), "");
  EXPECT_EQ(gx::network::storagePathRefusal(dir_.path() + "fresh/new/x.bin"), "");
}

TEST_F(DownloaderTest, OneStoragePathTakesOneTaskAtATime) {
  HttpReply held;
  held.body = std::string(1000, 'h');
  // The server goes silent after 10 of 1000 bytes, which keeps the first task running and its path
  // taken.
  held.stallAfter = 10;
  server().on("/held", held);
  RecordingDownloader rec;
  const std::string path = dir_.path() + "same.bin";
  ASSERT_NE(rec.downloader->createDownloadFileTask(server().url("/held"), path, "first"), nullptr);
  // A header request and a content request mean that the first transfer is under way before the
  // rivals are created.
  ASSERT_TRUE(framesUntil([&] { return server().requestsTo("/held").size() == 2; }));
  rec.downloader->createDownloadFileTask(server().url("/held"), path, "second");
  // A resumable task gets no exception, although it is meant to continue an existing temporary
  // file.
  rec.downloader->createDownloadFileTask(server().url("/held"), path, "third", "", true);
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 2; }));
  for (const char* id : {"second", "third"}) {
    SCOPED_TRACE(id);
    const auto* e = rec.find(id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->code, DownloadTask::DOWNLOAD_FILE_FAILED);
    // The conflict is detected on the temporary name, which is the file that both tasks would
    // write.
    EXPECT_EQ(e->text, "More than one download file task write to same file:" + path + ".tmp");
  }
  // The refused plain task left the running task's file alone.
  EXPECT_TRUE(gxtest::downloadTestExists(path + ".tmp"));
  server().releaseStalls();
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 3; }));
  EXPECT_EQ(rec.find("first")->code, DownloadTask::DOWNLOAD_TRANSFER_FAILED);  // the body was cut short
  // Once the first has ended, the path is free again.
  server().on("/whole", HttpReply{200, "whole"});
  // This task is created only after the event of the first one, so it also shows that a failed
  // task gives up its claim on the path.
  rec.downloader->createDownloadFileTask(server().url("/whole"), path, "fourth");
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 4; }));
  EXPECT_EQ(rec.find("fourth")->kind, "file");
  EXPECT_EQ(gxtest::downloadTestRead(path), "whole");
}

// The 404 answer to the header request does not stop the task: the content request still goes out,
// and the task then fails with the message about the header.
TEST_F(DownloaderTest, AHeaderErrorStillFetchesTheContentAndFails) {
  RecordingDownloader rec;
  const std::string url = server().url("/missing");
  const std::string path = dir_.path() + "missing.bin";
  rec.downloader->createDownloadFileTask(url, path, "m");
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 1; }));
  EXPECT_EQ(rec.events[0].code, DownloadTask::DOWNLOAD_TRANSFER_FAILED);
  EXPECT_EQ(rec.events[0].text,
            "When request url(" + url + ") header info, return unexcept http response code(404)");
  const auto seen = server().requestsTo("/missing");
  // Exactly two requests also rules out a retry.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "HEAD");
  EXPECT_EQ(seen[1].method, "GET");
  EXPECT_FALSE(gxtest::downloadTestExists(path));
  EXPECT_FALSE(gxtest::downloadTestExists(path + ".tmp"));
}

TEST_F(DownloaderTest, BadInputEndsAsAFailedTransferWithoutFiles) {
  HttpReply cut;
  cut.body = std::string(4000, 'x');
  cut.cutShort = true;
  server().on("/cut", cut);
  const std::string refused = "http://127.0.0.1:" + std::to_string(gx::test::closedLoopbackPort()) + "/f";
  // In order: a port where nothing listens, an address with an unclosed bracket, an unknown
  // scheme, and a body that ends early. The first three fail before any content arrives, the last
  // in the middle of it.
  const std::string urls[] = {refused, "http://[::1", "gopherx://127.0.0.1/f", server().url("/cut")};
  RecordingDownloader rec;
  for (size_t i = 0; i < 4; ++i) {
    rec.downloader->createDownloadFileTask(urls[i], dir_.path() + "bad" + std::to_string(i), urls[i]);
  }
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 4; }));
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(urls[i]);
    const auto* e = rec.find(urls[i]);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->code, DownloadTask::DOWNLOAD_TRANSFER_FAILED);
    // The libcurl code must be passed on, so that a caller can tell the causes apart behind the
    // common error code.
    EXPECT_NE(e->internal, 0);
    EXPECT_FALSE(e->text.empty());
    const std::string path = dir_.path() + "bad" + std::to_string(i);
    EXPECT_FALSE(gxtest::downloadTestExists(path));
    EXPECT_FALSE(gxtest::downloadTestExists(path + ".tmp"));
  }
}

TEST_F(DownloaderTest, ChecksTheFinishedFileAgainstItsMd5) {
  const std::string body = "checked content";
  server().on("/sum", HttpReply{200, body});
  gx::Data data;
  data.copy(reinterpret_cast<const unsigned char*>(body.data()), body.size());
  const std::string good = gx::utils::getDataMD5Hash(data);
  const std::string bad = "0123456789abcdef0123456789abcdef";
  RecordingDownloader rec;
  // Both tasks load the same content at once to different paths, and only the expected sum
  // differs.
  rec.downloader->createDownloadFileTask(server().url("/sum"), dir_.path() + "good.bin", "good", good);
  rec.downloader->createDownloadFileTask(server().url("/sum"), dir_.path() + "bad.bin", "bad", bad);
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 2; }));
  EXPECT_EQ(rec.find("good")->kind, "file");
  EXPECT_EQ(gxtest::downloadTestRead(dir_.path() + "good.bin"), body);
  const auto* e = rec.find("bad");
  EXPECT_EQ(e->code, DownloadTask::DOWNLOAD_MD5_MISMATCH);
  // The message shows just the first six characters of each sum.
  EXPECT_EQ(e->text, "md5 need:012345, get:" + good.substr(0, 6));
  EXPECT_FALSE(gxtest::downloadTestExists(dir_.path() + "bad.bin"));
  // This task is not resumable, so its temporary file is removed after the mismatch.
  EXPECT_FALSE(gxtest::downloadTestExists(dir_.path() + "bad.bin.tmp"));
}

TEST_F(DownloaderTest, CancelEndsARunningTaskAsAFailedTransfer) {
  HttpReply slow;
  slow.body = std::string(200000, 's');
  // 200000 bytes in pieces of 2000 make 100 pieces, 20 ms apart, so about two seconds remain in
  // which the cancel can take effect.
  slow.chunkBytes = 2000;
  slow.chunkDelayMs = 20;
  server().on("/slow", slow);
  RecordingDownloader rec;
  std::shared_ptr<const DownloadTask> task;
  int progressCalls = 0;
  // Cancelled from inside its own progress report, while the poll holds the task.
  rec.downloader->progressHandler = [&](const DownloadTask& reported, int64_t, int64_t, int64_t) {
    // Only the first report cancels; later ones merely count.
    if (progressCalls++ == 0) reported.cancel();
  };
  task = rec.downloader->createDownloadFileTask(server().url("/slow"), dir_.path() + "c.bin", "c");
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 1; }));
  EXPECT_EQ(rec.events[0].code, DownloadTask::DOWNLOAD_TRANSFER_FAILED);
  // The code shows how cancelling works: the transfer ends when received bytes are no longer
  // accepted, not by a separate signal.
  EXPECT_EQ(rec.events[0].internal, 23);  // libcurl's write error
  EXPECT_FALSE(rec.events[0].text.empty());
  EXPECT_FALSE(gxtest::downloadTestExists(dir_.path() + "c.bin.tmp"));
}

TEST_F(DownloaderTest, AStalledServerAbortsAtLowSpeedAndFailedFilesStayOnlyForResuming) {
  HttpReply stalled;
  stalled.body = std::string(1000, 'z');
  // 100 of 1000 bytes arrive and then nothing, without the connection being closed, so only the
  // low-speed rule can end the transfer.
  stalled.stallAfter = 100;
  stalled.headers = {{"Accept-Ranges", "bytes"}, {"ETag", "\"v1\""}};
  server().on("/stall", stalled);
  RecordingDownloader rec;
  const std::string plain = dir_.path() + "plain.bin";
  const std::string resumable = dir_.path() + "resumable.bin";
  rec.downloader->createDownloadFileTask(server().url("/stall"), plain, "plain");
  rec.downloader->createDownloadFileTask(server().url("/stall"), resumable, "resumable", "", true);
  // The wait is well above the low-speed period, because nothing else ends these transfers sooner.
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 2; }, 20000));
  for (const auto& e : rec.events) {
    SCOPED_TRACE(e.taskId);
    EXPECT_EQ(e.code, DownloadTask::DOWNLOAD_TRANSFER_FAILED);
    EXPECT_EQ(e.internal, 28);  // libcurl's time-out
  }
  EXPECT_FALSE(gxtest::downloadTestExists(plain + ".tmp"));
  EXPECT_FALSE(gxtest::downloadTestExists(plain + ".etag"));
  // Exactly the bytes that arrived are kept, so a later attempt could ask for "bytes=100-".
  EXPECT_EQ(gxtest::downloadTestRead(resumable + ".tmp"), std::string(100, 'z'));
  // The validator is stored with its header name, which tells an ETag from a Last-Modified line.
  EXPECT_EQ(gxtest::downloadTestRead(resumable + ".etag"), "ETag: \"v1\"");
  EXPECT_FALSE(gxtest::downloadTestExists(resumable));
}

TEST_F(DownloaderTest, ADestroyedDownloaderCallsNothingMore) {
  HttpReply held;
  held.body = std::string(1000, 'h');
  held.stallAfter = 10;
  server().on("/held", held);
  // Held by pointer so that the downloader can be destroyed in the middle of a transfer.
  auto rec = std::make_unique<RecordingDownloader>();
  int calls = 0;
  // These replace the recorder's handlers and count in a local variable that outlives the
  // downloader.
  rec->downloader->errorHandler = [&](const DownloadTask&, int, int, const std::string&) { ++calls; };
  rec->downloader->fileTaskSuccessHandler = [&](const DownloadTask&) { ++calls; };
  rec->downloader->createDownloadFileTask(server().url("/held"), dir_.path() + "h.bin", "h");
  ASSERT_TRUE(framesUntil([&] { return server().requestsTo("/held").size() == 2; }));
  // The downloader must go before the stall is released; the other way round the task could end
  // normally and be reported.
  rec.reset();
  server().releaseStalls();
  // Leaves time for a late callback to show itself before the count is checked.
  settle(500);
  EXPECT_EQ(calls, 0);
}

// A purge detaches the worker with its transfer in flight, and the engine goes
// on to destroy the file utilities: the worker's steps on a file task neither
// use them nor make new ones on the worker's thread.
TEST_F(DownloaderTest, TheWorkersFileStepsNeedNoFileUtilities) {
  // The task and its state are built by hand and the steps are called directly, with no worker or
  // transfer involved.
  DownloadTask task;
  task.url = server().url("/x");
  CURL* curl = curl_easy_init();  // never performed: answers code 0 and no length
  ASSERT_NE(curl, nullptr);
  // Prepares a state while file utilities exist, then destroys them, as if the engine had shut
  // down between preparation and the worker's steps. The writable path is set on each call because
  // the previous call destroyed the instance that held it.
  auto prepared = [&](const std::string& name) {
    gx::FileUtils::getInstance()->setWritablePath(dir_.path());
    dir_.write(name + ".bin.tmp", "stale");
    auto state = std::make_unique<DownloadTaskCURL>();
    state->prepare(dir_.path() + name + ".bin", ".tmp");
    EXPECT_EQ(state->errorCode, DownloadTask::DOWNLOAD_OK) << state->errorText;
    gx::FileUtils::destroyInstance();
    return state;
  };
  {
    SCOPED_TRACE("a content request that starts the file afresh");
    auto state = prepared("fresh");
    EXPECT_TRUE(state->evaluateHeader(curl, task));
    // The file is closed before it is read, so that the test sees its final content. The stale
    // bytes must be gone.
    state->closeFile();
    EXPECT_EQ(gxtest::downloadTestRead(dir_.path() + "fresh.bin.tmp"), "");
    // peekInstance looks without creating anything; asking with getInstance would make the very
    // object whose absence is being checked.
    EXPECT_EQ(gx::FileUtils::peekInstance(), nullptr);
  }
  {
    SCOPED_TRACE("a resumable file with its validator");
    auto state = prepared("resume");
    task.resumable = true;
    // The header is filled in by hand because the handle never performs a request.
    state->headerText = "HTTP/1.1 200 OK\r\nAccept-Ranges: bytes\r\nETag: \"v1\"\r\n\r\n";
    // With ranges offered and a validator present the step would need more file work; it must
    // report a file error and not bring file utilities back.
    EXPECT_FALSE(state->evaluateHeader(curl, task));
    EXPECT_EQ(state->errorCode, DownloadTask::DOWNLOAD_FILE_FAILED);
    EXPECT_EQ(gx::FileUtils::peekInstance(), nullptr);
    // The task is shared by all three blocks, so the flag must not reach the next one.
    task.resumable = false;
  }
  {
    SCOPED_TRACE("the md5 check of a finished file");
    auto state = prepared("sum");
    task.md5 = "0123456789abcdef0123456789abcdef";
    state->checkMd5(task);
    EXPECT_EQ(state->errorCode, DownloadTask::DOWNLOAD_MD5_MISMATCH);
    // The real sum is not computed here, so the check counts as failed and shows "0" as the sum it
    // got.
    EXPECT_EQ(state->errorText, "md5 need:012345, get:0");  // unverified without file utilities
    EXPECT_EQ(gx::FileUtils::peekInstance(), nullptr);
  }
  curl_easy_cleanup(curl);
}

// Deleting the downloader from its own error handler must stop the poll from touching it,
// including the remaining finished tasks of that round.
TEST_F(DownloaderTest, AHandlerMayDeleteItsDownloader) {
  auto downloader = std::make_unique<gx::network::Downloader>();
  int calls = 0;
  downloader->errorHandler = [&](const DownloadTask&, int, int, const std::string&) {
    ++calls;
    downloader.reset();
  };
  // Both fail in the same poll; the second is never reported.
  downloader->createDownloadFileTask(server().url("/x"), "nodir-a.bin", "a");
  downloader->createDownloadFileTask(server().url("/x"), "nodir-b.bin", "b");
  ASSERT_TRUE(framesUntil([&] { return calls > 0; }));
  // Extra frames give the second error a chance to appear, if it were still going to be reported.
  settle(300);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(downloader, nullptr);
}

TEST_F(DownloaderTest, ATaskAfterTheWorkerEndedStartsANewWorker) {
  server().on("/one", HttpReply{200, "one"});
  RecordingDownloader rec;
  rec.downloader->createDownloadDataTask(server().url("/one"), "first");
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 1; }));
  settle(300);  // the worker has found nothing more to do and ended
  // With no worker left to pick it up, this task can only finish if creating it starts another
  // one.
  rec.downloader->createDownloadDataTask(server().url("/one"), "second");
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 2; }));
  EXPECT_EQ(rec.find("second")->bytes, "one");
}

TEST_F(DownloaderTest, WaitingTasksStartTogetherOncePerPass) {
  HttpReply held;
  held.body = std::string(1000, 'h');
  held.stallAfter = 10;
  server().on("/held", held);
  RecordingDownloader rec;  // default hints: up to 6 running
  for (int i = 0; i < 5; ++i) rec.downloader->createDownloadDataTask(server().url("/held"), "r" + std::to_string(i));
  auto getTimes = [&] {
    std::vector<std::chrono::steady_clock::time_point> times;
    for (const auto& r : server().requestsTo("/held"))
      if (r.method == "GET") times.push_back(r.at);
    return times;
  };
  auto gets = [&] { return static_cast<int>(getTimes().size()); };
  // Also waiting for a progress report from each of the five makes sure they are in transfer, and
  // not merely requested.
  ASSERT_TRUE(framesUntil([&] { return gets() == 5 && rec.lastProgress.size() == 5; }));
  // A sixth, trickling, fills the limit: the ten queued now wait however the
  // worker's passes fall among them, until the sixth is cancelled. Its next bytes
  // end it, and the pass that sees it end finds all ten waiting.
  HttpReply trickle;
  trickle.body = std::string(100000, 't');
  trickle.chunkBytes = 1000;
  trickle.chunkDelayMs = 100;
  server().on("/trickle", trickle);
  const auto sixth = rec.downloader->createDownloadDataTask(server().url("/trickle"), "t");
  ASSERT_TRUE(framesUntil([&] { return rec.lastProgress.count("t") == 1; }));
  for (int i = 0; i < 10; ++i) rec.downloader->createDownloadDataTask(server().url("/held"), "w" + std::to_string(i));
  // Gives the worker time to start a waiting task wrongly before the count is taken.
  settle(150);
  EXPECT_EQ(gets(), 5) << "the ten wait while six run";
  sixth->cancel();
  // The sixth loads another address and is not counted, so 5 + 10 = 15. The ten are all held and
  // none ends to make room for another, so the pass that finds room must start all of them and not
  // one per free place.
  ASSERT_TRUE(framesUntil([&] { return gets() == 15; }, 30000));
  // Started together, the ten reach the server within one pass; started one per
  // pass they would be about ten one-second waits apart. The spread, not the
  // time to the last, is what a loaded machine leaves alone.
  const auto times = getTimes();
  // Index 5 is the first of the ten and index 14 the last, after the five that started earlier.
  EXPECT_LT(times[14] - times[5], std::chrono::seconds(4));
  // The ten are still held. (On a loaded machine the first five may already have
  // been ended by the low-speed rule, 5 s below 1 byte/s: that is not what this
  // test looks at.)
  for (const auto& event : rec.events) EXPECT_NE(event.taskId[0], 'w') << event.taskId << " " << event.kind;
  server().releaseStalls();
  // Five held, one cancelled and ten released tasks make 16 events; waiting for them ends the test
  // with nothing in flight.
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 16; }));
}

TEST_F(DownloaderTest, ThePollMovesToTheSchedulerOfARestartedDirector) {
  server().on("/one", HttpReply{200, "one"});
  RecordingDownloader rec;
  // The downloader above was made while the old scheduler was in place, so its poll has to move
  // over for the new task to be delivered.
  auto* fresh = new gx::Scheduler();
  director_->setScheduler(fresh);
  // Gives up the test's own reference; from here the director keeps the scheduler alive.
  fresh->release();
  rec.downloader->createDownloadDataTask(server().url("/one"), "moved");
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 1; }));  // frames run the new scheduler
  EXPECT_EQ(rec.events[0].bytes, "one");
}

TEST_F(DownloaderTest, TasksRunToTheEndWithoutHandlers) {
  server().on("/one", HttpReply{200, "one"});
  gx::network::Downloader downloader;
  const std::string path = dir_.path() + "quiet.bin";
  ASSERT_NE(downloader.createDownloadFileTask(server().url("/one"), path), nullptr);
  // Without handlers there are no events to wait for, so the finished file is the only sign that
  // the task has ended.
  ASSERT_TRUE(framesUntil([&] { return gxtest::downloadTestRead(path) == "one"; }));
}

// Runs the same request twice against a TLS server with a test certificate, first without and then
// with the matching CA file in the search path.
TEST_F(DownloaderTest, VerifiesHttpsPeersAgainstTheFoundSslcaFile) {
  gx::test::TempDir certDir;
  const gx::test::TestCertificates certs = gx::test::makeTestCertificates(certDir.path());
  gx::test::HttpTestServer::Options options;
  options.certificateFile = certs.serverFile;
  gx::test::HttpTestServer tlsServer(options);
  tlsServer.on("/secure", HttpReply{200, "secret"});
  for (bool withCa : {false, true}) {
    SCOPED_TRACE(withCa ? "sslca.pem of the server's CA" : "no sslca.pem");
    gx::test::TempDir search;
    if (withCa) search.write("sslca.pem", gxtest::downloadTestRead(certs.caFile));
    gx::FileUtils::getInstance()->setSearchPaths({search.path()});
    // The lookup result of the earlier round must not be reused: the first round finds no
    // sslca.pem, and a remembered answer would hide the file in the second.
    gx::FileUtils::getInstance()->purgeCachedEntries();
    RecordingDownloader rec;  // finds sslca.pem when it is made
    rec.downloader->createDownloadDataTask(tlsServer.url("/secure"), "s");
    ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 1; }));
    if (withCa) {
      EXPECT_EQ(rec.events[0].kind, "data");
      EXPECT_EQ(rec.events[0].bytes, "secret");
    } else {
      // Without a CA file that vouches for the server the transfer must fail, and must not fall
      // back to an unchecked connection.
      EXPECT_EQ(rec.events[0].code, DownloadTask::DOWNLOAD_TRANSFER_FAILED);
      EXPECT_FALSE(rec.events[0].text.empty());
    }
  }
}

}  // namespace
