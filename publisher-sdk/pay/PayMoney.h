#pragma once

#include <string>

namespace vx {

// Exact-decimal helpers of the cash desk and the top-up: amounts stay texts
// end to end, so a large amount is never bent by a binary float.
namespace PayMoney {

// Digits with at most one point that has digits on both sides ("0", "6.5";
// not "", ".", "1.", "1.2.3", "6,5", "-1").
bool isStrictDecimal(const std::string& text);
// The smallest whole number not below the decimal text ("85.5" -> "86",
// "262144.01" -> "262145"); "0" for a text that is not a decimal.
std::string ceilWhole(const std::string& decimal);
// Yuan to platform coins (10 to the yuan), rounded up: ceilWhole of text × 10.
std::string ceilCoins(const std::string& decimal);
// The "%f" text of a discount factor, as it enters the money arithmetic.
std::string discountText(double factor);
// A decimal text to one decimal place, half up ("12" -> "12.0", "12.55" -> "12.6").
std::string oneDecimal(const std::string& decimal);

}  // namespace PayMoney
}  // namespace vx
