// What a client types at the debug console: the authorisation line, command
// lines split and dispatched to the built-in commands, and uploads (names and
// base64 data). The console serves a local (AF_UNIX) listening socket handed to
// it as an adopted descriptor, so no network is involved; each input is one
// authorised client that sends the bytes, stops sending and reads the answers
// until the console hangs up. Uploads land in a temporary writable folder: none
// may land outside its upload folder.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/Console.h"
#include "platform/FileUtils.h"

namespace {

namespace fs = std::filesystem;

const char kToken[] = "fuzz-console-token";

struct Server {
  gx::Console* console = nullptr;
  sockaddr_un address{};
  socklen_t addressLength = 0;
  std::string folder;
};

Server* g_server = nullptr;

void removeFolder() {
  std::error_code ignored;
  if (g_server) fs::remove_all(g_server->folder, ignored);
}

Server& server() {
  if (g_server) return *g_server;
  auto* made = new Server();
  // In TMPDIR, which run-fuzzers.sh removes however the target ends.
  std::string folder = (std::filesystem::temp_directory_path() / "fuzz_console_lines_XXXXXX").string();
  if (!mkdtemp(&folder[0])) __builtin_trap();
  made->folder = folder;
  g_server = made;
  std::atexit(removeFolder);
  gx::FileUtils::getInstance()->setWritablePath(made->folder + "/");
  gx::Console::setAuthToken(kToken);

  // An abstract socket name, unique to the process.
  made->address.sun_family = AF_UNIX;
  const std::string name = "fuzz_console_lines_" + std::to_string(getpid());
  std::memcpy(made->address.sun_path + 1, name.data(), name.size());
  made->addressLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listening < 0 || bind(listening, reinterpret_cast<sockaddr*>(&made->address), made->addressLength) != 0 ||
      listen(listening, 16) != 0) {
    __builtin_trap();
  }
  made->console = new gx::Console();
  if (!made->console->listenOnFileDescriptor(listening)) __builtin_trap();
  return *made;
}

// Only the upload folder and files directly inside it.
void checkWritableFolder(const std::string& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
    const fs::path relative = entry.path().lexically_relative(folder);
    const auto first = relative.begin();
    if (first == relative.end() || *first != "upload") __builtin_trap();
    if (std::distance(relative.begin(), relative.end()) > 2) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  Server& s = server();
  const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (client < 0 || connect(client, reinterpret_cast<sockaddr*>(&s.address), s.addressLength) != 0) __builtin_trap();
  // Forwarding of log lines is the one setting a line leaves behind: every run
  // starts with it off.
  std::string bytes = std::string("auth ") + kToken + "\ndebugmsg off\n";
  bytes.append(reinterpret_cast<const char*>(data), size);
  for (size_t sent = 0; sent < bytes.size();) {
    const ssize_t n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the console hung up (an "exit" line)
    sent += static_cast<size_t>(n);
  }
  shutdown(client, SHUT_WR);
  char answer[4096];
  while (recv(client, answer, sizeof answer, 0) > 0) {
  }
  close(client);
  checkWritableFolder(s.folder);
  std::error_code ignored;
  fs::remove_all(s.folder + "/upload", ignored);
  return 0;
}
