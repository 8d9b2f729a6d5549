#include "platform/ZipArchive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstring>

#include "base/Log.h"

namespace {

using ZipMemoryStream = gx::ZipArchive::MemoryStream;

size_t s_maxZipEntryBytes = size_t(256) << 20;
constexpr size_t kZipFirstRead = 64 * 1024;
constexpr size_t kZipChunk = 16384;

voidpf zipMemoryOpen(voidpf opaque, const char*, int) { return opaque; }

uLong zipMemoryRead(voidpf, voidpf stream, void* buf, uLong size) {
  auto* s = static_cast<ZipMemoryStream*>(stream);
  const size_t left = s->offset < s->size ? s->size - s->offset : 0;
  const size_t n = size < left ? size : left;
  if (n > 0) std::memcpy(buf, s->start + s->offset, n);
  s->offset += n;
  return static_cast<uLong>(n);
}

uLong zipMemoryWrite(voidpf, voidpf, const void*, uLong) { return static_cast<uLong>(-1); }

long zipMemoryTell(voidpf, voidpf stream) { return static_cast<long>(static_cast<ZipMemoryStream*>(stream)->offset); }

long zipMemorySeek(voidpf, voidpf stream, uLong offset, int origin) {
  auto* s = static_cast<ZipMemoryStream*>(stream);
  long long target;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: target = static_cast<long long>(offset); break;
    case ZLIB_FILEFUNC_SEEK_CUR: target = static_cast<long long>(s->offset) + static_cast<long>(offset); break;
    case ZLIB_FILEFUNC_SEEK_END: target = static_cast<long long>(s->size) + static_cast<long>(offset); break;
    default: return -1;
  }
  // A position outside the memory is refused rather than remembered.
  if (target < 0 || static_cast<unsigned long long>(target) > s->size) return -1;
  s->offset = static_cast<size_t>(target);
  return 0;
}

int zipMemoryClose(voidpf, voidpf stream) {
  static_cast<ZipMemoryStream*>(stream)->offset = 0;
  return 0;
}

int zipMemoryError(voidpf, voidpf) { return 0; }

}  // namespace

namespace gx {

ZipArchive::~ZipArchive() { close(); }

void ZipArchive::setMaxEntryBytes(size_t bytes) { s_maxZipEntryBytes = bytes; }

bool ZipArchive::openBuffer(const unsigned char* bytes, size_t length) {
  close();
  if (!bytes || length == 0) return false;
  stream_.start = bytes;
  stream_.size = length;
  stream_.offset = 0;
  zlib_filefunc_def functions;
  functions.zopen_file = zipMemoryOpen;
  functions.zread_file = zipMemoryRead;
  functions.zwrite_file = zipMemoryWrite;
  functions.ztell_file = zipMemoryTell;
  functions.zseek_file = zipMemorySeek;
  functions.zclose_file = zipMemoryClose;
  functions.zerror_file = zipMemoryError;
  functions.opaque = &stream_;
  unzFile file = unzOpen2(nullptr, &functions);
  if (!file) return false;
  handle_ = file;
  unz_global_info info;
  return unzGetGlobalInfo(file, &info) == UNZ_OK;
}

bool ZipArchive::readEntry(std::string& out) {
  if (!handle_) return false;
  unzFile file = static_cast<unzFile>(handle_);
  if (unzGoToFirstFile(file) != UNZ_OK) return false;
  const int opened = password_.empty() ? unzOpenCurrentFile(file) : unzOpenCurrentFilePassword(file, password_.c_str());
  if (opened != UNZ_OK) {
    unzCloseCurrentFile(file);
    return false;
  }
  unz_file_info info;
  bool ok = unzGetCurrentFileInfo(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK;
  if (ok) {
    // The stated size is a claim: the output grows as bytes arrive, doubling from
    // 64 KiB up to the stated size, then (an entry may hold more than it states)
    // in chunks, never past the entry limit.
    const size_t start = out.size();
    const size_t stated = std::min<size_t>(info.uncompressed_size, s_maxZipEntryBytes);
    size_t got = 0;
    size_t room = std::min<size_t>(stated, kZipFirstRead);
    for (;;) {
      if (room == got) room = got < stated ? std::min(stated, got * 2) : got + kZipChunk;
      out.resize(start + room);
      const int n = unzReadCurrentFile(file, &out[start + got], static_cast<unsigned>(room - got));
      if (n < 0 || got + static_cast<size_t>(n > 0 ? n : 0) > s_maxZipEntryBytes) {
        ok = false;
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    out.resize(start + got);
    // minizip checks the CRC only of an entry read to its stated end, so an
    // entry that stops short would otherwise pass as whole.
    if (ok && out.size() - start < info.uncompressed_size) {
      gx::log("ZipArchive: entry holds %zu of the %lu bytes it states", out.size() - start,
              static_cast<unsigned long>(info.uncompressed_size));
      ok = false;
    }
    if (!ok) out.resize(start);
  }
  // Closing checks the entry's CRC once it was read to the end.
  if (unzCloseCurrentFile(file) != UNZ_OK) ok = false;
  return ok;
}

bool ZipArchive::close() {
  if (!handle_) return false;
  unzClose(static_cast<unzFile>(handle_));
  handle_ = nullptr;
  return true;
}

}  // namespace gx
