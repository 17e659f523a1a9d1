// The content cipher of the online services, key derivation, and the cipher of secret
// preference values.
//
// Content blocks are a random 16-byte prefix, the bytes enciphered with AES-256 in counter mode
// (the prefix is the initial counter block; the cipher text has the length of the plain text)
// and a 32-byte check value, HMAC-SHA-256 under the same key over prefix and cipher text. A block
// is therefore 48 bytes longer than its plain text. The check value is compared in constant
// time, and a block whose check fails is never deciphered.
//
// Preference values are enciphered with AES-256-GCM under a key derived with
// PBKDF2-HMAC-SHA-256 from the key text, with the companion text and a random salt as salt.
// Nothing here throws; failures are reported by the return value.
#pragma once

#include <cstddef>
#include <cstdint>

class CDV_Path;
class CDV_String;

constexpr size_t kDV_ContentKeySize = 32;
constexpr size_t kDV_ContentPrefixSize = 16;
constexpr size_t kDV_ContentCheckSize = 32;
constexpr size_t kDV_ContentOverhead = kDV_ContentPrefixSize + kDV_ContentCheckSize;

// A new[] key block of `length` bytes derived from the password and salt texts with
// PBKDF2-HMAC-SHA-256 and `iterations` rounds; null for a null password or salt, a length of 0
// or an iteration count below 1. The caller frees it with delete[].
uint8_t* DeriveContentKey(const char* password, const char* salt, int64_t iterations, size_t length);

// Enciphers `length` bytes under the 32-byte key into a new[] block of length + 48 bytes (prefix
// from the system's cryptographic source, cipher text, check value). False (out null, length 0)
// for null bytes with a non-zero length, a null key, or a failing random source.
bool EncryptContentBuffer(const void* bytes, size_t length, const uint8_t* key, uint8_t*& out, size_t& outLength);

// Deciphers a block made by EncryptContentBuffer (decoded from Base64 text first with `base64`
// set) into a new[] buffer with one NUL byte after the plain text (`outLength`, when given, gets
// the plain text's length). Null for empty input, a null key, text that does not decode, a block
// shorter than 48 bytes, or a failed check.
uint8_t* DecryptContentBuffer(const void* bytes, size_t length, const uint8_t* key, bool base64,
                              size_t* outLength = nullptr);

// Reads the source file, enciphers it with EncryptContentBuffer and writes the result to the
// target, replacing it in one step (a failure leaves an existing target as it was). False when
// the source cannot be read or the target cannot be written.
bool EncryptContentFile(const uint8_t* key, const CDV_Path& source, const CDV_Path& target);

// Enciphers the text into a new[] block (random salt, nonce, cipher text and tag) under a key
// derived from `key` and `companion` with `count` PBKDF2 rounds; null on failure (null texts, a
// count below 1). The caller frees it with delete[].
uint8_t* EncryptPrefValue(const CDV_String& text, const char* key, const char* companion, int64_t count,
                          size_t& outLength);
// Deciphers a block written by EncryptPrefValue with the same key, companion and count into
// `text`; false, and `text` unchanged, when the block is damaged or anything differs.
bool DecryptPrefValue(const uint8_t* data, size_t length, const char* key, const char* companion, int64_t count,
                      CDV_String& text);
