// UUID texts and bytes, and the address texts of the BlueZ adapters.
#include <gtest/gtest.h>

#include "devices/bluetooth/CDV_BluetoothUuid.h"
#include "devices/bluetooth/internal/CDV_BluezBuses.h"

namespace bluetooth_uuid_tests {

TEST(BluetoothUuidTest, TextsBecomeShortOrFullUpperCaseForms)
{
  struct Case
  {
    const char* text;
    const char* record;
    size_t bytes;
  } cases[] = {
      {"0000ffe0-0000-1000-8000-00805f9b34fb", "FFE0", 2},
      {"ffe1", "FFE1", 2},
      {"00010203-0405-0607-0809-0a0b0c0dffe0", "00010203-0405-0607-0809-0A0B0C0DFFE0", 16},
      {"0001ffe0-0000-1000-8000-00805f9b34fb", "0001FFE0-0000-1000-8000-00805F9B34FB", 16},
      {"not-a-uuid", "", 0},
      {"0000ffe0x0000-1000-8000-00805f9b34fb", "", 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BluetoothUuidText(c.text), c.record);
    EXPECT_EQ(BluetoothUuidBytes(c.text).size(), c.bytes);
  }
}

TEST(BluetoothUuidTest, ComparisonMatchesTheLeadingBytesOfTheSecond)
{
  const std::vector<uint8_t> shortFfe0 = BluetoothUuid16(0xFFE0);
  EXPECT_EQ(shortFfe0, (std::vector<uint8_t>{0xFF, 0xE0}));
  EXPECT_TRUE(CompareBluetoothUuid(BluetoothUuidBytes("FFE0"), shortFfe0));
  EXPECT_FALSE(CompareBluetoothUuid(BluetoothUuidBytes("FFE1"), shortFfe0));
  // A second UUID shorter than the first never matches.
  EXPECT_FALSE(CompareBluetoothUuid(BluetoothUuidBytes("00010203-0405-0607-0809-0A0B0C0DFFE0"), shortFfe0));
  EXPECT_TRUE(CompareBluetoothUuid(shortFfe0, {0xFF, 0xE0, 0x12}));
  EXPECT_FALSE(CompareBluetoothUuid({}, shortFfe0));
}

TEST(BluezAddressTest, AddressTextsGiveSixBytes)
{
  uint8_t address[6] = {};
  ASSERT_TRUE(ParseBluetoothAddress("00:1A:7d:DA:71:13", address));
  EXPECT_EQ(address[0], 0x00);
  EXPECT_EQ(address[1], 0x1A);
  EXPECT_EQ(address[2], 0x7D);
  EXPECT_EQ(address[5], 0x13);
  EXPECT_FALSE(ParseBluetoothAddress("00:1A:7D:DA:71", address));
  EXPECT_FALSE(ParseBluetoothAddress("00:1A:7D:DA:71:13:", address));
  EXPECT_FALSE(ParseBluetoothAddress("00-1A-7D-DA-71-13", address));
}

}  // namespace bluetooth_uuid_tests
