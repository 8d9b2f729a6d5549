/*
 * Builds a shell command that runs the current executable again with a filter for one test, then
 * collects what the child left in a temporary folder. The folder's path travels in an environment
 * variable, and two files in it bring back the transcript and the console output.
 */
#include "support/FreshProcess.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace gx::test {

namespace {

constexpr char kFolderVariable[] = "TOLVIK_FRESH_PROCESS_FOLDER";

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

FreshRun runTestInFreshProcess(const std::string& childTest) {
  const TempDir folder;
  // The parent's pid is written out because /proc/self/exe would be resolved inside env and name
  // env's own binary.
  const std::string command = "( env -u GTEST_SHARD_INDEX -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_STATUS_FILE " +
                              std::string(kFolderVariable) + "='" + folder.path() +
                              "' ASAN_OPTIONS=detect_leaks=0 /proc/" + std::to_string(getpid()) +
                              "/exe --gtest_filter='" + childTest + "' > '" + folder.path() + "log' 2>&1 )";
  FreshRun run;
  run.status = runCommand(command);
  // A child that wrote no transcript leaves this empty.
  run.transcript = readWhole(folder.path() + "transcript");
  run.log = readWhole(folder.path() + "log");
  return run;
}

const char* freshProcessFolder() { return std::getenv(kFolderVariable); }

void writeFreshTranscript(const std::string& transcript) {
  if (const char* folder = freshProcessFolder()) std::ofstream(std::string(folder) + "transcript") << transcript;
}

}  // namespace gx::test
