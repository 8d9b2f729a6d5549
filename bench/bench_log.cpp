// The cost of one log line to the thread that logs it: queued for the log's
// writer thread, against the same line written and flushed through stdio on
// the caller's thread (as the log did before). Argument 0 writes into
// /dev/null, 1 into a pipe another thread reads.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "base/LogWriter.h"

namespace {

const std::string kLine = std::string(79, 'l') + "\n";

// The descriptor lines go to, and for a pipe the thread that reads it.
class Target {
 public:
  explicit Target(bool pipe) {
    if (!pipe) {
      fd_ = open("/dev/null", O_WRONLY | O_CLOEXEC);
      return;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    fd_ = ends[1];
    reader_ = std::thread([in = ends[0]] {
      char buffer[65536];
      while (read(in, buffer, sizeof buffer) > 0) {
      }
      close(in);
    });
  }
  ~Target() {
    if (fd_ >= 0) close(fd_);
    if (reader_.joinable()) reader_.join();
  }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  std::thread reader_;
};

void BM_LogLineWrittenOnTheCallersThread(benchmark::State& state) {
  Target target(state.range(0) == 1);
  FILE* out = fdopen(dup(target.fd()), "w");
  for (auto _ : state) {
    std::fwrite(kLine.data(), 1, kLine.size(), out);
    std::fflush(out);
  }
  std::fclose(out);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kLine.size()));
}
BENCHMARK(BM_LogLineWrittenOnTheCallersThread)->Arg(0)->Arg(1);

// The queue never fills: every 1,024 lines (out of the timing) the writer is
// let catch up, as between the frames of a run that logs.
void BM_LogLineQueuedForTheWriterThread(benchmark::State& state) {
  Target target(state.range(0) == 1);
  gx::LogWriter writer(target.fd(), target.fd(), {8192, size_t{8} << 20});
  size_t lines = 0;
  for (auto _ : state) {
    writer.write(gx::LogStream::Out, kLine);
    if (++lines % 1024 == 0) {
      state.PauseTiming();
      writer.flush(std::chrono::steady_clock::now() + std::chrono::seconds(30));
      state.ResumeTiming();
    }
  }
  writer.flush(std::chrono::steady_clock::now() + std::chrono::seconds(30));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kLine.size()));
  state.counters["dropped"] = static_cast<double>(writer.droppedLines());
}
BENCHMARK(BM_LogLineQueuedForTheWriterThread)->Arg(0)->Arg(1);

// A loop that only logs outruns any writer: the queue fills and most lines
// take the dropping road (counted).
void BM_LogLineWhileTheWriterFallsBehind(benchmark::State& state) {
  Target target(state.range(0) == 1);
  gx::LogWriter writer(target.fd(), target.fd(), {8192, size_t{8} << 20});
  for (auto _ : state) writer.write(gx::LogStream::Out, kLine);
  writer.flush(std::chrono::steady_clock::now() + std::chrono::seconds(30));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kLine.size()));
  state.counters["dropped"] = static_cast<double>(writer.droppedLines());
}
BENCHMARK(BM_LogLineWhileTheWriterFallsBehind)->Arg(0)->Arg(1);

}  // namespace
