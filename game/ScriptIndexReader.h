#pragma once
// The reader of a script bundle's index: little-endian integers, sizes as one
// byte or 255 followed by a signed 32-bit integer, byte strings as a size and
// that many bytes. Every read checks the bytes left first and fails instead of
// reading past the end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ScriptModule {
  std::string name;
  std::string content;  // source text or precompiled code
  bool fromResourceRoot = false;  // only such modules may hold precompiled code
};

class ScriptIndexReader {
 public:
  ScriptIndexReader() { data_.reserve(2048); }

  void append(const char* bytes, size_t length) { data_.append(bytes, length); }
  std::string& buffer() { return data_; }
  // Empties the reader and keeps its storage.
  void reset() {
    data_.clear();
    position_ = 0;
  }
  size_t remaining() const { return data_.size() - position_; }

  bool readByte(uint8_t* out);
  bool readInt(int32_t* out);
  // A size; a negative one fails.
  bool readSize(uint32_t* out);
  bool readBytes(std::string* out);
  bool readText(std::string* out) { return readBytes(out); }

 private:
  std::string data_;
  size_t position_ = 0;
};

// Parses an index into `target`, replacing its content. On a malformed index
// (ending early, a negative size, a count the bytes cannot hold) `target` is
// left as it was and false is returned.
bool readModuleTable(ScriptIndexReader& reader, std::vector<ScriptModule>& target, bool fromResourceRoot);
