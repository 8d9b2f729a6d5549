#pragma once
#include <string>

namespace cdf {

// Base of the framework's byte transforms.
class CEncrypt {
 public:
  virtual ~CEncrypt() = default;
  // Both return the output length written, or -1 when the output is too small.
  virtual int encrypt(const char* input, int inputLength, char* output, int* outputLength) = 0;
  virtual int decrypt(const char* input, int inputLength, char* output, int* outputLength) = 0;
  virtual int init() = 0;
};

class CMd5Encrypt : public CEncrypt {
 public:
  // Writes the 16-byte digest; -1 when *outputLength is below 16.
  int encrypt(const char* input, int inputLength, char* output, int* outputLength) override;
  // A digest cannot be undone: copies the input when it fits, else -1.
  int decrypt(const char* input, int inputLength, char* output, int* outputLength) override;
  int init() override { return 0; }

  // The digest as 32 upper-case hexadecimal digits.
  std::string encryptToHex(const char* input, int inputLength);
};

}  // namespace cdf
