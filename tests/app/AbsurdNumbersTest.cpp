// Absurd numbers through File > Import and File > Export in the running program: each importer
// that reads numbers (SVG, PostScript, EPS, PDF, DXF, plot files) is given an inch square and a
// shape of infinite, NaN or far too large numbers (1e300, -1e300, 1e400, 1e39, a scale of 1e300
// or 1e400): the message names the file and what was left out or refused, and the square comes
// in an inch wide (the importers moved the far shape's numbers into it, which the SVG export
// then wrote as d="z"). Every vector export of the page afterwards (SVG, PDF, plot file, G-code)
// writes no "nan" or "inf", and the SVG keeps every square's path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../import/pdf/PdfTestFiles.h"
#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "export/CDV_VrimExportImageOptionsDialog.h"
#include "export/CDV_VrimExportPltOptionsDialog.h"
#include "import/dxf/CDV_VrimImportDxfDialog.h"
#include "import/dxf/DxfFixtures.h"
#include "support/TestSupport.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Controllers.h"

namespace absurd_numbers_test {

namespace {

enum class EDV_Bad
{
  Coordinate,  // the shape's corner at (v, v)
  Scale,       // a unit square under a scale of v
};

// An inch square from (1, 1) to (2, 2) inches and the bad shape, in each format's own notation.
std::string SvgFile(const std::string& v, EDV_Bad bad)
{
  std::string s = "<svg xmlns='http://www.w3.org/2000/svg'><rect x='96' y='96' width='96' height='96'/>";
  if (bad == EDV_Bad::Scale)
    s += "<g transform='scale(" + v + ")'><rect width='1' height='1'/></g>";
  else
    s += "<path d='M0 0 L" + v + " 0 L" + v + " " + v + " z'/>";
  return s + "</svg>";
}
std::string PsFile(const std::string& v, EDV_Bad bad)
{
  std::string s = "%!PS\n72 72 moveto 144 72 lineto 144 144 lineto 72 144 lineto closepath fill\n";
  if (bad == EDV_Bad::Scale)
    s += "gsave " + v + " " + v + " scale 0 0 moveto 1 0 lineto 1 1 lineto closepath fill grestore\n";
  else
    s += "0 0 moveto " + v + " 0 lineto " + v + " " + v + " lineto closepath fill\n";
  return s + "showpage\n";
}
std::string PdfFile(const std::string& v, EDV_Bad bad)
{
  std::string content = "72 72 72 72 re f\n";
  if (bad == EDV_Bad::Scale)
    content += "q " + v + " 0 0 " + v + " 0 0 cm 0 0 1 1 re f Q\n";
  else
    content += "0 0 m " + v + " 0 l " + v + " " + v + " l h f\n";
  return pdftest::OnePage(content, "<< >>", "[0 0 300 300]").Build();
}
std::string DxfFile(const std::string& v, EDV_Bad)
{
  using namespace dxftest;
  const Groups far = {{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, v}, {21, v}, {31, "0"}};
  return AsciiDrawing(Line(1, 1, 2, 1) + Line(2, 1, 2, 2) + Line(2, 2, 1, 2) + Line(1, 2, 1, 1) + far,
                      {{9, "$INSUNITS"}, {70, "1"}});
}
std::string PltFile(const std::string& v, EDV_Bad)
{
  return "IN;SP1;PU1016,1016;PD2032,1016,2032,2032,1016,2032,1016,1016;PU0,0;PD" + v + "," + v + ";PU;";
}

// A number of the power of ten written with all its digits, for the formats that have no
// exponents (PDF, plot files): "-1" and 300 zeros.
std::string Digits(bool negative, int power)
{
  return (negative ? "-1" : "1") + std::string(static_cast<size_t>(power), '0');
}

const char* const kLeftOutObject = "was imported without 1 object with coordinates out of range.";
const char* const kRefusedNumber = "was imported without 1 number that is infinite or too large to read.";
const char* const kRefusedNumbers = "was imported without 2 numbers that are infinite or too large to read.";

struct SDV_Case
{
  const char* extension;
  std::string (*make)(const std::string&, EDV_Bad);
  std::string value;
  EDV_Bad bad;
  const char* message;  // how the message goes on after the file's name
  double inches;        // the imported drawing's width and height
};

std::vector<SDV_Case> Cases()
{
  const EDV_Bad at = EDV_Bad::Coordinate, scale = EDV_Bad::Scale;
  std::vector<SDV_Case> cases;
  for (const char* extension : {"svg", "ps", "eps"})
  {
    auto make = extension[0] == 's' ? SvgFile : PsFile;
    cases.push_back({extension, make, "1e300", at, kLeftOutObject, 1.0});
    cases.push_back({extension, make, "-1e300", at, kLeftOutObject, 1.0});
    cases.push_back({extension, make, "1e39", at, kLeftOutObject, 1.0});
    cases.push_back({extension, make, "1e400", at, kRefusedNumber, 1.0});
    cases.push_back({extension, make, "-1e400", at, kRefusedNumber, 1.0});
    cases.push_back({extension, make, "1e300", scale, kLeftOutObject, 1.0});
    // An SVG transform that cannot be read is no transform: the unit square stays at the origin.
    cases.push_back({extension, make, "1e400", scale, kRefusedNumber, extension[0] == 's' ? 2.0 : 1.0});
  }
  cases.push_back({"svg", SvgFile, "inf", at, kRefusedNumber, 1.0});
  cases.push_back({"svg", SvgFile, "nan", at, kRefusedNumber, 1.0});
  for (const bool negative : {false, true})
  {
    cases.push_back({"pdf", PdfFile, Digits(negative, 300), at, kLeftOutObject, 1.0});
    cases.push_back({"pdf", PdfFile, Digits(negative, 400), at, kLeftOutObject, 1.0});
  }
  cases.push_back({"pdf", PdfFile, Digits(false, 39), at, kLeftOutObject, 1.0});
  cases.push_back({"pdf", PdfFile, Digits(false, 300), scale, kLeftOutObject, 1.0});
  cases.push_back({"pdf", PdfFile, Digits(false, 400), scale, kLeftOutObject, 1.0});
  cases.push_back({"dxf", DxfFile, "1e300", at, kLeftOutObject, 1.0});
  cases.push_back({"dxf", DxfFile, "-1e300", at, kLeftOutObject, 1.0});
  cases.push_back({"dxf", DxfFile, "1e39", at, kLeftOutObject, 1.0});
  // Refused DXF numbers read as 0: the line runs from the origin to the origin.
  for (const char* refused : {"1e400", "-1e400", "inf", "nan"})
    cases.push_back({"dxf", DxfFile, refused, at, kRefusedNumbers, 2.0});
  for (const bool negative : {false, true})
    cases.push_back({"plt", PltFile, Digits(negative, 300), at, kRefusedNumber, 1.0});
  cases.push_back({"plt", PltFile, Digits(false, 39), at, kRefusedNumber, 1.0});
  return cases;
}

}  // namespace

using AbsurdNumbers = apptest::AlertingDesignFixture;

TEST_F(AbsurdNumbers, ImportsNameTheFileAndKeepTheSquareAndExportsWriteNoNonFiniteNumber)
{
  vrimtest::TempDir dir;
  const std::vector<SDV_Case> cases = Cases();
  int number = 0;
  for (const SDV_Case& c : cases)
  {
    const std::string name = "absurd" + std::to_string(++number) + "." + c.extension;
    SCOPED_TRACE(name + " " + c.value.substr(0, 12) + (c.bad == EDV_Bad::Scale ? " (scale)" : ""));
    const std::string file = dir.File(name);
    ASSERT_TRUE(vrimtest::WriteBytes(file, c.make(c.value, c.bad)));
    m_presenter.m_vMessages.clear();
    const int64_t before = Page()->GetRoot()->GetChildCount();
    if (std::string(c.extension) == "dxf")
      WhenShown(kDV_ImportDxfControllerClass,
                [] { GetInnermostModalController()->m_pCPPDlg->OnCommand(kDV_EndOK, nullptr); });
    m_panels.answers.push_back(file);
    ASSERT_TRUE(Choose("mImp"));
    ASSERT_TRUE(uitest::RunUntil([&] { return !m_presenter.m_vMessages.empty(); }));
    uitest::Flush();
    ASSERT_EQ(m_presenter.m_vMessages.size(), 1u);
    EXPECT_EQ(m_presenter.m_vMessages[0], "The file \"" + name + "\" " + c.message);
    ASSERT_EQ(Page()->GetRoot()->GetChildCount(), before + 1);
    const CDV_Box2d box = Inches(Top());
    EXPECT_NEAR(box.maxX - box.minX, c.inches, 1e-6);
    EXPECT_NEAR(box.maxY - box.minY, c.inches, 1e-6);
  }

  // File > Export of the page to each vector type, through its options window where it has one.
  const struct
  {
    const char* name;
    const char* window;
  } exports[] = {{"page.svg", kVrimExportImageOptionsControllerClass},
                 {"page.pdf", kVrimExportImageOptionsControllerClass},
                 {"page.plt", kVrimExportPltOptionsControllerClass},
                 {"page.nc", nullptr}};
  for (const auto& e : exports)
  {
    SCOPED_TRACE(e.name);
    const std::string file = dir.File(e.name);
    if (e.window)
      WhenShown(e.window, [] { uitest::Click("ok  "); });
    m_panels.answers.push_back(file);
    Press(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(uitest::RunUntil([&] { return std::filesystem::exists(file); }));
    uitest::Flush();
    const std::string bytes = vrimtest::ReadBytes(file);
    const size_t at = vrimtest::FindNonFiniteWord(bytes);
    EXPECT_EQ(at, std::string::npos) << bytes.substr(at == std::string::npos ? 0 : (at > 40 ? at - 40 : 0), 80);
    if (std::string(e.name) == "page.svg")
    {
      // Every path is drawn from a point (none is "z" alone), and each import gave at least one.
      size_t paths = 0;
      for (size_t d = bytes.find(" d=\""); d != std::string::npos; d = bytes.find(" d=\"", d + 1), ++paths)
        EXPECT_EQ(bytes.compare(d + 4, 2, "M "), 0) << bytes.substr(d, 80);
      EXPECT_GE(paths, cases.size());
    }
  }
}

}  // namespace absurd_numbers_test
