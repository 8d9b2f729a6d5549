#pragma once
// The destination of FileUtils::getContents: something that can be sized to a file
// and written through a pointer, adapted over std::string and gx::Data.
#include <cstdlib>
#include <new>
#include <string>

#include "base/Data.h"

namespace gx {

class ResizableBuffer {
 public:
  virtual ~ResizableBuffer() = default;
  // Makes the buffer hold exactly `size` bytes; on failure it is left as it was,
  // which callers see through size().
  virtual void resize(std::size_t size) = 0;
  virtual void* buffer() const = 0;
  virtual std::size_t size() const = 0;
};

template <typename T>
class ResizableBufferAdapter;

template <>
class ResizableBufferAdapter<std::string> : public ResizableBuffer {
 public:
  explicit ResizableBufferAdapter(std::string* string) : _string(string) {}
  void resize(std::size_t size) override {
    try {
      _string->resize(size);  // new bytes are NUL
    } catch (const std::exception&) {
      // too large: the string stays as it was
    }
  }
  void* buffer() const override { return _string->empty() ? nullptr : &_string->front(); }
  std::size_t size() const override { return _string->size(); }

 private:
  std::string* _string;
};

template <>
class ResizableBufferAdapter<Data> : public ResizableBuffer {
 public:
  explicit ResizableBufferAdapter(Data* data) : _data(data) {}
  void resize(std::size_t size) override {
    if (static_cast<std::size_t>(_data->getSize()) == size) return;
    if (size == 0) {
      _data->clear();
      return;
    }
    void* grown = std::realloc(_data->getBytes(), size);
    if (grown) _data->adoptBytes(static_cast<unsigned char*>(grown), static_cast<int64_t>(size));
  }
  void* buffer() const override { return _data->getBytes(); }
  std::size_t size() const override { return static_cast<std::size_t>(_data->getSize()); }

 private:
  Data* _data;
};

}  // namespace gx
