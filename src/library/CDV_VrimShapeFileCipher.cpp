/*
 * Decodes older shape files by raising each 8-byte word to a secret exponent under a modulus.
 * DecodeOlderShapeFile fetches the key, then DecipherShapeWords reads the plain length from the
 * first word and the data from the rest. A key set by the program takes precedence over the
 * configuration, and a mutex guards it because it is shared by all callers.
 */
#include "library/CDV_VrimShapeFileCipher.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/CDV_VrimLibraryNotice.h"

namespace {

constexpr size_t kWordBytes = 8;

std::mutex g_keyMutex;
bool g_bKeySet = false;
CDV_VrimOlderShapeKey g_key;
std::atomic<bool> g_bRefusalShown{false};

uint64_t ReadWord(const uint8_t* p)
{
  uint64_t value = 0;
  for (size_t i = 0; i < kWordBytes; ++i)
    value |= uint64_t(p[i]) << (8 * i);
  return value;
}

// A whole unsigned number in decimal or "0x" hexadecimal; false for anything else.
bool ParseKeyNumber(const std::string& text, uint64_t& value)
{
  // strtoull would accept a sign and turn "-1" into the largest 64-bit value, so signs are refused
  // beforehand.
  if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ')
    return false;
  // strtoull reports overflow through errno but never clears it, so an old error would otherwise
  // look like a new one.
  errno = 0;
  char* end = nullptr;
  const unsigned long long parsed = std::strtoull(text.c_str(), &end, 0);
  if (errno != 0 || end == nullptr || *end != '\0')
    return false;
  value = parsed;
  return true;
}

}  // namespace

// A modulus of 1000000 has 20 bits and so gives blocks of 2 bytes.
size_t GetBlockSize(DV_UInt128 modulus)
{
  if (modulus < 256)
    return 0;
  size_t bits = 0;
  while (modulus != 0)
  {
    ++bits;
    modulus >>= 1;
  }
  return bits / 8;
}

std::vector<bool> GetExponentBits(DV_UInt128 exponent)
{
  std::vector<bool> bits;
  while (exponent != 0)
  {
    bits.push_back((exponent & 1) != 0);
    exponent >>= 1;
  }
  return bits;
}

DV_UInt128 PowMod128(DV_UInt128 value, const std::vector<bool>& exponentBits, DV_UInt128 modulus)
{
  if (modulus == 0)
    return 0;
  // The remainder matters for modulus 1, where every result has to be 0.
  DV_UInt128 result = 1 % modulus;
  DV_UInt128 base = value % modulus;
  // For 4 to the power 5 modulo 13 the bits are 1, 0, 1. The base runs 4, 3, 9 and the result goes
  // 1, 4, 4, 36 mod 13 = 10.
  for (const bool bit : exponentBits)
  {
    if (bit)
      result = (result * base) % modulus;
    base = (base * base) % modulus;
  }
  return result;
}

bool CheckDecodeArguments(DV_UInt128 exponent, DV_UInt128 modulus, const uint8_t* input,
                          size_t length)
{
  return exponent != 0 && modulus != 0 && input != nullptr && length != 0;
}

bool DecipherShapeWords(DV_UInt128 exponent, DV_UInt128 modulus, const uint8_t* input,
                        size_t length, std::vector<uint8_t>& output, size_t blockSize)
{
  output.clear();
  if (!CheckDecodeArguments(exponent, modulus, input, length))
    return false;
  const size_t block = blockSize != 0 ? blockSize : GetBlockSize(modulus);
  // A word yields at most its own 8 bytes; a ragged last word is refused.
  if (block == 0 || block > sizeof(DV_UInt128) || length < kWordBytes || length < block ||
      length % kWordBytes != 0 || length / kWordBytes > kDV_ShapeCipherMaxPlainBytes)
    return false;
  const std::vector<bool> bits = GetExponentBits(exponent);
  const size_t words = length / kWordBytes;
  // Only the low 32 bits of the deciphered first word count as the length.
  const uint64_t plainLength =
      static_cast<uint64_t>(PowMod128(ReadWord(input), bits, modulus) & 0xFFFFFFFFu);
  // The length comes from the file, so it is checked before memory is reserved. At least one word
  // is certain here, so words - 1 cannot wrap. With 24 bytes of input and blocks of 2, at most 4
  // plain bytes are accepted.
  if (plainLength > (words - 1) * block || plainLength > kDV_ShapeCipherMaxPlainBytes)
    return false;
  output.assign(static_cast<size_t>(plainLength), 0);
  size_t position = 0;
  for (size_t w = 1; w < words && position < output.size(); ++w)
  {
    DV_UInt128 plain = PowMod128(ReadWord(input + w * kWordBytes), bits, modulus);
    // Bytes come out lowest first. With a plain length of 3 and blocks of 2, the second data word
    // gives one byte and its other byte is dropped.
    for (size_t i = 0; i < block && position < output.size(); ++i)
    {
      output[position++] = static_cast<uint8_t>(plain & 0xFF);
      plain >>= 8;
    }
    // The next word's bytes start a whole block further on.
    position = w * block;
  }
  return true;
}

void SetOlderShapeFileKey(const CDV_VrimOlderShapeKey& key)
{
  std::lock_guard<std::mutex> lock(g_keyMutex);
  g_key = key;
  g_bKeySet = true;
}

void ClearOlderShapeFileKey()
{
  std::lock_guard<std::mutex> lock(g_keyMutex);
  g_key = CDV_VrimOlderShapeKey();
  g_bKeySet = false;
}

bool GetOlderShapeFileKey(CDV_VrimOlderShapeKey& key)
{
  {
    std::lock_guard<std::mutex> lock(g_keyMutex);
    if (g_bKeySet)
    {
      // A set key is final: if either part is zero the answer is false, without falling back to
      // the configuration.
      key = g_key;
      return key.exponent != 0 && key.modulus != 0;
    }
  }
  const CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  const CDV_ConfigElement* element =
      folders != nullptr ? folders->m_Config.FindElement("shape_key") : nullptr;
  std::string exponent;
  std::string modulus;
  // Read into a local first, so the caller's key stays unchanged when the configuration has no
  // usable one.
  CDV_VrimOlderShapeKey read;
  if (element == nullptr || !element->GetAttribute("exponent", exponent) ||
      !element->GetAttribute("modulus", modulus) || !ParseKeyNumber(exponent, read.exponent) ||
      !ParseKeyNumber(modulus, read.modulus) || read.exponent == 0 || read.modulus == 0)
    return false;
  key = read;
  return true;
}

bool DecodeOlderShapeFile(const uint8_t* bytes, size_t length, std::vector<uint8_t>& plain,
                          std::string* error)
{
  plain.clear();
  CDV_VrimOlderShapeKey key;
  if (!GetOlderShapeFileKey(key))
  {
    static const char kRefused[] =
        "This shape file is in the older format, which this installation is not set up to read.";
    if (error != nullptr)
      *error = kRefused;
    WriteProgramLog(GetProgramLog(), "Older shape file refused: no shape reader key is set");
    // The exchange tests and sets the flag in one step, so of several threads refused at once just
    // one shows the notice. The log line is written each time.
    if (!g_bRefusalShown.exchange(true))
      ShowLibraryNotice(kRefused);
    return false;
  }
  if (!DecipherShapeWords(key.exponent, key.modulus, bytes, length, plain))
  {
    if (error != nullptr)
      *error = "The older shape file could not be decoded.";
    return false;
  }
  return true;
}

void ResetOlderShapeFileNotice()
{
  g_bRefusalShown = false;
}
