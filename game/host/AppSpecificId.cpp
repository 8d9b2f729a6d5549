/*
 * Derives a per-application UUID from the machine's id: the 32 hex digits become a 16-byte key,
 * the application's name is hashed under it, and the digest's start is shaped into a UUID.
 * readMachineId checks only the length of what it finds, so the digits themselves are checked in
 * appSpecificUuid. Either step reports failure as an empty string, and an empty id passed on gives
 * an empty UUID.
 */
#include "host/AppSpecificId.h"

#include <openssl/evp.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iomanip>

namespace tolvik::desktop {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const int lower = std::tolower(static_cast<unsigned char>(c));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

bool parseId128(const std::string& hex, unsigned char out[16]) {
  if (hex.size() != 32) return false;
  for (int i = 0; i < 16; ++i) {
    // The first digit of a pair is the high half: "3f" gives 3 * 16 + 15 = 63.
    const int high = hexValue(hex[2 * i]), low = hexValue(hex[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    out[i] = static_cast<unsigned char>(high * 16 + low);
  }
  return true;
}

}  // namespace

std::string appSpecificUuid(const std::string& machineIdHex, const std::string& application) {
  unsigned char key[16];
  if (!parseId128(machineIdHex, key)) return std::string();
  unsigned char digest[EVP_MAX_MD_SIZE];
  size_t length = 0;
  if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key, sizeof key,
                 reinterpret_cast<const unsigned char*>(application.data()), application.size(), digest,
                 sizeof digest, &length) ||
      length < 16) {
    return std::string();
  }
  // Version 4, variant 1, as systemd shapes its derived ids.
  digest[6] = static_cast<unsigned char>((digest[6] & 0x0F) | 0x40);
  // Keeps the low six bits and forces the top two to 10, so 0xFF becomes 0xBF.
  digest[8] = static_cast<unsigned char>((digest[8] & 0x3F) | 0x80);
  // 32 digits, 4 hyphens and the closing null.
  char text[37];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", digest[0],
                digest[1], digest[2], digest[3], digest[4], digest[5], digest[6], digest[7], digest[8], digest[9],
                digest[10], digest[11], digest[12], digest[13], digest[14], digest[15]);
  return text;
}

std::string readMachineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    // One line of 32 hex digits; anything longer is not a machine id.
    if (in >> std::setw(40) >> id && id.size() == 32) return id;
  }
  return std::string();
}

}  // namespace tolvik::desktop
