// The log's writer thread against readers that stall, catch up, close, or sit
// behind a non-blocking descriptor; and the process's log across fork().
#include "base/LogWriter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/LogOutput.h"
#include "support/StdoutLog.h"

namespace gx {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point far() { return Clock::now() + std::chrono::seconds(60); }

// A pipe of one page: a few lines fill it.
struct Pipe {
  Pipe() {
    EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0);
    fcntl(fds[1], F_SETPIPE_SZ, 4096);
  }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  int readEnd() const { return fds[0]; }
  int writeEnd() const { return fds[1]; }
  size_t capacity() const { return static_cast<size_t>(fcntl(fds[1], F_GETPIPE_SZ)); }
  size_t waiting() const {
    int n = 0;
    ioctl(fds[0], FIONREAD, &n);
    return static_cast<size_t>(n);
  }
  // Waits (for state, not for a time) until the pipe holds `bytes`.
  bool holds(size_t bytes) const {
    for (int i = 0; i < 60000 && waiting() < bytes; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return waiting() >= bytes;
  }
  // What is in it now, without waiting for more.
  std::string takeNow() {
    std::string text(waiting(), '\0');
    if (!text.empty()) text.resize(static_cast<size_t>(std::max<ssize_t>(0, read(fds[0], text.data(), text.size()))));
    return text;
  }
  void closeRead() {
    if (fds[0] >= 0) close(fds[0]);
    fds[0] = -1;
  }
  void closeWrite() {
    if (fds[1] >= 0) close(fds[1]);
    fds[1] = -1;
  }
  int fds[2] = {-1, -1};
};

// Reads a pipe to its end on a thread of its own.
class Drain {
 public:
  explicit Drain(int fd) : thread_([this, fd] {
      char buffer[8192];
      for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n > 0) text_.append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR) break;
      }
    }) {}
  // Once the writing end is closed.
  const std::string& text() {
    if (thread_.joinable()) thread_.join();
    return text_;
  }
  ~Drain() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::string text_;
  std::thread thread_;
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(LogWriterTest, AStalledReaderNeverHoldsALogCallAndTheDroppedLinesAreToldWhereTheyWere) {
  Pipe out, err;
  // Full before the first line: the writer waits on it from the start.
  const std::string filler(out.capacity(), 'x');
  ASSERT_EQ(write(out.writeEnd(), filler.data(), filler.size()), static_cast<ssize_t>(filler.size()));
  auto writer = std::make_unique<LogWriter>(out.writeEnd(), err.writeEnd(), LogWriter::Bounds{64, size_t{1} << 20});
  constexpr int kLines = 5000;
  for (int i = 0; i < kLines; ++i) writer->write(LogStream::Out, "line " + std::to_string(i) + "\n");
  // Every call has returned while nobody has read a byte.
  EXPECT_EQ(out.waiting(), filler.size());
  EXPECT_GT(writer->droppedLines(), 0u);
  EXPECT_FALSE(writer->flush(Clock::now())) << "the reader has taken nothing yet";
  EXPECT_FALSE(writer->finish(Clock::now())) << "a writer stuck in a write is not waited for";

  Drain reader(out.readEnd());
  EXPECT_TRUE(writer->flush(far()));
  writer->write(LogStream::Out, "after\n");
  EXPECT_TRUE(writer->flush(far()));
  const uint64_t dropped = writer->droppedLines();
  writer.reset();
  out.closeWrite();
  const std::string written = reader.text();
  ASSERT_EQ(written.compare(0, filler.size(), filler), 0);
  const std::vector<std::string> lines = linesOf(written.substr(filler.size()));
  ASSERT_GE(lines.size(), 3u) << written;
  // The lines taken, in order from the first, then the count of those lost, then the next line.
  const size_t kept = lines.size() - 2;
  for (size_t i = 0; i < kept; ++i) ASSERT_EQ(lines[i], "line " + std::to_string(i));
  EXPECT_EQ(lines[kept], std::to_string(kLines - kept) + " log lines dropped");
  EXPECT_EQ(dropped, kLines - kept);
  EXPECT_EQ(lines[kept + 1], "after");
  EXPECT_EQ(err.takeNow(), "");
}

TEST(LogWriterTest, LinesKeepTheirOrderAcrossBothStreamsAndEachGoesToItsOwn) {
  Pipe out, err;
  auto writer = std::make_unique<LogWriter>(out.writeEnd(), err.writeEnd(), LogWriter::Bounds{1000, size_t{1} << 20});
  const std::string page(4095, 'e');
  writer->write(LogStream::Out, "o1\n");
  for (int i = 0; i < 3; ++i) writer->write(LogStream::Err, page + "\n");
  writer->write(LogStream::Out, "o2\n");
  // The standard error's reader stalls with a page in its pipe: what was logged
  // after its lines waits for them, on either stream.
  ASSERT_TRUE(err.holds(err.capacity()));
  EXPECT_EQ(out.takeNow(), "o1\n");
  Drain errReader(err.readEnd());
  ASSERT_TRUE(writer->flush(far()));
  EXPECT_EQ(out.takeNow(), "o2\n");
  writer.reset();
  err.closeWrite();
  EXPECT_EQ(errReader.text(), page + "\n" + page + "\n" + page + "\n");
}

// Nothing queues after it: the notice goes in at once, and a flush has nothing left.
TEST(LogWriterTest, ALineLongerThanTheWholeQueueIsDroppedAndToldAtOnce) {
  Pipe out, err;
  LogWriter writer(out.writeEnd(), err.writeEnd(), {100, 64});
  writer.write(LogStream::Out, "short\n");
  writer.write(LogStream::Err, std::string(64, 'y') + "\n");
  ASSERT_TRUE(writer.flush(far()));
  EXPECT_EQ(out.takeNow(), "short\n");
  EXPECT_EQ(err.takeNow(), "1 log lines dropped\n");
  writer.write(LogStream::Out, "next\n");
  ASSERT_TRUE(writer.flush(far()));
  EXPECT_EQ(out.takeNow(), "next\n");
}

TEST(LogWriterTest, AReaderThatClosedIsSurvivedOnEitherRoad) {
  for (const bool thread : {true, false}) {
    SCOPED_TRACE(thread ? "through the writer thread" : "written directly, the writer ended");
    Pipe out, err;
    out.closeRead();
    LogWriter writer(out.writeEnd(), err.writeEnd(), {100, 4096});
    if (!thread) {
      ASSERT_TRUE(writer.finish(far()));
    }
    for (int i = 0; i < 3; ++i) {
      writer.write(LogStream::Out, "to nobody\n");
      writer.write(LogStream::Err, "e" + std::to_string(i) + "\n");
    }
    EXPECT_TRUE(writer.flush(far())) << "lines for a reader that has gone are not waited for";
    EXPECT_EQ(err.takeNow(), "e0\ne1\ne2\n");
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "no SIGPIPE left to be delivered";
  }
}

TEST(LogWriterTest, AnEndedWriterWritesLaterLinesBeforeTheCallReturns) {
  Pipe out, err;
  LogWriter writer(out.writeEnd(), err.writeEnd(), {100, 4096});
  writer.write(LogStream::Out, "queued\n");
  ASSERT_TRUE(writer.finish(far()));
  writer.write(LogStream::Err, "direct\n");
  EXPECT_EQ(out.takeNow(), "queued\n");
  EXPECT_EQ(err.takeNow(), "direct\n");
}

void onSignal(int) {}

// Partial writes, EINTR from a signal while the reader stalls, and EAGAIN on a
// non-blocking descriptor: every byte arrives, in order.
TEST(LogWriterTest, WriteAllToGoesThroughPartialWritesInterruptionsAndANonBlockingDescriptor) {
  struct sigaction action {}, saved{};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);  // no SA_RESTART: a blocked write returns early
  sigaction(SIGUSR1, &action, &saved);
  std::string payload(256 * 1024, '\0');
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>('a' + i % 23);
  for (const bool nonBlocking : {false, true}) {
    SCOPED_TRACE(nonBlocking ? "non-blocking" : "blocking");
    Pipe pipe;
    if (nonBlocking) fcntl(pipe.writeEnd(), F_SETFL, O_NONBLOCK);
    std::atomic<bool> ok{false};
    std::thread writing([&] { ok = writeAllTo(pipe.writeEnd(), payload.data(), payload.size()); });
    ASSERT_TRUE(pipe.holds(pipe.capacity()));
    for (int i = 0; i < 5; ++i) pthread_kill(writing.native_handle(), SIGUSR1);
    Drain reader(pipe.readEnd());
    writing.join();
    EXPECT_TRUE(ok);
    pipe.closeWrite();
    EXPECT_TRUE(reader.text() == payload) << "the bytes arrived whole and in order";
  }
  sigaction(SIGUSR1, &saved, nullptr);
}

// A child forked while other threads log (the log's lock may be held at that
// moment) writes its own lines, and only those.
TEST(LogOutputTest, AForkedChildLogsDirectlyWhileOtherThreadsLogInTheParent) {
  test::StdoutLog output;
  std::atomic<bool> stop{false};
  std::vector<std::thread> loggers;
  for (int t = 0; t < 2; ++t) {
    loggers.emplace_back([&stop, t] {
      while (!stop.load()) printOut("parent %d\n", t);
    });
  }
  constexpr int kChildren = 20;
  int exited = 0;
  for (int i = 0; i < kChildren; ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Nothing left to wait for: the line was written before the call returned.
      setLogCallsWaitForWrite(false);
      printOut("child %d\n", i);
      _exit(flushLog(Clock::now()) ? 0 : 3);
    }
    // A child stuck on a lock it inherited held never ends by itself.
    int status = 0;
    bool ended = false;
    for (int wait = 0; wait < 3000 && !ended; ++wait) {
      ended = waitpid(child, &status, WNOHANG) == child;
      if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
    exited += ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ended) break;
  }
  stop.store(true);
  for (std::thread& logger : loggers) logger.join();
  EXPECT_EQ(exited, kChildren);
  for (int i = 0; i < kChildren; ++i) EXPECT_EQ(output.count("child " + std::to_string(i) + "\n"), 1u) << i;
}

}  // namespace
}  // namespace gx
