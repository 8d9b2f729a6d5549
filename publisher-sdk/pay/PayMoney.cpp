/*
 * Rounds money by working on the digits of its decimal text, without turning an amount into a
 * binary number. payMoneySplit cuts a text into sign, whole and fraction; the rounding functions
 * then inspect the fraction and let payMoneyIncrement carry where needed. A text that does not
 * split comes back from them as a zero, not as an error.
 */
#include "publisher-sdk/pay/PayMoney.h"

#include <cstdio>

namespace vx::PayMoney {
namespace {

struct PayMoneyParts {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

// [-] digits [. digits]: what calculateMoney returns.
bool payMoneySplit(const std::string& text, PayMoneyParts* out) {
  // Expects fresh parts, since negative is set but not cleared, and a non-empty text, since ""
  // would pass as 0; the callers test for that first. "-.5" gives whole "0" and fraction "5"; a
  // second point lands in the fraction and fails the digit check.
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    out->negative = true;
    ++i;
  }
  std::size_t point = text.find('.', i);
  out->whole = text.substr(i, point == std::string::npos ? std::string::npos : point - i);
  out->fraction = point == std::string::npos ? "" : text.substr(point + 1);
  if (out->whole.empty()) out->whole = "0";
  for (char c : out->whole + out->fraction)
    if (c < '0' || c > '9') return false;
  return true;
}

// Adds one as on paper: "129" turns its 9 to 0 and stops at "130"; "99" runs out of digits and
// becomes "100".
std::string payMoneyIncrement(std::string digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return "1" + digits;
}

std::string payMoneyTrimZeros(const std::string& digits) {
  std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

}  // namespace

bool isStrictDecimal(const std::string& text) {
  std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  if (whole.empty() || (point != std::string::npos && fraction.empty())) return false;
  for (char c : whole + fraction)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string ceilWhole(const std::string& decimal) {
  PayMoneyParts parts;
  if (decimal.empty() || !payMoneySplit(decimal, &parts)) return "0";
  std::string whole = payMoneyTrimZeros(parts.whole);
  // Trailing zeros do not count: "85.00" stays "85", while "85.01" becomes "86".
  bool inexact = parts.fraction.find_first_not_of('0') != std::string::npos;
  if (parts.negative) return whole == "0" ? "0" : "-" + whole;  // toward zero is up
  return inexact ? payMoneyIncrement(whole) : whole;
}

std::string ceilCoins(const std::string& decimal) {
  PayMoneyParts parts;
  if (decimal.empty() || !payMoneySplit(decimal, &parts)) return "0";
  // × 10: the point moves one digit right.
  std::string first = parts.fraction.empty() ? "0" : parts.fraction.substr(0, 1);
  std::string rest = parts.fraction.size() > 1 ? parts.fraction.substr(1) : "";
  // "6.55" is rebuilt as "65.5" and rounds up to "66"; "12" has no fraction, gets a 0 and becomes
  // "120".
  return ceilWhole((parts.negative ? "-" : "") + parts.whole + first + (rest.empty() ? "" : "." + rest));
}

std::string discountText(double factor) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", factor);
  return text;
}

std::string oneDecimal(const std::string& decimal) {
  PayMoneyParts parts;
  if (decimal.empty() || !payMoneySplit(decimal, &parts) || parts.negative) return "0.0";
  // Counts in tenths, so that a carry crosses the point by itself: "0.96" goes from "09" to "10"
  // and ends as "1.0".
  std::string tenths = payMoneyTrimZeros(parts.whole) + (parts.fraction.empty() ? '0' : parts.fraction[0]);
  if (parts.fraction.size() > 1 && parts.fraction[1] >= '5') tenths = payMoneyIncrement(tenths);
  tenths = payMoneyTrimZeros(tenths);
  // Below one, a single digit is left: "0.3" has the tenths "3", padded to "03" so that a digit
  // stands before the point.
  if (tenths.size() < 2) tenths = "0" + tenths;
  return tenths.substr(0, tenths.size() - 1) + "." + tenths.substr(tenths.size() - 1);
}

}  // namespace vx::PayMoney
