// The ASCII DXF writer: the opening comment and header values, LINE entities with their own
// handles under the model space, owners that exist, the handle seed above every handle, numbers
// in the C locale, and the refusals.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formats/dxfrw/CDV_DxfEntities.h"
#include "formats/dxfrw/CDV_DxfFileWriter.h"
#include "formats/dxfrw/CDV_DxfInterface.h"
#include "support/TestSupport.h"

namespace dxf_file_writer_test {

namespace {

using Groups = std::vector<std::pair<int, std::string>>;

// Pairs up the lines of the text: a code line, then its value line. `std::stoi` skips the padding,
// so "  2\nHEADER\n" becomes {2, "HEADER"}, while the value is kept exactly as written. A last
// line without its newline, or a code with no value line after it, ends the loop and is dropped.
Groups ReadGroups(const std::string& text)
{
  Groups groups;
  size_t at = 0;
  while (at < text.size()) {
    const size_t codeEnd = text.find('\n', at);
    if (codeEnd == std::string::npos)
      break;
    const size_t valueEnd = text.find('\n', codeEnd + 1);
    if (valueEnd == std::string::npos)
      break;
    groups.emplace_back(std::stoi(text.substr(at, codeEnd - at)), text.substr(codeEnd + 1, valueEnd - codeEnd - 1));
    at = valueEnd + 1;
  }
  return groups;
}

// A program that writes the lines it was given, and records which sections it was asked for.
class LineProgram : public CDV_DxfInterface
{
public:
  void WriteHeader() override { m_asked.push_back("header"); }
  void WriteEntities() override
  {
    m_asked.push_back("entities");
    for (const CDV_DxfLine& line : m_lines)
      m_written += m_pFile->WriteEntity(line) ? 1 : 0;
  }
  // Not owned. It must point at the writer whose Write is running, since WriteEntities calls
  // through it unchecked.
  CDV_DxfFileWriter* m_pFile = nullptr;
  std::vector<CDV_DxfLine> m_lines;
  std::vector<std::string> m_asked;
  // Counts only the lines the writer accepted, so a refused one shows as a shortfall against
  // m_lines.
  int m_written = 0;
};

CDV_DxfLine Line(double x0, double y0, double x1, double y1)
{
  CDV_DxfLine line;
  line.m_Start = {x0, y0, 0.0};
  line.m_End = {x1, y1, 0.0};
  return line;
}

}  // namespace

// The codes just outside 1 to 9, namely 0 and 10, give an empty string.
TEST(DxfFileWriter, VersionCodesInTheirOrder)
{
  EXPECT_EQ(DxfVersionCode(kDxfVersionAC1027), "AC1027");
  EXPECT_EQ(DxfVersionCode(9), "AC1027");
  EXPECT_EQ(DxfVersionCode(5), "AC1015");
  EXPECT_EQ(DxfVersionCode(1), "AC1006");
  EXPECT_EQ(DxfVersionCode(0), "");
  EXPECT_EQ(DxfVersionCode(10), "");
}

TEST(DxfFileWriter, WritesHeaderTablesAndTheProgramsLines)
{
  vrimtest::TempDir dir;
  CDV_DxfFileWriter file(dir.File("a.dxf"));
  LineProgram program;
  program.m_pFile = &file;
  program.m_lines = {Line(0, 25.4, 25.4, 25.4), Line(25.4, 25.4, 25.4, 0)};
  ASSERT_TRUE(file.Write(&program, kDxfVersionAC1027, false));
  EXPECT_EQ(program.m_written, 2);
  const std::string text = vrimtest::ReadBytes(dir.File("a.dxf"));
  // The bytes on disk equal the text in memory, so the checks below hold for both, line ends
  // included.
  EXPECT_EQ(text, file.GetText());
  // Codes are padded on the left to three characters. The expected opening stops after the
  // $DWGCODEPAGE name, leaving its value open.
  const std::string opening = "999\nVRIM\n  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1027\n  9\n$DWGCODEPAGE\n";
  EXPECT_EQ(text.substr(0, opening.size()), opening);
  EXPECT_NE(text.find("  9\n$INSUNITS\n 70\n4\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 8), "  0\nEOF\n");

  const Groups groups = ReadGroups(text);
  std::set<std::string> handles;
  std::vector<std::string> owners;
  std::string seed;
  std::vector<std::string> sections;
  for (size_t i = 0; i < groups.size(); ++i) {
    const auto& [code, value] = groups[i];
    // The header's seed also sits in a group 5, but it belongs to no object, so the variable name
    // just before it sets it apart. An insert that adds nothing means a repeated handle.
    if (code == 5 || code == 105) {
      if (i > 0 && groups[i - 1].second == "$HANDSEED")
        seed = value;
      else
        EXPECT_TRUE(handles.insert(value).second) << "handle " << value << " given twice";
    }
    // Pointers are gathered here and checked after the loop, because one may name a handle that
    // appears later in the text.
    if (code == 330 || code == 340 || code == 350)
      owners.push_back(value);
    if (code == 2 && i > 0 && groups[i - 1].second == "SECTION")
      sections.push_back(value);
  }
  EXPECT_EQ(sections, (std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
  // "0" stands for no owner, so it need not be among the handles.
  for (const std::string& owner : owners)
    EXPECT_TRUE(owner == "0" || handles.count(owner)) << "pointer to nothing: " << owner;
  ASSERT_FALSE(seed.empty());
  // Handles are hexadecimal text and must be compared as numbers: "FF" (255) is below "100" (256),
  // yet sorts after it as a string.
  for (const std::string& handle : handles)
    EXPECT_LT(std::stoull(handle, nullptr, 16), std::stoull(seed, nullptr, 16));

  // The two lines: layer "0", owned by the model space record, end points as given.
  const size_t first = text.find("  0\nLINE\n");
  ASSERT_NE(first, std::string::npos);
  const size_t second = text.find("  0\nLINE\n", first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(text.find("  0\nLINE\n", second + 1), std::string::npos);
  // Cut off where the second LINE starts, so that a match below cannot come from the other entity.
  const std::string firstLine = text.substr(first, second - first);
  EXPECT_NE(firstLine.find("100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n0.0\n 20\n25.4\n 30\n0.0\n 11\n25.4\n 21\n25.4\n 31\n0.0\n"),
            std::string::npos)
      << firstLine;
  const size_t modelName = text.find("  2\n*Model_Space\n");
  ASSERT_NE(modelName, std::string::npos);
  // Searching backwards from the name finds the start of the record that holds it. The slice ends
  // before the name, leaving 0/BLOCK_RECORD first and the record's handle in record[1].
  const size_t recordStart = text.rfind("  0\nBLOCK_RECORD\n", modelName);
  const Groups record = ReadGroups(text.substr(recordStart, modelName - recordStart));
  ASSERT_GE(record.size(), 2u);
  EXPECT_NE(firstLine.find("330\n" + record[1].second + "\n"), std::string::npos);
  // Entities are asked for before the header, although HEADER comes first in the text.
  EXPECT_EQ(program.m_asked, (std::vector<std::string>{"entities", "header"}));
}

TEST(DxfFileWriter, NumbersUseAPointUnderACommaLocale)
{
  vrimtest::ScopedCommaLocale comma;
  if (!comma.Available())
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  vrimtest::TempDir dir;
  CDV_DxfFileWriter file(dir.File("b.dxf"));
  LineProgram program;
  program.m_pFile = &file;
  // Covers a fraction, a negative, a value small enough for exponent form (1e-07) and a whole
  // number, which still gets its point (3.0).
  program.m_lines = {Line(1.5, -0.25, 1e-7, 3)};
  ASSERT_TRUE(file.Write(&program, kDxfVersionAC1027, false));
  EXPECT_NE(file.GetText().find(" 10\n1.5\n 20\n-0.25\n 30\n0.0\n 11\n1e-07\n 21\n3.0\n"), std::string::npos);
}

TEST(DxfFileWriter, Refusals)
{
  vrimtest::TempDir dir;
  CDV_DxfFileWriter file(dir.File("c.dxf"));
  LineProgram program;
  program.m_pFile = &file;
  EXPECT_FALSE(file.WriteLine(Line(0, 0, 1, 1)));  // outside the entities section
  EXPECT_FALSE(file.Write(nullptr, kDxfVersionAC1027, false));
  // The same program and version succeed with false in the tests above, so it is the third
  // argument that is refused.
  EXPECT_FALSE(file.Write(&program, kDxfVersionAC1027, true));
  EXPECT_FALSE(file.Write(&program, kDxfVersionAC1009, false));
  // The folder "missing" is never created here, so the output file cannot be opened.
  CDV_DxfFileWriter nowhere(dir.File("missing/c.dxf"));
  program.m_pFile = &nowhere;
  EXPECT_FALSE(nowhere.Write(&program, kDxfVersionAC1027, false));
}

TEST(DxfFileWriter, ArcsAndSplinesKeepTheirValues)
{
  vrimtest::TempDir dir;
  CDV_DxfFileWriter file(dir.File("d.dxf"));
  struct Program : CDV_DxfInterface
  {
    void WriteEntities() override
    {
      CDV_DxfArc arc;
      arc.m_Center = {1, 2, 0};
      arc.m_dRadius = 3;
      arc.m_dStartAngle = 0;
      arc.m_dEndAngle = 90;
      arc.m_nColor = 1;
      ok = m_pFile->WriteEntity(arc);
      CDV_DxfSpline spline;
      // A cubic with 4 control points needs 4 + 3 + 1 = 8 knots. The degree is not set here, yet 3
      // is expected under group 71, beside 8 knots (72), 4 control points (73) and no fit points
      // (74).
      spline.m_vKnots = {0, 0, 0, 0, 1, 1, 1, 1};
      spline.m_vControlPoints = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}};
      // WriteEntity stands first so that the spline is written even when the arc was refused; `ok`
      // still ends up false in that case.
      ok = m_pFile->WriteEntity(spline) && ok;
    }
    CDV_DxfFileWriter* m_pFile = nullptr;
    bool ok = false;
  } program;
  program.m_pFile = &file;
  ASSERT_TRUE(file.Write(&program, kDxfVersionAC1027, false));
  EXPECT_TRUE(program.ok);
  const std::string& text = file.GetText();
  EXPECT_NE(text.find(" 62\n1\n100\nAcDbCircle\n 10\n1.0\n 20\n2.0\n 30\n0.0\n 40\n3.0\n100\nAcDbArc\n 50\n0.0\n 51\n90.0\n"),
            std::string::npos);
  EXPECT_NE(text.find("100\nAcDbSpline\n 70\n8\n 71\n3\n 72\n8\n 73\n4\n 74\n0\n"), std::string::npos);
}

}  // namespace dxf_file_writer_test
