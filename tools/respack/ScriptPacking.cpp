/*
 * Turns named modules into one length-prefixed byte string, packs bytes as the single entry of a
 * zip archive, and enciphers bytes with XXTEA. The three steps share no state and each returns a
 * new string, so a caller chains them in that order. minizip reaches memory instead of disk
 * through the zipMem callbacks, which all work on one ZipMemoryFile local to the zipOneEntry call.
 */
#include "ScriptPacking.h"

#include <minizip/zip.h>

#include <cstdint>
#include <algorithm>
#include <cstring>

namespace respack {

namespace {

// Sizes up to 254 take one byte; larger ones take the marker 255 and four bytes, lowest first. 300
// becomes FF 2C 01 00 00, and 255 itself needs the long form.
void appendIndexSize(std::string& out, size_t size) {
  if (size < 255) {
    out.push_back(static_cast<char>(size));
    return;
  }
  out.push_back(static_cast<char>(255));
  const auto v = static_cast<uint32_t>(size);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A growing memory file for minizip's writer.
struct ZipMemoryFile {
  std::string bytes;
  size_t position = 0;
};

// Hands back the opaque pointer as the stream, so the other callbacks receive the ZipMemoryFile.
voidpf zipMemOpen(voidpf opaque, const char*, int) { return opaque; }
uLong zipMemRead(voidpf, voidpf stream, void* buf, uLong size) {
  auto* f = static_cast<ZipMemoryFile*>(stream);
  const size_t n = f->position < f->bytes.size() ? std::min<size_t>(size, f->bytes.size() - f->position) : 0;
  std::memcpy(buf, f->bytes.data() + f->position, n);
  f->position += n;
  return static_cast<uLong>(n);
}
uLong zipMemWrite(voidpf, voidpf stream, const void* buf, uLong size) {
  auto* f = static_cast<ZipMemoryFile*>(stream);
  // Grows only past the end: minizip seeks back to fill in an entry's checksum and sizes, and
  // those writes must overwrite in place.
  if (f->position + size > f->bytes.size()) f->bytes.resize(f->position + size);
  std::memcpy(&f->bytes[f->position], buf, size);
  f->position += size;
  return size;
}
long zipMemTell(voidpf, voidpf stream) { return static_cast<long>(static_cast<ZipMemoryFile*>(stream)->position); }
long zipMemSeek(voidpf, voidpf stream, uLong offset, int origin) {
  auto* f = static_cast<ZipMemoryFile*>(stream);
  size_t base = origin == ZLIB_FILEFUNC_SEEK_SET ? 0 : origin == ZLIB_FILEFUNC_SEEK_CUR ? f->position : f->bytes.size();
  f->position = base + offset;
  return 0;
}
int zipMemClose(voidpf, voidpf) { return 0; }
int zipMemError(voidpf, voidpf) { return 0; }

// Enciphers v in place; n must not be 0. Short inputs get more rounds: 32 for 2 words, 6 from 53
// words on.
void encryptWords(uint32_t* v, uint32_t n, const uint32_t k[4]) {
  const uint32_t delta = 0x9e3779b9;
  uint32_t rounds = 6 + 52 / n, sum = 0, z = v[n - 1], y;
  do {
    sum += delta;
    const uint32_t e = (sum >> 2) & 3;
    uint32_t p;
    for (p = 0; p < n - 1; p++) {
      y = v[p + 1];
      z = v[p] += (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z)));
    }
    y = v[0];
    // The last word takes v[0] as its right neighbour, closing the ring; p is n - 1 here and still
    // picks the key word.
    z = v[n - 1] += (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z)));
  } while (--rounds);
}

}  // namespace

std::string buildScriptIndex(const ModuleList& modules) {
  std::string out;
  appendIndexSize(out, modules.size());
  for (const auto& [name, content] : modules) {
    appendIndexSize(out, name.size());
    out += name;
    appendIndexSize(out, content.size());
    out += content;
  }
  return out;
}

std::string zipOneEntry(const std::string& entryName, const std::string& bytes, bool stored) {
  ZipMemoryFile file;
  zlib_filefunc_def functions;
  functions.zopen_file = zipMemOpen;
  functions.zread_file = zipMemRead;
  functions.zwrite_file = zipMemWrite;
  functions.ztell_file = zipMemTell;
  functions.zseek_file = zipMemSeek;
  functions.zclose_file = zipMemClose;
  functions.zerror_file = zipMemError;
  functions.opaque = &file;
  zipFile zip = zipOpen2("memory", APPEND_STATUS_CREATE, nullptr, &functions);
  if (!zip) return std::string();
  zip_fileinfo info{};
  bool ok = zipOpenNewFileInZip(zip, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION) == ZIP_OK;
  ok = ok && zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK;
  ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  // Runs even after a failure, to release the handle. It also writes the central directory, so
  // file.bytes is complete only afterwards.
  ok = zipClose(zip, nullptr) == ZIP_OK && ok;
  return ok ? file.bytes : std::string();
}

std::string xxteaEncrypt(const std::string& plain, const std::string& key) {
  // Rounds up to whole words plus one for the length, which tells a reader where the zero padding
  // starts: 5 bytes give 3 words, so 12 bytes out.
  std::vector<uint32_t> v((plain.size() + 3) / 4 + 1, 0);
  std::memcpy(v.data(), plain.data(), plain.size());  // little-endian host
  v.back() = static_cast<uint32_t>(plain.size());
  uint32_t k[4] = {0, 0, 0, 0};
  // Key bytes past the sixteenth are ignored.
  std::memcpy(k, key.data(), key.size() < 16 ? key.size() : 16);
  encryptWords(v.data(), static_cast<uint32_t>(v.size()), k);
  return std::string(reinterpret_cast<const char*>(v.data()), v.size() * 4);
}

}  // namespace respack
