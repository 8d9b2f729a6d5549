/*
 * Sends a JSON value as a packed POST body and hands the unpacked reply to the caller's block. The
 * shared tool sits in one mutex-guarded slot, while the blocks travel inside each request, so a
 * pending request needs nothing from the tool itself.
 */
#include "publisher-sdk/net/ZQTNetTool.h"

#include <memory>
#include <mutex>

#include "publisher-sdk/net/DecodeGzipBase64.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx {
namespace {

std::mutex& zqtNetToolMutex() {
  static std::mutex m;
  return m;
}

std::unique_ptr<ZQTNetTool>& zqtNetToolSlot() {
  static std::unique_ptr<ZQTNetTool> tool;
  return tool;
}

}  // namespace

ZQTNetTool& ZQTNetTool::sharedInstance() {
  std::lock_guard<std::mutex> lock(zqtNetToolMutex());
  // Plain new, because std::make_unique cannot reach the private constructor. The lock makes check
  // and creation one step, so two threads cannot both build a tool.
  if (!zqtNetToolSlot()) zqtNetToolSlot().reset(new ZQTNetTool());
  return *zqtNetToolSlot();
}

// A reference taken earlier from sharedInstance dangles after this; the next sharedInstance call
// builds a new tool.
void ZQTNetTool::distroyInstance() {
  std::lock_guard<std::mutex> lock(zqtNetToolMutex());
  zqtNetToolSlot().reset();
}

void ZQTNetTool::POST(const std::string& url, const JsonValue& parameters, Success success, NetFailure failure) {
  HttpRequest request;
  if (auto refused = prepareServerRequest(url, &request)) {
    postFailure(std::move(failure), std::move(*refused));
    return;
  }
  request.method = "POST";
  request.timeoutSeconds = Host::get().settings().scrambledTimeout();
  request.headers.push_back("Content-Type: text/html");
  request.headers.push_back("Cache-Control: no-cache");
  request.body = DecodeGzipBase64::codingJSON(parameters).value_or("");
  // The blocks travel with the request, so overlapping requests keep their own replies.
  Host::get().http().send(std::move(request), [url, success = std::move(success),
                                               failure = std::move(failure)](HttpResponse response) {
    if (response.status != 0) logLine("*********************请求开始*********************");
    // A completed transfer counts as success whatever its HTTP status, so success must test the
    // optional before using the reply.
    if (response.transferOk) {
      if (success) success(DecodeGzipBase64::zqt_decodingJSON(response.body));
      return;
    }
    NetError error = transferError(response, url);
    logLine("***********************请求失败**************");
    logLine("失败信息: " + error.description());
    if (failure) failure(error);
  });
}

}  // namespace vx
