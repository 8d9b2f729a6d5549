#pragma once

#include <string>

namespace gx::network {

// Sets up libcurl's process-wide state once; safe from any thread.
void curlGlobalInitOnce();

// What every transfer of the engine's HTTP services speaks (`handle` is a CURL*):
// HTTP/1.1 (header names arrive as the server wrote them), no signals, redirects
// to http and https only, and a verified peer and host name, checked against
// `caFile` when it is given, else against the system's trust store.
void applyCurlTransportPolicy(void* handle, const std::string& caFile);

// The full path of "sslca.pem" as the file utilities find it; empty when none.
// Engine thread only.
std::string findCertificateAuthorityFile();

}  // namespace gx::network
