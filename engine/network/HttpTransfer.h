#pragma once

#include <cstddef>
#include <string>

namespace gx::network {

class HttpResponse;

// Size of the failure-text buffers the HTTP client hands to a transfer.
constexpr size_t kHttpFailureTextSize = 256;

// Performs the response's request with one libcurl transfer on the calling thread
// and fills the response: the final status, header text and body after redirects,
// or status -1, not succeeded and libcurl's text (cut to fit `failureText`, which
// holds kHttpFailureTextSize bytes) when the transfer failed.
void performHttpTransfer(HttpResponse* response, long connectTimeoutSeconds, const std::string& caFile,
                         char* failureText);

// "OK" for 200, the standard reason phrase of other codes, empty for unknown ones.
const char* httpReasonPhrase(long code);

}  // namespace gx::network
