#include "StalledResolver.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace gx::test {
namespace {

// Plain atomics and descriptors: a held lookup may outlive every static of the
// process, up to its exit.
std::atomic<int> s_stallRead{-1};
std::atomic<int> s_stallWrite{-1};
std::atomic<int> s_lookupsBegun{0};

bool stalledName(const char* node) {
  if (!node) return false;
  const size_t length = std::strlen(node);
  const size_t domain = sizeof StalledResolver::kDomain - 1;
  return length > domain && std::strcmp(node + length - domain, StalledResolver::kDomain) == 0;
}

}  // namespace

void StalledResolver::arm() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  // A lookup held on an earlier pipe keeps its read end: those are never closed.
  s_stallRead.store(fds[0]);
  const int earlier = s_stallWrite.exchange(fds[1]);
  if (earlier >= 0) ::close(earlier);
}

void StalledResolver::release() {
  const int write = s_stallWrite.exchange(-1);
  if (write >= 0) ::close(write);
}

int StalledResolver::lookupsBegun() { return s_lookupsBegun.load(); }

}  // namespace gx::test

// Every library of the program (libavformat, libcurl) looks names up through
// this one.
extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** result) {
  using Lookup = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
  if (!gx::test::stalledName(node)) {
    static const auto system = reinterpret_cast<Lookup>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    return system ? system(node, service, hints, result) : EAI_FAIL;
  }
  gx::test::s_lookupsBegun.fetch_add(1);
  pollfd held{gx::test::s_stallRead.load(), POLLIN, 0};
  // Released: the write end closes and the read end reports its hang-up.
  if (held.fd >= 0) ::poll(&held, 1, 30000);
  return EAI_AGAIN;
}
