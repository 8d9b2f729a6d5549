#include "network/WebSocketFrameWatch.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <libwebsockets.h>
#include <openssl/ssl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace gx {
namespace network {

namespace {

using RecvFunction = ssize_t (*)(int, void*, size_t, int);
using SslReadFunction = int (*)(SSL*, void*, int);

// The library's own targets, set before its slots lead here.
std::atomic<RecvFunction> g_libraryRecv{nullptr};
std::atomic<SslReadFunction> g_librarySslRead{nullptr};

// The connections the network thread follows. The library reads them on that
// thread only, so each thread has its own list and others find theirs empty.
std::vector<std::unique_ptr<WsFrameFollower>>& followers() {
  static thread_local std::vector<std::unique_ptr<WsFrameFollower>> list;
  return list;
}

template <class Key>
WsFrameFollower* followerReading(Key key) {
  for (auto& follower : followers())
    if (follower->reads(key)) return follower.get();
  return nullptr;
}

// Reads and drops what the connection still has, then answers as the library
// expects of a connection with nothing to read now (or one the peer ended). A
// peer that keeps sending is drained a bounded amount per read.
constexpr int kDrainReads = 64;

ssize_t drainedRecv(RecvFunction read, int fd, void* buffer, size_t length, int flags) {
  for (int i = 0; i < kDrainReads; ++i) {
    const ssize_t n = read(fd, buffer, length, flags | MSG_DONTWAIT);
    if (n <= 0) return n;
  }
  errno = EAGAIN;  // the rest waits for the next read
  return -1;
}

int drainedSslRead(SslReadFunction read, SSL* ssl, void* buffer, int length) {
  for (int i = 0; i < kDrainReads; ++i) {
    const int n = read(ssl, buffer, length);
    if (n <= 0) return n;
  }
  return -1;  // without a reason to wait for, the library ends the connection
}

ssize_t watchedRecv(int fd, void* buffer, size_t length, int flags) {
  const RecvFunction read = g_libraryRecv.load(std::memory_order_acquire);
  WsFrameFollower* follower = (flags & MSG_PEEK) ? nullptr : followerReading(fd);
  if (!follower) return read(fd, buffer, length, flags);
  if (follower->masked()) return drainedRecv(read, fd, buffer, length, flags);
  const ssize_t n = read(fd, buffer, length, flags);
  if (n <= 0) return n;
  const size_t given = follower->follow(static_cast<const unsigned char*>(buffer), static_cast<size_t>(n));
  if (given > 0) return static_cast<ssize_t>(given);
  return drainedRecv(read, fd, buffer, length, flags);
}

int watchedSslRead(SSL* ssl, void* buffer, int length) {
  const SslReadFunction read = g_librarySslRead.load(std::memory_order_acquire);
  WsFrameFollower* follower = followerReading(static_cast<const SSL*>(ssl));
  if (!follower) return read(ssl, buffer, length);
  if (follower->masked()) return drainedSslRead(read, ssl, buffer, length);
  const int n = read(ssl, buffer, length);
  if (n <= 0) return n;
  const size_t given = follower->follow(static_cast<const unsigned char*>(buffer), static_cast<size_t>(n));
  if (given > 0) return static_cast<int>(given);
  return drainedSslRead(read, ssl, buffer, length);
}

#if __ELF_NATIVE_CLASS == 64
inline size_t relocationSymbol(ElfW(Xword) info) { return ELF64_R_SYM(info); }
#else
inline size_t relocationSymbol(ElfW(Word) info) { return ELF32_R_SYM(info); }
#endif

// The slots through which a loaded library calls its imports.
class ImportSlots {
 public:
  explicit ImportSlots(const struct link_map* library) : base_(library->l_addr) {
    for (const ElfW(Dyn)* entry = library->l_ld; entry->d_tag != DT_NULL; ++entry) {
      switch (entry->d_tag) {
        case DT_SYMTAB: symbols_ = reinterpret_cast<const ElfW(Sym)*>(address(entry->d_un.d_ptr)); break;
        case DT_STRTAB: names_ = reinterpret_cast<const char*>(address(entry->d_un.d_ptr)); break;
        case DT_JMPREL: plt_ = reinterpret_cast<const ElfW(Rela)*>(address(entry->d_un.d_ptr)); break;
        case DT_PLTRELSZ: pltBytes_ = entry->d_un.d_val; break;
        case DT_RELA: data_ = reinterpret_cast<const ElfW(Rela)*>(address(entry->d_un.d_ptr)); break;
        case DT_RELASZ: dataBytes_ = entry->d_un.d_val; break;
        default: break;
      }
    }
    findReadOnlyAfterLoading();
  }

  // Points every slot of the import `name` at `replacement`, once `original`
  // holds the target they had. False when the library does not import it.
  template <class Function>
  bool redirect(const char* name, Function replacement, std::atomic<Function>& original) {
    std::vector<void**> slots = slotsOf(name);
    if (slots.empty()) return false;
    for (void** slot : slots) {
      if (*slot == reinterpret_cast<void*>(replacement)) continue;
      if (!original.load()) original.store(reinterpret_cast<Function>(*slot), std::memory_order_release);
      if (!writeSlot(slot, reinterpret_cast<void*>(replacement))) return false;
    }
    return true;
  }

 private:
  // The dynamic section holds addresses relocated by the loader on most
  // systems, offsets from the base on others.
  uintptr_t address(uintptr_t value) const { return value < base_ ? base_ + value : value; }

  std::vector<void**> slotsOf(const char* name) const {
    std::vector<void**> slots;
    if (!symbols_ || !names_) return slots;
    for (const auto& table : {std::make_pair(plt_, pltBytes_), std::make_pair(data_, dataBytes_)}) {
      if (!table.first) continue;
      const size_t count = table.second / sizeof(ElfW(Rela));
      for (size_t i = 0; i < count; ++i) {
        const ElfW(Rela)& relocation = table.first[i];
        const size_t symbol = relocationSymbol(relocation.r_info);
        if (symbol != 0 && std::strcmp(names_ + symbols_[symbol].st_name, name) == 0)
          slots.push_back(reinterpret_cast<void**>(base_ + relocation.r_offset));
      }
    }
    return slots;
  }

  // The range the loader made read-only after relocating (RELRO).
  void findReadOnlyAfterLoading() {
    dl_iterate_phdr(
        [](struct dl_phdr_info* info, size_t, void* data) {
          auto* self = static_cast<ImportSlots*>(data);
          if (info->dlpi_addr != self->base_) return 0;
          for (int i = 0; i < info->dlpi_phnum; ++i) {
            const ElfW(Phdr)& header = info->dlpi_phdr[i];
            if (header.p_type != PT_GNU_RELRO) continue;
            self->relroBegin_ = info->dlpi_addr + header.p_vaddr;
            self->relroEnd_ = self->relroBegin_ + header.p_memsz;
          }
          return 1;
        },
        this);
  }

  bool writeSlot(void** slot, void* replacement) const {
    const auto at = reinterpret_cast<uintptr_t>(slot);
    const bool readOnly = at >= relroBegin_ && at < relroEnd_;
    if (!readOnly) {
      __atomic_store_n(slot, replacement, __ATOMIC_RELEASE);
      return true;
    }
    // Opened for the write only; other threads may call through it meanwhile.
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* start = reinterpret_cast<void*>(at & ~(page - 1));
    if (mprotect(start, page, PROT_READ | PROT_WRITE) != 0) return false;
    __atomic_store_n(slot, replacement, __ATOMIC_RELEASE);
    mprotect(start, page, PROT_READ);
    return true;
  }

  uintptr_t base_;
  const ElfW(Sym)* symbols_ = nullptr;
  const char* names_ = nullptr;
  const ElfW(Rela)* plt_ = nullptr;
  size_t pltBytes_ = 0;
  const ElfW(Rela)* data_ = nullptr;
  size_t dataBytes_ = 0;
  uintptr_t relroBegin_ = 0;
  uintptr_t relroEnd_ = 0;
};

// The loaded libwebsockets: found by one of its own functions.
const struct link_map* libraryMap() {
  Dl_info info;
  void* extra = nullptr;
  if (!dladdr1(reinterpret_cast<void*>(&lws_get_library_version), &info, &extra, RTLD_DL_LINKMAP) || !extra)
    return nullptr;
  return static_cast<const struct link_map*>(extra);
}

}  // namespace

size_t WsFrameFollower::follow(const unsigned char* bytes, size_t length) {
  size_t at = 0;
  while (at < length && !masked_) {
    switch (phase_) {
      case Phase::kResponse: {
        // The handshake response ends with the first empty line. As the library
        // reads it, a line ends at LF with or without a CR before it: CRLF CRLF,
        // LF LF, CRLF LF and LF CRLF all end it.
        const unsigned char c = bytes[at++];
        if (c == '\n') {
          if (line_ != Line::kInside) phase_ = Phase::kHeader;
          line_ = Line::kStart;
        } else {
          line_ = c == '\r' && line_ == Line::kStart ? Line::kStartAfterCr : Line::kInside;
        }
        break;
      }
      case Phase::kHeader:
        if (have_ == 0) headerStart_ = at;
        header_[have_++] = bytes[at++];
        if (have_ == 2) {
          if (header_[1] & 0x80) {
            masked_ = true;
            // The library gets what came before the header, when it began in this read.
            return headerStart_ != kEarlierRead ? headerStart_ : 0;
          }
          const int shortLength = header_[1] & 0x7F;
          need_ = shortLength == 126 ? 4 : (shortLength == 127 ? 10 : 2);
        }
        if (have_ >= 2 && have_ == need_) startPayload();
        break;
      case Phase::kPayload: {
        const uint64_t take = std::min<uint64_t>(payloadLeft_, length - at);
        at += static_cast<size_t>(take);
        payloadLeft_ -= take;
        if (payloadLeft_ == 0) phase_ = Phase::kHeader;
        break;
      }
    }
  }
  headerStart_ = kEarlierRead;  // a header the next read goes on with began in this one
  return length;
}

void WsFrameFollower::startPayload() {
  const int shortLength = header_[1] & 0x7F;
  uint64_t length = static_cast<uint64_t>(shortLength);
  if (shortLength == 126) length = (uint64_t{header_[2]} << 8) | header_[3];
  if (shortLength == 127) {
    length = 0;
    for (int i = 2; i < 10; ++i) length = (length << 8) | header_[i];
  }
  have_ = 0;
  payloadLeft_ = length;
  phase_ = length > 0 ? Phase::kPayload : Phase::kHeader;
}

bool WsFrameWatch::install() {
  static bool installed = false;
  static std::once_flag once;
  std::call_once(once, [] {
    const struct link_map* library = libraryMap();
    if (!library) return;
    ImportSlots slots(library);
    const bool recvFound = slots.redirect<RecvFunction>("recv", &watchedRecv, g_libraryRecv);
    const bool sslReadFound = slots.redirect<SslReadFunction>("SSL_read", &watchedSslRead, g_librarySslRead);
    installed = recvFound && sslReadFound;
  });
  return installed;
}

void WsFrameWatch::watch(struct lws* wsi) {
  if (!wsi || (!g_libraryRecv.load() && !g_librarySslRead.load())) return;
  forget(wsi);
  SSL* ssl = lws_is_ssl(wsi) ? lws_get_ssl(wsi) : nullptr;
  followers().push_back(std::make_unique<WsFrameFollower>(wsi, ssl ? -1 : lws_get_socket_fd(wsi), ssl));
}

void WsFrameWatch::forget(const struct lws* wsi) {
  auto& list = followers();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->wsi() == wsi) {
      list.erase(it);
      return;
    }
  }
}

bool WsFrameWatch::sawMaskedFrame(const struct lws* wsi) {
  for (const auto& follower : followers())
    if (follower->wsi() == wsi) return follower->masked();
  return false;
}

}  // namespace network
}  // namespace gx
