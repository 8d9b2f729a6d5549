/*
 * Tracks connected clients and their unsent output, and lets code that knows only a descriptor
 * find the table behind it. A client enters live_ through add and then a process-wide registry,
 * which owning searches. Output given to queueOutput is tried on the socket at once if nothing is
 * waiting, and the remainder stays until flush. Where both locks are held, the table's mutex_ is
 * taken before the registry's, so code holding the registry lock must not take a table's.
 */
#include "base/ConsoleClientTable.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace gx {

namespace {

// Which table each open client descriptor belongs to, so the static send
// helpers the commands use reach its queue.
std::mutex& consoleRegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<int, std::weak_ptr<Console::ClientTable>>& consoleRegistry() {
  // Allocated once and not deleted, so a table destroyed during process exit can still unregister
  // its clients.
  static auto* registry = new std::map<int, std::weak_ptr<Console::ClientTable>>();
  return *registry;
}

}  // namespace

Console::ClientTable::~ClientTable() {
  std::lock_guard<std::mutex> lock(consoleRegistryMutex());
  for (const auto& entry : live_) consoleRegistry().erase(entry.first);
}

std::shared_ptr<Console::ClientTable> Console::ClientTable::owning(int fd) {
  std::lock_guard<std::mutex> lock(consoleRegistryMutex());
  auto it = consoleRegistry().find(fd);
  // Gives null once the table is being destroyed; otherwise the caller's pointer keeps it alive
  // during use.
  return it == consoleRegistry().end() ? nullptr : it->second.lock();
}

void Console::ClientTable::add(int fd) {
  {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Client& client = live_[fd];
    client = Client();
    // Serials start at 1, leaving 0 to mean no client. A reused descriptor gets a new serial, so
    // withClient skips work queued under the old one.
    client.serial = ++nextSerial_;
  }
  std::lock_guard<std::mutex> lock(consoleRegistryMutex());
  consoleRegistry()[fd] = weak_from_this();
}

uint64_t Console::ClientTable::serialOf(int fd) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto it = live_.find(fd);
  return it == live_.end() ? 0 : it->second.serial;
}

void Console::ClientTable::close(int fd) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  {
    std::lock_guard<std::mutex> registryLock(consoleRegistryMutex());
    consoleRegistry().erase(fd);
  }
  live_.erase(fd);
  ::close(fd);
}

void Console::ClientTable::withClient(int fd, uint64_t serial, const std::function<void(int)>& work) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto it = live_.find(fd);
  if (serial != 0 && it != live_.end() && it->second.serial == serial) work(fd);
}

void Console::ClientTable::queueOutput(int fd, const void* data, size_t length) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto it = live_.find(fd);
  if (it == live_.end() || it->second.overflowed || length == 0) return;
  Client& client = it->second;
  // Only unsent bytes count: with 4,194,300 waiting, 4 more just fit the 4,194,304 limit and 5
  // mark the client. The swap then releases the memory, which clear need not do.
  if (client.output.size() - client.sent + length > kMaxClientOutput) {
    client.overflowed = true;
    std::string().swap(client.output);
    client.sent = 0;
    return;
  }
  // Behind bytes still waiting, the socket is full: the server thread writes
  // when it can take more.
  const bool waiting = client.sent < client.output.size();
  client.output.append(static_cast<const char*>(data), length);
  if (!waiting) write(fd, client);
}

void Console::ClientTable::flush(int fd) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto it = live_.find(fd);
  if (it != live_.end()) write(fd, it->second);
}

bool Console::ClientTable::hasOutput(int fd) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto it = live_.find(fd);
  return it != live_.end() && it->second.sent < it->second.output.size();
}

bool Console::ClientTable::overflowed(int fd) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto it = live_.find(fd);
  return it != live_.end() && it->second.overflowed;
}

void Console::ClientTable::write(int fd, Client& client) {
  while (client.sent < client.output.size()) {
    const ssize_t n =
        ::send(fd, client.output.data() + client.sent, client.output.size() - client.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      client.sent += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;  // full for now, or gone (the reading side notices)
  }
  if (client.sent == client.output.size()) {
    client.output.clear();
    client.sent = 0;
  } else if (client.sent > client.output.size() / 2) {
    // Erasing only past the halfway mark moves fewer bytes than were sent: with 600 of 1000 sent,
    // 400 move; with 400 sent, nothing moves and sent stays the offset.
    client.output.erase(0, client.sent);
    client.sent = 0;
  }
}

}  // namespace gx
