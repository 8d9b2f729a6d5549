#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gx::network {

class HttpResponse;

// Size of the failure-text buffers the HTTP client hands to a transfer.
constexpr size_t kHttpFailureTextSize = 256;

// What bounds one transfer. A value of 0 or less leaves that bound off.
struct HttpTransferLimits {
  long connectTimeoutSeconds = 30;
  // Ends a transfer that goes this long receiving (on average) less than a
  // byte a second, so a silent or dripping server cannot hold the queue.
  long idleTimeoutSeconds = 60;
  // Ends a transfer that has not finished this long after it began, so a server
  // that drips just fast enough for the idle limit cannot hold the queue either.
  long maxRequestSeconds = 120;
  // The body is held in memory, in at most this many bytes.
  int64_t maxBodyBytes = 0;
};

// Performs the response's request with one libcurl transfer on the calling thread
// and fills the response: the final status, header text and body after redirects,
// or status -1, not succeeded and libcurl's text (cut to fit `failureText`, which
// holds kHttpFailureTextSize bytes) when the transfer failed.
void performHttpTransfer(HttpResponse* response, const HttpTransferLimits& limits, const std::string& caFile,
                         char* failureText);

// "OK" for 200, the standard reason phrase of other codes, empty for unknown ones.
const char* httpReasonPhrase(long code);

}  // namespace gx::network
