// Key derivation, the content cipher and the cipher of secret preference values.
#include "foundation/CDV_ContentCipher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "support/TestSupport.h"

namespace {

std::string Hex(const uint8_t* bytes, size_t length)
{
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < length; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

const uint8_t* TestKey()
{
  static const uint8_t kKey[32] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f',
                                   'f', 'e', 'd', 'c', 'b', 'a', '9', '8', '7', '6', '5', '4', '3', '2', '1', '0'};
  return kKey;
}

TEST(ContentCipherTest, DeriveContentKeyMatchesThePublishedVectors)
{
  std::unique_ptr<uint8_t[]> key(DeriveContentKey("passwd", "salt", 1, 64));
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(Hex(key.get(), 64),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
  std::unique_ptr<uint8_t[]> second(DeriveContentKey("Password", "NaCl", 80000, 64));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Hex(second.get(), 64),
            "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
            "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
  EXPECT_EQ(DeriveContentKey(nullptr, "salt", 1, 32), nullptr);
  EXPECT_EQ(DeriveContentKey("passwd", "salt", 0, 32), nullptr);
  EXPECT_EQ(DeriveContentKey("passwd", "salt", 1, 0), nullptr);
}

TEST(ContentCipherTest, TenBytesBecomeFiftyEightWithAFreshPrefixAndComeBack)
{
  const uint8_t plain[10] = {'v', 'r', 'i', 'm', 0, 1, 2, 0xFE, 0xFF, 'z'};
  uint8_t* first = nullptr;
  size_t firstLength = 0;
  ASSERT_TRUE(EncryptContentBuffer(plain, sizeof plain, TestKey(), first, firstLength));
  std::unique_ptr<uint8_t[]> firstOwner(first);
  uint8_t* second = nullptr;
  size_t secondLength = 0;
  ASSERT_TRUE(EncryptContentBuffer(plain, sizeof plain, TestKey(), second, secondLength));
  std::unique_ptr<uint8_t[]> secondOwner(second);
  EXPECT_EQ(firstLength, 58u);
  EXPECT_EQ(secondLength, 58u);
  EXPECT_NE(std::memcmp(first, second, kDV_ContentPrefixSize), 0);
  EXPECT_NE(std::memcmp(first + 16, plain, sizeof plain), 0);

  size_t length = 0;
  std::unique_ptr<uint8_t[]> back(DecryptContentBuffer(first, firstLength, TestKey(), false, &length));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(length, 10u);
  EXPECT_EQ(std::memcmp(back.get(), plain, sizeof plain), 0);
  EXPECT_EQ(back[10], 0);
}

TEST(ContentCipherTest, AnyFlippedBitOrAnotherKeyGivesNull)
{
  const char plain[] = "0123456789";
  uint8_t* block = nullptr;
  size_t length = 0;
  ASSERT_TRUE(EncryptContentBuffer(plain, 10, TestKey(), block, length));
  std::unique_ptr<uint8_t[]> owner(block);
  for (size_t byte = 0; byte < length; ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      block[byte] ^= static_cast<uint8_t>(1u << bit);
      uint8_t* result = DecryptContentBuffer(block, length, TestKey(), false);
      EXPECT_EQ(result, nullptr) << "byte " << byte << " bit " << bit;
      delete[] result;
      block[byte] ^= static_cast<uint8_t>(1u << bit);
    }
  }
  uint8_t otherKey[32];
  std::memcpy(otherKey, TestKey(), 32);
  otherKey[31] ^= 1;
  EXPECT_EQ(DecryptContentBuffer(block, length, otherKey, false), nullptr);
  EXPECT_EQ(DecryptContentBuffer(block, 47, TestKey(), false), nullptr);
  EXPECT_EQ(DecryptContentBuffer(block, 0, TestKey(), false), nullptr);
  std::unique_ptr<uint8_t[]> intact(DecryptContentBuffer(block, length, TestKey(), false));
  ASSERT_NE(intact, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(intact.get()), "0123456789");
}

TEST(ContentCipherTest, EmptyPlainTextAndTheBase64Path)
{
  uint8_t* block = nullptr;
  size_t length = 0;
  ASSERT_TRUE(EncryptContentBuffer(nullptr, 0, TestKey(), block, length));
  std::unique_ptr<uint8_t[]> owner(block);
  EXPECT_EQ(length, 48u);
  size_t plainLength = 99;
  std::unique_ptr<uint8_t[]> empty(DecryptContentBuffer(block, length, TestKey(), false, &plainLength));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(plainLength, 0u);
  EXPECT_EQ(empty[0], 0);

  const char plain[] = "order file text";
  uint8_t* sealed = nullptr;
  ASSERT_TRUE(EncryptContentBuffer(plain, std::strlen(plain), TestKey(), sealed, length));
  std::unique_ptr<uint8_t[]> sealedOwner(sealed);
  const std::string text = Base64EncodeToString(sealed, length);
  std::unique_ptr<uint8_t[]> back(DecryptContentBuffer(text.data(), text.size(), TestKey(), true));
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(back.get()), plain);
  EXPECT_EQ(DecryptContentBuffer("!!!!", 4, TestKey(), true), nullptr);
}

TEST(ContentCipherTest, EncryptContentFileReplacesTheTarget)
{
  vrimtest::TempDir dir;
  const std::string source = dir.File("package.zip");
  const std::string target = dir.File("vrimu.vrimz");
  std::string bytes;
  for (int i = 0; i < 5000; ++i)
    bytes += static_cast<char>(i * 13);
  ASSERT_TRUE(vrimtest::WriteBytes(source, bytes));
  ASSERT_TRUE(vrimtest::WriteBytes(target, "old contents"));
  ASSERT_TRUE(EncryptContentFile(TestKey(), CDV_Path(source.c_str()), CDV_Path(target.c_str())));
  const std::string sealed = vrimtest::ReadBytes(target);
  ASSERT_EQ(sealed.size(), bytes.size() + 48);
  size_t length = 0;
  std::unique_ptr<uint8_t[]> back(DecryptContentBuffer(sealed.data(), sealed.size(), TestKey(), false, &length));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(back.get()), length), bytes);

  EXPECT_FALSE(EncryptContentFile(TestKey(), CDV_Path(dir.File("missing").c_str()), CDV_Path(target.c_str())));
  EXPECT_EQ(vrimtest::ReadBytes(target), sealed);
  EXPECT_FALSE(EncryptContentFile(TestKey(), CDV_Path(source.c_str()), CDV_Path(dir.File("no/such/out").c_str())));
}

TEST(PrefValueCipherTest, RoundTripAndFailuresLeaveTheStringUnchanged)
{
  const CDV_String secret("server pass \xC3\xA9");
  size_t length = 0;
  std::unique_ptr<uint8_t[]> block(EncryptPrefValue(secret, "3f9a0c27d18b4", "5e02a7c1", 100, length));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(length, 1 + 16 + 12 + secret.GetLength() + 16);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.get()), length).find("server pass"), std::string::npos);
  size_t secondLength = 0;
  std::unique_ptr<uint8_t[]> second(EncryptPrefValue(secret, "3f9a0c27d18b4", "5e02a7c1", 100, secondLength));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(std::memcmp(block.get(), second.get(), length), 0);

  CDV_String out("kept");
  ASSERT_TRUE(DecryptPrefValue(block.get(), length, "3f9a0c27d18b4", "5e02a7c1", 100, out));
  EXPECT_STREQ(out.GetBuffer(), secret.GetBuffer());

  CDV_String untouched("kept");
  EXPECT_FALSE(DecryptPrefValue(block.get(), length, "3f9a0c27d18b5", "5e02a7c1", 100, untouched));
  EXPECT_FALSE(DecryptPrefValue(block.get(), length, "3f9a0c27d18b4", "5e02a7c2", 100, untouched));
  EXPECT_FALSE(DecryptPrefValue(block.get(), length, "3f9a0c27d18b4", "5e02a7c1", 101, untouched));
  EXPECT_FALSE(DecryptPrefValue(block.get(), length - 1, "3f9a0c27d18b4", "5e02a7c1", 100, untouched));
  block[length / 2] ^= 0x40;
  EXPECT_FALSE(DecryptPrefValue(block.get(), length, "3f9a0c27d18b4", "5e02a7c1", 100, untouched));
  EXPECT_FALSE(DecryptPrefValue(nullptr, 0, "3f9a0c27d18b4", "5e02a7c1", 100, untouched));
  EXPECT_STREQ(untouched.GetBuffer(), "kept");
  EXPECT_EQ(EncryptPrefValue(secret, nullptr, "5e02a7c1", 100, length), nullptr);
  EXPECT_EQ(EncryptPrefValue(secret, "k", "c", 0, length), nullptr);
}

}  // namespace
