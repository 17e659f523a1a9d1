// Library shape files (".lcut2"): the checked header, the deferred body, the older enciphered
// format, single SVG parts and font-backed glyph tables.

#include "library/LibraryShapeFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_BitStream.h"
#include "geometry/CDV_VrimSubpath.h"
#include "library/CDV_VrimLibraryNotice.h"
#include "library/CDV_VrimShapeFileCipher.h"
#include "library/LibraryTestSupport.h"
#include "document/ObjectTestShapes.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/TextTestFonts.h"

namespace library_shape_file_test {

std::vector<uint8_t> Hex(const std::string& text)
{
  std::vector<uint8_t> bytes;
  std::string digits;
  for (char c : text)
    if (std::isxdigit(static_cast<unsigned char>(c)))
      digits += c;
  for (size_t i = 0; i + 1 < digits.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}

void Append(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& more)
{
  bytes.insert(bytes.end(), more.begin(), more.end());
}

void PutU32(std::vector<uint8_t>& b, uint32_t v)
{
  for (int i = 0; i < 4; ++i)
    b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutString(std::vector<uint8_t>& b, const std::string& s)
{
  b.push_back(static_cast<uint8_t>(s.size()));
  b.push_back(static_cast<uint8_t>(s.size() >> 8));
  b.insert(b.end(), s.begin(), s.end());
}

void PutDouble(std::vector<uint8_t>& b, double d)
{
  uint64_t v;
  std::memcpy(&v, &d, 8);
  for (int i = 0; i < 8; ++i)
    b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutFloat(std::vector<uint8_t>& b, float f)
{
  uint32_t v;
  std::memcpy(&v, &f, 4);
  PutU32(b, v);
}

// The header of a 2-part file "Flowers" (id 7, flags A 0x11, body version 0x12), byte by byte;
// the body starts at offset 78.
const char kTwoPartHeader[] =
    "56 52 49 4D"                      // 0  "VRIM"
    "00 00 00 00  00 00 00 00"         // 4  reserved
    "07 00 00 00"                      // 12 id 7
    "07 00 46 6C 6F 77 65 72 73"       // 16 "Flowers"
    "11 00 00 00"                      // 25 flags A
    "12 00 00 00"                      // 29 body version
    "A5 E7 93 BC"                      // 33 CRC-32 of 07 00 00 00
    "E6 EF E1 C9"                      // 37 CRC-32 of 11 00 00 00
    "02 00 00 00"                      // 41 part count
    "9C 1A 12 B2"                      // 45 CRC-32 of "Flowers"
    "00 00 00 00"                      // 49 flags B
    "04 00 52 6F 73 65  00 00 00 00"   // 53 "Rose"
    "05 00 54 75 6C 69 70  00 00 00 00"// 63 "Tulip"
    "00 00 00 00";                     // 74 reserved
constexpr size_t kCrcFlagsAOffset = 37;
constexpr size_t kPartCountOffset = 41;

// The body: "LCUT", then per part its name and a group record written with the body version:
// "Rose" a group of one square, "Tulip" a group of two.
std::vector<uint8_t> TwoPartBody(bool withMagic = true)
{
  std::vector<uint8_t> body;
  if (withMagic)
    Append(body, Hex("4C 43 55 54"));
  const char* names[2] = {"Rose", "Tulip"};
  for (int part = 0; part < 2; ++part)
  {
    PutString(body, names[part]);
    CDV_VrimObjectGroup group;
    group.AddChild(vrimtest::NewRectShape(0, 0, 10, 10));
    if (part == 1)
      group.AddChild(vrimtest::NewRectShape(20, 0, 5, 5));
    CDV_BitStreamLittleEndian stream;
    group.WriteRecord(stream, 0x12);
    body.insert(body.end(), stream.GetBuffer(), stream.GetBuffer() + stream.GetByteSize());
  }
  return body;
}

std::vector<uint8_t> TwoPartFile(bool withMagic = true)
{
  std::vector<uint8_t> file = Hex(kTwoPartHeader);
  Append(file, TwoPartBody(withMagic));
  return file;
}

TEST(LibraryShapeFile, TheHeaderIsReadAndTheBodyKeptForLater)
{
  const std::vector<uint8_t> file = TwoPartFile();
  ASSERT_EQ(Hex(kTwoPartHeader).size(), 78u);
  LibraryShapeFile shapes;
  ASSERT_TRUE(shapes.LoadFromMemory(file.data(), file.size(), true)) << shapes.GetLastError();
  EXPECT_EQ(shapes.GetId(), 7u);
  EXPECT_STREQ(shapes.GetName().GetBuffer(), "Flowers");
  EXPECT_EQ(shapes.GetBodyVersion(), 0x12u);
  ASSERT_EQ(shapes.GetPartCount(), 2);
  EXPECT_STREQ(shapes.GetPart(0)->m_strName.GetBuffer(), "Rose");
  EXPECT_STREQ(shapes.GetPart(1)->m_strName.GetBuffer(), "Tulip");
  EXPECT_EQ(shapes.GetPart(2), nullptr);
  EXPECT_TRUE(shapes.HasDeferredBody());
  EXPECT_EQ(shapes.GetShapeCount(), 0);

  ASSERT_TRUE(shapes.ParseDeferred()) << shapes.GetLastError();
  EXPECT_FALSE(shapes.HasDeferredBody());
  ASSERT_EQ(shapes.GetShapeCount(), 2);
  // A group of one child gives the child itself; a group of two stays a group.
  CDV_VrimObject* rose = shapes.GetShape(0);
  CDV_VrimObject* tulip = shapes.GetShape(1);
  EXPECT_NE(dynamic_cast<CDV_VrimObjectShape*>(rose), nullptr);
  EXPECT_EQ(rose->GetChildCount(), 0);
  EXPECT_EQ(rose->m_pParent, nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimObjectGroup*>(tulip), nullptr);
  EXPECT_EQ(tulip->GetChildCount(), 2);
  EXPECT_STREQ(rose->m_strName.GetBuffer(), "Rose");
  EXPECT_STREQ(tulip->m_strName.GetBuffer(), "Tulip");
  EXPECT_STREQ(rose->m_strSourceName.GetBuffer(), "Flowers");
  EXPECT_EQ(shapes.GetShape(2), nullptr);
  EXPECT_EQ(shapes.GetShape(-1), nullptr);
  // Nothing more to parse.
  EXPECT_TRUE(shapes.ParseDeferred());

  LibraryShapeFile now;
  ASSERT_TRUE(now.LoadFromMemory(file.data(), file.size(), false));
  EXPECT_EQ(now.GetShapeCount(), 2);
}

TEST(LibraryShapeFile, DamagedHeadersAndBodiesFail)
{
  struct Case
  {
    const char* what;
    size_t offset;       // where the bytes are changed (SIZE_MAX: nowhere)
    std::string bytes;   // hex
    size_t cutTo;        // file length (0: whole)
    bool withMagic;
    const char* error;
  };
  const Case cases[] = {
      {"bad check of flags A", kCrcFlagsAOffset, "E6 EF E1 C8", 0, true, "check of flags A"},
      {"bad check of id", 33, "A5 E7 93 BD", 0, true, "check of id"},
      {"bad check of name", 45, "9C 1A 12 B3", 0, true, "check of name"},
      {"name changed under its check", 18, "66", 0, true, "check of name"},
      {"part count 0xFFFFFFFF", kPartCountOffset, "FF FF FF FF", 0, true,
       "part count beyond the file"},
      {"header cut in the parts", SIZE_MAX, "", 66, true, "parts end early"},
      {"header cut in the fields", SIZE_MAX, "", 30, true, "header ends early"},
      {"three bytes", SIZE_MAX, "", 3, true, "too short"},
      {"body without LCUT", SIZE_MAX, "", 0, false, "body without LCUT"},
      {"body cut in a shape", SIZE_MAX, "", 78 + 4 + 6 + 40, true, "shape cannot be read"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> file = TwoPartFile(c.withMagic);
    if (c.offset != SIZE_MAX)
    {
      const std::vector<uint8_t> patch = Hex(c.bytes);
      std::copy(patch.begin(), patch.end(), file.begin() + c.offset);
    }
    if (c.cutTo != 0)
      file.resize(c.cutTo);
    LibraryShapeFile now;
    EXPECT_FALSE(now.LoadFromMemory(file.data(), file.size(), false));
    EXPECT_EQ(now.GetLastError(), c.error);
    LibraryShapeFile later;
    const bool headerOk = later.LoadFromMemory(file.data(), file.size(), true);
    if (headerOk)
    {
      // Only body faults get past a deferred load; they show when the body is parsed.
      EXPECT_FALSE(later.ParseDeferred());
      EXPECT_EQ(later.GetLastError(), c.error);
    }
    else
    {
      EXPECT_EQ(later.GetLastError(), c.error);
      EXPECT_EQ(later.GetPartCount(), c.cutTo == 66 ? 1 : 0);
    }
  }
}

TEST(LibraryShapeFile, ACountBeyondTheBytesFailsBeforeAnyPartIsMade)
{
  std::vector<uint8_t> file = TwoPartFile();
  const std::vector<uint8_t> count = Hex("FF FF FF FF");
  std::copy(count.begin(), count.end(), file.begin() + kPartCountOffset);
  LibraryShapeFile shapes;
  EXPECT_FALSE(shapes.LoadFromMemory(file.data(), file.size(), true));
  EXPECT_EQ(shapes.GetPartCount(), 0);
  // Just beyond: as many parts as 6-byte records would need one byte more than is left.
  file = TwoPartFile();
  const uint32_t fits = static_cast<uint32_t>((file.size() - 53) / 6);
  std::vector<uint8_t> tooMany;
  PutU32(tooMany, fits + 1);
  std::copy(tooMany.begin(), tooMany.end(), file.begin() + kPartCountOffset);
  EXPECT_FALSE(shapes.LoadFromMemory(file.data(), file.size(), true));
  EXPECT_EQ(shapes.GetLastError(), "part count beyond the file");
}

TEST(LibraryShapeFile, FilesAreReadFromDiskUpToTheSizeCap)
{
  vrimtest::TempDir dir;
  const std::vector<uint8_t> file = TwoPartFile();
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("Flowers.lcut2"),
                                   std::string(file.begin(), file.end())));
  LibraryShapeFile shapes;
  ASSERT_TRUE(shapes.Load(CDV_Path(dir.File("Flowers.lcut2")), false));
  EXPECT_EQ(shapes.GetShapeCount(), 2);
  LibraryShapeFile missing;
  EXPECT_FALSE(missing.Load(CDV_Path(dir.File("none.lcut2")), false));
  EXPECT_EQ(missing.GetLastError(), "cannot open");
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("big.lcut2"), "VRIM"));
  std::filesystem::resize_file(dir.File("big.lcut2"), LibraryShapeFile::kMaxFileBytes + 1);
  LibraryShapeFile big;
  EXPECT_FALSE(big.Load(CDV_Path(dir.File("big.lcut2")), true));
  EXPECT_EQ(big.GetLastError(), "too large");
}

// The plain bytes of an older file: header "Old" (id 0xA5A5, flags A 0x11), one part "Leaf" with
// one triangle at 48 units per inch (scaled by 96 / 48 = 2).
std::vector<uint8_t> OlderPlain(uint32_t partCount = 1)
{
  std::vector<uint8_t> b = Hex(
      "00 00 00 00  00 00 00 00"   // not interpreted
      "A5 A5 00 00"                // id
      "03 00 4F 6C 64"             // "Old"
      "11 00 00 00"                // flags A
      "00 00 00 00"                // not interpreted
      "A0 A9 42 84"                // CRC-32 of A5 A5 00 00
      "E6 EF E1 C9");              // CRC-32 of 11 00 00 00
  PutU32(b, partCount);
  Append(b, Hex("05 92 10 07"      // CRC-32 of "Old"
                "00 00 00 00"));   // flags B
  PutString(b, "Leaf");
  PutDouble(b, 1.5);   // stored horizontal scale
  PutDouble(b, 2.5);   // stored vertical scale
  PutDouble(b, 7.0);   // not used
  PutDouble(b, 48.0);  // units per inch
  PutU32(b, 1);        // subpaths
  PutU32(b, 3);        // points
  const float points[3][2] = {{1, 2}, {11, 2}, {6, 12}};
  for (const auto& p : points)
  {
    PutFloat(b, p[0]);
    PutFloat(b, p[1]);
    PutU32(b, 0);
  }
  return b;
}

// Enciphers with n 3233, e 17: one plain byte per word.
std::vector<uint8_t> Encipher(const std::vector<uint8_t>& plain)
{
  auto pow = [](uint64_t v, uint64_t e, uint64_t m) {
    uint64_t r = 1;
    for (uint64_t i = 0; i < e; ++i)
      r = r * v % m;
    return r;
  };
  std::vector<uint8_t> out;
  auto word = [&out](uint64_t w) {
    for (int i = 0; i < 8; ++i)
      out.push_back(static_cast<uint8_t>(w >> (8 * i)));
  };
  word(pow(plain.size(), 17, 3233));
  for (uint8_t byte : plain)
    word(pow(byte, 17, 3233));
  return out;
}

using OlderShapeFileTest = vrimtest::LibraryNoticeTest;

TEST_F(OlderShapeFileTest, WithTheKeyTheShapesAreReadAndScaled)
{
  SetOlderShapeFileKey({2753, 3233});
  const std::vector<uint8_t> file = Encipher(OlderPlain());
  LibraryShapeFile shapes;
  ASSERT_TRUE(shapes.LoadFromMemory(file.data(), file.size(), true)) << shapes.GetLastError();
  EXPECT_EQ(shapes.GetId(), 0xA5A5u);
  EXPECT_STREQ(shapes.GetName().GetBuffer(), "Old");
  ASSERT_EQ(shapes.GetShapeCount(), 1);
  CDV_VrimObject* leaf = shapes.GetShape(0);
  EXPECT_STREQ(leaf->m_strName.GetBuffer(), "Leaf");
  EXPECT_STREQ(leaf->m_strSourceName.GetBuffer(), "Old");
  EXPECT_DOUBLE_EQ(leaf->Rare().m_dEmWidth, 1.5);
  EXPECT_DOUBLE_EQ(leaf->Rare().m_dEmHeight, 2.5);
  ASSERT_EQ(leaf->GetSubpathCount(), 1);
  const CDV_VrimSubpath* s = leaf->m_pathList.GetSubpath(0);
  ASSERT_EQ(s->GetPointCount(), 3);
  // Twice the stored points, the triangle's width 10 becoming 20.
  const double width = s->GetPoint(1)->m_dX - s->GetPoint(0)->m_dX;
  const double height = s->GetPoint(2)->m_dY - s->GetPoint(0)->m_dY;
  EXPECT_DOUBLE_EQ(width, 20.0);
  EXPECT_DOUBLE_EQ(height, 20.0);
  EXPECT_TRUE(m_notices.empty());
}

TEST_F(OlderShapeFileTest, WithoutTheKeyOrWithBadCountsOlderFilesFail)
{
  const std::vector<uint8_t> file = Encipher(OlderPlain());
  LibraryShapeFile refused;
  EXPECT_FALSE(refused.LoadFromMemory(file.data(), file.size(), false));
  EXPECT_EQ(refused.GetLastError(),
            "This shape file is in the older format, which this installation is not set up to "
            "read.");
  EXPECT_EQ(m_notices.size(), 1u);

  SetOlderShapeFileKey({2753, 3233});
  const std::vector<uint8_t> huge = Encipher(OlderPlain(0xFFFFFFFFu));
  LibraryShapeFile shapes;
  EXPECT_FALSE(shapes.LoadFromMemory(huge.data(), huge.size(), false));
  EXPECT_EQ(shapes.GetLastError(), "part count beyond the file");
  EXPECT_EQ(shapes.GetPartCount(), 0);

  std::vector<uint8_t> plain = OlderPlain();
  plain.resize(plain.size() - 5);  // the last point cut
  const std::vector<uint8_t> cut = Encipher(plain);
  LibraryShapeFile cutShapes;
  EXPECT_FALSE(cutShapes.LoadFromMemory(cut.data(), cut.size(), false));
  EXPECT_EQ(cutShapes.GetLastError(), "shape cannot be read");
}

TEST(LibraryShapeFile, AnSvgFileBecomesOnePartNamedAfterIt)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(
      dir.File("Heart shape.svg"),
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
      "<rect x=\"10\" y=\"10\" width=\"50\" height=\"40\"/></svg>"));
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("broken.svg"), "<svg"));
  LibraryShapeFile shapes;
  ShapePartRecord* part = shapes.AddSvgShape(CDV_Path(dir.File("Heart shape.svg")));
  ASSERT_NE(part, nullptr);
  EXPECT_STREQ(part->m_strName.GetBuffer(), "Heart shape");
  EXPECT_NE(part->m_pObject, nullptr);
  EXPECT_EQ(shapes.GetPartCount(), 1);
  EXPECT_EQ(shapes.AddSvgShape(CDV_Path(dir.File("broken.svg"))), nullptr);
  EXPECT_EQ(shapes.AddSvgShape(CDV_Path(dir.File("none.svg"))), nullptr);
  EXPECT_EQ(shapes.GetPartCount(), 1);
}

TEST(LibraryShapeFile, AFontBecomesAGlyphTableWithDistinctPreviews)
{
  ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
  CDV_VrimFont font;
  ASSERT_TRUE(font.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
  LibraryShapeFile table;
  ASSERT_TRUE(table.InitFromFont(font, false, nullptr));
  EXPECT_TRUE(table.IsFontTable());
  // The codes 0 to 254: 255 slots, glyphs made only when asked for.
  EXPECT_EQ(table.GetShapeCount(), 255);
  EXPECT_EQ(table.GetGlyphCount(), 255);
  EXPECT_EQ(table.GetPreviewCount(), 80);
  // Codes 0 to 31 draw the same missing-glyph box: it is one preview, then "!" (33) follows
  // (the space has no outline).
  CDV_VrimObject* first = table.GetGlyphToDraw(0);
  CDV_VrimObject* second = table.GetGlyphToDraw(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first, table.GetShape(0));
  EXPECT_EQ(second, table.GetShape(33));
  EXPECT_TRUE(IsSameGlyph(table.GetShape(0), table.GetShape(31)));
  EXPECT_FALSE(IsSameGlyph(table.GetShape(33), table.GetShape(34)));
  EXPECT_EQ(static_cast<CDV_VrimObjectGlyph*>(second)->GetCharacter(), 33);
  EXPECT_STREQ(second->m_strSourceName.GetBuffer(), table.GetName().GetBuffer());
  // Asking beyond the first previews goes on scanning; past the end answers null and the
  // count becomes the number of previews.
  EXPECT_NE(table.GetGlyphToDraw(120), nullptr);
  EXPECT_EQ(table.GetGlyphToDraw(100000), nullptr);
  EXPECT_NE(table.GetShape(254), nullptr);
  EXPECT_EQ(table.GetGlyphCount(), table.GetPreviewCount());
  EXPECT_LT(table.GetPreviewCount(), 255);
}

}  // namespace library_shape_file_test
