#pragma once
#include <cstdint>
#include <string>

namespace cdf {

// Codes carried by the framework's exceptions.
enum ExceptionCode : int32_t {
  kExceptionUnknown = 10000,
  kExceptionOutOfMemory = 10001,
  kExceptionNullHandle = 10002,
  kExceptionStd = 10003,
  kExceptionSerialize = 10008,
  kExceptionLang = 10009,
  kExceptionMessageTypeNotFound = 10011,
  kExceptionReadOnly = 10012,
  kExceptionTimeOut = 20003,
  kExceptionConnectionNotConnect = 20004,
  kExceptionConnectionClosed = 20005,
  kExceptionConnectionWrite = 20006,
  kExceptionObjectNotExist = 20007,
};

// The value every framework failure travels in: a message and a code.
class CException {
 public:
  CException() = default;
  CException(std::string what, int32_t code) : what_(std::move(what)), code_(code) {}

  const std::string& what() const { return what_; }
  int32_t code() const { return code_; }

 private:
  std::string what_;
  int32_t code_ = 0;
};

class CSerializeException : public CException {
 public:
  explicit CSerializeException(std::string what = "ExceptionCodeSerialize")
      : CException(std::move(what), kExceptionSerialize) {}
  virtual ~CSerializeException() = default;
};

class CNullHandleException : public CException {
 public:
  CNullHandleException(const char* file, int line);
  virtual ~CNullHandleException() = default;
};

// Transcoding failures. The base is not public, so a handler for CException does
// not see it: boundaries that stop framework failures catch this type as well and
// can turn it into a plain value with asException().
class CLangException : protected CException {
 public:
  explicit CLangException(std::string what) : CException(std::move(what), kExceptionLang) {}
  virtual ~CLangException() = default;

  using CException::code;
  using CException::what;
  CException asException() const { return *this; }
};

// The connection failures that reach pending calls as values.
CException makeTimeOutException();
CException makeConnectionNotConnectException();
CException makeConnectionClosedException();
CException makeConnectionWriteException();

}  // namespace cdf
