/*
 * Turns a JSON object into form fields, sends them by POST or GET and sorts the reply into a
 * parsed JSON value or a NetError. PostWithURLString resolves a path against the base URL and
 * hands over to requestWithURLString, which does the sending and the reply checks. The tool holds
 * no state of its own: the blocks move into the request's completion, which runs one of the two.
 */
#include "publisher-sdk/net/ZQTSdpNetTool.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx {
namespace {

// Works byte by byte, so a UTF-8 character becomes several escapes: "é" gives "%C3%A9", and a
// space gives "%20", not "+". The loop variable must be unsigned, since a negative char would
// break both isalnum and the kHex index.
std::string formEscape(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string formScalar(const JsonValue& v) {
  switch (v.type()) {
    case JsonValue::Type::kNull: return "";
    case JsonValue::Type::kBool: return v.asBool() ? "1" : "0";
    case JsonValue::Type::kString: return v.asString();
    // Numbers borrow the JSON writer's format: 12 goes in as a one-item list, is written as "[12]"
    // and loses its brackets again.
    default: {
      std::string text, error;
      JsonValue wrapper = JsonValue::array();
      wrapper.push(v);
      writeJson(wrapper, &text, &error);
      return text.size() >= 2 ? text.substr(1, text.size() - 2) : "";
    }
  }
}

// Walks nested values down to scalars, growing the key on the way: {"a":{"b":1},"c":[2,3]} yields
// a[b]=1, c[]=2 and c[]=3, with the brackets escaped as %5B and %5D. An empty object or list adds
// no field.
void formAppend(const std::string& key, const JsonValue& v, std::string* out) {
  if (v.isObject()) {
    for (const auto& [sub, value] : v.members()) formAppend(key + "[" + sub + "]", value, out);
    return;
  }
  if (v.isArray()) {
    for (const JsonValue& item : v.items()) formAppend(key + "[]", item, out);
    return;
  }
  if (!out->empty()) *out += '&';
  *out += formEscape(key) + "=" + formEscape(formScalar(v));
}

// Parameters after the semicolon, spaces and letter case do not count: "Application/JSON;
// charset=utf-8" passes. An empty content type is refused.
bool formAcceptedType(const std::string& contentType) {
  std::string media = contentType.substr(0, contentType.find(';'));
  media.erase(std::remove_if(media.begin(), media.end(), [](unsigned char c) { return std::isspace(c); }),
              media.end());
  std::transform(media.begin(), media.end(), media.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return media == "application/json" || media == "text/json" || media == "text/javascript" ||
         media == "text/html";
}

}  // namespace

std::string formEncode(const JsonValue& parameters) {
  std::string out;
  for (const auto& [key, value] : parameters.members()) formAppend(key, value, &out);
  return out;
}

ZQTSdpNetTool& ZQTSdpNetTool::sharedTool() {
  static ZQTSdpNetTool tool;
  return tool;
}

void ZQTSdpNetTool::PostWithURLString(const std::string& path, const JsonValue& parameters, Success success,
                                      NetFailure failure) {
  // Wrapped before the base URL is looked up, so that the early exit below is logged as well.
  NetFailure logged = [failure = std::move(failure)](const NetError& error) {
    logLine("error = " + error.description());
    if (failure) failure(error);
  };
  auto url = serverUrlForPath(path);
  if (!url) {
    NetError error;
    error.code = NetError::kNoBaseUrl;
    error.text = "no API base URL in the settings";
    postFailure(std::move(logged), std::move(error));
    return;
  }
  requestWithURLString(*url, parameters, 0, std::move(success), std::move(logged));
}

void ZQTSdpNetTool::requestWithURLString(const std::string& url, const JsonValue& parameters,
                                         std::int64_t method, Success success, NetFailure failure) {
  std::string prefix = method == 1 ? "" : "error = ";
  NetFailure logged = [prefix, failure = std::move(failure)](const NetError& error) {
    logLine(prefix + error.description());
    if (failure) failure(error);
  };
  if (method != 0 && method != 1) {
    NetError error;
    error.code = NetError::kUnsupportedMethod;
    error.text = "unsupported method";
    error.url = urlWithoutQuery(url);
    postFailure(std::move(logged), std::move(error));
    return;
  }
  HttpRequest request;
  std::string fields = formEncode(parameters);
  std::string target = url;
  // Only a GET changes the address. Fields join an existing query with "&": "/list?p=1" and "q=2"
  // make "/list?p=1&q=2". This has to come before prepareServerRequest, which takes the final
  // address.
  if (method == 1 && !fields.empty()) target += (url.find('?') == std::string::npos ? "?" : "&") + fields;
  if (auto refused = prepareServerRequest(target, &request)) {
    postFailure(std::move(logged), std::move(*refused));
    return;
  }
  request.timeoutSeconds = Host::get().settings().formTimeout();
  request.headers.push_back("Accept: application/json");
  if (method == 0) {
    request.method = "POST";
    request.headers.push_back("Content-Type: application/x-www-form-urlencoded; charset=utf-8");
    request.body = std::move(fields);
  }
  Host::get().http().send(std::move(request), [target, success = std::move(success),
                                               logged = std::move(logged)](HttpResponse response) {
    // Filled from the transfer first; the checks below overwrite only code and text, so the other
    // details stay for the log.
    NetError error = transferError(response, target);
    if (response.transferOk) {
      JsonValue reply;
      std::string reason;
      // The first failing check names the error: a 404 with a valid JSON body ends as kBadStatus.
      if (response.status < 200 || response.status > 299) {
        error.code = NetError::kBadStatus;
        error.text = "unacceptable status";
      } else if (!formAcceptedType(response.contentType)) {
        error.code = NetError::kBadContentType;
        error.text = "unacceptable content type";
      } else if (!readJson(response.body, &reply, &reason)) {
        error.code = NetError::kBadJson;
        error.text = "reply is not JSON";
      } else {
        // Returning here keeps the failure block from running after a success.
        if (success) success(reply);
        return;
      }
    }
    logged(error);
  });
}

}  // namespace vx
