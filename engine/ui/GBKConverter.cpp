#include "ui/GBKConverter.h"

#include <iconv.h>

namespace gx {

namespace {
const iconv_t kGBKClosed = reinterpret_cast<iconv_t>(-1);
}  // namespace

GBKConverter::~GBKConverter() {
  if (opened_ && static_cast<iconv_t>(descriptor_) != kGBKClosed) iconv_close(static_cast<iconv_t>(descriptor_));
}

void GBKConverter::convert(const std::u32string& characters, std::vector<uint32_t>& codes) {
  codes.assign(characters.size(), 0);
  if (!opened_) {
    descriptor_ = iconv_open("GBK//TRANSLIT", "UTF-32LE");
    opened_ = true;
  }
  const auto cd = static_cast<iconv_t>(descriptor_);
  for (size_t i = 0; i < characters.size(); ++i) {
    const char32_t c = characters[i];
    if (c <= 255) {
      codes[i] = c;
      continue;
    }
    if (cd == kGBKClosed) continue;
    // Each character on its own, so one that GBK lacks (or one of a different
    // byte length) cannot shift the codes of those after it.
    char in[4] = {static_cast<char>(c & 0xff), static_cast<char>((c >> 8) & 0xff),
                  static_cast<char>((c >> 16) & 0xff), static_cast<char>((c >> 24) & 0xff)};
    unsigned char out[8] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = sizeof in, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) continue;
    if (sizeof out - outLeft == 2) codes[i] = (static_cast<uint32_t>(out[0]) << 8) | out[1];
  }
}

}  // namespace gx
