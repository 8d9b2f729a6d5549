#pragma once

namespace asio {
class io_context;
}

namespace cdf {

// The framework's one I/O service: connectors and connections queue their
// asynchronous work on it and the reactor's pass polls it.
asio::io_context& ioService();

}  // namespace cdf
