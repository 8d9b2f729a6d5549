#pragma once

// An owned block of raw bytes from the C allocator, so buffers made by decoders and
// archive readers can be adopted, and taken out again, without copying.

#include <cstdint>

namespace gx {

class Data {
 public:
  static const Data Null;

  Data() = default;
  Data(const Data& other);
  Data(Data&& other) noexcept;
  ~Data();

  Data& operator=(Data&& other) noexcept;
  Data& operator=(const Data& other) = delete;

  // Replaces the contents with a copy of exactly `size` bytes; size 0 or less (or null
  // bytes) leaves the Data empty.
  void copy(const unsigned char* bytes, int64_t size);

  // Stores the pointer and size as given: no copy, and a buffer already held is not
  // freed. Used after growing the own buffer with realloc, and to lend a foreign buffer
  // (the lender adopts null, 0 afterwards so destruction frees nothing).
  void adoptBytes(unsigned char* bytes, int64_t size);

  void clear();
  bool isNull() const { return _bytes == nullptr || _size == 0; }
  unsigned char* getBytes() const { return _bytes; }
  int64_t getSize() const { return _size; }

  // Hands the buffer to the caller, who frees it with free(); the Data is left empty.
  unsigned char* takeBuffer(int64_t* size = nullptr);

 private:
  unsigned char* _bytes = nullptr;
  int64_t _size = 0;
};

}  // namespace gx
