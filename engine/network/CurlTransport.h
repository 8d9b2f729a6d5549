#pragma once

#include <cstdint>
#include <string>

namespace gx::network {

// Sets up libcurl's process-wide state once; safe from any thread.
void curlGlobalInitOnce();

// Bodies held in memory are cut off past this many bytes unless set otherwise.
constexpr int64_t kDefaultMaxInMemoryBodyBytes = int64_t{64} << 20;

// What every transfer of the engine's HTTP services speaks (`handle` is a CURL*
// whose URL is `url`): HTTP/1.1 (header names arrive as the server wrote them),
// no signals, http and https only, redirects from https to https only, and a
// verified peer and host name, checked against `caFile` when it is given, else
// against the system's trust store.
void applyCurlTransportPolicy(void* handle, const std::string& url, const std::string& caFile);

// Logs a transfer that the policy above refused (a scheme other than http and
// https, or a redirect from https to plain http); other results log nothing.
void logRefusedTransfer(const char* service, int curlCode, const std::string& url);

// The failure text of a body that grew past the in-memory cap.
std::string inMemoryBodyCapText(int64_t maxBytes);

// The full path of "sslca.pem" as the file utilities find it; empty when none.
// Engine thread only.
std::string findCertificateAuthorityFile();

}  // namespace gx::network
