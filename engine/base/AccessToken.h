#pragma once
// The secret a local client presents to one of the game's debugging ports (the
// console, the debug HTTP server): made from the system's randomness, compared
// in constant time, and handed to the person at the machine in a file only they
// can read, which the port's log line names instead of the token.
#include <string>

namespace gx {

// 32 hex digits from the system's randomness; empty when there is none.
std::string makeAccessToken();

// Whether `given` is the expected token. Takes the same time whatever prefix
// matches; an empty expected token matches nothing.
bool sameAccessToken(const std::string& given, const std::string& expected);

// Writes the token alone (one line) to `path`, readable by its owner only. What
// was at the path (a file, a link, a FIFO) is replaced, never followed or
// waited on; the folder is made (owner-only) when missing. False (errno set)
// when nothing could be written, or when the line would pass the token file's
// bound.
bool writeAccessTokenFile(const std::string& path, const std::string& token);

// For a port's listening line: writes the token to `path` and answers
// ", token in PATH"; "" when there is no path, or (with a log line naming
// `owner`) when the file could not be written.
std::string publishAccessToken(const char* owner, const std::string& path, const std::string& token);

}  // namespace gx
