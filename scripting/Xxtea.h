#pragma once
// XXTEA (corrected Block TEA) decryption of a buffer whose last plaintext word is
// the plaintext length. Script bundles and resource lists use it; keys are always
// supplied at run time.

namespace gx {

// Returns a malloc'd block of outLen + 1 bytes (the plaintext and a zero byte), or
// null when the input has fewer than two words, or the length word does not fit
// the data. *outLen is 0 on failure. Keys shorter than 16 bytes are zero-padded.
unsigned char* xxtea_decrypt(const unsigned char* data, unsigned int dataLen, const unsigned char* key,
                             unsigned int keyLen, unsigned int* outLen);

}  // namespace gx
