#include "base/Data.h"

#include <cstdlib>
#include <cstring>

namespace gx {

const Data Data::Null;

Data::Data(const Data& other) { copy(other._bytes, other._size); }

Data::Data(Data&& other) noexcept : _bytes(other._bytes), _size(other._size) {
  other._bytes = nullptr;
  other._size = 0;
}

Data::~Data() { clear(); }

Data& Data::operator=(Data&& other) noexcept {
  if (this == &other) return *this;
  clear();
  _bytes = other._bytes;
  _size = other._size;
  other._bytes = nullptr;
  other._size = 0;
  return *this;
}

void Data::copy(const unsigned char* bytes, int64_t size) {
  // Allocate before freeing: `bytes` may point into the buffer held now.
  unsigned char* fresh = nullptr;
  if (bytes && size > 0) {
    fresh = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(size)));
    if (fresh) std::memcpy(fresh, bytes, static_cast<std::size_t>(size));
  }
  clear();
  if (fresh) {
    _bytes = fresh;
    _size = size;
  }
}

void Data::adoptBytes(unsigned char* bytes, int64_t size) {
  _bytes = bytes;
  _size = size;
}

void Data::clear() {
  std::free(_bytes);
  _bytes = nullptr;
  _size = 0;
}

unsigned char* Data::takeBuffer(int64_t* size) {
  unsigned char* bytes = _bytes;
  if (size) *size = _size;
  _bytes = nullptr;
  _size = 0;
  return bytes;
}

}  // namespace gx
