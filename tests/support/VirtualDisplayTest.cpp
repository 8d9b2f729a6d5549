// Test programs run side by side, and each window test starts its own X server:
// programs that start at the same moment must still each get a server of their own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "support/EnvironmentMissing.h"
#include "support/VirtualDisplay.h"

namespace {

TEST(VirtualDisplayTest, ProgramsStartingTogetherEachGetTheirOwnServer) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) return gx::test::environmentMissing("Xvfb is not available");
  constexpr int kPrograms = 5;
  int go[2], names[2], done[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(names), 0);
  ASSERT_EQ(pipe(done), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < kPrograms; ++i) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(go[1]);
      close(names[0]);
      close(done[1]);
      char byte = 0;
      if (read(go[0], &byte, 1) != 1) _exit(2);
      gx::test::VirtualDisplay display;
      std::string line = display.start("64x64x24") ? display.display() : std::string("none");
      line.resize(8, ' ');  // one fixed-size record, written whole
      if (write(names[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
      // Hold the server until every program has reported, as a running test would.
      while (read(done[0], &byte, 1) > 0) {
      }
      display.stop();
      _exit(0);
    }
    children.push_back(pid);
  }
  close(go[0]);
  close(names[1]);
  close(done[0]);
  const std::string start(kPrograms, 'g');
  ASSERT_EQ(write(go[1], start.data(), start.size()), static_cast<ssize_t>(start.size()));

  std::multiset<std::string> displays;
  char record[8];
  for (int i = 0; i < kPrograms && read(names[0], record, sizeof record) == sizeof record; ++i) {
    std::string name(record, sizeof record);
    name.erase(name.find_last_not_of(' ') + 1);
    displays.insert(name);
  }
  close(done[1]);
  for (const pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  close(go[1]);
  close(names[0]);

  ASSERT_EQ(displays.size(), static_cast<size_t>(kPrograms));
  EXPECT_EQ(displays.count("none"), 0u);
  EXPECT_EQ(std::set<std::string>(displays.begin(), displays.end()).size(),
            static_cast<size_t>(kPrograms))
      << "two programs share one X server";
}

}  // namespace
