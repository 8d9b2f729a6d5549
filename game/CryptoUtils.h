#pragma once
// The small digests, ciphers and URL coding that scripts reach as globals.
//
// The two AES forms are what the game servers decrypt: AES-128-CBC with a zero
// IV, the key cut or zero-padded to 16 bytes and the last block filled with zero
// bytes. They obscure traffic for those servers and protect nothing secret; never
// use them for our own secrets.
#include <cstdint>
#include <string>

// MD5 of the first `length` bytes of `text` as 32 upper-case hexadecimal digits.
// A length below 0 or above the text's is clamped to the text.
std::string KXMD5(const std::string& text, int64_t length);

// MD5 of the file's whole content as 32 lower-case hexadecimal digits; empty when
// the path is empty or the file has no data.
std::string KXFileMD5(const std::string& path);

// Encrypt: the whole ciphertext (⌈n/16⌉ × 16 bytes). Decrypt: the plaintext up to
// its first zero byte; empty when the input is not whole blocks.
std::string KXAesEncrypt(const std::string& text, const std::string& key, bool encrypt);

// As KXAesEncrypt with the ciphertext in URL form: encrypt returns urlEncode of
// the ciphertext, decrypt takes urlDecode of its text first.
std::string KXAesEncrypt2(const std::string& text, const std::string& key, bool encrypt);

// Form-style coding: letters, digits and "*-._" stay, a blank becomes "+", any
// other byte "%XX" (upper-case hexadecimal).
std::string urlEncode(const std::string& bytes);
// Undoes urlEncode; a "%XX" that urlEncode would never have written is kept as is.
std::string urlDecode(const std::string& text);
