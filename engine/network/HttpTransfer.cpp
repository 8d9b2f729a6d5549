#include "network/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <strings.h>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "network/CurlTransport.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"

namespace gx::network {
namespace {

constexpr size_t kHttpTransferGrowToCapPast = size_t{1} << 20;

// What one transfer collects while libcurl runs it.
struct HttpTransferSink {
  HttpResponse* response = nullptr;
  int64_t maxBodyBytes = 0;
  bool bodyOverCap = false;
  std::vector<std::pair<std::string, std::string>> fields;  // of the last response only
};

// Room for the announced body, so it is not grown (and copied) as it arrives. The
// length is the server's claim: only what the cap allows is reserved, one byte
// more for a terminator a reader may add.
void httpTransferReserveBody(HttpTransferSink* sink, const std::string& value) {
  char* end = nullptr;
  errno = 0;
  const unsigned long long announced = std::strtoull(value.c_str(), &end, 10);
  if (errno != 0 || end == value.c_str() || *end != '\0' || value[0] == '-') return;
  const uint64_t limit = sink->maxBodyBytes > 0 ? static_cast<uint64_t>(sink->maxBodyBytes)
                                                : static_cast<uint64_t>(kDefaultMaxInMemoryBodyBytes);
  const uint64_t room = std::min<uint64_t>(announced, limit) + 1;
  try {
    sink->response->responseData().reserve(static_cast<size_t>(room));
  } catch (const std::bad_alloc&) {
    // Grown as the bytes come instead.
  }
}

std::string httpTransferTrim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

size_t httpTransferOnHeader(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<HttpTransferSink*>(user);
  const size_t length = size * count;
  std::string line(data, length);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (line.compare(0, 5, "HTTP/") == 0) {
    // A new response begins (after a redirect or an interim answer): only the
    // last one is kept.
    sink->fields.clear();
    sink->response->responseData().clear();
    return length;
  }
  const size_t colon = line.find(':');
  if (line.empty() || colon == std::string::npos) return length;
  std::string name = line.substr(0, colon);
  std::string value = httpTransferTrim(line.substr(colon + 1));
  if (strcasecmp(name.c_str(), "Content-Length") == 0) httpTransferReserveBody(sink, value);
  for (auto& field : sink->fields) {
    if (strcasecmp(field.first.c_str(), name.c_str()) == 0) {
      field.second += ", " + value;  // repeated fields read as one, joined
      return length;
    }
  }
  sink->fields.emplace_back(std::move(name), std::move(value));
  return length;
}

size_t httpTransferOnBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<HttpTransferSink*>(user);
  const size_t length = size * count;
  std::vector<char>& body = sink->response->responseData();
  if (sink->maxBodyBytes > 0 && static_cast<uint64_t>(sink->maxBodyBytes) - body.size() < length) {
    sink->bodyOverCap = true;
    return 0;  // libcurl aborts the transfer
  }
  try {
    if (body.size() + length > body.capacity()) {
      size_t room = std::max(body.size() + length, body.capacity() * 2);
      if (sink->maxBodyBytes > 0) {
        // A body of unannounced length that has grown past a megabyte gets the
        // whole cap at once: room not written to costs no memory, and the body
        // is not copied (nor its old blocks kept) again on the way to the cap.
        const size_t limit = static_cast<size_t>(sink->maxBodyBytes) + 1;
        if (room > kHttpTransferGrowToCapPast) room = limit;
        room = std::max(body.size() + length, std::min(room, limit));
      }
      body.reserve(room);
    }
    body.insert(body.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    return 0;  // libcurl aborts the transfer
  }
  return length;
}

// One request header line as sent: the name before the first colon, the value
// after it unchanged; a line without a colon names a field whose value is the
// whole line.
std::string httpTransferHeaderLine(const std::string& line) {
  const size_t colon = line.find(':');
  const std::string name = colon == std::string::npos ? line : line.substr(0, colon);
  const std::string value = colon == std::string::npos ? line : line.substr(colon + 1);
  // libcurl drops a field given as "name:" with nothing after it; "name;" sends it empty.
  if (value.find_first_not_of(" \t") == std::string::npos) return name + ";";
  return name + ": " + value;
}

void httpTransferFail(HttpResponse* response, const char* text, char* failureText) {
  std::snprintf(failureText, kHttpFailureTextSize, "%s", text);
  response->setResponseCode(-1);
  response->setSucceed(false);
  response->setErrorText(failureText);
  response->responseData().clear();
  response->responseHeader().clear();
}

}  // namespace

const char* httpReasonPhrase(long code) {
  switch (code) {
    case 100: return "Continue";
    case 101: return "Switching Protocols";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 203: return "Non-Authoritative Information";
    case 204: return "No Content";
    case 205: return "Reset Content";
    case 206: return "Partial Content";
    case 300: return "Multiple Choices";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 407: return "Proxy Authentication Required";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 412: return "Precondition Failed";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 416: return "Range Not Satisfiable";
    case 417: return "Expectation Failed";
    case 426: return "Upgrade Required";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    default: return "";
  }
}

void performHttpTransfer(HttpResponse* response, const HttpTransferLimits& limits, const std::string& caFile,
                         char* failureText) {
  curlGlobalInitOnce();
  HttpRequest* request = response->getHttpRequest();
  CURL* curl = curl_easy_init();
  if (!curl) {
    httpTransferFail(response, "Alloc curl handle failed.", failureText);
    return;
  }
  HttpTransferSink sink;
  sink.response = response;
  sink.maxBodyBytes = limits.maxBodyBytes;
  char curlError[CURL_ERROR_SIZE] = {0};
  curl_slist* headers = nullptr;

  curl_easy_setopt(curl, CURLOPT_URL, request->getUrl().c_str());
  applyCurlTransportPolicy(curl, request->getUrl(), caFile);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  if (limits.connectTimeoutSeconds > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
  if (limits.idleTimeoutSeconds > 0) {
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.idleTimeoutSeconds);
  }
  if (limits.maxRequestSeconds > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.maxRequestSeconds);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &httpTransferOnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &httpTransferOnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

  const RequestMethod method = request->getMethod();
  if (method == RequestMethod::POST || method == RequestMethod::PUT) {
    if (method == RequestMethod::PUT) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->getRequestDataSize()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request->getRequestDataSize() ? request->getRequestData() : "");
  } else if (method == RequestMethod::DELETE) {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
  } else if (method == RequestMethod::GET) {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  }
  for (const std::string& line : request->getHeaders()) {
    if (line.find_first_of("\r\n") != std::string::npos) {
      // A line break would let the text write header lines of its own.
      gx::log("HttpClient: header line with a line break not sent");
      continue;
    }
    headers = curl_slist_append(headers, httpTransferHeaderLine(line).c_str());
  }
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

  const CURLcode rc = curl_easy_perform(curl);
  long code = 0;
  if (rc == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);

  if (rc != CURLE_OK) {
    logRefusedTransfer("HttpClient", rc, request->getUrl());
    if (sink.bodyOverCap) {
      httpTransferFail(response, inMemoryBodyCapText(limits.maxBodyBytes).c_str(), failureText);
    } else {
      httpTransferFail(response, curlError[0] ? curlError : curl_easy_strerror(rc), failureText);
    }
    return;
  }
  std::string text = "HTTP/1.1 " + std::to_string(code) + " " + httpReasonPhrase(code) + "\n";
  for (const auto& field : sink.fields) text += field.first + ": " + field.second + "\n";
  text.pop_back();
  response->setResponseCode(code);
  response->responseHeader().insert(response->responseHeader().end(), text.begin(), text.end());
  response->setSucceed(true);
}

}  // namespace gx::network
