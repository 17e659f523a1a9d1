/*
 * Encrypts content and preference values with Crypto++, in two separate block layouts. Content is
 * a random prefix, AES counter-mode text and an HMAC-SHA256 check value, under a key the caller
 * supplies. A preference value is a format byte, salt, nonce, AES-GCM text and tag, under a key
 * that PrefKey derives for each block. Both decryption paths give out plain text only after the
 * check value or tag has matched. CryptoPP::Exception is caught here and becomes false or null,
 * and buffers handed out as raw pointers come from new[] and belong to the caller.
 */
#include "foundation/CDV_ContentCipher.h"

#include <cryptopp/aes.h>
#include <cryptopp/gcm.h>
#include <cryptopp/hmac.h>
#include <cryptopp/misc.h>
#include <cryptopp/modes.h>
#include <cryptopp/pwdbased.h>
#include <cryptopp/sha.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

namespace {

bool CheckValue(const uint8_t* key, const uint8_t* bytes, size_t length, uint8_t check[kDV_ContentCheckSize])
{
  try {
    CryptoPP::HMAC<CryptoPP::SHA256> mac(key, kDV_ContentKeySize);
    mac.Update(bytes, length);
    // Final writes the whole 32-byte digest, so kDV_ContentCheckSize must not be smaller than
    // that.
    mac.Final(check);
    return true;
  } catch (const CryptoPP::Exception&) {
    return false;
  }
}

// Counter mode XORs the data with a key stream, so this one function both encrypts and decrypts.
// The prefix is the starting counter; using it twice with the same key would repeat the key
// stream, hence a random one for each block.
bool CounterCipher(const uint8_t* key, const uint8_t* prefix, const uint8_t* in, uint8_t* out, size_t length)
{
  try {
    CryptoPP::CTR_Mode<CryptoPP::AES>::Encryption cipher;
    cipher.SetKeyWithIV(key, kDV_ContentKeySize, prefix, kDV_ContentPrefixSize);
    if (length > 0)
      cipher.ProcessData(out, in, length);
    return true;
  } catch (const CryptoPP::Exception&) {
    return false;
  }
}

bool Pbkdf2(const uint8_t* password, size_t passwordLength, const uint8_t* salt, size_t saltLength, int64_t iterations,
            uint8_t* out, size_t length)
{
  // The upper limit keeps the cast to unsigned int below from cutting the count short.
  if (iterations < 1 || iterations > 0x7FFFFFFF || length == 0)
    return false;
  try {
    CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA256> derive;
    // The 0 is the purpose byte of the Crypto++ interface, which PBKDF2 does not use.
    derive.DeriveKey(out, length, 0, password, passwordLength, salt, saltLength,
                     static_cast<unsigned int>(iterations));
    return true;
  } catch (const CryptoPP::Exception&) {
    return false;
  }
}

}  // namespace

// The caller releases the key with delete[]. The content functions read kDV_ContentKeySize bytes
// from a key without knowing its length, so a key meant for them needs at least that many.
uint8_t* DeriveContentKey(const char* password, const char* salt, int64_t iterations, size_t length)
{
  if (password == nullptr || salt == nullptr || length == 0 || length > 4096)
    return nullptr;
  auto* key = new uint8_t[length];
  if (!Pbkdf2(reinterpret_cast<const uint8_t*>(password), std::strlen(password),
              reinterpret_cast<const uint8_t*>(salt), std::strlen(salt), iterations, key, length)) {
    delete[] key;
    return nullptr;
  }
  return key;
}

bool EncryptContentBuffer(const void* bytes, size_t length, const uint8_t* key, uint8_t*& out, size_t& outLength)
{
  out = nullptr;
  outLength = 0;
  // Null bytes are accepted for an empty buffer. The last test keeps the total size below from
  // wrapping around.
  if ((bytes == nullptr && length > 0) || key == nullptr || length > SIZE_MAX - kDV_ContentOverhead)
    return false;
  const size_t total = length + kDV_ContentOverhead;
  auto* block = new uint8_t[total];
  uint8_t* prefix = block;
  uint8_t* cipherText = block + kDV_ContentPrefixSize;
  // The order matters: the cipher starts from the random prefix, and the check value covers both
  // prefix and cipher text, so it comes last.
  if (!CDV_SecureRandom::FillBytes(prefix, kDV_ContentPrefixSize) ||
      !CounterCipher(key, prefix, static_cast<const uint8_t*>(bytes), cipherText, length) ||
      !CheckValue(key, block, kDV_ContentPrefixSize + length, cipherText + length)) {
    delete[] block;
    return false;
  }
  out = block;
  outLength = total;
  return true;
}

uint8_t* DecryptContentBuffer(const void* bytes, size_t length, const uint8_t* key, bool base64, size_t* outLength)
{
  if (bytes == nullptr || length == 0 || key == nullptr)
    return nullptr;
  std::vector<uint8_t> decoded;
  const uint8_t* block = static_cast<const uint8_t*>(bytes);
  if (base64) {
    if (!Base64Decode(static_cast<const char*>(bytes), length, decoded))
      return nullptr;
    block = decoded.data();
    length = decoded.size();
  }
  // Keeps the subtraction below from wrapping. A block of exactly the overhead is valid and yields
  // an empty plain text.
  if (length < kDV_ContentOverhead)
    return nullptr;
  const size_t plainLength = length - kDV_ContentOverhead;
  uint8_t check[kDV_ContentCheckSize];
  // The check value is verified before anything is decrypted; VerifyBufsEqual takes the same time
  // wherever the first difference lies.
  if (!CheckValue(key, block, kDV_ContentPrefixSize + plainLength, check) ||
      !CryptoPP::VerifyBufsEqual(check, block + kDV_ContentPrefixSize + plainLength, kDV_ContentCheckSize))
    return nullptr;
  // One byte more than the text, for a closing zero that lets callers read the result as a C
  // string; outLength does not count it.
  auto* plain = new uint8_t[plainLength + 1];
  if (!CounterCipher(key, block, block + kDV_ContentPrefixSize, plain, plainLength)) {
    delete[] plain;
    return nullptr;
  }
  plain[plainLength] = 0;
  if (outLength != nullptr)
    *outLength = plainLength;
  return plain;
}

bool EncryptContentFile(const uint8_t* key, const CDV_Path& source, const CDV_Path& target)
{
  if (key == nullptr || !source.FileExists())
    return false;
  size_t size = 0;
  unsigned char* bytes = source.ReadFile(&size);
  if (bytes == nullptr && size != 0)
    return false;
  if (bytes == nullptr) {
    // ReadFile gives null for an empty file as for an unreadable one: make sure it is empty.
    FILE* probe = source.OpenFile("rb");
    if (probe == nullptr)
      return false;
    std::fclose(probe);
  }
  uint8_t* block = nullptr;
  size_t blockLength = 0;
  // For an empty file `bytes` is null and `size` 0, which gives a block holding just prefix and
  // check value. The source has been read in full by now, before the target is written.
  const bool made = EncryptContentBuffer(bytes, size, key, block, blockLength);
  delete[] bytes;
  if (!made)
    return false;
  CDV_Path destination(target);
  const bool written = destination.WriteFile(block, blockLength, true);
  delete[] block;
  return written;
}

// ---------------------------------------------------------------------------------------------
// Preference values
// ---------------------------------------------------------------------------------------------

namespace {

constexpr uint8_t kPrefFormat = 1;
constexpr size_t kPrefSaltSize = 16;
constexpr size_t kPrefNonceSize = 12;
constexpr size_t kPrefTagSize = 16;
// Offsets in a block: format 0, salt 1 to 16, nonce 17 to 28, cipher text from 29, then the
// 16-byte tag. A text of 5 bytes makes 29 + 5 + 16 = 50 bytes.
constexpr size_t kPrefHeader = 1 + kPrefSaltSize + kPrefNonceSize;

// Derives the 32-byte AES-256 key of one block. The iteration count is not stored in the block, so
// decrypting needs the same count, key and companion as encrypting.
bool PrefKey(const char* key, const char* companion, const uint8_t* salt, int64_t count, uint8_t out[32])
{
  if (key == nullptr || companion == nullptr)
    return false;
  // The salt is the companion text followed by the block's random salt.
  std::string fullSalt(companion);
  fullSalt.append(reinterpret_cast<const char*>(salt), kPrefSaltSize);
  return Pbkdf2(reinterpret_cast<const uint8_t*>(key), std::strlen(key),
                reinterpret_cast<const uint8_t*>(fullSalt.data()), fullSalt.size(), count, out, 32);
}

}  // namespace

uint8_t* EncryptPrefValue(const CDV_String& text, const char* key, const char* companion, int64_t count,
                          size_t& outLength)
{
  outLength = 0;
  const size_t length = text.GetLength();
  const size_t total = kPrefHeader + length + kPrefTagSize;
  std::vector<uint8_t> block(total);
  block[0] = kPrefFormat;
  uint8_t derived[32];
  // Salt and nonce lie side by side, so one call fills both. PrefKey must follow, since it reads
  // the salt from the block.
  if (!CDV_SecureRandom::FillBytes(block.data() + 1, kPrefSaltSize + kPrefNonceSize) ||
      !PrefKey(key, companion, block.data() + 1, count, derived))
    return nullptr;
  try {
    CryptoPP::GCM<CryptoPP::AES>::Encryption cipher;
    cipher.SetKeyWithIV(derived, sizeof derived, block.data() + 1 + kPrefSaltSize, kPrefNonceSize);
    // The format byte goes in as additional authenticated data, so the tag covers it although it
    // stays readable. A changed salt fails as well, because it leads to another derived key.
    cipher.EncryptAndAuthenticate(block.data() + kPrefHeader, block.data() + kPrefHeader + length, kPrefTagSize,
                                  block.data() + 1 + kPrefSaltSize, kPrefNonceSize, block.data(), 1,
                                  reinterpret_cast<const uint8_t*>(text.GetBuffer()), length);
  } catch (const CryptoPP::Exception&) {
    return nullptr;
  }
  auto* out = new uint8_t[total];
  std::memcpy(out, block.data(), total);
  outLength = total;
  return out;
}

bool DecryptPrefValue(const uint8_t* data, size_t length, const char* key, const char* companion, int64_t count,
                      CDV_String& text)
{
  // The length test comes before data[0] is read and also keeps the subtraction for plainLength
  // from wrapping; the shortest valid block has 45 bytes.
  if (data == nullptr || length < kPrefHeader + kPrefTagSize || data[0] != kPrefFormat)
    return false;
  uint8_t derived[32];
  if (!PrefKey(key, companion, data + 1, count, derived))
    return false;
  const size_t plainLength = length - kPrefHeader - kPrefTagSize;
  std::string plain(plainLength, '\0');
  try {
    CryptoPP::GCM<CryptoPP::AES>::Decryption cipher;
    cipher.SetKeyWithIV(derived, sizeof derived, data + 1 + kPrefSaltSize, kPrefNonceSize);
    // On a tag mismatch the local buffer is dropped and `text` keeps its old value.
    if (!cipher.DecryptAndVerify(reinterpret_cast<uint8_t*>(plain.data()), data + kPrefHeader + plainLength,
                                 kPrefTagSize, data + 1 + kPrefSaltSize, kPrefNonceSize, data, 1,
                                 data + kPrefHeader, plainLength))
      return false;
  } catch (const CryptoPP::Exception&) {
    return false;
  }
  // The text is assigned as a C string, which would end at the first zero byte, so a value
  // containing one is refused and not silently shortened.
  if (plain.find('\0') != std::string::npos)
    return false;
  text.Assign(plain.c_str());
  return true;
}
