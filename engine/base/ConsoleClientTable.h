#pragma once
// The console's clients by descriptor: the serial each was accepted under, and
// the bytes answered to it that its socket has not taken yet. Answers are
// queued and written as the socket takes them, never waiting on it, so a client
// that does not read holds up no one; one whose queue fills is dropped.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "base/Console.h"

namespace gx {

class Console::ClientTable : public std::enable_shared_from_this<Console::ClientTable> {
 public:
  ~ClientTable();
  void add(int fd);
  uint64_t serialOf(int fd);
  // Closes under the lock, so no queued reply can be writing to it meanwhile.
  void close(int fd);
  // Runs the work while the client of that serial is still the one connected.
  void withClient(int fd, uint64_t serial, const std::function<void(int)>& work);

  // Queues the bytes for a client of this table and writes what its socket takes
  // now; past kMaxClientOutput the client is marked to be dropped and nothing more
  // is kept for it.
  void queueOutput(int fd, const void* data, size_t length);
  // Writes what the client's socket takes now.
  void flush(int fd);
  bool hasOutput(int fd);
  bool overflowed(int fd);

  // The table whose client the descriptor is, if any.
  static std::shared_ptr<ClientTable> owning(int fd);

 private:
  struct Client {
    uint64_t serial = 0;
    std::string output;
    size_t sent = 0;  // bytes of output already written
    bool overflowed = false;
  };
  void write(int fd, Client& client);

  // Recursive: a reply run by withClient queues its answer under the same lock.
  std::recursive_mutex mutex_;
  std::map<int, Client> live_;
  uint64_t nextSerial_ = 0;
};

}  // namespace gx
