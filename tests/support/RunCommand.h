#pragma once
#include <string>

namespace gx::test {

// Runs a command line through the shell with standard error discarded; returns its
// exit status (-1 when it could not run) and, when asked, its standard output.
int runCommand(const std::string& commandLine, std::string* out = nullptr);

}  // namespace gx::test
