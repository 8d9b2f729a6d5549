#pragma once
// Character codes of GB2312 fonts: UTF-32 characters to GBK codes through iconv.
#include <cstdint>
#include <string>
#include <vector>

namespace gx {

class GBKConverter {
 public:
  GBKConverter() = default;
  ~GBKConverter();
  GBKConverter(const GBKConverter&) = delete;
  GBKConverter& operator=(const GBKConverter&) = delete;

  // One code per character: characters up to 255 stand for themselves, others
  // for their two GBK bytes read big-endian; 0 for a character GBK lacks (and for
  // every character above 255 when the conversion cannot be opened).
  void convert(const std::u32string& characters, std::vector<uint32_t>& codes);

 private:
  void* descriptor_ = nullptr;  // iconv_t
  bool opened_ = false;         // a failed open is kept and never retried
};

}  // namespace gx
