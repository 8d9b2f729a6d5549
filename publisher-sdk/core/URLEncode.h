#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vx {

// The SDK's text utilities: digests and page signs, URL encoding, validators,
// bundle paths, order numbers, timestamps and two-decimal money arithmetic.
// Texts are UTF-8.
namespace URLEncode {

// 32 lower-case hexadecimal digits of the MD5 of the text (up to a zero byte).
std::string md5String(const std::string& text);
std::string stringFromBytes(const unsigned char* bytes, int length);
// Percent-encoded GB 18030 bytes; only letters, digits, "-", "." and "_" stay as they are.
// Empty for a text that is not UTF-8.
std::string URLEncodedString(const std::string& text);
// The same over UTF-8 bytes (query values of signed pages).
std::string percentEncodeUtf8(const std::string& text);
// A whole address made loadable: UTF-8 bytes outside ASCII, controls, blanks and
// the characters no address may hold are percent-escaped; the address's own
// punctuation and its existing "%XX" escapes stay, so an escaped address comes
// back unchanged (a "%" not followed by two hexadecimal digits becomes "%25").
std::string percentEscapeAddressUtf8(const std::string& address);

bool isEmptyOrWhitespace(const std::string& text);
std::string trimmedWhitespaceString(const std::string& text);
std::string trimmedWhitespaceAndNewlineString(const std::string& text);
bool isTelephone(const std::string& text);
bool isEmail(const std::string& text);
bool isWeakPswd(const std::string& text);
bool isURL(const std::string& text);
bool isNumber(const std::optional<std::string>& text);

bool isSignWithUserName(const std::string& sign, const std::string& userName, const std::string& appkey,
                        const std::string& sinceTime);
// The query of a signed web page; nothing (with a log line naming the key) without the page key.
std::optional<std::string> getWebViewURLArgument();

// The SDK resource bundle ("VXSDK.bundle") in the resource root, looked up at each call.
std::string getBundlePath();
std::string getImagePath(const std::string& name);

std::string getOrderNumber();
std::string getNowTimeTimestamp();
// "-" and "*" of two decimal texts, rounded down to two decimals; "NaN" for a
// text that is not a decimal number; "(null)" for any other way.
std::string calculateMoney(const std::string& money, const std::string& money1, const std::string& way);
// The device identifier kept in the keychain, made and saved on first need.
std::string createUUID();

// The random source of order numbers; returns the previous one (an empty one restores the default).
using RandomSource = std::function<std::uint32_t()>;
RandomSource setRandomSource(RandomSource source);

}  // namespace URLEncode
}  // namespace vx
