#pragma once

#include <functional>
#include <string>

namespace vx {

// Every line the SDK logs goes through one sink. The default writes to stderr;
// tests install their own to read the lines back. Secrets never reach it.
using LogSink = std::function<void(const std::string& line)>;

// Installs a sink (an empty one restores the default) and returns the previous one.
LogSink setLogSink(LogSink sink);

void logLine(const std::string& line);

}  // namespace vx
