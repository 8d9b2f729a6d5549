#pragma once
// The one stream through which scripts speak the RMI wire format. Scripts write a
// request into the stream's own data; they read replies and pushes from the
// attached stream, which the framework points at the packet being delivered just
// before it calls the script's handler. A reader that fails reports the error to
// the scripts' error handler and answers its default instead of throwing.
#include <cstdint>
#include <string>

#include "framework/serialize/SerializeStream.h"

class CLuaCdeSerializestream : public cdf::CSerializeStream {
 public:
  CLuaCdeSerializestream() = default;
  ~CLuaCdeSerializestream() override = default;

  // The shared instance, made on first use (null when memory is short). With
  // `reset` its own data is cleared and the attached stream detached.
  static CLuaCdeSerializestream* getInstance(bool reset = true);

  void attach(cdf::CSerializeStream* stream) { attached_ = stream; }
  cdf::CSerializeStream* attached() const { return attached_; }

  // Readers: from the attached stream; with none attached they answer the default.
  int32_t readSize();
  int32_t readByte();
  bool readBool();
  int32_t readShort();
  int32_t readInt();
  double readLong64();
  float readFloat();
  double readDouble();
  std::string readString();
  std::wstring readWString();
  int32_t readDate() { return readInt(); }

  // Writers into the own data that need more than the base's.
  // Truncated toward zero and clamped to the signed 64-bit range; NaN writes 0.
  void writeLong64Number(double value);
  void writeDate(int32_t value) { writeInt(value); }
  // On this stream and on the attached one.
  void setUseBitMarkBoth(bool on);
  // The message, then the code, into the own data.
  void writeScriptException(const std::string& message, int32_t code);
  // Reads a message and a code from the own data (not the attached stream) and
  // drops them; a failed read is reported like a reader's.
  void readScriptException();

  // Loads a file into the shared stream's own data (cleared first); null when the
  // file cannot be opened, leaving everything as it was.
  static CLuaCdeSerializestream* readBin(const std::string& fileName);

 private:
  cdf::CSerializeStream* attached_ = nullptr;
};
