/*
 * Checks the FCM writer and reader against each other and against byte offsets worked out by hand.
 * Most tests build a document in memory, write it to a temporary folder and load the bytes back as
 * a string, which small little-endian helpers then pick apart. For the way back, a recorder hooked
 * into the reader's callbacks turns each call into a line of text, so that geometry can be
 * compared as a list. The later tests damage good files by changing the signature, enlarging
 * counts or cutting the data short, and check how far the reader gets.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "formats/fcm/CDV_VrimFcmFile.h"

namespace fcm_file_test {

namespace {

using vrimtest::ReadBytes;
using vrimtest::TempDir;
using vrimtest::WriteBytes;

// Assembles a little-endian word by starting at the highest byte, so EE 04 00 00 gives 1262. The
// step through int32_t keeps the sign: four FF bytes give -1, not 4294967295. Reading past the end
// throws from at() instead of returning junk.
int64_t I32(const std::string& b, size_t at)
{
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<uint8_t>(b.at(at + i));
  return static_cast<int32_t>(v);
}

// Unlike I32 this does not sign-extend, so the result is 0 to 65535. It is used for the 16-bit
// characters of the name, where 0xE9 has to stay 233.
int I16(const std::string& b, size_t at)
{
  return static_cast<uint8_t>(b.at(at)) | (static_cast<uint8_t>(b.at(at + 1)) << 8);
}

// Copies the bit pattern with memcpy, because reading an integer through a float pointer would
// break the aliasing rules.
float F32(const std::string& b, size_t at)
{
  uint32_t v = static_cast<uint32_t>(I32(b, at));
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

// Records the reader's calls as text.
struct Recorder
{
  std::vector<std::string> calls;
  static Recorder& Of(void* user) { return *static_cast<Recorder*>(user); }
  // Values are cut to whole numbers toward zero before they are stored, so an expected line such
  // as "move 100 200" does not depend on how a double is printed. A call without values leaves
  // just its name.
  void Add(const char* name, std::initializer_list<double> values)
  {
    std::string s = name;
    for (double v : values)
      s += " " + std::to_string(static_cast<long long>(v));
    calls.push_back(s);
  }
  // The file keeps a bare pointer to this recorder, so the recorder must stay alive and in place
  // while the file reads. The lambdas capture nothing and find their recorder through the user
  // pointer alone.
  void Install(CDV_VrimFcmFile& file)
  {
    file.m_Callbacks.m_pUserData = this;
    file.m_Callbacks.BeginPiece = [](void* u) { Of(u).Add("begin", {}); };
    file.m_Callbacks.EndPiece = [](void* u) { Of(u).Add("end", {}); };
    file.m_Callbacks.MoveTo = [](void* u, double x, double y) { Of(u).Add("move", {x, y}); };
    file.m_Callbacks.LineTo = [](void* u, double x, double y) { Of(u).Add("line", {x, y}); };
    file.m_Callbacks.CurveTo = [](void* u, double a, double b, double c, double d, double e, double f) {
      Of(u).Add("curve", {a, b, c, d, e, f});
    };
    file.m_Callbacks.AddCircle = [](void* u, double r, double x, double y) { Of(u).Add("circle", {r, x, y}); };
  }
};

// A piece with box 0,0 to 10 x 20 mm (centre 5, 10 mm): a closed path from (1, 2) mm with one
// line to (3, 4) and one curve, and a closed cut circle of radius 1.5 mm around (6, 7) mm.
CDV_VrimFcmPiece* SamplePiece()
{
  // The box has to be set before any point is added. Points are stored relative to the box centre
  // at the moment they are set, so a later change of the box would not match them.
  auto* piece = new CDV_VrimFcmPiece;
  piece->m_dRight = 10.0;
  piece->m_dBottom = 20.0;
  auto* path = new CDV_VrimFcmPath;
  // The path joins the piece before it gets its start point, and each segment joins the path
  // before it gets points, because the conversion needs the centre of the piece they belong to.
  piece->AddPath(path);
  path->m_nFlags = FcmFlagWord(true, 0);
  path->SetStartPointMm(1.0, 2.0);
  auto* lines = new CDV_VrimFcmSegment(0);
  path->AddSegment(lines);
  lines->AddPointMm(3.0, 4.0);
  auto* curves = new CDV_VrimFcmSegment(1);
  path->AddSegment(curves);
  // Three points make one curve: two control points and the end point.
  curves->AddPointMm(4.0, 4.0);
  curves->AddPointMm(5.0, 5.0);
  curves->AddPointMm(6.0, 6.0);
  auto* circle = new CDV_VrimFcmPath;
  piece->AddPath(circle);
  circle->m_nFlags = FcmFlagWord(true, 0);
  circle->SetCircleRadius(1.5);
  circle->SetStartPointMm(6.0, 7.0);
  return piece;
}

// Offset of the layout words in a file whose name has `chars` characters and whose preview
// has `image` bytes.
size_t LayoutOffset(size_t chars, size_t image)
{
  // In order: signature, length word, short name, character count, name at two bytes per
  // character, eight fixed bytes, image length, image, and the "1WEB" tag with its word. For "ab"
  // and the blank preview this is 12 + 4 + 8 + 1 + 4 + 8 + 4 + 1262 + 8 = 1311.
  return 12 + 4 + 8 + 1 + 2 * chars + 8 + 4 + image + 8;
}

}  // namespace

// Units are hundredths of a millimetre, and halves round away from zero: 0.005 mm is half a unit
// and becomes 1, while 0.004 mm becomes 0.
TEST(FcmFile, HelpersRoundNameAndFlag)
{
  EXPECT_EQ(FcmUnitsFromMm(0.005), 1);
  EXPECT_EQ(FcmUnitsFromMm(-0.005), -1);
  EXPECT_EQ(FcmUnitsFromMm(0.004), 0);
  EXPECT_EQ(FcmUnitsFromMm(-12.345), -1235);
  // The digits are the number modulo 100 and the letter moves on at each full hundred, so 100 is
  // B00 and not A100.
  struct { int64_t k; const char* name; } names[] = {{1, "A01"}, {9, "A09"}, {10, "A10"}, {99, "A99"}, {100, "B00"}, {101, "B01"}};
  for (const auto& c : names)
  {
    // The name fills exactly three characters with no room for a terminator, which is why the
    // string below is built with an explicit length.
    char n[3];
    FcmPieceName(c.k, n);
    EXPECT_EQ(std::string(n, 3), c.name) << c.k;
  }
  // Actions 0 and 2 share the value 2, action 1 gives 4 and action 3 gives 6. In the open cases
  // listed, 1 is added to the closed value.
  struct { bool closed; int action; int64_t flag; } flags[] = {
      {true, 0, 2}, {false, 0, 3}, {true, 2, 2}, {true, 1, 4}, {false, 1, 5}, {true, 3, 6}, {false, 3, 7}};
  for (const auto& c : flags)
    EXPECT_EQ(FcmFlagWord(c.closed, c.action), c.flag) << c.closed << " " << c.action;
}

TEST(FcmFile, EmptyDocumentWithoutPreviewGetsAWhitePreviewAndTheFixedLayout)
{
  TempDir dir;
  CDV_VrimFcmFile file;
  file.m_strName = "ab";
  file.m_PreviewPath = CDV_Path(dir.File("missing.bmp"));
  ASSERT_TRUE(file.Write(CDV_Path(dir.File("x.fcm"))));
  const std::string b = ReadBytes(dir.File("x.fcm"));
  // The size is asserted first because the fixed offsets below index straight into the string. A
  // document without pieces ends after its eighth layout word.
  ASSERT_EQ(b.size(), LayoutOffset(2, 1262) + 7 * 4 + 4);
  EXPECT_EQ(b.substr(0, 12), std::string("#FCM0100\x01\x84\xD7\x17", 12));
  // This word counts the bytes from offset 16 up to the layout words: 16 + 1295 = 1311.
  EXPECT_EQ(I32(b, 12), 8 + 1 + 4 + 8 + 4 + 1262 + 8);
  EXPECT_EQ(b.substr(16, 8), std::string("ab\0\0\0\0\0\0", 8));
  EXPECT_EQ(static_cast<uint8_t>(b[24]), 2);
  EXPECT_EQ(I16(b, 25), 'a');
  EXPECT_EQ(I16(b, 27), 'b');
  EXPECT_EQ(b.substr(29, 8), std::string("\x01\x20\x00\x01\x20\x00\x03\x03", 8));
  EXPECT_EQ(I32(b, 37), 1262);
  // The blank preview: a 92 x 100 one-bit BMP, its size field set, every pixel white.
  const std::string bmp = b.substr(41, 1262);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(I32(bmp, 2), 1262);
  // The pixels start at 62 because the 14-byte file header and the 40-byte info header are
  // followed by two colour entries of 4 bytes, the first black and the second white.
  EXPECT_EQ(I32(bmp, 10), 62);
  EXPECT_EQ(I32(bmp, 18), 92);
  EXPECT_EQ(I32(bmp, 22), 100);
  EXPECT_EQ(I16(bmp, 28), 1);
  EXPECT_EQ(bmp.substr(54, 8), std::string("\0\0\0\0\xFF\xFF\xFF\xFF", 8));
  // A row of 92 one-bit pixels needs 11.5 bytes and is padded to 12. The last byte is F0 because
  // just its upper four bits are pixels: 11 * 8 + 4 = 92.
  for (int row = 0; row < 100; ++row)
    EXPECT_EQ(bmp.substr(62 + 12 * row, 12), std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xF0", 12));
  EXPECT_EQ(b.substr(41 + 1262, 4), "1WEB");
  EXPECT_EQ(I32(b, 41 + 1262 + 4), 200);
  const size_t at = LayoutOffset(2, 1262);
  const int64_t layout[8] = {16, 0, 29667, 29880, 700, 0, 0, 0};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(I32(b, at + 4 * i), layout[i]) << i;

  // And it reads back: no piece, a successful parse.
  Recorder rec;
  CDV_VrimFcmFile reader;
  rec.Install(reader);
  ASSERT_TRUE(reader.Read(CDV_Path(dir.File("x.fcm"))));
  EXPECT_TRUE(reader.LastParseResult());
  EXPECT_TRUE(rec.calls.empty());
}

TEST(FcmFile, PreviewFileIsEmbeddedWithItsSizeAndTheLongMatWord)
{
  TempDir dir;
  // The size field of this source image is zero. The writer fills in the real length, so the
  // embedded copy has 0A there and is otherwise unchanged.
  const std::string image("BM\0\0\0\0xyzw", 10);
  ASSERT_TRUE(WriteBytes(dir.File("p.bmp"), image));
  CDV_VrimFcmFile file;
  file.m_strName = "n";
  file.m_PreviewPath = CDV_Path(dir.File("p.bmp"));
  file.m_Document.m_bLongMat = 1;
  ASSERT_TRUE(file.Write(CDV_Path(dir.File("x.fcm"))));
  const std::string b = ReadBytes(dir.File("x.fcm"));
  EXPECT_EQ(I32(b, 35), 10);
  EXPECT_EQ(b.substr(39, 10), std::string("BM\x0A\0\0\0xyzw", 10));
  // The long mat flag changes the fourth layout word, which is 29880 without it.
  EXPECT_EQ(I32(b, LayoutOffset(1, 10) + 12), 60360);
}

TEST(FcmFile, PieceBlockAndPathRecordsByteForByte)
{
  TempDir dir;
  CDV_VrimFcmFile file;
  file.m_Document.AddPiece(SamplePiece());
  // A null piece is ignored and adds no entry to the list.
  file.m_Document.AddPiece(nullptr);
  ASSERT_EQ(file.m_Document.m_vPieces.size(), 1u);
  ASSERT_TRUE(file.Write(CDV_Path(dir.File("x.fcm"))));
  const std::string b = ReadBytes(dir.File("x.fcm"));
  size_t at = LayoutOffset(0, 1262);
  EXPECT_EQ(I32(b, at + 20), 1);  // N
  at += 28;
  // Line record: seven words, a line segment of 16 bytes and a curve segment of 32 (76 bytes);
  // circle record 28; each after its length word.
  const int64_t pieceBytes = 5 * 4 + 6 * 4 + 4 * 4 + 1 + 3 + 4 + 4 + 76 + 4 + 28;
  EXPECT_EQ(I32(b, at), pieceBytes);
  EXPECT_EQ(I32(b, at + 4), 1);
  EXPECT_EQ(I16(b, at + 8), 0);
  at += 10;
  const int64_t head[5] = {0, 0, 1000, 2000, 1};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(I32(b, at + 4 * i), head[i]);
  // An identity matrix followed by the box centre in units: 5 mm is 500 and 10 mm is 1000.
  const float tf[6] = {1, 0, 0, 1, 500, 1000};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(F32(b, at + 20 + 4 * i), tf[i]);
  const int64_t tail[4] = {0, 0, 4, 4};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(I32(b, at + 44 + 4 * i), tail[i]);
  EXPECT_EQ(static_cast<uint8_t>(b[at + 60]), 1);
  EXPECT_EQ(b.substr(at + 61, 3), "A01");
  EXPECT_EQ(I32(b, at + 64), 2);
  at += 68;
  // Coordinates are relative to the centre at (500, 1000): the start (1, 2) mm is 100 - 500 = -400
  // and 200 - 1000 = -800. The leading 76 is the record's length without the length word itself.
  const int64_t line[20] = {76, 4, 2, 2, 0, 0x3F000000, -400, -800, 0, 1, -200, -600, 1, 1,
                            -100, -600, 0, -500, 100, -400};
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(I32(b, at + 4 * i), line[i]) << i;
  at += 80;
  // A circle has no segments. Its flag word carries 0x10 on top of the closed flag 2, and its
  // radius of 1.5 mm is stored as 150 ahead of the centre.
  const int64_t circle[8] = {28, 4, 0x12, 0, 1, 150, 100, -300};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(I32(b, at + 4 * i), circle[i]) << i;
  EXPECT_EQ(at + 32, b.size());

  Recorder rec;
  CDV_VrimFcmFile reader;
  rec.Install(reader);
  ASSERT_TRUE(reader.Read(CDV_Path(dir.File("x.fcm"))));
  EXPECT_TRUE(reader.LastParseResult());
  // The reader adds the centre back, so -400 and -800 arrive as 100 and 200. The values stay in
  // hundredths of a millimetre.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"begin", "move 100 200", "line 300 400",
                                                 "curve 400 400 500 500 600 600", "circle 150 600 700",
                                                 "end"}));
}

TEST(FcmFile, OpenPathsWriteAZeroClosedByteAndCountsFollowTheSegmentType)
{
  CDV_VrimFcmPiece piece;
  auto* path = new CDV_VrimFcmPath;
  piece.AddPath(path);
  path->m_nFlags = FcmFlagWord(false, 1);
  auto* curves = new CDV_VrimFcmSegment(1);
  path->AddSegment(curves);
  for (int i = 0; i < 6; ++i)
    curves->AddPointMm(i, i);
  EXPECT_EQ(path->GetLastSegment(), curves);
  path->AddSegment(nullptr);
  EXPECT_EQ(path->GetLastSegment(), curves);
  CDV_BitStreamLittleEndian s;
  ASSERT_TRUE(path->Write(s));
  const std::string b(reinterpret_cast<const char*>(s.GetBuffer()), s.GetByteSize());
  // Path::Write puts out the record without the length word seen in the file, so the offsets here
  // are 4 lower than in the record above.
  ASSERT_EQ(b.size(), 7 * 4 + 8 + 6 * 8);
  EXPECT_EQ(I32(b, 4), 5);
  EXPECT_EQ(I32(b, 8), 1);
  EXPECT_EQ(I32(b, 16), 0);
  EXPECT_EQ(I32(b, 32), 2);  // six points are two curves
  EXPECT_EQ(I32(b, 36 + 8 * 5), 500);
  // A segment of another type writes no count word.
  CDV_VrimFcmSegment odd(7);
  odd.m_vPoints.push_back({1, 2});
  CDV_BitStreamLittleEndian o;
  ASSERT_TRUE(odd.Write(o));
  // Four bytes for the type and eight for the one point.
  EXPECT_EQ(o.GetByteSize(), 12u);
}

TEST(FcmFile, InchBuildersAndThePieceCounterAcrossAHundredPieces)
{
  TempDir dir;
  CDV_VrimFcmFile file;
  for (int i = 0; i < 100; ++i)
  {
    auto* piece = new CDV_VrimFcmPiece;
    piece->m_dRight = 25.4;
    piece->m_dBottom = 25.4;
    file.m_Document.AddPiece(piece);
  }
  CDV_VrimFcmPath* path = new CDV_VrimFcmPath;
  file.m_Document.m_vPieces[0]->AddPath(path);
  // The path must already belong to the piece here: 25.4 - 12.7 = 12.7 mm gives 1270, and 0 - 12.7
  // gives -1270.
  path->SetStartPoint(1.0, 0.0);  // inches: 25.4 mm, 12.7 mm right of and above the centre
  EXPECT_EQ(path->m_nStartX, 1270);
  EXPECT_EQ(path->m_nStartY, -1270);
  auto* seg = new CDV_VrimFcmSegment(0);
  path->AddSegment(seg);
  seg->AddPoint(0.5, 0.5);
  EXPECT_EQ(seg->m_vPoints[0].x, 0);
  ASSERT_TRUE(file.Write(CDV_Path(dir.File("x.fcm"))));
  const std::string b = ReadBytes(dir.File("x.fcm"));
  EXPECT_NE(b.find("A09"), std::string::npos);
  EXPECT_NE(b.find("A10"), std::string::npos);
  EXPECT_NE(b.find("A99"), std::string::npos);
  EXPECT_NE(b.find("B00"), std::string::npos);
  // Numbering starts at 1, so the hundredth piece is B00 and B01 must not appear.
  EXPECT_EQ(b.find("B01"), std::string::npos);
}

TEST(FcmFile, NamesAreCutTo255CharactersAndTheShortFieldTakesEightBytes)
{
  TempDir dir;
  CDV_VrimFcmFile file;
  // The name has 300 characters but 301 bytes, since the first character takes two bytes in UTF-8.
  // The long name counts characters, while the short field counts bytes and so holds six x after
  // the two.
  file.m_strName = (std::string("\xC3\xA9") + std::string(299, 'x')).c_str();
  ASSERT_TRUE(file.Write(CDV_Path(dir.File("x.fcm"))));
  const std::string b = ReadBytes(dir.File("x.fcm"));
  EXPECT_EQ(b.substr(16, 8), std::string("\xC3\xA9xxxxxx", 8));
  EXPECT_EQ(static_cast<uint8_t>(b[24]), 255);
  EXPECT_EQ(I16(b, 25), 0xE9);
  EXPECT_EQ(I16(b, 27), 'x');
  EXPECT_EQ(b.substr(25 + 2 * 255, 8), std::string("\x01\x20\x00\x01\x20\x00\x03\x03", 8));
  CDV_VrimFcmFile reader;
  ASSERT_TRUE(reader.Read(CDV_Path(dir.File("x.fcm"))));
  EXPECT_TRUE(reader.LastParseResult());
}

TEST(FcmFile, SignatureVariantsAndUnopenableFiles)
{
  TempDir dir;
  CDV_VrimFcmFile file;
  file.m_Document.AddPiece(SamplePiece());
  ASSERT_TRUE(file.Write(CDV_Path(dir.File("x.fcm"))));
  std::string b = ReadBytes(dir.File("x.fcm"));
  struct { char second; bool parses; } cases[] = {{'F', true}, {'V', true}, {'X', false}};
  for (const auto& c : cases)
  {
    b[1] = c.second;
    ASSERT_TRUE(WriteBytes(dir.File("y.fcm"), b));
    Recorder rec;
    CDV_VrimFcmFile reader;
    rec.Install(reader);
    // Read succeeds as soon as the file can be opened. Whether the content was accepted is told by
    // LastParseResult alone, so callers need to check both.
    EXPECT_TRUE(reader.Read(CDV_Path(dir.File("y.fcm"))));
    EXPECT_EQ(reader.LastParseResult(), c.parses) << c.second;
    EXPECT_EQ(rec.calls.size(), c.parses ? 6u : 0u) << c.second;
  }
  CDV_VrimFcmFile reader;
  EXPECT_FALSE(reader.Read(CDV_Path(dir.File("none.fcm"))));
  EXPECT_EQ(reader.m_nStatus, kVrimFcmStatusCannotOpen);
}

TEST(FcmFile, AFileThatCannotBeMadeFailsAndLeavesTheOldOne)
{
  TempDir dir;
  CDV_VrimFcmFile file;
  EXPECT_FALSE(file.Write(CDV_Path(dir.File("no/such/folder/x.fcm"))));
  ASSERT_TRUE(WriteBytes(dir.File("old.fcm"), "old"));
  // Just the folder loses its write permission, not old.fcm itself. The expected failure therefore
  // means that Write has to create a new file in the folder instead of opening the old one in
  // place.
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool writable = WriteBytes(dir.File("probe"), "p");
  // Some accounts, such as root, can write in spite of the permissions. The probe detects that,
  // and the checks are then skipped.
  if (!writable)
  {
    EXPECT_FALSE(file.Write(CDV_Path(dir.File("old.fcm"))));
    EXPECT_EQ(ReadBytes(dir.File("old.fcm")), "old");
  }
  // Write permission has to come back, or the folder's contents could not be deleted afterwards.
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
}

TEST(FcmFile, CraftedCountsStopAtTheEndOfTheData)
{
  TempDir dir;
  CDV_VrimFcmFile file;
  file.m_Document.AddPiece(SamplePiece());
  ASSERT_TRUE(file.Write(CDV_Path(dir.File("x.fcm"))));
  const std::string good = ReadBytes(dir.File("x.fcm"));
  const size_t layout = LayoutOffset(0, 1262);
  const size_t piece = layout + 28 + 10;
  const size_t path = piece + 68;
  // The call counts show how far the reader gets before it meets the bad value. A bad path count
  // stops it before "begin", a bad segment count after "begin", a bad line count after "move" and
  // a bad curve count after "line".
  struct { const char* what; size_t at; int64_t value; size_t calls; } cases[] = {
      {"piece count", layout + 20, 0x7FFFFFFF, 0},
      {"image length", 33, 0x7FFFFFF0, 0},
      {"index count", layout + 32, 0x7FFFFFFF, 0},
      {"path count", piece + 64, 0x7FFFFFFF, 0},
      {"segment count", path + 12, 0x7FFFFFFF, 1},
      {"line count", path + 36, 0x7FFFFFFF, 2},
      {"curve count", path + 52, 0x7FFFFFFF, 3},
      {"bad segment type", path + 32, 5, 2},
  };
  for (const auto& c : cases)
  {
    std::string b = good;
    // Overwrites four bytes in little-endian order, lowest byte first, as I32 reads them.
    for (int i = 0; i < 4; ++i)
      b[c.at + i] = static_cast<char>(static_cast<uint64_t>(c.value) >> (8 * i));
    ASSERT_TRUE(WriteBytes(dir.File("y.fcm"), b));
    Recorder rec;
    CDV_VrimFcmFile reader;
    rec.Install(reader);
    ASSERT_TRUE(reader.Read(CDV_Path(dir.File("y.fcm"))));
    EXPECT_FALSE(reader.LastParseResult()) << c.what;
    EXPECT_EQ(rec.calls.size(), c.calls) << c.what;
  }
  // A file cut short anywhere ends the read without reaching the end of the piece.
  for (size_t cut = 0; cut < good.size(); cut += 37)
  {
    ASSERT_TRUE(WriteBytes(dir.File("y.fcm"), good.substr(0, cut)));
    Recorder rec;
    CDV_VrimFcmFile reader;
    rec.Install(reader);
    reader.Read(CDV_Path(dir.File("y.fcm")));
    EXPECT_FALSE(reader.LastParseResult()) << cut;
    EXPECT_TRUE(rec.calls.empty() || rec.calls.back() != "end") << cut;
  }
}

}  // namespace fcm_file_test
