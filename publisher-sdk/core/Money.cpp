// Two-decimal money arithmetic in exact decimals: a 128-bit mantissa and a scale.
#include <cstdint>
#include <string>

#include "publisher-sdk/core/URLEncode.h"

namespace vx::URLEncode {
namespace {

using MoneyWide = __int128;

// The largest mantissa kept: 38 decimal digits, as a decimal number holds.
const MoneyWide kMoneyMaxMantissa = [] {
  MoneyWide v = 1;
  for (int i = 0; i < 38; ++i) v *= 10;
  return v - 1;
}();

struct MoneyDecimal {
  MoneyWide mantissa = 0;
  int scale = 0;  // value = mantissa / 10^scale
};

// [+-] digits [. digits] (either side may be empty, not both); nothing otherwise.
bool moneyParse(const std::string& text, MoneyDecimal* out) {
  std::size_t i = 0;
  std::size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool digits = false;
  bool point = false;
  int count = 0;
  std::uint64_t small = 0;  // the first 18 digits, without 128-bit steps
  MoneyDecimal d;
  for (; i < n; ++i) {
    char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
    digits = true;
    if (count < 18) {
      small = small * 10 + static_cast<std::uint64_t>(c - '0');
    } else {
      if (count == 18) d.mantissa = static_cast<MoneyWide>(small);
      if (d.mantissa > (kMoneyMaxMantissa - 9) / 10) return false;  // beyond what a decimal holds
      d.mantissa = d.mantissa * 10 + (c - '0');
    }
    ++count;
    if (point) ++d.scale;
  }
  if (!digits) return false;
  if (count <= 18) d.mantissa = static_cast<MoneyWide>(small);
  if (negative) d.mantissa = -d.mantissa;
  *out = d;
  return true;
}

bool moneyRescale(MoneyDecimal* d, int scale) {
  while (d->scale < scale) {
    if (d->mantissa > kMoneyMaxMantissa / 10 || d->mantissa < -kMoneyMaxMantissa / 10) return false;
    d->mantissa *= 10;
    ++d->scale;
  }
  return true;
}

// Down to two decimals toward minus infinity, so a negative result (a coupon larger
// than the price) rounds away from zero, as a floor does.
MoneyWide moneyFloorToCents(const MoneyDecimal& d) {
  static const std::int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                        1000000000, 10000000000, 100000000000, 1000000000000};
  MoneyWide m = d.mantissa;
  if (d.scale <= 2) {
    for (int s = d.scale; s < 2; ++s) m *= 10;
    return m;
  }
  int shift = d.scale - 2;
  if (shift <= 12 && m >= INT64_MIN && m <= INT64_MAX) {  // the common case in 64-bit steps
    std::int64_t v = static_cast<std::int64_t>(m);
    std::int64_t q = v / kPow10[shift];
    if (v % kPow10[shift] != 0 && v < 0) --q;
    return q;
  }
  MoneyWide div = 1;
  for (int s = 0; s < shift; ++s) div *= 10;
  MoneyWide q = m / div;
  if (m % div != 0 && m < 0) --q;
  return q;
}

std::string moneyPrintCents(MoneyWide cents) {
  bool negative = cents < 0;
  MoneyWide a = negative ? -cents : cents;
  int frac;
  char digits[48];
  int n = 0;
  if (a <= static_cast<MoneyWide>(UINT64_MAX)) {  // the common case in 64-bit steps
    std::uint64_t w = static_cast<std::uint64_t>(a);
    frac = static_cast<int>(w % 100);
    w /= 100;
    do {
      digits[n++] = static_cast<char>('0' + w % 10);
      w /= 10;
    } while (w);
  } else {
    frac = static_cast<int>(a % 100);
    MoneyWide whole = a / 100;
    do {
      digits[n++] = static_cast<char>('0' + static_cast<int>(whole % 10));
      whole /= 10;
    } while (whole);
  }
  char text[52];
  int t = 0;
  if (negative) text[t++] = '-';
  while (n) text[t++] = digits[--n];
  if (frac) {
    text[t++] = '.';
    text[t++] = static_cast<char>('0' + frac / 10);
    if (frac % 10) text[t++] = static_cast<char>('0' + frac % 10);
  }
  return std::string(text, static_cast<std::size_t>(t));
}

}  // namespace

std::string calculateMoney(const std::string& money, const std::string& money1, const std::string& way) {
  bool minus = way.size() == 1 && way[0] == '-';
  if (!minus && !(way.size() == 1 && way[0] == '*')) return "(null)";
  MoneyDecimal a, b;
  if (!moneyParse(money, &a) || !moneyParse(money1, &b)) return "NaN";
  MoneyDecimal r;
  if (minus) {
    int scale = a.scale > b.scale ? a.scale : b.scale;
    if (!moneyRescale(&a, scale) || !moneyRescale(&b, scale)) return "NaN";
    r.mantissa = a.mantissa - b.mantissa;
    r.scale = scale;
  } else {
    if (__builtin_mul_overflow(a.mantissa, b.mantissa, &r.mantissa) || r.mantissa > kMoneyMaxMantissa ||
        r.mantissa < -kMoneyMaxMantissa) {
      return "NaN";
    }
    r.scale = a.scale + b.scale;
  }
  return moneyPrintCents(moneyFloorToCents(r));
}

}  // namespace vx::URLEncode
