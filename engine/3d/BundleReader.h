#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace gx {

// A cursor over bytes owned by someone else (the bundle). Reads never pass the end.
class BundleReader : public Ref {
 public:
  BundleReader() = default;
  ~BundleReader() override = default;

  void init(const char* buffer, int64_t length);
  // Copies up to `count` items of `size` bytes. A trailing partial item counts as
  // read; the rest of that item in `destination` is left as it was.
  int64_t read(void* destination, int64_t size, int64_t count);
  // A uint32 length and that many bytes; "" when the bytes cannot hold them.
  std::string readString();
  bool readMatrix(float* matrix);
  // origin 0 start, 1 current, 2 end. No range check: later reads just return 0.
  bool seek(int64_t offset, int origin);

  int64_t tell() const { return _position; }
  int64_t length() const { return _length; }
  // Bytes between the position and the end (0 when the position is outside).
  int64_t remaining() const {
    return (_position >= 0 && _position < _length) ? _length - _position : 0;
  }
  bool eof() const { return remaining() == 0; }

  int64_t _position = 0;
  int64_t _length = 0;
  const char* _buffer = nullptr;
};

}  // namespace gx
