/*
 * Runs one HTTP transfer for a script and keeps its outcome for later reading. open puts method
 * and URL on the request object made by the constructor; send adds body and headers, takes an
 * extra reference and hands the request to HttpClient. The outcome comes back through onResponse,
 * which parses the headers, stores status and body and then wakes the Lua handler filed under this
 * object's address. Each way out of onResponse gives that extra reference back.
 */
#include "scripting/manual/LuaXmlHttpRequest.h"

#include <new>
#include <vector>

#include "base/Log.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "scripting/ScriptHandlerMgr.h"

namespace gx {

namespace {

const int kXhrHandlerType = static_cast<int>(ScriptHandlerMgr::HandlerType::XML_HTTP_REQUEST_STATE);

network::RequestMethod xhrMethodOf(const std::string& method) {
  if (method == "get" || method == "GET") return network::RequestMethod::GET;
  if (method == "post" || method == "POST") return network::RequestMethod::POST;
  if (method == "put" || method == "PUT") return network::RequestMethod::PUT;
  if (method == "delete" || method == "DELETE") return network::RequestMethod::DELETE;
  return network::RequestMethod::NONE;
}

// Accepts the same spellings as xhrMethodOf, so a method mapped to POST or PUT there also gets its
// body here.
bool xhrCarriesBody(const std::string& method) {
  return method == "post" || method == "POST" || method == "put" || method == "PUT";
}

// Adjacent spaces yield empty tokens ("a  b" gives "a", "", "b"), so each token stands for its
// size plus one character of the line. parseHeaderLine relies on that to compute offsets.
std::vector<std::string> xhrSplitSpaces(const std::string& line) {
  std::vector<std::string> tokens;
  size_t start = 0;
  while (start <= line.size()) {
    size_t end = line.find(' ', start);
    if (end == std::string::npos) end = line.size();
    tokens.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return tokens;
}

}  // namespace

LuaMinXmlHttpRequest::LuaMinXmlHttpRequest() {
  // A failed allocation leaves null; send then returns before it takes its reference, so none
  // stays pending.
  request_ = new (std::nothrow) network::HttpRequest();
  if (request_) request_->setMethod(network::RequestMethod::NONE);
}

LuaMinXmlHttpRequest::~LuaMinXmlHttpRequest() {
  // Handlers are keyed by address, so one left behind could be found by a later object at the same
  // place.
  ScriptHandlerMgr::getInstance()->removeObjectAllHandlers(static_cast<void*>(this));
  if (request_) request_->release();
}

void LuaMinXmlHttpRequest::open(const std::string& method, const std::string& url) {
  requestUrl_ = url;
  requestMethod_ = method;
  readyState_ = 1;
  aborted_ = false;
  // The URL must be longer than the suffix: "a.json" selects JSON, ".json" alone does not, nor
  // does "a.json?x=1". Other URLs leave the type as it was.
  if (url.size() > 5 && url.compare(url.size() - 5, 5, ".json") == 0) responseType_ = kResponseJson;
  if (request_) {
    request_->setMethod(xhrMethodOf(method));
    request_->setUrl(url);
  }
}

void LuaMinXmlHttpRequest::send(const std::string* body) {
  responseHeaders_.clear();
  failed_ = false;
  if (!request_) return;
  if (body && !body->empty() && xhrCarriesBody(requestMethod_)) {
    request_->setRequestData(body->data(), body->size());
  }
  if (!requestHeaders_.empty()) {
    std::vector<std::string> lines;
    for (const auto& header : requestHeaders_) lines.push_back(header.first + ": " + header.second);
    request_->setHeaders(lines);
  }
  // The callback captures a bare this; only the reference taken next guarantees that the object
  // still exists when it runs.
  request_->setResponseCallback(
      [this](network::HttpClient* client, network::HttpResponse* response) { onResponse(client, response); });
  retain();  // until the response has been handled
  network::HttpClient::getInstance()->sendImmediate(request_);
}

// Only marks the object; the transfer is not cancelled here. onResponse sees the mark, drops the
// response without calling the handler, and still releases its reference.
void LuaMinXmlHttpRequest::abort() {
  aborted_ = true;
  readyState_ = 0;
}

bool LuaMinXmlHttpRequest::setRequestHeader(const std::string& name, const std::string& value) {
  if (name.find_first_of("\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) {
    log("XMLHttpRequest: a header with a line break is refused");
    return false;
  }
  // A repeated name is joined with a comma: "a" and then "b" under one name are sent as "a,b".
  // Names are compared with case.
  auto found = requestHeaders_.find(name);
  if (found != requestHeaders_.end()) {
    found->second += "," + value;
  } else {
    requestHeaders_[name] = value;
  }
  return true;
}

std::string LuaMinXmlHttpRequest::getAllResponseHeaders() const {
  std::string text;
  for (const auto& header : responseHeaders_) text += header.first + ": " + header.second + "\n";
  return text;
}

// The pointer leads into the map and dies when send clears it, so callers copy the text at once.
const std::string* LuaMinXmlHttpRequest::getResponseHeader(const std::string& name) const {
  auto found = responseHeaders_.find(name);
  return found == responseHeaders_.end() ? nullptr : &found->second;
}

void LuaMinXmlHttpRequest::parseHeaderLine(const std::string& rawLine) {
  std::string line = rawLine;
  const size_t colon = line.find(':');
  if (colon != std::string::npos) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
    responseHeaders_[line.substr(0, colon)] = line.substr(colon + 1);
    return;
  }
  const std::vector<std::string> tokens = xhrSplitSpaces(line);
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].find("HTTP") == std::string::npos) continue;
    const std::string code = i + 1 < tokens.size() ? tokens[i + 1] : std::string();
    std::string rest;
    size_t position = 0;
    // Skips everything up to and including the code. For "HTTP/1.1 200 OK" that is 9 + 4 = 13, so
    // rest is "OK" and the status text "200 OK".
    for (size_t k = 0; k <= i + 1 && k < tokens.size(); ++k) position += tokens[k].size() + 1;
    if (position < line.size()) rest = line.substr(position);
    statusText_ = code + " " + rest;
    return;
  }
}

void LuaMinXmlHttpRequest::onResponse(network::HttpClient*, network::HttpResponse* response) {
  if (aborted_ || !response) {
    release();
    return;
  }
  if (!response->isSucceed()) {
    if (response->getResponseCode() == 0) {
      failed_ = true;
      status_ = 0;
      statusText_.clear();
    }
  } else {
    const std::vector<char>& headerBytes = response->getResponseHeader();
    std::string line;
    for (char c : headerBytes) {
      if (c == '\n') {
        parseHeaderLine(line);
        line.clear();
      } else {
        line += c;
      }
    }
    // The last line may come without a line feed and would otherwise be lost.
    if (!line.empty()) parseHeaderLine(line);
    if (response->getResponseCode() == 200) {
      readyState_ = 4;
      status_ = 200;
      const std::vector<char>& body = response->getResponseData();
      responseBody_.assign(body.begin(), body.end());
    } else {
      status_ = 0;
    }
  }
  // Looked up only after the fields are set, because the handler reads them through the getters.
  const int handler = ScriptHandlerMgr::getInstance()->findHandler(static_cast<void*>(this), kXhrHandlerType);
  ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine();
  if (handler && engine) {
    CommonScriptEventData record{};
    record.handlerId = handler;
    ScriptEvent event{ScriptEventKind::Common, &record};
    engine->dispatchScriptEvent(&event);
  }
  // May destroy this object, so no member may be touched after it.
  release();
}

}  // namespace gx
