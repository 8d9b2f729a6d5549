/*
 * Manages a growable byte buffer on storage from the page allocator, or a read-only view of bytes
 * owned elsewhere. Changing a view throws, and so does growth that cannot be met.
 */
#include "framework/serialize/BytesBuffer.h"

#include <limits>

#include "framework/alloc/PageAllocator.h"
#include "framework/util/Exception.h"

namespace cdf {
namespace {

[[noreturn]] void throwOutOfMemory() { throw CException("ExceptionOutOffMemery", kExceptionOutOfMemory); }

}  // namespace

CBytesBuffer::CBytesBuffer(int32_t capacity) {
  if (capacity > 0) {
    // A failed allocation does not throw here; the buffer stays empty with capacity 0.
    _data = static_cast<char*>(CPageAllocator::getInstance()->mallocNode(capacity));
    if (_data) _capacity = capacity;
  }
}

// The bytes are not copied, so they must outlive this buffer, and the destructor leaves them
// alone.
CBytesBuffer::CBytesBuffer(const char* bytes, int32_t size)
    : _readOnly(true), _data(const_cast<char*>(bytes)), _capacity(size > 0 ? size : 0), _size(size > 0 ? size : 0) {}

CBytesBuffer::~CBytesBuffer() {
  if (!_readOnly) CPageAllocator::getInstance()->free(_data);
}

void CBytesBuffer::throwReadOnly() { throw CException("ExceptionCodeReadOnly", kExceptionReadOnly); }

// Growth in 64 bits: a request past the 32-bit size fails cleanly instead of
// wrapping into a small allocation.
void CBytesBuffer::grow(int64_t n) {
  checkWritable();
  if (n < 0) return;
  const int64_t need = static_cast<int64_t>(_size) + n;
  if (need < _capacity) return;
  constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
  if (need > kLimit) throwOutOfMemory();
  int64_t capacity = _capacity > 0 ? _capacity : kDefaultCapacity;
  while (capacity < need) capacity += capacity / 2;
  // The need was checked against the limit above, so cutting an overshooting step back still
  // leaves room for it.
  if (capacity > kLimit) capacity = kLimit;
  CPageAllocator* allocator = CPageAllocator::getInstance();
  void* p = _data ? allocator->realloc(_data, static_cast<size_t>(capacity))
                  : allocator->mallocNode(static_cast<size_t>(capacity));
  // Checked before the fields change, so a failed growth leaves the size and capacity as they
  // were.
  if (!p) throwOutOfMemory();
  _data = static_cast<char*>(p);
  _capacity = static_cast<int32_t>(capacity);
}

void CBytesBuffer::resize(int32_t n) {
  checkWritable();
  if (n < 0) n = 0;
  if (n >= _capacity) reserve(static_cast<int64_t>(n) - _size);
  // Bytes gained by growing are not set here; the caller has to fill them.
  _size = n;
}

void CBytesBuffer::erase(int32_t n) {
  checkWritable();
  if (n < 1) return;
  if (n >= _size) {
    clear();
    return;
  }
  // The ranges may overlap: erasing 100 of 400 bytes moves 300 down by 100.
  std::memmove(_data, _data + n, _size - n);
  _size -= n;
}

// For owned storage only. _size is left as it is, so the caller must see to it.
void CBytesBuffer::releaseStorage() {
  CPageAllocator::getInstance()->free(_data);
  _data = nullptr;
  _capacity = 0;
}

void CBytesBuffer::swap(CBytesBuffer& other) {
  // Both sides must own their storage, because _readOnly is not exchanged with the pointers.
  checkWritable();
  other.checkWritable();
  std::swap(_data, other._data);
  std::swap(_capacity, other._capacity);
  std::swap(_size, other._size);
}

}  // namespace cdf
