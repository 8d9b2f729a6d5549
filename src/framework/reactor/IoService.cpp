#include "framework/reactor/IoService.h"

#include <asio/io_context.hpp>

namespace cdf {

// Never destroyed: completion handlers still queued at exit stay reachable.
asio::io_context& ioService() {
  static asio::io_context* service = new asio::io_context();
  return *service;
}

}  // namespace cdf
