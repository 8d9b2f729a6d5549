// The shipped `tolvik` with its output in a pipe nobody reads: its frames go
// on, and SIGTERM ends it with status 0 and its user defaults stored while the
// pipe is still unread.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "OwnLuaRun.h"
#include "support/TempDir.h"

extern char** environ;

namespace gx::test {
namespace {

// A 4,000-byte line every frame (the pipe is full within a few frames), and
// the frame count written to `marker` at frame 300.
std::string floodingScript(const std::string& marker) {
  return "local director = gx.Director:getInstance()\n"
         "director:runWithScene(gx.Scene:create())\n"
         "gx.UserDefault:getInstance():setIntegerForKey('unflushed', 7)\n"
         "local line = string.rep('x', 4000)\n"
         "local frames = 0\n"
         "director:getScheduler():scheduleScriptFunc(function()\n"
         "  frames = frames + 1\n"
         "  release_print(line)\n"
         "  if frames == 300 then\n"
         "    local f = io.open('" + marker + "', 'w'); f:write('300'); f:close()\n"
         "  end\n"
         "end, 0, false)\n";
}

// Starts the staged program with standard output and error into `out`.
pid_t startInto(int out, const TempDir& home, const std::vector<std::string>& arguments) {
  std::vector<std::string> env;
  // A sanitizer's own report at the exit would wait on the stalled pipe: it
  // goes to files the test reads.
  std::string sanitizer = "ASAN_OPTIONS=";
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "ASAN_OPTIONS=", 13) == 0) sanitizer = std::string(*e) + ":";
    else env.emplace_back(*e);
  }
  env.push_back(sanitizer + "log_path=" + home.path() + "sanitizer");
  for (const char* folder : {"DATA", "CONFIG", "CACHE"}) {
    std::string name = folder;
    for (char& c : name) c = static_cast<char>(std::tolower(c));
    env.push_back(std::string("XDG_") + folder + "_HOME=" + home.path() + name);
  }
  env.push_back("ALSOFT_DRIVERS=null");
  std::vector<char*> argv, envp;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, out, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&files, out, STDERR_FILENO);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  return spawned == 0 ? pid : -1;
}

bool fileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

TEST(StalledReaderEndTest, FramesGoOnAndSigtermEndsTheRunWhileThePipeIsUnread) {
  TempDir home;
  const std::string marker = home.path() + "frame-300";
  EntryScripts scripts;
  scripts.main = floodingScript(marker);
  ASSERT_EQ(packOwnLua(scripts), "");
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  const pid_t pid = startInto(ends[1], home,
                              {stage().path() + "tolvik", "--frames", "100000000", "--settings", TOLVIK_SETTINGS,
                               "--screenshot", home.path() + "shot.png"});
  close(ends[1]);
  ASSERT_GT(pid, 0);
  // Frame 300 comes with more than a megabyte logged into a pipe of 64 KiB
  // that nobody has read.
  for (int i = 0; i < 1200 && !fileExists(marker); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const bool reached = fileExists(marker);
  kill(pid, SIGTERM);
  int status = -1;
  bool ended = false;
  for (int i = 0; i < 600 && !ended; ++i) {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  // Only now is the pipe read.
  std::string output;
  fcntl(ends[0], F_SETFL, O_NONBLOCK);
  char buffer[65536];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  close(ends[0]);
  const std::string tail = output.size() > 2000 ? output.substr(output.size() - 2000) : output;
  EXPECT_TRUE(reached) << "the frames stopped with the reader\n" << tail;
  ASSERT_TRUE(ended) << "the end waited on the reader\n" << tail;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << tail;
  for (const auto& entry : std::filesystem::directory_iterator(home.path())) {
    if (entry.path().filename().string().rfind("sanitizer", 0) != 0) continue;
    std::ifstream report(entry.path());
    const std::string text((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("ERROR"), std::string::npos) << text;
  }
  std::ifstream store(home.path() + "config/tolvik/user-defaults.xml");
  const std::string stored((std::istreambuf_iterator<char>(store)), std::istreambuf_iterator<char>());
  EXPECT_NE(stored.find("<integer key=\"unflushed\">7</integer>"), std::string::npos) << stored;
}

}  // namespace
}  // namespace gx::test
