// The tracer's BMP reader: header forms, palettes, thresholds, run lengths and refused files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "trace/CDV_TraceBitmap.h"

namespace trace_bmp_reader_test {

namespace {

void Le(std::string& out, uint64_t value, int bytes)
{
  for (int i = 0; i < bytes; ++i)
    out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A Windows BMP: headers, colour table (4 bytes an entry), then the pixel bytes as given.
std::string MakeBmp(int32_t width, int32_t height, int bits, int compression,
                    const std::vector<uint32_t>& colours, const std::string& pixels,
                    int planes = 1, int headerSize = 40)
{
  std::string out = "BM";
  const uint32_t offset = 14 + headerSize + 4 * static_cast<uint32_t>(colours.size());
  Le(out, offset + pixels.size(), 4);
  Le(out, 0, 4);
  Le(out, offset, 4);
  Le(out, headerSize, 4);
  Le(out, static_cast<uint32_t>(width), 4);
  Le(out, static_cast<uint32_t>(height), 4);
  Le(out, planes, 2);
  Le(out, bits, 2);
  Le(out, compression, 4);
  Le(out, pixels.size(), 4);
  Le(out, 2835, 4);
  Le(out, 2835, 4);
  Le(out, colours.size(), 4);
  Le(out, 0, 4);
  if (headerSize > 40)
    out.append(headerSize - 40, '\0');
  for (uint32_t c : colours)
    Le(out, c, 4);
  return out + pixels;
}

std::string Bytes(std::initializer_list<int> values)
{
  std::string out;
  for (int v : values)
    out += static_cast<char>(v);
  return out;
}

// The bitmap as rows of '#' (black) and '.', row 0 first.
std::string Picture(const CDV_PotraceBitmap& bitmap)
{
  std::string out;
  for (int64_t y = 0; y < bitmap.GetHeight(); ++y)
  {
    for (int64_t x = 0; x < bitmap.GetWidth(); ++x)
      out += bitmap.Get(x, y) ? '#' : '.';
    out += '\n';
  }
  return out;
}

class TraceBmpReaderTest : public ::testing::Test
{
protected:
  int64_t Read(const std::string& bytes, double level = 0.5)
  {
    const std::string path = m_dir.File("in.bmp");
    EXPECT_TRUE(vrimtest::WriteBytes(path, bytes));
    return ReadTraceBmp(m_bitmap, CDV_Path(path), level);
  }
  vrimtest::TempDir m_dir;
  CDV_PotraceBitmap m_bitmap;
};

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

TEST_F(TraceBmpReaderTest, RefusedAndEmptyFiles)
{
  EXPECT_EQ(ReadTraceBmp(m_bitmap, CDV_Path(m_dir.File("missing.bmp")), 0.5), -1);
  EXPECT_EQ(Read(""), -3);
  EXPECT_EQ(Read(" \t\r\n\f# a comment\n# another"), -3);
  EXPECT_EQ(Read("\x0b" "BM"), -4);
  EXPECT_EQ(Read("PM"), -4);
  EXPECT_EQ(Read(MakeBmp(1, 1, 24, 0, {}, std::string(4, '\0'), 1, 20)), -2);
  EXPECT_EQ(Read(MakeBmp(1, 1, 24, 0, {}, std::string(4, '\0'), 2)), -2);
  EXPECT_EQ(Read(MakeBmp(1, -1, 24, 0, {}, std::string(4, '\0'))), -2);
  EXPECT_EQ(Read(MakeBmp(1, 1, 16, 0, {}, std::string(4, '\0'))), -2);
  EXPECT_EQ(Read(MakeBmp(1, 1, 24, 3, {}, std::string(4, '\0'))), -2);
}

TEST_F(TraceBmpReaderTest, SizesPastTheBudgetOrTheFileAreRefusedBeforeAllocating)
{
  EXPECT_EQ(Read(MakeBmp(100000, 100000, 24, 0, {}, std::string(4, '\0'))), -2);
  EXPECT_EQ(m_bitmap.GetWidth(), 0);
  // A data offset past the end of the file.
  std::string bytes = MakeBmp(1, 1, 24, 0, {}, std::string(4, '\0'));
  bytes[10] = static_cast<char>(0xF0);
  EXPECT_EQ(Read(bytes), -2);
  // A colour table longer than the file.
  std::string table = MakeBmp(1, 1, 8, 0, {kWhite}, std::string(4, '\0'));
  table[46] = static_cast<char>(200);
  EXPECT_EQ(Read(table), -2);
}

TEST_F(TraceBmpReaderTest, AnEmptyPictureDecodesNothing)
{
  EXPECT_EQ(Read(MakeBmp(0, 3, 8, 0, {kBlack}, "")), 0);
  EXPECT_EQ(m_bitmap.GetWidth(), 0);
  EXPECT_EQ(m_bitmap.GetHeight(), 3);
  // Rows count as whole words against the budget: a narrow picture cannot be endlessly tall.
  EXPECT_EQ(Read(MakeBmp(0, 0x7FFFFFFF, 8, 0, {kBlack}, "")), -2);
  EXPECT_EQ(Read(MakeBmp(1, 1 << 23, 8, 0, {kBlack}, "")), -2);
  EXPECT_EQ(Read(MakeBmp(1, 1 << 22, 8, 0, {kBlack}, std::string(4, '\0'))), 1);
  EXPECT_EQ(m_bitmap.GetHeight(), 1 << 22);
  EXPECT_TRUE(m_bitmap.Get(0, 0));
}

TEST_F(TraceBmpReaderTest, TwentyFourBitThresholdAndBottomUpRows)
{
  // Two rows of two pixels (B, G, R): sums 382 and 383, then black and white.
  const std::string pixels = Bytes({127, 127, 128, 127, 128, 128, 0, 0}) +
                             Bytes({0, 0, 0, 255, 255, 255, 0, 0});
  ASSERT_EQ(Read(MakeBmp(2, 2, 24, 0, {}, pixels)), 0);
  EXPECT_EQ(Picture(m_bitmap), "#.\n#.\n");
  ASSERT_EQ(Read(MakeBmp(2, 2, 24, 0, {}, pixels), 0.0), 0);
  EXPECT_EQ(Picture(m_bitmap), "..\n#.\n");
}

TEST_F(TraceBmpReaderTest, LeadingBlanksAndCommentsAreSkipped)
{
  const std::string pixels = Bytes({0, 0, 0, 0});
  ASSERT_EQ(Read("# note\n  \n" + MakeBmp(1, 1, 24, 0, {}, pixels)), 0);
  EXPECT_EQ(Picture(m_bitmap), "#\n");
}

TEST_F(TraceBmpReaderTest, OneBitPaletteOrder)
{
  // Ten pixels wide: two bytes of bits and two of padding a row.
  const std::string pixels = Bytes({0xA0, 0x40, 0, 0});
  ASSERT_EQ(Read(MakeBmp(10, 1, 1, 0, {kWhite, kBlack}, pixels)), 0);
  EXPECT_EQ(Picture(m_bitmap), "#.#......#\n");
  ASSERT_EQ(Read(MakeBmp(10, 1, 1, 0, {kBlack, kWhite}, pixels)), 0);
  EXPECT_EQ(Picture(m_bitmap), ".#.######.\n");
}

TEST_F(TraceBmpReaderTest, PaletteIndexPastTheTableIsWhite)
{
  const std::string pixels = Bytes({0, 1, 5, 255});
  ASSERT_EQ(Read(MakeBmp(4, 1, 8, 0, {kBlack, kWhite}, pixels)), 0);
  EXPECT_EQ(Picture(m_bitmap), "#...\n");
  // Four bits: indices from the high nibble first.
  ASSERT_EQ(Read(MakeBmp(4, 1, 4, 0, {kWhite, kBlack, 0x808080}, Bytes({0x12, 0x1F, 0, 0}))), 0);
  EXPECT_EQ(Picture(m_bitmap), "#.#.\n");
}

TEST_F(TraceBmpReaderTest, OldOs2Header)
{
  std::string out = "BM";
  Le(out, 14 + 12 + 6 + 4, 4);
  Le(out, 0, 4);
  Le(out, 14 + 12 + 6, 4);
  Le(out, 12, 4);
  Le(out, 3, 2);
  Le(out, 1, 2);
  Le(out, 1, 2);
  Le(out, 1, 2);
  out += Bytes({255, 255, 255, 0, 0, 0});
  out += Bytes({0x40, 0, 0, 0});
  ASSERT_EQ(Read(out), 0);
  EXPECT_EQ(Picture(m_bitmap), ".#.\n");
}

TEST_F(TraceBmpReaderTest, EarlyEndKeepsTheRowsRead)
{
  const std::string pixels = Bytes({0, 0, 0, 0, 255, 255});
  EXPECT_EQ(Read(MakeBmp(1, 3, 24, 0, {}, pixels)), 1);
  EXPECT_EQ(Picture(m_bitmap), "#\n.\n.\n");
}

TEST_F(TraceBmpReaderTest, EightBitRunLengths)
{
  // Row 0: three black, one white; end of line; delta (1, 0) then an absolute run of three
  // (padded); a delta far outside the bitmap; end of bitmap.
  const std::string stream =
    Bytes({3, 0, 1, 1, 0, 0, 0, 2, 1, 0, 0, 3, 0, 1, 0, 0, 0, 2, 200, 200, 2, 0, 0, 1});
  ASSERT_EQ(Read(MakeBmp(4, 3, 8, 1, {kBlack, kWhite}, stream)), 0);
  EXPECT_EQ(Picture(m_bitmap), "###.\n.#.#\n....\n");
  // Without an end marker the file ends early.
  EXPECT_EQ(Read(MakeBmp(4, 3, 8, 1, {kBlack, kWhite}, Bytes({4, 0}))), 1);
  EXPECT_EQ(Picture(m_bitmap), "####\n....\n....\n");
}

TEST_F(TraceBmpReaderTest, FourBitRunLengths)
{
  // A run of five alternating nibbles (black, white), then an absolute run of three nibbles.
  const std::string stream = Bytes({5, 0x01, 0, 0, 0, 3, 0x10, 0x10, 0, 1});
  ASSERT_EQ(Read(MakeBmp(5, 2, 4, 2, {kBlack, kWhite}, stream)), 0);
  EXPECT_EQ(Picture(m_bitmap), "#.#.#\n.#...\n");
}

}  // namespace

}  // namespace trace_bmp_reader_test
