// The DXF reader: group pairs of ASCII (LF and CR LF) and binary drawings (short and long codes),
// the header, tables and blocks, the entities and their fields, extrusion, code pages, escapes,
// the limits on outside input, and the same callbacks from an ASCII and a binary copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "import/dxf/DxfFixtures.h"
#include "formats/dxfrw/internal/CDV_DxfCodePage.h"
#include "formats/dxfrw/CDV_DxfEntities.h"
#include "formats/dxfrw/CDV_DxfFileReader.h"
#include "formats/dxfrw/CDV_DxfGroupReader.h"
#include "formats/dxfrw/CDV_DxfInterface.h"
#include "support/TestSupport.h"

namespace dxf_file_reader_test {

namespace {

using dxftest::AsciiDrawing;
using dxftest::AsciiGroups;
using dxftest::Groups;
using dxftest::operator+;

// Feeds DXF drawings to the reader and compares the callbacks it makes, turned into text. Groups,
// pairs of a code and a value, are encoded by AsciiGroups or Binary and given to ReadText, whose
// Recorder writes one line per callback, so equal lines mean equal recorded fields. Header values
// do not appear in the lines, just their count, and are looked up separately. The group reader,
// the code page functions and the ellipse maths are also tested by direct calls. One parametrised
// test reads files written by the ezdxf package, in both encodings and several releases.
std::string Num(double v)
{
  // Turns tiny rounding remains and negative zero into plain 0; they would otherwise print as
  // 1e-17 or -0 and break the comparison with the expected lines.
  if (std::fabs(v) < 5e-10)
    v = 0.0;
  char buffer[40];
  // Nine significant digits keep 0.41421356 whole but hide differences in the last bits of a
  // double.
  std::snprintf(buffer, sizeof(buffer), "%.9g", v);
  return buffer;
}

std::string Pt(const CDV_DxfCoord& p)
{
  return "(" + Num(p.x) + "," + Num(p.y) + "," + Num(p.z) + ")";
}

// Records every callback as one line of text.
class Recorder : public CDV_DxfInterface
{
public:
  std::vector<std::string> lines;
  std::map<std::string, std::string> header;
  void AddHeader(const CDV_DxfHeader& h) override
  {
    header = h.m_Variables;
    lines.push_back("HEADER " + std::to_string(h.m_Variables.size()));
  }
  void AddDimStyle(const CDV_DxfDimStyle& s) override { lines.push_back("DIMSTYLE " + s.m_strName + " " + Num(s.m_dArrowSize)); }
  void AddBlock(const CDV_DxfBlock& b) override { lines.push_back("BLOCK " + b.m_strName + " " + Pt(b.m_BasePoint)); }
  void EndBlock() override { lines.push_back("ENDBLK"); }
  void AddLine(const CDV_DxfLine& l) override { lines.push_back("LINE " + Pt(l.m_Start) + Pt(l.m_End) + " " + l.m_strLayer); }
  void AddXLine(const CDV_DxfXLine& l) override { lines.push_back("XLINE " + Pt(l.m_BasePoint) + Pt(l.m_Direction)); }
  void AddArc(const CDV_DxfArc& a) override
  {
    lines.push_back("ARC " + Pt(a.m_Center) + " " + Num(a.m_dRadius) + " " + Num(a.m_dStartAngle) + " " +
                    Num(a.m_dEndAngle));
  }
  void AddCircle(const CDV_DxfCircle& c) override { lines.push_back("CIRCLE " + Pt(c.m_Center) + " " + Num(c.m_dRadius)); }
  void AddEllipse(const CDV_DxfEllipse& e) override
  {
    lines.push_back("ELLIPSE " + Pt(e.m_Center) + Pt(e.m_MajorAxis) + " " + Num(e.m_dRatio) + " " +
                    Num(e.m_dStartParam) + " " + Num(e.m_dEndParam));
  }
  // Flags first, then x, y and bulge for each vertex. AddPolyline uses the same layout, so the two
  // kinds of polyline differ only in the leading word.
  void AddLwPolyline(const CDV_DxfLwPolyline& p) override
  {
    std::string s = "LWPOLYLINE " + std::to_string(p.m_nFlags);
    for (const CDV_DxfVertex& v : p.m_vVertices)
      s += " " + Num(v.x) + "," + Num(v.y) + "," + Num(v.bulge);
    lines.push_back(s);
  }
  void AddPolyline(const CDV_DxfPolyline& p) override
  {
    std::string s = "POLYLINE " + std::to_string(p.m_nFlags);
    for (const CDV_DxfVertex& v : p.m_vVertices)
      s += " " + Num(v.x) + "," + Num(v.y) + "," + Num(v.bulge);
    lines.push_back(s);
  }
  void AddSpline(const CDV_DxfSpline& sp) override
  {
    std::string s = "SPLINE " + std::to_string(sp.m_nFlags) + " " + std::to_string(sp.m_nDegree) + " k";
    for (double k : sp.m_vKnots)
      s += " " + Num(k);
    s += " c";
    for (const CDV_DxfCoord& p : sp.m_vControlPoints)
      s += Pt(p);
    lines.push_back(s);
  }
  void AddInsert(const CDV_DxfInsert& i) override
  {
    // Order: block, point, x and y scale, rotation, columns x rows, column spacing, row spacing.
    lines.push_back("INSERT " + i.m_strBlockName + " " + Pt(i.m_InsertionPoint) + " " + Num(i.m_dScaleX) + " " +
                    Num(i.m_dScaleY) + " " + Num(i.m_dRotation) + " " + std::to_string(i.m_nColumns) + "x" +
                    std::to_string(i.m_nRows) + " " + Num(i.m_dColumnSpacing) + " " + Num(i.m_dRowSpacing));
  }
  void AddText(const CDV_DxfText& t) override
  {
    lines.push_back("TEXT " + Pt(t.m_InsertionPoint) + " " + Num(t.m_dHeight) + " " + t.m_strText);
  }
  void AddMText(const CDV_DxfMText& t) override { lines.push_back("MTEXT " + Pt(t.m_InsertionPoint) + " " + t.m_strText); }
  void AddLeader(const CDV_DxfLeader& l) override
  {
    std::string s = "LEADER " + l.m_strStyleName + " " + (l.m_bArrow ? "1" : "0");
    for (const CDV_DxfCoord& p : l.m_vVertices)
      s += Pt(p);
    lines.push_back(s);
  }
};

Recorder ReadText(const std::string& text, bool* ok = nullptr, bool extrusion = true)
{
  // On a failed read the recorder still holds the callbacks made up to then; ok, when given, is
  // what tells a whole drawing from a damaged one.
  Recorder recorder;
  CDV_DxfFileReader reader("");
  const bool result = reader.ReadBytes(text.data(), text.size(), &recorder, extrusion);
  if (ok)
    *ok = result;
  return recorder;
}

// Binary form of groups with two-byte codes and the value types of the codes.
std::string Binary(const Groups& groups, bool shortCodes = false)
{
  std::string out(CDV_DxfGroupReader::kBinarySentinel, CDV_DxfGroupReader::kBinarySentinelSize);
  for (const auto& [code, value] : groups)
  {
    if (shortCodes)
    {
      // One byte serves codes 0 to 254. 255 marks a longer code, so 255 itself needs the long form
      // too: 1004 is written FF EC 03.
      if (code < 255)
        out += static_cast<char>(code);
      else
      {
        out += static_cast<char>(255);
        out += static_cast<char>(code & 0xFF);
        out += static_cast<char>(code >> 8);
      }
    }
    else
    {
      // Low byte first: 10 becomes 0A 00 and 1004 becomes EC 03.
      out += static_cast<char>(code & 0xFF);
      out += static_cast<char>((code >> 8) & 0xFF);
    }
    const auto append = [&](const void* p, size_t n) { out.append(static_cast<const char*>(p), n); };
    // A binary value carries no type of its own, so the encoding chosen here from the code must
    // match the one the reader expects. The std::stoi family throws on a value that is no number.
    switch (DxfValueTypeOf(code))
    {
      case EDV_DxfValueType::Text: out += value; out += '\0'; break;
      case EDV_DxfValueType::Real: { const double v = std::stod(value); append(&v, 8); break; }
      case EDV_DxfValueType::Int16: { const int16_t v = static_cast<int16_t>(std::stoi(value)); append(&v, 2); break; }
      case EDV_DxfValueType::Int32: { const int32_t v = std::stoi(value); append(&v, 4); break; }
      case EDV_DxfValueType::Int64: { const int64_t v = std::stoll(value); append(&v, 8); break; }
      case EDV_DxfValueType::Bool: out += static_cast<char>(std::stoi(value)); break;
      // The length goes in a single byte, so a chunk can hold at most 255 bytes.
      case EDV_DxfValueType::Binary: out += static_cast<char>(value.size()); out += value; break;
    }
  }
  return out;
}

Groups DrawingGroups(const Groups& entities, const Groups& header = {})
{
  Groups all;
  // Without header groups the HEADER section is left out altogether, not written empty.
  if (!header.empty())
    all = Groups{{0, "SECTION"}, {2, "HEADER"}} + header + Groups{{0, "ENDSEC"}};
  return all + Groups{{0, "SECTION"}, {2, "ENTITIES"}} + entities + Groups{{0, "ENDSEC"}, {0, "EOF"}};
}

// The arc runs from 350 to 10 degrees, across zero. The polyline's middle vertex has no group 42,
// so it must come out with bulge 0 and not inherit 0.41421356 from the vertex before.
const Groups kSample = {{0, "LINE"}, {8, "Cut"}, {10, "1.5"}, {20, "2"}, {30, "0"}, {11, "4"}, {21, "-6.25"}, {31, "0"},
                        {0, "ARC"}, {10, "1"}, {20, "2"}, {40, "3"}, {50, "350"}, {51, "10"},
                        {0, "LWPOLYLINE"}, {90, "3"}, {70, "129"}, {10, "0"}, {20, "0"}, {42, "0.41421356"},
                        {10, "1"}, {20, "0"}, {10, "1"}, {20, "1"}, {42, "-1"}};

TEST(DxfGroupReader, AsciiWithLfAndCrLfGivesTheSamePairs)
{
  for (const char* newline : {"\n", "\r\n"})
  {
    // The text ends in a lone code with leading blanks and no value line, the case the last Next
    // must refuse.
    const std::string text = AsciiGroups({{0, "SECTION"}, {2, "ENTITIES"}, {10, "1.5"}}, newline) + "  999\r\n";
    CDV_DxfGroupReader reader(text.data(), text.size());
    CDV_DxfGroup g;
    ASSERT_TRUE(reader.Next(g));
    EXPECT_EQ(g.code, 0);
    EXPECT_EQ(g.text, "SECTION");
    ASSERT_TRUE(reader.Next(g));
    EXPECT_EQ(g.code, 2);
    EXPECT_EQ(g.text, "ENTITIES");
    ASSERT_TRUE(reader.Next(g));
    EXPECT_EQ(g.code, 10);
    EXPECT_DOUBLE_EQ(g.Real(), 1.5);
    EXPECT_FALSE(reader.Next(g));  // a code without a value
    EXPECT_TRUE(reader.Failed());
  }
}

TEST(DxfGroupReader, LinesLongerThan64KiBAreRefused)
{
  // One byte over the limit. The pair before it still reads, so the refusal starts at the long
  // line; 65536 bytes exactly are accepted below.
  std::string text = "0\nSECTION\n1\n" + std::string(64 * 1024 + 1, 'x') + "\n";
  CDV_DxfGroupReader reader(text.data(), text.size());
  CDV_DxfGroup g;
  EXPECT_TRUE(reader.Next(g));
  EXPECT_FALSE(reader.Next(g));
  EXPECT_TRUE(reader.Failed());
  text = "0\nSECTION\n1\n" + std::string(64 * 1024, 'x') + "\n";
  CDV_DxfGroupReader fits(text.data(), text.size());
  EXPECT_TRUE(fits.Next(g));
  EXPECT_TRUE(fits.Next(g));
  EXPECT_EQ(g.text.size(), 64u * 1024u);
}

TEST(DxfGroupReader, BinaryValuesMustLieInsideTheFile)
{
  std::string bytes = Binary({{0, "SECTION"}, {10, "2.5"}});
  {
    CDV_DxfGroupReader reader(bytes.data(), bytes.size());
    CDV_DxfGroup g;
    ASSERT_TRUE(reader.Next(g));
    ASSERT_TRUE(reader.Next(g));
    EXPECT_EQ(g.code, 10);
    EXPECT_DOUBLE_EQ(g.Real(), 2.5);
  }
  // 5 of the real's 8 bytes remain. The reader must stop there and not read past the buffer.
  bytes.resize(bytes.size() - 3);  // the real cut short
  CDV_DxfGroupReader reader(bytes.data(), bytes.size());
  CDV_DxfGroup g;
  ASSERT_TRUE(reader.Next(g));
  EXPECT_FALSE(reader.Next(g));
  EXPECT_TRUE(reader.Failed());
  // A text without its closing NUL.
  std::string text = Binary({{0, "SECTION"}});
  text.pop_back();
  CDV_DxfGroupReader unterminated(text.data(), text.size());
  EXPECT_FALSE(unterminated.Next(g));
  EXPECT_TRUE(unterminated.Failed());
}

TEST(DxfGroupReader, ValueTypesOfTheCodeRanges)
{
  // Binary takes its encodings from this same function, so a wrong range could go unnoticed in the
  // round trips; the literal expectations pin it. Neighbouring ranges differ: 90 is a 32-bit
  // integer, 100 is text.
  EXPECT_EQ(DxfValueTypeOf(0), EDV_DxfValueType::Text);
  EXPECT_EQ(DxfValueTypeOf(10), EDV_DxfValueType::Real);
  EXPECT_EQ(DxfValueTypeOf(70), EDV_DxfValueType::Int16);
  EXPECT_EQ(DxfValueTypeOf(90), EDV_DxfValueType::Int32);
  EXPECT_EQ(DxfValueTypeOf(100), EDV_DxfValueType::Text);
  EXPECT_EQ(DxfValueTypeOf(160), EDV_DxfValueType::Int64);
  EXPECT_EQ(DxfValueTypeOf(210), EDV_DxfValueType::Real);
  EXPECT_EQ(DxfValueTypeOf(290), EDV_DxfValueType::Bool);
  EXPECT_EQ(DxfValueTypeOf(310), EDV_DxfValueType::Binary);
  EXPECT_EQ(DxfValueTypeOf(420), EDV_DxfValueType::Int32);
  EXPECT_EQ(DxfValueTypeOf(1004), EDV_DxfValueType::Binary);
  EXPECT_EQ(DxfValueTypeOf(1071), EDV_DxfValueType::Int32);
}

TEST(DxfFileReader, EntitiesAndTheirFields)
{
  bool ok = false;
  const Recorder r = ReadText(AsciiDrawing(kSample), &ok);
  ASSERT_TRUE(ok);
  const std::vector<std::string> expected = {
      "LINE (1.5,2,0)(4,-6.25,0) Cut",
      "ARC (1,2,0) 3 350 10",
      "LWPOLYLINE 129 0,0,0.41421356 1,0,0 1,1,-1",
  };
  EXPECT_EQ(r.lines, expected);
}

TEST(DxfFileReader, AsciiAndBinaryGiveTheSameCallbacks)
{
  const Groups groups = DrawingGroups(kSample, {{9, "$ACADVER"}, {1, "AC1015"}, {9, "$INSUNITS"}, {70, "4"}});
  bool ok = false;
  const Recorder ascii = ReadText(AsciiGroups(groups), &ok);
  ASSERT_TRUE(ok);
  const Recorder binary = ReadText(Binary(groups), &ok);
  ASSERT_TRUE(ok);
  // All codes in these groups are below 255, so the short form takes one byte for each.
  const Recorder shortCodes = ReadText(Binary(groups, true), &ok);
  ASSERT_TRUE(ok);
  // One header line and three entities. Fixing the number keeps two equally empty results from
  // passing.
  EXPECT_EQ(ascii.lines.size(), 4u);
  EXPECT_EQ(ascii.lines, binary.lines);
  EXPECT_EQ(ascii.lines, shortCodes.lines);
  EXPECT_EQ(binary.header.at("$INSUNITS"), "4");
}

TEST(DxfFileReader, HeaderDimensionStylesAndBlocks)
{
  const std::string text = AsciiGroups(
      Groups{{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$INSUNITS"}, {70, "6"}, {9, "$EXTMIN"},
             {10, "1"}, {20, "2"}, {30, "3"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"},
             {2, "DIMSTYLE"}, {0, "DIMSTYLE"}, {2, "Standard"}, {0, "DIMSTYLE"}, {2, "Big"}, {41, "2.5"},
             {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B1"}, {70, "0"},
             {10, "1"}, {20, "1"}, {30, "0"}} +
      dxftest::Line(0, 0, 1, 0) + Groups{{0, "ENDBLK"}, {0, "ENDSEC"}, {0, "EOF"}});
  bool ok = false;
  const Recorder r = ReadText(text, &ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(r.lines.size(), 6u);
  EXPECT_EQ(r.lines[0], "HEADER 3");
  EXPECT_EQ(r.header.at("$INSUNITS"), "6");
  // $EXTMIN has three groups, 10, 20 and 30, but counts as one variable and keeps the first, hence
  // 3 variables and the value 1.
  EXPECT_EQ(r.header.at("$EXTMIN"), "1");
  // Standard has no group 41, so its arrow size is the default 0.18; Big brings its own 2.5.
  EXPECT_EQ(r.lines[1], "DIMSTYLE Standard 0.18");
  EXPECT_EQ(r.lines[2], "DIMSTYLE Big 2.5");
  // The order matters: the line must come between BLOCK and ENDBLK, since that is what makes it
  // part of B1.
  EXPECT_EQ(r.lines[3], "BLOCK B1 (1,1,0)");
  EXPECT_EQ(r.lines[4], "LINE (0,0,0)(1,0,0) 0");
  EXPECT_EQ(r.lines[5], "ENDBLK");
  CDV_DxfHeader header;
  header.m_Variables = r.header;
  int units = 0;
  ASSERT_TRUE(header.GetInt("$INSUNITS", units));
  EXPECT_EQ(units, 6);
  EXPECT_FALSE(header.GetInt("$MISSING", units));
}

TEST(DxfFileReader, PolylineCollectsItsVertices)
{
  // The polyline's own 10, 20 and 30 are not a vertex. Flag 16 drops the third vertex, and SEQEND
  // ends the list, so the circle arrives as its own entity.
  const Groups entities = {{0, "POLYLINE"}, {66, "1"}, {70, "1"}, {10, "0"}, {20, "0"}, {30, "0"},
                           {0, "VERTEX"}, {10, "1"}, {20, "2"}, {42, "0.5"},
                           {0, "VERTEX"}, {10, "3"}, {20, "4"},
                           {0, "VERTEX"}, {10, "9"}, {20, "9"}, {70, "16"},  // a spline frame point
                           {0, "SEQEND"}, {0, "CIRCLE"}, {10, "5"}, {20, "6"}, {40, "2"}};
  const Recorder r = ReadText(AsciiDrawing(entities));
  const std::vector<std::string> expected = {"POLYLINE 1 1,2,0.5 3,4,0", "CIRCLE (5,6,0) 2"};
  EXPECT_EQ(r.lines, expected);
}

TEST(DxfFileReader, SplineTextMTextLeaderInsertXLine)
{
  // A code means something else in each entity: 71 is the spline's degree, the leader's arrow
  // switch and the insert's row count. The spline's counts agree, with 4 points + degree 3 + 1 = 8
  // knots. In MTEXT the group 3 piece goes in front of the closing group 1.
  const Groups entities = {
      {0, "SPLINE"}, {70, "11"}, {71, "3"}, {72, "8"}, {73, "4"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "0"},
      {40, "1"}, {40, "1"}, {40, "1"}, {40, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {10, "1"}, {20, "2"}, {30, "0"},
      {10, "3"}, {20, "2"}, {30, "0"}, {10, "4"}, {20, "0"}, {30, "0"},
      {0, "TEXT"}, {10, "1"}, {20, "2"}, {30, "0"}, {40, "0.5"}, {1, "AB"},
      {0, "MTEXT"}, {10, "1"}, {20, "2"}, {30, "0"}, {3, "first "}, {1, "last"},
      {0, "LEADER"}, {3, "Big"}, {71, "0"}, {76, "2"}, {10, "0"}, {20, "0"}, {30, "0"}, {10, "5"}, {20, "5"}, {30, "0"},
      {0, "INSERT"}, {2, "B1"}, {10, "10"}, {20, "0"}, {30, "0"}, {41, "2"}, {42, "3"}, {50, "45"}, {70, "2"},
      {71, "3"}, {44, "5"}, {45, "6"},
      {0, "XLINE"}, {10, "1"}, {20, "1"}, {30, "0"}, {11, "0"}, {21, "1"}, {31, "0"}};
  const Recorder r = ReadText(AsciiDrawing(entities));
  const std::vector<std::string> expected = {
      "SPLINE 11 3 k 0 0 0 0 1 1 1 1 c(0,0,0)(1,2,0)(3,2,0)(4,0,0)",
      "TEXT (1,2,0) 0.5 AB",
      "MTEXT (1,2,0) first last",
      "LEADER Big 0(0,0,0)(5,5,0)",
      "INSERT B1 (10,0,0) 2 3 45 2x3 5 6",
      "XLINE (1,1,0)(0,1,0)",
  };
  EXPECT_EQ(r.lines, expected);
}

TEST(DxfFileReader, ExtrusionDownwardMirrorsArcsCirclesPolylinesAndInserts)
{
  const Groups down = {{210, "0"}, {220, "0"}, {230, "-1"}};
  const Groups entities = Groups{{0, "ARC"}, {10, "2"}, {20, "3"}, {40, "1"}, {50, "30"}, {51, "120"}} + down +
                          Groups{{0, "CIRCLE"}, {10, "2"}, {20, "3"}, {40, "1"}} + down +
                          Groups{{0, "LWPOLYLINE"}, {70, "0"}, {38, "0"}, {10, "1"}, {20, "1"}, {42, "0.5"}, {10, "2"},
                                 {20, "1"}} + down +
                          Groups{{0, "INSERT"}, {2, "B"}, {10, "4"}, {20, "5"}, {50, "20"}} + down;
  // An extrusion of (0, 0, -1) negates x. The arc's angles become 180 - 120 = 60 and 180 - 30 =
  // 150, swapped so that it still runs counterclockwise. Bulges change sign, and the insert's
  // mirroring becomes a y scale of -1 with 180 - 20 = 160 degrees.
  const std::vector<std::string> expected = {
      "ARC (-2,3,0) 1 60 150",
      "CIRCLE (-2,3,0) 1",
      "LWPOLYLINE 0 -1,1,-0.5 -2,1,0",
      "INSERT B (-4,5,0) 1 -1 160 1x1 0 0",
  };
  EXPECT_EQ(ReadText(AsciiDrawing(entities)).lines, expected);
  // Without the option the entity's own coordinates come through.
  EXPECT_EQ(ReadText(AsciiDrawing(entities), nullptr, false).lines[0], "ARC (2,3,0) 1 30 120");
}

TEST(DxfFileReader, CodePageAndUtf8TextsReadAlike)
{
  // "Größe €" in Windows-1252 in an AC1015 drawing, in UTF-8 in an AC1027 one.
  const std::string ansi = "Gr\xF6\xDF" "e \x80";
  const std::string utf8 = "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC";
  const Groups text1252 = {{0, "TEXT"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, ansi}};
  const Groups textUtf8 = {{0, "TEXT"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, utf8}};
  const Recorder a = ReadText(AsciiDrawing(text1252, {{9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1252"}}));
  // This drawing names ANSI_1252 as well, yet its version makes the reader take the text as UTF-8;
  // going by the code page would garble the accented letters.
  const Recorder b = ReadText(AsciiDrawing(textUtf8, {{9, "$ACADVER"}, {1, "AC1027"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1252"}}));
  ASSERT_EQ(a.lines.size(), 2u);
  EXPECT_EQ(a.lines[1], "TEXT (0,0,0) 1 " + utf8);
  EXPECT_EQ(a.lines, b.lines);
}

TEST(DxfCodePage, NamesEscapesAndBadBytes)
{
  EXPECT_EQ(DxfIconvName("ANSI_1252"), "CP1252");
  EXPECT_EQ(DxfIconvName("ansi_1251"), "CP1251");
  EXPECT_EQ(DxfIconvName("DOS850"), "CP850");
  EXPECT_EQ(DxfIconvName("ISO8859-2"), "ISO-8859-2");
  EXPECT_EQ(DxfIconvName("KSC5601"), "EUC-KR");
  // An unknown name falls back to CP1252, so the result can still be used for decoding.
  EXPECT_EQ(DxfIconvName("nonsense"), "CP1252");
  // An escape needs four hex digits: U+00E9 and U+20AC are decoded, the short one at the end stays
  // as written.
  EXPECT_EQ(DecodeDxfUnicodeEscapes("a\\U+00E9b\\U+20ACc\\U+12"), "a\xC3\xA9" "b\xE2\x82\xAC" "c\\U+12");
  // Each bad byte becomes U+FFFD, both the impossible FF and the C3 whose second byte is missing
  // at the end.
  EXPECT_EQ(ValidUtf8("a\xFF" "b\xC3"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  CDV_DxfTextDecoder decoder;
  decoder.SetCodePage("ANSI_1251");
  EXPECT_EQ(decoder.Decode("\xC0"), "\xD0\x90");  // Cyrillic A
  decoder.SetCodePage("ANSI_932");
  EXPECT_EQ(decoder.Decode("x\x81"), "x\xEF\xBF\xBD");  // a lead byte without its trail byte
  // The decoder is reused, so each call must replace the earlier code page. Escapes are decoded in
  // UTF-8 mode too.
  decoder.SetUtf8();
  EXPECT_EQ(decoder.Decode("\\U+0041\xC3\xA9"), "A\xC3\xA9");
}

TEST(DxfFileReader, NoDrawingOrDamagedDrawingAnswersFalse)
{
  bool ok = true;
  ReadText("hello world\n", &ok);
  EXPECT_FALSE(ok);
  ReadText("", &ok);
  EXPECT_FALSE(ok);
  std::string binary = Binary(DrawingGroups(kSample));
  // Half of the bytes end before the EOF group, so the entities read so far must not make it a
  // success.
  binary.resize(binary.size() / 2);
  ReadText(binary, &ok);
  EXPECT_FALSE(ok);
  CDV_DxfFileReader missing("/nonexistent/drawing.dxf");
  Recorder r;
  EXPECT_FALSE(missing.Read(&r, true));
}

TEST(DxfFileReader, VertexCountsAreCapped)
{
  Groups entity = {{0, "LWPOLYLINE"}, {70, "0"}};
  std::string text = AsciiGroups(Groups{{0, "SECTION"}, {2, "ENTITIES"}} + entity);
  // Five vertices over the cap: the reader has to drop the surplus and still finish the drawing
  // with success.
  const size_t count = CDV_DxfFileReader::kMaxVertices + 5;
  std::string vertex = AsciiGroups({{10, "1"}, {20, "2"}});
  text.reserve(text.size() + vertex.size() * count + 64);
  for (size_t i = 0; i < count; ++i)
    text += vertex;
  text += AsciiGroups({{0, "ENDSEC"}, {0, "EOF"}});
  // Takes the size alone, where Recorder would format a line holding every vertex.
  struct Counter : CDV_DxfInterface
  {
    size_t vertices = 0;
    void AddLwPolyline(const CDV_DxfLwPolyline& p) override { vertices = p.m_vVertices.size(); }
  } counter;
  CDV_DxfFileReader reader("");
  ASSERT_TRUE(reader.ReadBytes(text.data(), text.size(), &counter, true));
  EXPECT_EQ(counter.vertices, CDV_DxfFileReader::kMaxVertices);
}

// ---- Drawings written by the Python package

const char* const kWriterScript = R"PY(
import sys, ezdxf
version, out_ascii, out_binary = sys.argv[1:4]
doc = ezdxf.new(version)
doc.header['$INSUNITS'] = 4
msp = doc.modelspace()
b = doc.blocks.new('B1', base_point=(1, 2))
b.add_line((0, 0), (2, 0))
msp.add_line((0, 0), (10, 5), dxfattribs={'layer': 'Cut'})
msp.add_arc((20, 20), 5, 350, 10)
msp.add_circle((40, 0), 3, dxfattribs={'extrusion': (0, 0, -1)})
msp.add_text('Gr\u00f6\u00dfe', dxfattribs={'height': 2.5, 'insert': (1, 2)})
msp.add_blockref('B1', (5, 6), dxfattribs={'rotation': 30, 'xscale': 2})
p = msp.add_polyline2d([(0, 80), (10, 85), (20, 80)])
if version != 'R12':
    msp.add_ellipse((80, 0), major_axis=(6, 2), ratio=0.5, start_param=0.3, end_param=4.0)
    msp.add_lwpolyline([(0, 40, 0, 0, 0.5), (10, 40, 0, 0, -1.5), (20, 45)], format='xyseb', close=True)
    msp.add_open_spline([(0, 60), (10, 70), (20, 55), (30, 65)], degree=3)
    msp.add_leader([(0, 0), (5, 5), (9, 5)])
    msp.add_xline((1, 1), (0, 1))
    msp.add_mtext('one two')
doc.saveas(out_ascii)
doc.saveas(out_binary, fmt='bin')
)PY";

class DxfFileReaderReleases : public ::testing::TestWithParam<const char*>
{
};

TEST_P(DxfFileReaderReleases, AsciiAndBinaryCopiesGiveIdenticalCallbacks)
{
  vrimtest::TempDir dir;
  const std::string ascii = dir.File("a.dxf"), binary = dir.File("b.dxf");
  // The script saves one drawing twice, so a difference between the two reads comes from the
  // encoding. On failure its log is printed.
  ASSERT_TRUE(dxftest::RunPython(dir, kWriterScript, std::string(GetParam()) + " '" + ascii + "' '" + binary + "'"))
      << vrimtest::ReadBytes(dir.File("python.log"));
  Recorder fromAscii, fromBinary;
  CDV_DxfFileReader readerA(ascii), readerB(binary);
  ASSERT_TRUE(readerA.Read(&fromAscii, true));
  ASSERT_TRUE(readerB.Read(&fromBinary, true));
  // Both files end in .dxf, so the encoding has to be told from their content.
  EXPECT_FALSE(readerA.WasBinary());
  EXPECT_TRUE(readerB.WasBinary());
  EXPECT_EQ(fromAscii.lines, fromBinary.lines);
  // The entities every release holds, in file order.
  std::vector<std::string> entities;
  // rfind with position 0 is a prefix test. Header, styles, block marks, polylines and the
  // entities the script skips for R12 are left out, so one expected list serves all releases.
  for (const std::string& line : fromAscii.lines)
    if (line.rfind("LINE ", 0) == 0 || line.rfind("ARC ", 0) == 0 || line.rfind("CIRCLE ", 0) == 0 ||
        line.rfind("TEXT ", 0) == 0 || line.rfind("INSERT ", 0) == 0)
      entities.push_back(line);
  // The first line lies in block B1, and the circle drawn at x 40 comes out at -40 because its
  // extrusion points down.
  const std::vector<std::string> expected = {
      "LINE (0,0,0)(2,0,0) 0",
      "LINE (0,0,0)(10,5,0) Cut",
      "ARC (20,20,0) 5 350 10",
      "CIRCLE (-40,0,0) 3",
      "TEXT (1,2,0) 2.5 Gr\xC3\xB6\xC3\x9F" "e",
      "INSERT B1 (5,6,0) 2 1 30 1x1 0 0",
  };
  EXPECT_EQ(entities, expected);
  EXPECT_EQ(fromAscii.header.at("$ACADVER").substr(0, 2), "AC");
  const bool r12 = std::string(GetParam()) == "R12";
  // The script adds six entities outside R12: ellipse, lightweight polyline, spline, leader, xline
  // and mtext, which makes 15 + 6 = 21.
  EXPECT_EQ(fromAscii.lines.size(), r12 ? 15u : 21u) << ::testing::PrintToString(fromAscii.lines);
}

INSTANTIATE_TEST_SUITE_P(Python, DxfFileReaderReleases, ::testing::Values("R12", "R2000", "R2013", "R2018"));

TEST(DxfEllipse, PolylineAndArcEnds)
{
  CDV_DxfEllipse e;
  e.m_Center = {1, 1, 0};
  e.m_MajorAxis = {2, 0, 0};
  e.m_dRatio = 0.5;
  e.m_dStartParam = 0.0;
  e.m_dEndParam = M_PI / 2;
  // The minor axis is 2 x 0.5 = 1 long, so parameter 0 gives (3, 1) and π/2 gives (1, 2). 128
  // segments take 129 points, and point 64 lies at π/4.
  const std::vector<CDV_DxfCoord> points = e.ToPolyline(128);
  ASSERT_EQ(points.size(), 129u);
  EXPECT_NEAR(points.front().x, 3.0, 1e-15);
  EXPECT_NEAR(points.front().y, 1.0, 1e-15);
  EXPECT_NEAR(points.back().x, 1.0, 1e-15);
  EXPECT_NEAR(points.back().y, 2.0, 1e-15);
  EXPECT_NEAR(points[64].x, 1 + 2 * std::cos(M_PI / 4), 1e-15);
  EXPECT_NEAR(points[64].y, 1 + std::sin(M_PI / 4), 1e-15);
  CDV_DxfCoord s, t;
  ASSERT_TRUE(e.ArcEnds(s, t));
  EXPECT_EQ(s.x, points.front().x);
  EXPECT_EQ(t.y, points.back().y);
  // An end parameter below the start wraps once round.
  e.m_dStartParam = 3 * M_PI / 2;
  // The arc now runs from 3π/2 through 2π to 5π/2: four steps of π/4 put point 2 at 2π, the end of
  // the major axis at x = 3.
  e.m_dEndParam = M_PI / 2;
  ASSERT_TRUE(e.ArcEnds(s, t));
  EXPECT_NEAR(s.y, 0.0, 1e-15);
  EXPECT_NEAR(t.y, 2.0, 1e-15);
  EXPECT_EQ(e.ToPolyline(4).size(), 5u);
  EXPECT_NEAR(e.ToPolyline(4)[2].x, 3.0, 1e-15);  // through param 2π, the major axis end
  e.m_dRatio = 0.0;
  EXPECT_TRUE(e.ToPolyline(128).empty());
  EXPECT_FALSE(e.ArcEnds(s, t));
  // The ratio is restored so that the zero-length major axis alone causes the refusal.
  e.m_dRatio = 0.5;
  e.m_MajorAxis = {0, 0, 0};
  EXPECT_FALSE(e.ArcEnds(s, t));
}

}  // namespace

}  // namespace dxf_file_reader_test
