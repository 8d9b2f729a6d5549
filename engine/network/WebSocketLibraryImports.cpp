/*
 * Redirects a function that the loaded libwebsockets imports by rewriting the pointers it calls
 * through. The library's link map gives its load base and dynamic section, from which the symbol,
 * name and relocation tables are read. A relocation whose symbol has the wanted name marks a slot,
 * and each such slot is overwritten after its old target has been saved for the replacement to
 * call. Nothing is cached between calls: the tables are read again for each import.
 */
#include "network/WebSocketLibraryImports.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <libwebsockets.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace gx {
namespace network {

namespace {

#if __ELF_NATIVE_CLASS == 64
// The symbol index sits above the relocation type in the packed field: the upper 32 bits here, the
// upper 24 in the 32-bit layout.
inline size_t relocationSymbol(ElfW(Xword) info) { return ELF64_R_SYM(info); }
#else
inline size_t relocationSymbol(ElfW(Word) info) { return ELF32_R_SYM(info); }
#endif

// The slots through which a loaded library calls its imports.
class ImportSlots {
 public:
  // A table the dynamic section does not name stays null: without symbols or names no slot is
  // found, and a missing relocation table is skipped.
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
  bool redirect(const char* name, void* replacement, std::atomic<void*>& original) {
    std::vector<void**> slots = slotsOf(name);
    if (slots.empty()) return false;
    for (void** slot : slots) {
      // Skipping a slot already redirected keeps a repeated call from saving the replacement as
      // its own original, which would make it call itself.
      if (*slot == replacement) continue;
      if (!original.load()) original.store(*slot, std::memory_order_release);
      if (!writeSlot(slot, replacement)) return false;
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
      // The table sizes are in bytes: 240 bytes of 24-byte entries make 10 relocations.
      const size_t count = table.second / sizeof(ElfW(Rela));
      for (size_t i = 0; i < count; ++i) {
        const ElfW(Rela)& relocation = table.first[i];
        // Symbol 0 is ELF's reserved undefined entry, used by relocations that refer to no symbol.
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
          // The load base picks out this library among the loaded objects; returning 0 goes on to
          // the next, 1 ends the walk.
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
    // Without a RELRO segment both bounds stay 0, so no slot counts as read-only.
    const bool readOnly = at >= relroBegin_ && at < relroEnd_;
    if (!readOnly) {
      __atomic_store_n(slot, replacement, __ATOMIC_RELEASE);
      return true;
    }
    // Opened for the write only; other threads may call through it meanwhile.
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // Rounds down to the page start, as mprotect requires: with 4096-byte pages, 0x12345 becomes
    // 0x12000.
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

bool wsRedirectLibraryImport(const char* name, void* replacement, std::atomic<void*>& original) {
  const struct link_map* library = libraryMap();
  if (!library) return false;
  ImportSlots slots(library);
  return slots.redirect(name, replacement, original);
}

}  // namespace network
}  // namespace gx
