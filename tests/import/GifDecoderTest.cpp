// Our own GIF decoder and the GIF loader.
#include <gtest/gtest.h>

#include "foundation/CDV_Path.h"
#include "import/CDV_GifDecoder.h"
#include "import/CDV_MediaImporterFormats.h"
#include "import/MediaTestFiles.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"

namespace gif_decoder_test {

namespace {

// Writes LZW codes with the code width the decoder uses at each point.
class CodeWriter
{
public:
  // Starts in the state that follows a clear code. For a minimum code size of 2 the pixels are
  // codes 0 to 3, clear is 4, end is 5, the first free table entry is 6 and codes are 3 bits wide.
  explicit CodeWriter(int minCodeSize)
      : m_min(minCodeSize), m_clear(1 << minCodeSize), m_end(m_clear + 1), m_next(m_clear + 2),
        m_width(minCodeSize + 1), m_limit(1 << (minCodeSize + 1))
  {
  }
  // Appends the code at the current width, low bits first, then follows the growth of the
  // decoder's table to find the width of the next code. Codes 4, 0, 1, 2, 3, 5 come out as the
  // bytes 44 34 05 in hex.
  void Emit(int code)
  {
    // Fewer than 8 bits wait here between calls, because the loop below takes out each full byte.
    // With codes of at most 12 bits the 64-bit buffer cannot overflow.
    m_bits |= uint64_t(code) << m_count;
    m_count += m_width;
    while (m_count >= 8)
    {
      m_bytes.push_back(static_cast<char>(m_bits & 0xFF));
      m_bits >>= 8;
      m_count -= 8;
    }
    // The count runs one ahead of the decoder, which defines no entry for the first code after a
    // clear. From 6, three codes bring it to 9, past the limit of 8, so the fourth code has 4
    // bits. The width stops at 12, the most that GIF allows.
    if (m_next <= 4096 && ++m_next > m_limit && m_width < 12)
      m_limit <<= 1, ++m_width;
    // The reset comes after the code is written, because the clear code itself still has the old
    // width.
    if (code == m_clear)
      m_width = m_min + 1, m_limit = 1 << m_width, m_next = m_end + 1;
  }
  int Clear() const { return m_clear; }
  int End() const { return m_end; }
  // The minimum code size byte and the codes in sub-blocks, ended by the empty block.
  std::string Data()
  {
    // Works on a copy, so the padding byte for the last bits stays out of m_bytes and the writer's
    // state is unchanged.
    std::string bytes = m_bytes;
    if (m_count > 0)
      bytes.push_back(static_cast<char>(m_bits & 0xFF));
    std::string out(1, static_cast<char>(m_min));
    // The length of a sub-block is a single byte, hence the step of 255: 300 bytes become blocks
    // of 255 and 45.
    for (size_t i = 0; i < bytes.size(); i += 255)
    {
      const std::string block = bytes.substr(i, 255);
      out.push_back(static_cast<char>(block.size()));
      out += block;
    }
    out.push_back('\0');
    return out;
  }

private:
  // Members are initialised in this order, not in that of the constructor's list. m_end and m_next
  // are computed from m_clear, so m_clear has to stay before them.
  int m_min, m_clear, m_end, m_next, m_width, m_limit;
  uint64_t m_bits = 0;
  int m_count = 0;
  std::string m_bytes;
};

// The literal codes of the pixels after a clear code, then the end code.
std::string LiteralData(const std::vector<int>& pixels, int minCodeSize = 2)
{
  // Pixels must be below the clear code, 0 to 3 at the default size, or they would be read as
  // control codes. No string codes are used, yet the width still grows, since the decoder defines
  // entries for literals too.
  CodeWriter writer(minCodeSize);
  writer.Emit(writer.Clear());
  for (int p : pixels)
    writer.Emit(p);
  writer.Emit(writer.End());
  return writer.Data();
}

// Red, green, blue and white, as indices 0 to 3. The explicit length is needed because the text
// holds zero bytes and would otherwise end after the first \xFF.
const std::string kFourColours = std::string("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\xFF", 12);

// The header and screen descriptor. In 0x81 the high bit announces a global table and the low
// three bits, here 1, give its size as 2^(1+1) entries. The two zero bytes are the background
// index and the aspect ratio.
std::string Screen(int width, int height, bool globalTable = true, const char* signature = "GIF89a")
{
  std::string s = signature;
  mediatest::Put16(s, static_cast<uint32_t>(width));
  mediatest::Put16(s, static_cast<uint32_t>(height));
  s.push_back(static_cast<char>(globalTable ? 0x81 : 0x00));  // 4 entries
  s.push_back('\0');
  s.push_back('\0');
  if (globalTable)
    s += kFourColours;
  return s;
}

// An image descriptor without a local table, so its colours come from the screen's table. The data
// must begin with the minimum code size byte, as CodeWriter::Data returns it.
std::string Image(int left, int top, int width, int height, const std::string& data, bool interlaced = false)
{
  std::string s(1, '\x2C');
  mediatest::Put16(s, static_cast<uint32_t>(left));
  mediatest::Put16(s, static_cast<uint32_t>(top));
  mediatest::Put16(s, static_cast<uint32_t>(width));
  mediatest::Put16(s, static_cast<uint32_t>(height));
  s.push_back(static_cast<char>(interlaced ? 0x40 : 0x00));
  return s + data;
}

// A graphic control extension with the transparency flag set and no delay. It applies to the image
// that follows, so it goes directly before Image().
std::string Transparent(int index)
{
  return std::string("\x21\xF9\x04\x01\x00\x00", 6) + static_cast<char>(index) + std::string(1, '\0');
}

// What one decode left behind, copied out so that it outlives the image. The pixels stay empty
// when the image has none.
struct Decoded
{
  bool ok = false;
  int error = 0;
  int64_t width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

// Takes the decoder from the caller, so a test can decode twice with one object and see what
// carries over. The copy counts on rows without padding: 2 x 1 at 32 bits is 8 bytes.
Decoded Decode(CDV_GifDecoder& decoder, const std::string& bytes, int bits = 32)
{
  CDV_Image image;
  Decoded d;
  d.ok = decoder.DecodeMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, bits);
  d.error = decoder.GetError();
  d.width = image.GetWidth();
  d.height = image.GetHeight();
  if (image.GetPixels())
    d.pixels.assign(image.GetPixels(), image.GetPixels() + image.GetWidth() * image.GetHeight() * bits / 8);
  return d;
}

// Uses a new decoder for each call, so no state passes from one case to the next.
Decoded Decode(const std::string& bytes, int bits = 32)
{
  CDV_GifDecoder decoder;
  return Decode(decoder, bytes, bits);
}

TEST(GifDecoder, DecodesThroughTheGlobalTable)
{
  const Decoded d = Decode(Screen(2, 2) + Image(0, 0, 2, 2, LiteralData({0, 1, 2, 3})) + ";");
  ASSERT_TRUE(d.ok) << d.error;
  EXPECT_EQ(d.width, 2);
  EXPECT_EQ(d.height, 2);
  EXPECT_EQ(d.pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}));
  const Decoded rgb = Decode(Screen(2, 2, true, "GIF87a") + Image(0, 0, 2, 2, LiteralData({3, 3, 0, 0})) + ";", 24);
  ASSERT_TRUE(rgb.ok);
  EXPECT_EQ(rgb.pixels, (std::vector<uint8_t>{255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 0}));
}

TEST(GifDecoder, RepeatedStringsAndTheEntryAboutToBeDefined)
{
  // clear, 1, then code 6 (not defined yet: the string "1" + "1"), then 6 again ("1 1").
  CodeWriter writer(2);
  // The five pixels are 1, then two from the first 6 and two from the second. For the first 6 the
  // decoder has to build the entry from the previous string and that string's own first pixel.
  writer.Emit(writer.Clear());
  writer.Emit(1);
  writer.Emit(6);
  writer.Emit(6);
  writer.Emit(writer.End());
  const Decoded d = Decode(Screen(5, 1) + Image(0, 0, 5, 1, writer.Data()) + ";", 24);
  ASSERT_TRUE(d.ok) << d.error;
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(d.pixels[i * 3 + 1], 255) << i;  // green: index 1
}

// The expected codes fall into groups: 1 for no input, 2 for data that ends too early, 3 for
// content that breaks the format and 4 for a screen that is too large. At 32 bits 65535 x 65535
// would need about 17 GB.
TEST(GifDecoder, BrokenFilesFailWithTheirCode)
{
  CodeWriter undefined(2);
  undefined.Emit(undefined.Clear());
  undefined.Emit(0);
  undefined.Emit(7);  // entry 6 is the one about to be defined
  const struct
  {
    const char* name;
    std::string bytes;
    int error;
  } cases[] = {
      {"GIX", Screen(2, 1, true, "GIX89a") + Image(0, 0, 2, 1, LiteralData({0, 1})) + ";", 3},
      {"short header", "GIF8", 2},
      {"outside the screen", Screen(2, 2) + Image(1, 0, 2, 2, LiteralData({0, 1, 2, 3})) + ";", 3},
      {"no trailer", Screen(2, 1) + Image(0, 0, 2, 1, LiteralData({0, 1})), 2},
      {"extension cut short", Screen(2, 1) + Image(0, 0, 2, 1, LiteralData({0, 1})) + "!", 2},
      {"bad introducer", Screen(2, 1) + "X", 3},
      {"no colour table", Screen(2, 1, false) + Image(0, 0, 2, 1, LiteralData({0, 1})) + ";", 3},
      {"undefined code", Screen(2, 1) + Image(0, 0, 2, 1, undefined.Data()) + ";", 3},
      {"huge screen", Screen(65535, 65535) + ";", 4},
  };
  for (const auto& c : cases)
  {
    const Decoded d = Decode(c.bytes);
    EXPECT_FALSE(d.ok) << c.name;
    EXPECT_EQ(d.error, c.error) << c.name;
  }
  CDV_GifDecoder decoder;
  CDV_Image image;
  EXPECT_FALSE(decoder.DecodeMemory(nullptr, 0, image, 32));
  EXPECT_EQ(decoder.GetError(), 1);
}

// A screen that the file's data cannot fill is refused before the canvas is made, with the size
// the header claimed; one its frames can fill is decoded.
TEST(GifDecoder, AScreenLargerThanItsDataCanFillIsRefusedBeforeTheCanvasIsMade)
{
  // The second case has no frame at all and still reports LargerThanOpened, so the size limit is
  // judged before the amount of data. For a picture that decodes, the refusal's size stays 0 x 0.
  const struct
  {
    const char* name;
    std::string bytes;
    EDV_PictureRefusal why;
    int64_t width, height;
  } cases[] = {
      {"10,000 x 10,000 in a few bytes", Screen(10000, 10000) + Image(0, 0, 2, 1, LiteralData({0, 1})) + ";",
       EDV_PictureRefusal::MoreThanItsDataHolds, 10000, 10000},
      {"65,535 x 65,535", Screen(65535, 65535) + ";", EDV_PictureRefusal::LargerThanOpened, 65535, 65535},
      {"2 x 1", Screen(2, 1) + Image(0, 0, 2, 1, LiteralData({0, 1})) + ";", EDV_PictureRefusal::None, 0, 0},
  };
  for (const auto& c : cases)
  {
    CDV_GifDecoder decoder;
    CDV_Image image;
    const bool ok = decoder.DecodeMemory(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), image, 32);
    EXPECT_EQ(ok, c.why == EDV_PictureRefusal::None) << c.name;
    EXPECT_EQ(image.m_Refusal.m_eWhy, c.why) << c.name;
    EXPECT_EQ(image.m_Refusal.m_nWidth, c.width) << c.name;
    EXPECT_EQ(image.m_Refusal.m_nHeight, c.height) << c.name;
  }
}

TEST(GifDecoder, InterlacedRowsComeOutInOrder)
{
  // One column of eight rows, stored in the order of the four passes.
  const std::vector<int> rowValue = {0, 2, 0, 3, 0, 1, 1, 2};
  std::vector<int> passOrder(8);
  // Entry i is the row stored at place i: every eighth row from 0, every eighth from 4, every
  // fourth from 2, then the odd rows.
  const int order[8] = {0, 4, 2, 6, 1, 3, 5, 7};
  for (int i = 0; i < 8; ++i)
    passOrder[i] = rowValue[order[i]];
  const Decoded d = Decode(Screen(1, 8) + Image(0, 0, 1, 8, LiteralData(passOrder), true) + ";", 24);
  ASSERT_TRUE(d.ok) << d.error;
  // Red alone tells indices 0 and 3 from 1 and 2. That is enough here: rows left in stored order
  // would show 255 in row 1, where index 2 needs 0.
  const uint8_t red[4] = {255, 0, 0, 255};
  for (int row = 0; row < 8; ++row)
    EXPECT_EQ(d.pixels[row * 3], red[rowValue[row]]) << row;
}

TEST(GifDecoder, TransparencyDoesNotLeakIntoTheNextDecode)
{
  CDV_GifDecoder decoder;
  const std::string data = LiteralData({0, 1});
  const Decoded first = Decode(decoder, Screen(2, 1) + Transparent(1) + Image(0, 0, 2, 1, data) + ";");
  ASSERT_TRUE(first.ok);
  // Bytes 3 and 7 are the alpha values of the two pixels. The second file has no control
  // extension, so index 1 must be opaque again although the same decoder is used.
  EXPECT_EQ(first.pixels[3], 255);
  EXPECT_EQ(first.pixels[7], 0);
  const Decoded second = Decode(decoder, Screen(2, 1) + Image(0, 0, 2, 1, data) + ";");
  ASSERT_TRUE(second.ok);
  EXPECT_EQ(second.pixels[7], 255);
}

TEST(GifDecoder, FramesPaintOverEachOtherAndIndicesBeyondTheTableShowTheFirstColour)
{
  // A 2-entry local table on the second frame: index 3 lies beyond it.
  std::string second(1, '\x2C');
  // Left 1, top 0, size 1 x 1: the frame covers just the right pixel, replacing index 2 with 3.
  mediatest::Put16(second, 1);
  mediatest::Put16(second, 0);
  mediatest::Put16(second, 1);
  mediatest::Put16(second, 1);
  second.push_back('\x80');  // local table of 2 entries
  second += std::string("\x10\x20\x30\x40\x50\x60", 6);
  second += LiteralData({3});
  const Decoded d = Decode(Screen(2, 1) + Image(0, 0, 2, 1, LiteralData({1, 2})) + second + ";", 24);
  ASSERT_TRUE(d.ok) << d.error;
  // Pixel 0 keeps index 1 (entry 1 of the local table), pixel 1 has index 3 (entry 0).
  EXPECT_EQ(d.pixels, (std::vector<uint8_t>{0x40, 0x50, 0x60, 0x10, 0x20, 0x30}));
}

TEST(GifDecoder, LoaderReadsFilesAt32BitsWithoutResolution)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("a.gif");
  ASSERT_TRUE(vrimtest::WriteBytes(file, Screen(2, 1) + Transparent(0) + Image(0, 0, 2, 1, LiteralData({0, 3})) + ";"));
  CDV_MediaImporterGif loader;
  ASSERT_TRUE(loader.CanLoadFile(CDV_Path(file)));
  ASSERT_TRUE(loader.LoadFile(CDV_Path(file)));
  CDV_Image image;
  // A value set beforehand shows that the GIF loader leaves the image's resolution alone.
  image.m_nResolutionX = 300;
  ASSERT_TRUE(loader.CopyToImage(&image, nullptr, 32));
  // The transparent pixel keeps its red and loses only its alpha.
  EXPECT_EQ(std::vector<uint8_t>(image.GetPixels(), image.GetPixels() + 8),
            (std::vector<uint8_t>{255, 0, 0, 0, 255, 255, 255, 255}));
  EXPECT_EQ(image.m_nResolutionX, 300);
  EXPECT_FALSE(loader.CanLoadFile(CDV_Path(dir.File("missing.gif"))));
  ASSERT_TRUE(vrimtest::WriteBytes(file, "GIX89a"));
  EXPECT_FALSE(loader.LoadFile(CDV_Path(file)));
  EXPECT_EQ(loader.GetDecoder().GetError(), 3);
}

}  // namespace

}  // namespace gif_decoder_test
