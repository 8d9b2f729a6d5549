#pragma once
#include <cstdint>
#include <cstring>

namespace cdf {

// Growable byte buffer whose storage comes from the page allocator. A read-only
// buffer views bytes it does not own and refuses every change with
// "ExceptionCodeReadOnly" (10012).
class CBytesBuffer {
 public:
  static constexpr int32_t kDefaultCapacity = 2048;
  // clear() keeps storage up to this size for reuse and frees anything larger.
  static constexpr int32_t kKeepCapacity = 102400;

  explicit CBytesBuffer(int32_t capacity = kDefaultCapacity);
  // A read-only view of bytes owned elsewhere.
  CBytesBuffer(const char* bytes, int32_t size);
  virtual ~CBytesBuffer();
  CBytesBuffer(const CBytesBuffer&) = delete;
  CBytesBuffer& operator=(const CBytesBuffer&) = delete;

  virtual void clear() {
    checkWritable();
    _size = 0;
    if (_capacity > kKeepCapacity) releaseStorage();
  }

  // Makes room for n more bytes; throws "ExceptionOutOffMemery" (10001) and leaves
  // the buffer unchanged when it cannot.
  void reserve(int64_t n) {
    if (!_readOnly && _size + n < _capacity) return;
    grow(n);
  }
  void append(const void* bytes, int32_t n) {
    if (n <= 0) return;
    reserve(n);
    std::memcpy(_data + _size, bytes, n);
    _size += n;
  }
  void resize(int32_t n);
  // Points a read-only view at other bytes; a buffer owning its storage is left as it is.
  void viewBytes(const char* bytes, int32_t size) {
    if (!_readOnly) return;
    _data = const_cast<char*>(bytes);
    _capacity = _size = size > 0 ? size : 0;
  }
  void erase(int32_t n);
  void swap(CBytesBuffer& other);

  int32_t size() const { return _size; }
  int32_t capacity() const { return _capacity; }
  bool isReadOnly() const { return _readOnly; }
  char* data() { return _data; }
  const char* data() const { return _data; }

 protected:
  void checkWritable() const {
    if (_readOnly) throwReadOnly();
  }

 private:
  void grow(int64_t n);
  void releaseStorage();
  [[noreturn]] static void throwReadOnly();

  bool _readOnly = false;
  char* _data = nullptr;
  int32_t _capacity = 0;

 protected:
  int32_t _size = 0;
};

}  // namespace cdf
