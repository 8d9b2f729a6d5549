#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace gx {

// Inflating of zlib/gzip streams and the containers image files may arrive in:
// gzip, "GXZ!" / "GXZp" and the game's "FZ!". Output buffers are malloc'd and
// owned by the caller.
class ZipUtils {
 public:
  // Inflates a zlib or gzip stream of unknown output size into a buffer that starts
  // at the hint and doubles. Returns the output size, or 0 with *out null on failure
  // (bad or truncated stream, output beyond the inflate limit, no memory).
  static ssize_t inflateMemoryWithHint(const unsigned char* in, ssize_t inLength, unsigned char** out,
                                       ssize_t outLengthHint);
  // The same with a first buffer of 256 KB.
  static ssize_t inflateMemory(const unsigned char* in, ssize_t inLength, unsigned char** out);
  // Inflates a stream whose output the caller knows a bound for: one buffer of at
  // most `maxOut` bytes (and the inflate limit), never grown past it. Returns -1
  // (*out null) for a stream that would produce more, 0 for a bad one.
  static ssize_t inflateMemoryWithin(const unsigned char* in, ssize_t inLength, unsigned char** out, size_t maxOut);

  // Inflates the start of a zlib or gzip stream into `out`: as many bytes as fit,
  // or all there are when the stream holds fewer. Returns the bytes written (0
  // when the stream yields none); the rest of the stream is not read.
  static size_t inflateHead(const unsigned char* in, ssize_t inLength, unsigned char* out, size_t outLength);

  static bool isGZipBuffer(const unsigned char* buffer, ssize_t len);
  static bool isCCZBuffer(const unsigned char* buffer, ssize_t len);
  static bool isFZBuffer(const unsigned char* buffer, ssize_t len);

  // Unwraps a GXZ container; returns the output size, or -1 with *out null. The
  // input is never modified (a "GXZp" payload is deciphered in a copy).
  static int inflateCCZBuffer(const unsigned char* buffer, ssize_t len, unsigned char** out);
  // Unwraps an "FZ!" container; returns the output size, or -1 with *out null.
  static int inflateFZBuffer(const unsigned char* buffer, ssize_t len, unsigned char** out);
  // The size a "GXZ!"/"GXZp" or "FZ!" container's header states for what it
  // holds, read before anything is unwrapped; -1 for any other buffer, and for
  // a "GXZp" one while no key is set.
  static int64_t containerPayloadSize(const unsigned char* buffer, ssize_t len);

  // Deciphers (and, being its own inverse, enciphers) `count` 32-bit words of a
  // "GXZp" payload in place. Does nothing while no key is set.
  static void decodeEncodedPvr(unsigned int* data, ssize_t count);

  // The 128-bit "GXZp" key. It is a setting handed in by the host at start-up, never
  // part of the program; without it "GXZp" containers do not open.
  static void setCCZKey(const uint32_t key[4]);
  static void clearCCZKey();
  static bool hasCCZKey();

  // Largest output any inflate or container may produce (a downloaded file controls
  // the sizes it declares). 256 MB unless changed.
  static void setInflateLimit(size_t bytes);
  static size_t getInflateLimit();

  static constexpr ssize_t kDefaultHint = 256 * 1024;
  static constexpr size_t kDefaultInflateLimit = size_t(256) << 20;
};

}  // namespace gx
