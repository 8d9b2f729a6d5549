#pragma once
// What a loader says when the file it was asked for is not there. The file
// utilities themselves stay silent (images still awaiting download are normal
// in the game); the loader that asked names the path, once per path for the
// whole run, so a script's misspelt file shows up without flooding the log.
#include <string>

namespace gx {

// Logs "<loader>: cannot find the file \"<path>\"" unless that path was reported
// before. Any thread.
void logMissingFile(const char* loader, const std::string& path);

// Forgets the paths reported so far (tests start from a clean slate).
void forgetReportedMissingFiles();

}  // namespace gx
