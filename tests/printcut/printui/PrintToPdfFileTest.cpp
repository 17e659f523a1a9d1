// Printing without a printer: the print panel offers the PDF file destination, asks for the file
// and the page is saved there as it would print. A page with registration marks inside the mat's
// edges over a grey backdrop is printed to a PDF file; pdftoppm draws it, and the three marks lie
// where the mark set put them, to 0.2 mm, drawn above the backdrop. Marks around a design at a
// corner or in the middle of the mat print whole on the paper and clear of the design; a design
// larger than the paper is said before anything is printed.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FakePrinterSystem.h"
#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_PrefsManager.h"
#include "printcut/print/CDV_PagePrinting.h"
#include "printcut/print/CDV_VrimPrintDialog.h"
#include "printcut/print/CDV_VrimPrintPanel.h"
#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "support/ScriptedFilePanel.h"
#include "ui/native/CDVNS_Native.h"

namespace print_to_pdf_file_test {

namespace {

constexpr double kDpi = 300.0;
constexpr double kMm = 1.0 / 25.4;  // inches

// A grey picture of a PDF page (pdftoppm) at kDpi.
struct Raster
{
  int width = 0, height = 0;
  std::string pixels;
  bool Load(const std::string& pdf, const std::string& base)
  {
    const std::string command =
        "pdftoppm -r " + std::to_string(int(kDpi)) + " -gray -singlefile '" + pdf + "' '" + base + "'";
    if (std::system(command.c_str()) != 0)
      return false;
    const std::string pgm = vrimtest::ReadBytes(base + ".pgm");
    int maxValue = 0, consumed = 0;
    if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &maxValue, &consumed) != 3)
      return false;
    pixels = pgm.substr(static_cast<size_t>(consumed) + 1);
    return pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
  }
  int At(int x, int y) const
  {
    return x < 0 || y < 0 || x >= width || y >= height ? 255 : static_cast<unsigned char>(pixels[size_t(y) * width + x]);
  }
  // The centre (inches) of the dark line that crosses the band: along x when `horizontal` (a
  // line of constant y, searched between the two y values, over the x range), else along y.
  // -1 when no line is there.
  double LineCentre(bool horizontal, double from, double to, double across0, double across1) const
  {
    double sum = 0.0;
    int lines = 0;
    const int a0 = int(std::lround(from * kDpi)), a1 = int(std::lround(to * kDpi));
    const int b0 = int(std::lround(across0 * kDpi)), b1 = int(std::lround(across1 * kDpi));
    for (int a = a0; a <= a1; ++a) {
      int dark = 0;
      for (int b = b0; b <= b1; ++b)
        dark += (horizontal ? At(b, a) : At(a, b)) < 80;
      if (dark * 2 > b1 - b0 + 1)  // the line runs through most of the band
        sum += a + 0.5, ++lines;
    }
    return lines > 0 ? sum / lines / kDpi : -1.0;
  }
};

class PrintToPdfFile : public ::testing::Test
{
protected:
  PrintToPdfFile() : m_Config("XDG_CONFIG_HOME", m_Dir.Str()), m_Scope(&m_System)
  {
    CDV_PrefsManager::ResetAllForTesting();
    DeclarePrintPanelControllers();
    m_OldPanels = SetFilePanelFactory([this] { return std::make_unique<vrimtest::ScriptedPanel>(&m_Panels); });
    // A machine without printers.
    m_System.m_vQueues = {};
    m_System.m_strDefault = "";
    m_pPage = new CDV_VrimPage(&m_Document);
    m_Document.AddPage(m_pPage);
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    hooks.getCurrentCutter = [] { return reinterpret_cast<CDV_VrimCutter*>(0x40); };
    hooks.getRegMarkSettings = [this](CDV_VrimCutter*) -> CDV_VrimRegMarksBase* { return &m_Marks; };
  }
  ~PrintToPdfFile() override
  {
    SetFilePanelFactory(m_OldPanels);
    GetDocumentHooks().getCurrentCutter = nullptr;
    GetDocumentHooks().getRegMarkSettings = nullptr;
    CDV_PrefsManager::ResetAllForTesting();
  }
  void AddRect(double left, double top, double right, double bottom, uint32_t rgb)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * 96, top * 96, right * 96, bottom * 96});
    shape->RecomputeBoundsFromPaths();
    CDV_Color colour;
    colour.SetFromRgbValue(rgb);
    colour.fAlpha = 1.0;
    shape->SetFillType(1);
    shape->SetFillColor(colour);
    shape->SetStrokeType(0);
    ASSERT_TRUE(m_pPage->AddObject(shape, -1, nullptr));
  }

  // The panel's answer for the PDF file destination with the file (none there yet) and the marks
  // option; the file's path.
  std::string ToPdfFile(CDV_VrimPrintDialogSettings& options, const char* name, uint8_t marks)
  {
    options.m_pSession = new CDV_PrintSession;
    options.m_pSettings = new CDV_PrintSettings;
    options.m_pSettings->m_strPrinter = kDV_PdfFileDestination;
    const std::string file = m_Dir.File(name);
    std::remove(file.c_str());
    options.m_pSettings->m_strOutputFile = file;
    options.m_bPrintRegMarks = marks;
    return file;
  }

  vrimtest::TempDir m_Dir;
  vrimtest::ScopedEnv m_Config;
  FakePrinterSystem m_System;
  ScopedPrinterSystem m_Scope;
  vrimtest::PanelScript m_Panels;
  CDV_FilePanelFactory m_OldPanels;
  CDV_VrimDocument m_Document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimRegMarks m_Marks;
};

TEST_F(PrintToPdfFile, MarksLandWhereTheSetPutThemAboveTheDesign)
{
  ASSERT_TRUE(m_Document.SetMatSize(8, 8));
  // Marks inside the mat's edges, half an inch in; a grey backdrop over the whole mat lies under
  // them, a black square in the middle.
  m_Marks.SetOffsetType(kVrimMarksInPageEdges);
  ASSERT_TRUE(m_Marks.SetOffset(0.5));
  AddRect(0.3, 0.3, 7.7, 7.7, 0xA0A0A0);
  AddRect(3, 3, 5, 5, 0x000000);

  // File > Print: the panel offers the PDF file destination only, and asks for the file.
  CDV_PrintPageFormat format;
  ASSERT_TRUE(CDV_PrintSession().DefaultPageFormat(kDV_PdfFileDestination, format));
  INIT_SETTINGS request;
  request.m_pPageFormat = &format;
  request.m_bPrintRegMarks = 1;
  request.m_strTitle = "Sign";
  const std::string file = m_Dir.File("sign.pdf");
  m_Panels.answers.push_back(file);
  CDV_VrimPrintDialog dialog(nullptr, &request);
  std::vector<std::string> destinations;
  bool ran = false;
  uitest::RunModal(
      [&] {
        ran = dialog.Run();
        return int64_t(0);
      },
      [&] {
        auto* queues = qobject_cast<QComboBox*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("pPrn")));
        for (int i = 0; queues && i < queues->count(); ++i)
          destinations.push_back(queues->itemText(i).toStdString());
        ASSERT_TRUE(uitest::Click("ok  "));
      });
  ASSERT_TRUE(ran);
  EXPECT_EQ(destinations, (std::vector<std::string>{"PDF File"}));
  ASSERT_EQ(m_Panels.requests.size(), 1u);
  EXPECT_EQ(m_Panels.requests[0].m_strName, "Sign.pdf");
  std::unique_ptr<CDV_VrimPrintDialogSettings> options(dialog.TakeResult(true));
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->m_pSettings->m_strOutputFile, file);
  int asked = 0;
  ASSERT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, *options, format, kVrimPrintRenderDocument, "Sign",
                                [&asked] { return ++asked, false; }),
            0);
  EXPECT_EQ(asked, 0);  // the marks fit the paper's printable area

  Raster raster;
  ASSERT_TRUE(raster.Load(file, m_Dir.File("sign")));
  ASSERT_EQ(raster.width, int(8.5 * kDpi));
  ASSERT_EQ(raster.height, int(11 * kDpi));
  double area[4];
  m_Marks.GetMarkedArea(area);
  EXPECT_DOUBLE_EQ(area[0], 0.5);
  EXPECT_DOUBLE_EQ(area[3], 7.5);
  // The three marks of the layout, each an arm along its edge and an arm across it, reaching
  // inward from the corner.
  struct Corner
  {
    CDV_VrimObject* mark;
    double x, y;
    double dx, dy;  // the direction of the arms
  };
  const double L = area[0], T = area[1], R = area[2], B = area[3];
  const Corner corners[] = {{m_Marks.m_pMarkTL, L, T, 1, 1}, {m_Marks.m_pMarkTR, R, T, -1, 1},
                            {m_Marks.m_pMarkBL, L, B, 1, -1}, {m_Marks.m_pMarkBR, R, B, -1, -1}};
  int found = 0;
  for (const Corner& c : corners) {
    if (c.mark == nullptr)
      continue;
    ++found;
    // Along the horizontal arm, from 2 to 15 mm from the corner: its y.
    const double x0 = c.x + c.dx * 2 * kMm, x1 = c.x + c.dx * 15 * kMm;
    const double y = raster.LineCentre(true, c.y - 1 * kMm, c.y + 1 * kMm, std::min(x0, x1), std::max(x0, x1));
    const double y0 = c.y + c.dy * 2 * kMm, y1 = c.y + c.dy * 15 * kMm;
    const double x = raster.LineCentre(false, c.x - 1 * kMm, c.x + 1 * kMm, std::min(y0, y1), std::max(y0, y1));
    EXPECT_NEAR(y, c.y, 0.2 * kMm) << "mark at " << c.x << ", " << c.y;
    EXPECT_NEAR(x, c.x, 0.2 * kMm) << "mark at " << c.x << ", " << c.y;
  }
  EXPECT_EQ(found, 3);
  // The backdrop printed around them, grey, and the square black.
  EXPECT_GT(raster.At(int(1.5 * kDpi), int(1.5 * kDpi)), 100);
  EXPECT_LT(raster.At(int(1.5 * kDpi), int(1.5 * kDpi)), 200);
  EXPECT_LT(raster.At(int(4 * kDpi), int(4 * kDpi)), 50);
}

// Where a point of the page lands on the paper: a vertical page as it lies, a horizontal one
// turned a quarter (the render's turn: paper x = mat height - page y, paper y = page x).
struct PageOnPaper
{
  bool vertical = true;
  double matHeight = 0.0;
  void Map(double x, double y, double& px, double& py) const
  {
    px = vertical ? x : matHeight - y;
    py = vertical ? y : x;
  }
  // A box of the page (left, top, right, bottom) on the paper.
  void MapBox(const double box[4], double out[4]) const
  {
    double x0, y0, x1, y1;
    Map(box[0], box[1], x0, y0);
    Map(box[2], box[3], x1, y1);
    out[0] = std::min(x0, x1), out[1] = std::min(y0, y1), out[2] = std::max(x0, x1), out[3] = std::max(y0, y1);
  }
};

bool Overlap(const double a[4], const double b[4])
{
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// Marks placed around the design, printed to a PDF file on Letter with the margins of
// Preferences > Print and Cut (0.625 inch, their default): for a design at each corner of the
// mat the user is asked to move it in and it is moved; in the middle nothing is asked. pdftoppm
// draws the file, and every mark is whole on the paper, inside the margins, its arms drawn from
// end to end, with white between it and the design.
TEST_F(PrintToPdfFile, MarksAroundTheDesignPrintWholeOnThePaperWhereverTheDesignLies)
{
  struct Case
  {
    const char* name;
    double matWidth, matHeight;  // the mat as SetMatSize takes it
    int32_t orientation;
    int paper;         // kDV_PrintPortrait or kDV_PrintLandscape
    double left, top;  // the design's corner on the page (a 1.5 x 1 inch rectangle)
    bool moved;        // the design has to move in
  };
  const int32_t V = kVrimOrientationVertical, H = kVrimOrientationHorizontal;
  const int P = kDV_PrintPortrait, L = kDV_PrintLandscape;
  // The page of a vertical document is (mat height) wide and (mat width) tall; that of a
  // horizontal one (mat width) wide and (mat height) tall, turned onto landscape paper.
  const Case cases[] = {
      {"letter page, top left", 11, 8.5, V, P, 0.2, 0.2, true},
      {"letter page, top right", 11, 8.5, V, P, 8.5 - 0.2 - 1.5, 0.2, true},
      {"letter page, bottom left", 11, 8.5, V, P, 0.2, 11 - 0.2 - 1, true},
      {"letter page, bottom right", 11, 8.5, V, P, 8.5 - 0.2 - 1.5, 11 - 0.2 - 1, true},
      {"letter page, middle", 11, 8.5, V, P, 3.5, 5, false},
      {"8.5 x 11 mat on landscape paper, top left", 8.5, 11, V, L, 0.2, 0.2, true},
      {"8.5 x 11 mat on landscape paper, top right", 8.5, 11, V, L, 11 - 0.2 - 1.5, 0.2, true},
      {"8.5 x 11 mat on landscape paper, bottom left", 8.5, 11, V, L, 0.2, 8.5 - 0.2 - 1, true},
      {"8.5 x 11 mat on landscape paper, bottom right", 8.5, 11, V, L, 11 - 0.2 - 1.5, 8.5 - 0.2 - 1, true},
      {"8.5 x 11 mat on landscape paper, middle", 8.5, 11, V, L, 4.5, 3.5, false},
      {"8.5 x 11 mat on portrait paper, right edge", 8.5, 11, V, P, 11 - 0.2 - 1.5, 0.2, true},
      {"horizontal, top left", 8.5, 11, H, L, 0.2, 0.2, true},
      {"horizontal, top right", 8.5, 11, H, L, 8.5 - 0.2 - 1.5, 0.2, true},
      {"horizontal, bottom left", 8.5, 11, H, L, 0.2, 11 - 0.2 - 1, true},
      {"horizontal, bottom right", 8.5, 11, H, L, 8.5 - 0.2 - 1.5, 11 - 0.2 - 1, true},
      {"horizontal, middle", 8.5, 11, H, L, 3.5, 5, false},
      {"12 x 12 mat on letter, bottom right", 12, 12, V, P, 12 - 0.2 - 1.5, 12 - 0.2 - 1, true},
  };
  constexpr double kMargin = 0.625;
  constexpr double kGap = 1.0 / 16.0;  // the arms start this far from the corner
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_pPage->ClearObjects(nullptr);
    ASSERT_TRUE(m_Document.SetMatSize(c.matWidth, c.matHeight));
    m_Document.m_nOrientation = c.orientation;
    m_Marks.SetOffsetType(kVrimMarksAroundDesign);
    ASSERT_TRUE(m_Marks.SetOffset(0.25));
    AddRect(c.left, c.top, c.left + 1.5, c.top + 1, 0x000000);

    CDV_PrintPageFormat format;
    ASSERT_TRUE(CDV_PrintSession().DefaultPageFormat(kDV_PdfFileDestination, format));
    format.m_nOrientation = c.paper;
    CDV_VrimPrintDialogSettings options;
    const std::string file = ToPdfFile(options, "case.pdf", 1);
    CDV_PrintFitChecks checks;
    for (double& margin : checks.m_dMarkMargins)
      margin = kMargin;
    int movesAsked = 0, told = 0, warned = 0;
    checks.moveDesignIn = [&](double, double) { return ++movesAsked, true; };
    checks.doesNotFit = [&](const std::string&, const std::string&, bool) { return ++told, false; };
    checks.marksOutOfBounds = [&] { return ++warned, false; };
    ASSERT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, options, format, kVrimPrintRenderDocument, "Case", checks), 0);
    EXPECT_EQ(movesAsked, c.moved ? 1 : 0);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(warned, 0);

    Raster raster;
    ASSERT_TRUE(raster.Load(file, m_Dir.File("case")));
    const double paperW = raster.width / kDpi, paperH = raster.height / kDpi;
    EXPECT_NEAR(paperW, c.paper == L ? 11.0 : 8.5, 0.01);
    double matFirst = 0, matSecond = 0;
    m_Document.GetMatSize(&matFirst, &matSecond);
    const PageOnPaper onPaper{c.orientation == V, matSecond};
    double design[4];
    ASSERT_TRUE(GetPrintedDesignBounds(m_pPage, false, design));
    if (!c.moved)
    {
      EXPECT_DOUBLE_EQ(design[0], c.left);
      EXPECT_DOUBLE_EQ(design[1], c.top);
    }
    double designOnPaper[4];
    onPaper.MapBox(design, designOnPaper);
    // The design is printed, all of it on the paper.
    EXPECT_GE(designOnPaper[0], 0.0);
    EXPECT_GE(designOnPaper[1], 0.0);
    EXPECT_LE(designOnPaper[2], paperW);
    EXPECT_LE(designOnPaper[3], paperH);
    EXPECT_LT(raster.At(int((designOnPaper[0] + designOnPaper[2]) / 2 * kDpi),
                        int((designOnPaper[1] + designOnPaper[3]) / 2 * kDpi)),
              50);

    const double* area = m_Marks.m_rcMarkedArea;
    const double S = m_Marks.m_dSize * kMm, half = m_Marks.m_dThick * kMm / 2;
    struct Corner
    {
      CDV_VrimObject* mark;
      double x, y, dx, dy;  // the corner and the direction of its arms on the page
    };
    const Corner corners[] = {{m_Marks.m_pMarkTL, area[0], area[1], 1, 1},
                              {m_Marks.m_pMarkTR, area[2], area[1], -1, 1},
                              {m_Marks.m_pMarkBL, area[0], area[3], 1, -1},
                              {m_Marks.m_pMarkBR, area[2], area[3], -1, -1}};
    int marks = 0;
    for (const Corner& corner : corners)
    {
      if (corner.mark == nullptr)
        continue;
      ++marks;
      SCOPED_TRACE("mark at " + std::to_string(corner.x) + ", " + std::to_string(corner.y));
      double x = 0, y = 0, w = 0, h = 0;
      corner.mark->GetPosition(&x, &y);
      corner.mark->GetSize(&w, &h);
      const double box[4] = {x - half, y - half, x + w + half, y + h + half};
      double paperBox[4];
      onPaper.MapBox(box, paperBox);
      // Whole on the paper, inside the margins, and clear of the design.
      EXPECT_GE(paperBox[0], kMargin - 1e-6);
      EXPECT_GE(paperBox[1], kMargin - 1e-6);
      EXPECT_LE(paperBox[2], paperW - kMargin + 1e-6);
      EXPECT_LE(paperBox[3], paperH - kMargin + 1e-6);
      // Its two arms (lines of the mark's thickness from the corner inwards) miss the design.
      const double xs[2] = {corner.x, corner.x + corner.dx * (S - kGap)};
      const double ys[2] = {corner.y, corner.y + corner.dy * (S - kGap)};
      const double armX[4] = {std::min(xs[0], xs[1]), corner.y - half, std::max(xs[0], xs[1]), corner.y + half};
      const double armY[4] = {corner.x - half, std::min(ys[0], ys[1]), corner.x + half, std::max(ys[0], ys[1])};
      EXPECT_FALSE(Overlap(armX, design));
      EXPECT_FALSE(Overlap(armY, design));
      // Each arm drawn from end to end: at a tenth, the middle and nine tenths of its length a
      // dark line crosses it; and white between it and the design.
      for (bool along : {true, false})
      {
        for (double t : {0.1, 0.5, 0.9})
        {
          const double s = kGap + t * (S - 2 * kGap);
          const double px = along ? corner.x + corner.dx * s : corner.x;
          const double py = along ? corner.y : corner.y + corner.dy * s;
          int darkest = 255;
          for (double k = -0.6 * kMm; k <= 0.6 * kMm; k += 0.5 / kDpi)
          {
            double qx = 0, qy = 0;
            onPaper.Map(along ? px : px + k, along ? py + k : py, qx, qy);
            darkest = std::min(darkest, raster.At(int(qx * kDpi), int(qy * kDpi)));
          }
          EXPECT_LT(darkest, 128) << (along ? "along x" : "along y") << " at " << t;
        }
        // Half way from the arm towards the design, at the arm's middle.
        const double s = S / 2;
        const double gx = along ? corner.x + corner.dx * s : corner.x + corner.dx * 0.125;
        const double gy = along ? corner.y + corner.dy * 0.125 : corner.y + corner.dy * s;
        double qx = 0, qy = 0;
        onPaper.Map(gx, gy, qx, qy);
        EXPECT_GT(raster.At(int(qx * kDpi), int(qy * kDpi)), 200) << (along ? "along x" : "along y");
      }
    }
    EXPECT_EQ(marks, 3);
  }
}

// A design that cannot be printed whole is said before anything is printed: on a 12 x 12 mat
// the design of the whole mat does not fit Letter; without marks the user may print what fits
// (or not), with marks around it nothing is printed and the reason is given.
TEST_F(PrintToPdfFile, ADesignLargerThanThePaperIsSaidNotClipped)
{
  ASSERT_TRUE(m_Document.SetMatSize(12, 12));
  AddRect(0.5, 0.5, 11.5, 11.5, 0x000000);
  m_Marks.SetOffsetType(kVrimMarksAroundDesign);
  CDV_PrintPageFormat format;
  ASSERT_TRUE(CDV_PrintSession().DefaultPageFormat(kDV_PdfFileDestination, format));
  struct Case
  {
    uint8_t marks;
    bool answer;
    bool printed;
    bool printAnyway;
    const char* says;
  };
  const Case cases[] = {
      {0, false, false, true, "reaches past the printable area of the paper"},
      {0, true, true, true, "reaches past the printable area of the paper"},
      {1, true, false, false, "the marks would not print whole"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.says) + (c.answer ? ", answered yes" : ", answered no"));
    CDV_VrimPrintDialogSettings options;
    const std::string file = ToPdfFile(options, "large.pdf", c.marks);
    CDV_PrintFitChecks checks;
    std::vector<std::string> said;
    std::vector<bool> anyway;
    int moves = 0;
    checks.doesNotFit = [&](const std::string&, const std::string& text, bool printAnyway) {
      said.push_back(text);
      anyway.push_back(printAnyway);
      return c.answer;
    };
    checks.moveDesignIn = [&](double, double) { return ++moves, true; };
    const int result =
        PrintWithMarksCheck(&m_Document, m_pPage, options, format, kVrimPrintRenderDocument, "Large", checks);
    EXPECT_EQ(result, c.printed ? 0 : kDV_PrintErrCancelled);
    EXPECT_EQ(vrimtest::ReadBytes(file).empty(), !c.printed);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(c.says), std::string::npos) << said[0];
    EXPECT_EQ(anyway[0], c.printAnyway);
    EXPECT_EQ(moves, 0);
  }
}

}  // namespace

}  // namespace print_to_pdf_file_test
