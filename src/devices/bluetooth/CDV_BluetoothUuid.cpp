#include "devices/bluetooth/CDV_BluetoothUuid.h"

#include <cstring>

#include "foundation/CDV_String.h"

namespace {

// The bytes 4 to 15 of the Bluetooth base UUID.
constexpr uint8_t kBaseTail[12] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0x80, 0x5F, 0x9B, 0x34, 0xFB};

// The hex digits of the text, dashes only at the places of the full form.
bool ReadHexBytes(const char* text, std::vector<uint8_t>& bytes)
{
  const size_t length = std::strlen(text);
  const bool full = length == 36;
  if (!full && length != 4 && length != 8)
    return false;
  std::string digits;
  for (size_t i = 0; i < length; ++i)
  {
    if (full && (i == 8 || i == 13 || i == 18 || i == 23))
    {
      if (text[i] != '-')
        return false;
      continue;
    }
    if (HexDigitValue(text[i]) < 0)
      return false;
    digits += text[i];
  }
  for (size_t i = 0; i + 1 < digits.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(HexDigitValue(digits[i]) * 16 + HexDigitValue(digits[i + 1])));
  return true;
}

} // namespace

std::vector<uint8_t> BluetoothUuidBytes(const char* text)
{
  std::vector<uint8_t> bytes;
  if (text == nullptr || !ReadHexBytes(text, bytes))
    return {};
  if (bytes.size() == 16 && bytes[0] == 0 && bytes[1] == 0 && std::memcmp(bytes.data() + 4, kBaseTail, 12) == 0)
    return {bytes[2], bytes[3]};
  return bytes;
}

std::vector<uint8_t> BluetoothUuid16(uint16_t value)
{
  return {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF)};
}

std::string BluetoothUuidTextOfBytes(const std::vector<uint8_t>& bytes)
{
  if (bytes.size() != 2 && bytes.size() != 4 && bytes.size() != 16)
    return {};
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i)
  {
    if (bytes.size() == 16 && (i == 4 || i == 6 || i == 8 || i == 10))
      text += '-';
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xF];
  }
  return text;
}

std::string BluetoothUuidText(const char* text)
{
  return BluetoothUuidTextOfBytes(BluetoothUuidBytes(text));
}

bool CompareBluetoothUuid(const std::vector<uint8_t>& first, const std::vector<uint8_t>& second)
{
  if (first.empty() || second.size() < first.size())
    return false;
  return std::memcmp(first.data(), second.data(), first.size()) == 0;
}
