/*
 * Runs a shell command through popen, reading its output to the end before collecting the exit
 * status.
 */
#include "support/RunCommand.h"

#include <sys/wait.h>

#include <cstdio>

namespace gx::test {

int runCommand(const std::string& commandLine, std::string* out) {
  FILE* pipe = popen((commandLine + " 2>/dev/null").c_str(), "r");
  if (!pipe) return -1;
  char buffer[256];
  std::string text;
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  if (out) *out = text;
  const int status = pclose(pipe);
  // A command killed by a signal also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace gx::test
