/*
 * Copies request bodies and pairs each retain of a callback target or request with a release.
 */
#include "network/HttpRequest.h"

#include "network/HttpResponse.h"

namespace gx::network {

HttpRequest::~HttpRequest() {
  if (target_) target_->release();
}

void HttpRequest::setRequestData(const char* data, size_t size) {
  if (!data || size == 0) {
    body_.clear();
    return;
  }
  body_.assign(data, data + size);
}

void HttpRequest::setResponseCallback(Ref* target, HttpResponseHandler handler) {
  // Retained first, so passing the current target again cannot drop its last reference.
  if (target) target->retain();
  if (target_) target_->release();
  target_ = target;
  targetHandler_ = handler;
}

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
  // Separate from the reference the client takes when sending; each is released on its own.
  if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
  if (request_) request_->release();
}

}  // namespace gx::network
