// Decoding of the older library shape files.

#include "library/CDV_VrimShapeFileCipher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/CDV_VrimAppFolders.h"
#include "library/CDV_VrimLibraryNotice.h"
#include "library/LibraryTestSupport.h"

namespace shape_file_cipher_test {

using namespace std::string_literals;

// The test's own modular power, by repeated multiplication (small numbers only).
uint64_t SlowPowMod(uint64_t value, uint64_t exponent, uint64_t modulus)
{
  // The remainder gives 0 for a modulus of 1. Products are exact only while the modulus stays
  // within 32 bits, and the time grows with the exponent itself.
  uint64_t result = 1 % modulus;
  for (uint64_t i = 0; i < exponent; ++i)
    result = (result * (value % modulus)) % modulus;
  return result;
}

// Appends the word as eight bytes, lowest first, the layout the decoder reads: 0x44332211 becomes
// 11 22 33 44 00 00 00 00.
void PutWord(std::vector<uint8_t>& bytes, uint64_t word)
{
  for (int i = 0; i < 8; ++i)
    bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
}

TEST(ShapeFileCipher, BlockSizeFollowsTheModulusBitLength)
{
  struct Case
  {
    DV_UInt128 modulus;
    size_t block;
  };
  // The size is the bit length divided by eight, rounded down: 3233 has 12 bits and gives 1, 65536
  // has 17 and gives 2. The exception is 255, which has eight bits but gives 0.
  const Case cases[] = {
      {0, 0}, {255, 0}, {256, 1}, {3233, 1}, {65535, 2}, {65536, 2},
      {0xFFFFFFFFFFFFFFFFull, 8}, {DV_UInt128(1) << 64, 8}, {DV_UInt128(1) << 72, 9},
  };
  // The message shows the low 64 bits only, so a failure for 2^64 or 2^72 is printed as 0.
  for (const Case& c : cases)
    EXPECT_EQ(GetBlockSize(c.modulus), c.block) << static_cast<uint64_t>(c.modulus);
  EXPECT_EQ(GetExponentBits(0), std::vector<bool>{});
  // 17 is 10001 in binary: five flags without leading zeros, a pattern that reads the same from
  // both ends.
  EXPECT_EQ(GetExponentBits(17), (std::vector<bool>{true, false, false, false, true}));
}

TEST(ShapeFileCipher, PowModAgreesWithRepeatedMultiplication)
{
  // 5000 lies above the modulus and must be reduced first, and 3232 is the largest remainder. 200
  // is 11001000 in binary, so taking its bits in the wrong order would show.
  for (uint64_t value : {0ull, 1ull, 2ull, 65ull, 3232ull, 5000ull})
    for (uint64_t exponent : {1ull, 2ull, 17ull, 200ull})
      EXPECT_EQ(static_cast<uint64_t>(PowMod128(value, GetExponentBits(exponent), 3233)),
                SlowPowMod(value, exponent, 3233))
          << value << "^" << exponent;
  // A modulus near 2^64: products stay exact in 128 bits.
  const uint64_t m = 0xFFFFFFFFFFFFFFC5ull;  // the largest prime below 2^64
  // m - 1 behaves as -1 modulo m, so its square is 1 and its cube is m - 1. The answers are known
  // without SlowPowMod, whose 64-bit products would overflow here.
  EXPECT_EQ(static_cast<uint64_t>(PowMod128(m - 1, GetExponentBits(2), m)), 1u);
  EXPECT_EQ(static_cast<uint64_t>(PowMod128(m - 1, GetExponentBits(3), m)), m - 1);
}

TEST(ShapeFileCipher, ArgumentAndShapeChecks)
{
  std::vector<uint8_t> words;
  PutWord(words, 0);
  std::vector<uint8_t> out{9, 9};
  struct Case
  {
    const char* what;
    DV_UInt128 exponent;
    DV_UInt128 modulus;
    const uint8_t* input;
    size_t length;
    size_t block;
    bool ok;
  };
  const uint8_t seven[7] = {};
  // A block of 0 asks for the size that follows from the modulus, which is why 255 is refused and
  // 256 accepted. The zero modulus is given a block of 4, so that the refusal comes from the
  // modulus and not from a missing block size.
  const Case cases[] = {
      {"modulus 255", 1, 255, words.data(), 8, 0, false},
      {"modulus 256", 1, 256, words.data(), 8, 0, true},
      {"zero exponent", 0, 256, words.data(), 8, 0, false},
      {"zero modulus", 1, 0, words.data(), 8, 4, false},
      {"no input", 1, 256, nullptr, 8, 0, false},
      {"empty input", 1, 256, words.data(), 0, 0, false},
      {"shorter than a word", 1, 256, seven, 7, 0, false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(DecipherShapeWords(c.exponent, c.modulus, c.input, c.length, out, c.block), c.ok)
        << c.what;
    // This holds for the accepted row too: its only word is 0, a plain text of length 0.
    EXPECT_TRUE(out.empty()) << c.what;
  }
}

TEST(ShapeFileCipher, ExponentOneCopiesTheLowBlockBytesOfEachWord)
{
  // B = 4, three words, L = 6: bytes 0-3 from word two, 4-5 from word three.
  std::vector<uint8_t> input;
  PutWord(input, 6);
  PutWord(input, 0x0000000044332211ull);
  PutWord(input, 0x0000000088776655ull);
  std::vector<uint8_t> out;
  // 2^40 is above each of these words, so they pass through unchanged. The block of 4 is passed in
  // because the modulus alone would give 5 (41 bits). The last two bytes of the third word, 77 and
  // 88, lie beyond L and are dropped.
  ASSERT_TRUE(DecipherShapeWords(1, DV_UInt128(1) << 40, input.data(), input.size(), out, 4));
  EXPECT_EQ(out, (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66}));

  // Exponent 1 reduces every word modulo the modulus (B = 1 for 1000).
  input.clear();
  PutWord(input, 1000 + 3);        // L = 3
  PutWord(input, 1000 + 0x41);     // 'A'
  PutWord(input, 2000 + 0x42);     // 'B'
  PutWord(input, 0x43);            // 'C'
  PutWord(input, 0x44);            // surplus word, dropped
  // out still holds the six bytes of the first part, so the result must replace them and not be
  // appended.
  ASSERT_TRUE(DecipherShapeWords(1, 1000, input.data(), input.size(), out));
  EXPECT_EQ(std::string(out.begin(), out.end()), "ABC");

  // The first word alone with L = 0 is an empty plain text.
  input.clear();
  PutWord(input, 0);
  ASSERT_TRUE(DecipherShapeWords(1, 1000, input.data(), input.size(), out));
  EXPECT_TRUE(out.empty());
}

TEST(ShapeFileCipher, LengthsBeyondTheWordsOrTheCapAndRaggedInputAreRefused)
{
  std::vector<uint8_t> out;
  struct Case
  {
    const char* what;
    std::vector<uint64_t> words;
    size_t extraBytes;
    bool ok;
  };
  // With B = 4 two data words carry 8 bytes, so L = 8 just fits and 9 does not. The 4 GiB case has
  // a length word and no data at all. The ragged case is refused for its 19 input bytes, although
  // its one whole data word would cover L = 4.
  const Case cases[] = {
      {"L equal to what two words carry", {8, 0x1111, 0x2222}, 0, true},
      {"L one beyond what the words carry", {9, 0x1111, 0x2222}, 0, false},
      {"L of 4 GiB - 1 from one word", {0xFFFFFFFFull}, 0, false},
      {"a ragged last word", {4, 0x1111}, 3, false},
  };
  for (const Case& c : cases)
  {
    std::vector<uint8_t> input;
    for (uint64_t w : c.words)
      PutWord(input, w);
    input.insert(input.end(), c.extraBytes, 0x7F);
    // Old content shows whether a refusal really empties the output.
    out.assign(3, 0xAA);
    EXPECT_EQ(DecipherShapeWords(1, DV_UInt128(1) << 40, input.data(), input.size(), out, 4),
              c.ok)
        << c.what;
    if (c.ok)
    {
      // Only the first row is accepted, so one expected value is enough: each word gives its low
      // four bytes, lowest first.
      EXPECT_EQ(out, (std::vector<uint8_t>{0x11, 0x11, 0, 0, 0x22, 0x22, 0, 0})) << c.what;
    }
    else
    {
      EXPECT_TRUE(out.empty()) << c.what;
    }
  }
  // A length over the cap is refused even when enough words follow (B = 8).
  std::vector<uint8_t> input;
  PutWord(input, kDV_ShapeCipherMaxPlainBytes + 1);
  // The zeros after the length word carry cap + 8 bytes, more than the cap + 1 asked for, so a
  // shortage of words cannot be the cause of the refusal. That needs a cap divisible by 8, or the
  // input would be ragged.
  input.resize(8 + kDV_ShapeCipherMaxPlainBytes + 8, 0);
  EXPECT_FALSE(DecipherShapeWords(1, DV_UInt128(1) << 70, input.data(), input.size(), out, 8));
  EXPECT_TRUE(out.empty());
}

TEST(ShapeFileCipher, RoundTripOfATextEncipheredByTheTest)
{
  // n 3233 = 61 x 53, e 17, d 2753: one plain byte a word.
  const std::string text = "LCUT older shape \x01\x00\xff"s;
  std::vector<uint8_t> input;
  PutWord(input, SlowPowMod(text.size(), 17, 3233));
  // The loop variable is unsigned so that 0xFF becomes 255. A signed char would widen to a huge
  // word.
  for (unsigned char c : text)
    PutWord(input, SlowPowMod(c, 17, 3233));
  std::vector<uint8_t> out;
  ASSERT_TRUE(DecipherShapeWords(2753, 3233, input.data(), input.size(), out));
  EXPECT_EQ(std::string(out.begin(), out.end()), text);
  // The wrong exponent gives other bytes.
  const bool decoded = DecipherShapeWords(17, 3233, input.data(), input.size(), out, 1);
  // The wrong exponent also garbles the length word, so the decoder may refuse the input outright.
  // Either outcome is accepted.
  EXPECT_TRUE(!decoded || std::string(out.begin(), out.end()) != text);
}

TEST(ShapeFileCipher, DecodingDoesNotTouchTheRandomSequence)
{
  std::vector<uint8_t> input;
  PutWord(input, 1);
  PutWord(input, 0x41);
  std::vector<uint8_t> out;
  std::srand(1234);
  const int first = std::rand();
  // Seeding again rewinds the sequence. If decoding drew even one number, the rand() at the end
  // would no longer return the first value.
  std::srand(1234);
  ASSERT_TRUE(DecipherShapeWords(1, 1000, input.data(), input.size(), out));
  SetOlderShapeFileKey({1, 1000});
  ASSERT_TRUE(DecodeOlderShapeFile(input.data(), input.size(), out));
  // The key is shared by the whole program and would otherwise reach the tests that expect none.
  ClearOlderShapeFileKey();
  EXPECT_EQ(std::rand(), first);
}

using OlderShapeKeyTest = vrimtest::LibraryNoticeTest;

// Two refused decodes must lead to a single notice. The error text is filled whenever the caller
// passes a string for it, and leaving it out is allowed.
TEST_F(OlderShapeKeyTest, WithoutAKeyOlderFilesAreRefusedAndTheUserToldOnce)
{
  std::vector<uint8_t> input;
  PutWord(input, 1);
  PutWord(input, 0x41);
  std::vector<uint8_t> out{1};
  std::string error;
  CDV_VrimOlderShapeKey key;
  EXPECT_FALSE(GetOlderShapeFileKey(key));
  EXPECT_FALSE(DecodeOlderShapeFile(input.data(), input.size(), out, &error));
  EXPECT_FALSE(DecodeOlderShapeFile(input.data(), input.size(), out));
  EXPECT_TRUE(out.empty());
  const char* text =
      "This shape file is in the older format, which this installation is not set up to read.";
  EXPECT_EQ(error, text);
  EXPECT_EQ(m_notices, std::vector<std::string>{text});
}

TEST_F(OlderShapeKeyTest, TheKeyComesFromTheConfigurationUnlessTheProgramSetsOne)
{
  auto* folders = new CDV_VrimAppFolders();
  CDV_ConfigElement element;
  element.m_Name = "shape_key";
  // The modulus is given in hexadecimal, 0x3E8 being 1000, and the exponent in decimal, so both
  // notations must be read.
  element.m_Attributes = {{"exponent", "1"}, {"modulus", "0x3E8"}};
  folders->m_Config.m_Elements.push_back(element);
  RegisterAppFolders(folders, nullptr);
  CDV_VrimOlderShapeKey key;
  ASSERT_TRUE(GetOlderShapeFileKey(key));
  EXPECT_EQ(key.exponent, 1u);
  EXPECT_EQ(key.modulus, 1000u);
  std::vector<uint8_t> input;
  // 1001 becomes L = 1 and 1065 becomes 0x41 only modulo 1000. This shows that the configured
  // modulus was used, as a length of 1001 would be refused.
  PutWord(input, 1001);
  PutWord(input, 1000 + 0x41);
  std::vector<uint8_t> out;
  ASSERT_TRUE(DecodeOlderShapeFile(input.data(), input.size(), out));
  EXPECT_EQ(out, std::vector<uint8_t>{0x41});
  EXPECT_TRUE(m_notices.empty());

  // The configuration element is still there, so getting 5000 back shows that the key set by the
  // program wins.
  SetOlderShapeFileKey({3, 5000});
  ASSERT_TRUE(GetOlderShapeFileKey(key));
  EXPECT_EQ(key.modulus, 5000u);

  // Malformed values count as no key.
  ClearOlderShapeFileKey();
  for (const char* bad : {"", "-1", "12x", "0", " 7"})
  {
    // The modulus stays valid, so the exponent alone causes each refusal. The change reaches
    // GetOlderShapeFileKey through the registered folders, which shows that the earlier good key
    // is not remembered.
    folders->m_Config.m_Elements[0].m_Attributes = {{"exponent", bad}, {"modulus", "1000"}};
    EXPECT_FALSE(GetOlderShapeFileKey(key)) << bad;
  }
}

}  // namespace shape_file_cipher_test
