// Printing a page: the option bits, the printable area and where it lies on the page, the marks
// check with its questions, the one-page PDF and the errors of the queue.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "FakePrinterSystem.h"
#include "PrintToolStandIns.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_PrefsManager.h"
#include "printcut/print/CDV_PagePrinting.h"
#include "printcut/print/CDV_VrimPrintDialog.h"
#include "printcut/regmarks/CDV_VrimRegMarks.h"

namespace page_printing_test {

namespace {

// An area (left, top, right, bottom) as text, to a ten-thousandth of an inch.
std::string AreaText(const double area[4])
{
  char text[96];
  std::snprintf(text, sizeof text, "%.4f, %.4f, %.4f, %.4f", area[0], area[1], area[2], area[3]);
  return text;
}

int CountPages(const std::string& pdf)
{
  static const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// A grey picture of a PDF page at 72 dots per inch (pdftoppm).
struct Raster
{
  int width = 0, height = 0;
  std::string pixels;
  bool Load(const std::string& pdfPath, vrimtest::TempDir& dir)
  {
    const std::string base = dir.File("page");
    const std::string command = "pdftoppm -r 72 -gray -singlefile '" + pdfPath + "' '" + base + "'";
    if (std::system(command.c_str()) != 0)
      return false;
    std::string pgm = vrimtest::ReadBytes(base + ".pgm");
    int maxValue = 0, consumed = 0;
    if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &maxValue, &consumed) != 3)
      return false;
    pixels = pgm.substr(static_cast<size_t>(consumed) + 1);
    return pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
  }
  // Dark pixels inside the rectangle of inches.
  int Dark(double left, double top, double right, double bottom) const
  {
    int count = 0;
    for (int y = std::max(0, int(top * 72)); y < std::min(height, int(bottom * 72 + 0.999)); ++y)
      for (int x = std::max(0, int(left * 72)); x < std::min(width, int(right * 72 + 0.999)); ++x)
        count += static_cast<unsigned char>(pixels[static_cast<size_t>(y * width + x)]) < 128;
    return count;
  }
};

class PagePrintingTest : public testing::Test
{
protected:
  PagePrintingTest() : m_Config("XDG_CONFIG_HOME", m_Dir.Str()), m_Scope(&m_System)
  {
    CDV_PrefsManager::ResetAllForTesting();
    m_System.m_vQueues = {"Office"};
    m_System.m_strDefault = "Office";
    m_Format = CDV_PrintPageFormat::For("Office", FakePrinterSystem::Paper("Letter", 612, 792, 18));
    m_pPage = new CDV_VrimPage(&m_Document);
    m_Document.AddPage(m_pPage);
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    hooks.getCurrentCutter = [] { return reinterpret_cast<CDV_VrimCutter*>(0x40); };
    hooks.getRegMarkSettings = [this](CDV_VrimCutter*) -> CDV_VrimRegMarksBase* { return &m_Marks; };
    m_Options.m_pSession = new CDV_PrintSession;
    m_Options.m_pSettings = new CDV_PrintSettings;
    m_Options.m_pSettings->m_strPrinter = "Office";
    m_Options.m_bPrintRegMarks = 1;
  }
  ~PagePrintingTest() override
  {
    GetDocumentHooks().getCurrentCutter = nullptr;
    GetDocumentHooks().getRegMarkSettings = nullptr;
    CDV_PrefsManager::ResetAllForTesting();
  }
  void AddRect(double left, double top, double right, double bottom)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * 96, top * 96, right * 96, bottom * 96});
    shape->RecomputeBoundsFromPaths();
    CDV_Color black;
    black.SetFromRgbValue(0);
    black.fAlpha = 1.0;
    shape->SetFillType(1);
    shape->SetFillColor(black);
    ASSERT_TRUE(m_pPage->AddObject(shape, 0, nullptr));
  }

  vrimtest::TempDir m_Dir;
  vrimtest::ScopedEnv m_Config;
  FakePrinterSystem m_System;
  ScopedPrinterSystem m_Scope;
  CDV_PrintPageFormat m_Format;
  CDV_VrimDocument m_Document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimRegMarks m_Marks;
  CDV_VrimPrintDialogSettings m_Options;
};

TEST(GetPrintFlags, OutlinesSelectionAndMarks)
{
  struct Case
  {
    uint8_t outlines, marks, selection;
    bool haveSet;
    uint32_t bits;
  };
  const Case cases[] = {{0, 0, 0, true, 2},  {1, 0, 0, true, 1},  {0, 0, 1, true, 18},
                        {1, 1, 1, true, 25}, {0, 1, 0, false, 2}, {0, 1, 0, true, 10}};
  for (const Case& c : cases) {
    CDV_VrimPrintDialogSettings options;
    options.m_bPrintOutlines = c.outlines;
    options.m_bPrintRegMarks = c.marks;
    options.m_bPrintSelection = c.selection;
    EXPECT_EQ(GetPrintFlags(options, c.haveSet), c.bits) << int(c.outlines) << int(c.marks) << int(c.selection);
  }
}

TEST(PrintableArea, FromTheAdjustedRectangles)
{
  TDV_PrintMedia paper = FakePrinterSystem::Paper("Letter", 612, 792, 0);
  paper.m_dMarginLeft = 7.2, paper.m_dMarginTop = 14.4, paper.m_dMarginRight = 21.6, paper.m_dMarginBottom = 28.8;
  CDV_PrintPageFormat format = CDV_PrintPageFormat::For(" ", paper);
  format.m_dResolution = 300.0;
  double area[4];
  ASSERT_TRUE(ComputePrintableArea(format, area));
  EXPECT_NEAR(area[0], 0.1, 1e-12);
  EXPECT_NEAR(area[1], 0.2, 1e-12);
  EXPECT_NEAR(area[2], 8.2, 1e-12);
  EXPECT_NEAR(area[3], 10.6, 1e-12);
  format.m_nOrientation = kDV_PrintLandscape;
  ASSERT_TRUE(ComputePrintableArea(format, area));
  EXPECT_NEAR(area[0], 0.4, 1e-12);
  EXPECT_NEAR(area[1], 0.1, 1e-12);
  EXPECT_NEAR(area[2], 10.8, 1e-12);
  EXPECT_NEAR(area[3], 8.2, 1e-12);
  format.m_Media.m_dWidth = 0.0;
  EXPECT_FALSE(ComputePrintableArea(format, area));
}

TEST(PrintableArea, OnThePageAsThePagePrints)
{
  // Area (1, 2)-(3, 5) of the paper on a 12 x 24 mat: a vertical page lies on the paper as it is,
  // a horizontal one is turned a quarter (the page's x down the paper, its y across it from the
  // mat's far edge, 24 inches).
  const double area[4] = {1, 2, 3, 5};
  struct Case
  {
    int32_t orientation;
    double l, t, r, b;
  };
  const Case cases[] = {{kVrimOrientationVertical, 1, 2, 3, 5}, {kVrimOrientationHorizontal, 2, 21, 5, 23}};
  for (const Case& c : cases)
  {
    CDV_VrimDocument document(nullptr);
    ASSERT_TRUE(document.SetMatSize(12, 24));
    document.m_nOrientation = c.orientation;
    double out[4];
    PaperAreaOnPage(area, document, out);
    const double expected[4] = {c.l, c.t, c.r, c.b};
    EXPECT_EQ(AreaText(out), AreaText(expected)) << c.orientation;
  }
  // The margins of the marks narrow the printer's area: Letter with quarter-inch margins, at
  // least (1, 0.5, 0.75, 0.25) in from its left, top, right and bottom edges.
  CDV_PrintPageFormat letter = CDV_PrintPageFormat::For(" ", FakePrinterSystem::Paper("Letter", 612, 792, 18));
  CDV_VrimDocument document(nullptr);
  const double margins[4] = {1, 0.5, 0.75, 0.25};
  double out[4];
  ASSERT_TRUE(PrintableAreaOnPage(letter, document, margins, out));
  EXPECT_EQ(AreaText(out), "1.0000, 0.5000, 7.7500, 10.7500");
}

TEST_F(PagePrintingTest, PagesOneToThreeGiveOnePage)
{
  AddRect(2, 2, 4, 3);
  CDV_PrintSettings settings;
  settings.m_strPrinter = "Office";
  settings.m_nFirstPage = 1;
  settings.m_nLastPage = 3;
  settings.m_nCopies = 2;
  CDV_PrintSession session;
  ASSERT_EQ(PrintPages(&session, m_Format, settings, kVrimPrintRenderDocument, &m_Document, m_pPage, "Design"), 0);
  EXPECT_EQ(settings.m_nLastPage, 1);
  ASSERT_EQ(m_System.m_vJobs.size(), 1u);
  const TDV_PrintJobRequest& job = m_System.m_vJobs[0];
  EXPECT_EQ(job.m_strQueue, "Office");
  EXPECT_EQ(job.m_strMedia, "Letter");
  EXPECT_EQ(job.m_strTitle, "Design");
  EXPECT_EQ(job.m_nCopies, 2);
  EXPECT_EQ(job.m_nOrientation, 1);
  EXPECT_EQ(CountPages(m_System.m_vFiles[0]), 1);
  EXPECT_NE(m_System.m_vFiles[0].find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
  // The PDF and the picture are not left behind.
  EXPECT_FALSE(vrimtest::ReadBytes(job.m_strFile).size() > 0);
}

TEST_F(PagePrintingTest, TheQueuesAnswerIsTheResult)
{
  AddRect(2, 2, 4, 3);
  m_System.m_nSubmitAnswer = 5;
  EXPECT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, m_Options, m_Format, kVrimPrintRenderDocument, "x"), 5);
  EXPECT_EQ(m_Options.m_pSession->GetError(), 5);
  // A session that failed once stays failed: nothing more is sent.
  EXPECT_EQ(PrintPages(m_Options.m_pSession, m_Format, *m_Options.m_pSettings, 0, &m_Document, m_pPage, "x"), 5);
  EXPECT_EQ(m_System.m_vJobs.size(), 1u);
}

TEST_F(PagePrintingTest, MarksThatDoNotFitAskBeforePrinting)
{
  // Marks inside the edges of the 12 x 12 mat: three of them lie past Letter.
  m_Marks.SetOffsetType(kVrimMarksInPageEdges);
  AddRect(2, 2, 4, 3);
  int asked = 0;
  EXPECT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, m_Options, m_Format, kVrimPrintRenderDocument, "x",
                                [&asked] { return ++asked, false; }),
            kDV_PrintErrCancelled);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(m_System.m_vJobs.empty());
  EXPECT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, m_Options, m_Format, kVrimPrintRenderDocument, "x",
                                [&asked] { return ++asked, true; }),
            0);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(m_System.m_vJobs.size(), 1u);

  // Without the marks option nothing is asked.
  m_Options.m_bPrintRegMarks = 0;
  EXPECT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, m_Options, m_Format, kVrimPrintRenderDocument, "x",
                                [&asked] { return ++asked, false; }),
            0);
  EXPECT_EQ(asked, 2);
}

TEST_F(PagePrintingTest, MarksAroundTheDesignAreKeptOnThePaper)
{
  // A design at the top-left corner of the mat: its marks would leave the paper, so the design is
  // moved in (when the user agrees) by what brings the marks inside the margins, and printed.
  AddRect(0.1, 0.1, 2.1, 1.1);
  CDV_PrintFitChecks checks;
  for (double& margin : checks.m_dMarkMargins)
    margin = 0.5;
  std::vector<std::pair<double, double>> asked;
  bool agree = false;
  checks.moveDesignIn = [&](double dx, double dy) {
    asked.emplace_back(dx, dy);
    return agree;
  };
  int told = 0;
  checks.doesNotFit = [&](const std::string&, const std::string&, bool) { return ++told, true; };
  checks.marksOutOfBounds = [] { return false; };
  EXPECT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, m_Options, m_Format, kVrimPrintRenderDocument, "x", checks),
            kDV_PrintErrCancelled);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(m_System.m_vJobs.empty());
  double design[4];
  ASSERT_TRUE(GetPrintedDesignBounds(m_pPage, false, design));
  EXPECT_DOUBLE_EQ(design[0], 0.1);  // not moved when the user declines
  agree = true;
  EXPECT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, m_Options, m_Format, kVrimPrintRenderDocument, "x", checks), 0);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(m_System.m_vJobs.size(), 1u);
  EXPECT_EQ(told, 0);
  ASSERT_TRUE(GetPrintedDesignBounds(m_pPage, false, design));
  EXPECT_NEAR(design[0], 0.1 + asked[1].first, 1e-9);
  EXPECT_NEAR(design[1], 0.1 + asked[1].second, 1e-9);
  double marks[4];
  ASSERT_TRUE(GetPrintedMarksBounds(&m_Marks, marks));
  EXPECT_NEAR(marks[0], 0.5, 1e-9);
  EXPECT_NEAR(marks[1], 0.5, 1e-9);
  // Printed again, nothing more is asked: the marks now lie inside.
  EXPECT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, m_Options, m_Format, kVrimPrintRenderDocument, "x", checks), 0);
  EXPECT_EQ(asked.size(), 2u);
}

// A design clipped by a smaller rectangle prints what the clip shows, and the marks go round
// that: the printed design's box is the clipped square's part, not the square or the clip.
TEST_F(PagePrintingTest, AClippedDesignIsMeasuredByWhatItPrints)
{
  auto* group = new CDV_VrimObjectGroup();
  for (const CDV_Box2d box : {CDV_Box2d{1, 1, 6, 6}, CDV_Box2d{3, 0.5, 4, 4}})
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{box.minX * 96, box.minY * 96, box.maxX * 96, box.maxY * 96});
    shape->RecomputeBoundsFromPaths();
    group->AddChild(shape);
  }
  group->SetClip(1);
  ASSERT_TRUE(m_pPage->AddObject(group, 0, nullptr));
  double design[4];
  ASSERT_TRUE(GetPrintedDesignBounds(m_pPage, false, design));
  EXPECT_EQ(std::vector<double>(design, design + 4), (std::vector<double>{3, 1, 4, 4}));
}

TEST_F(PagePrintingTest, AHorizontalPageIsReadTurnedAsItPrints)
{
  // The render turns a horizontal page a quarter onto the paper: on landscape Letter the page's
  // x runs down the paper's 8.5 inches, its y across the 11 from the mat's far edge. A design 5
  // inches wide and 8 tall fits with its marks; the same design on portrait paper does not.
  m_Document.m_nOrientation = kVrimOrientationHorizontal;
  m_Format.m_nOrientation = kDV_PrintLandscape;
  AddRect(1.5, 2.5, 6.5, 10.5);
  CDV_PrintFitChecks checks;
  int moves = 0, told = 0, warned = 0;
  std::string said;
  checks.moveDesignIn = [&](double, double) { return ++moves, false; };
  checks.doesNotFit = [&](const std::string&, const std::string& text, bool) { return said = text, ++told, false; };
  checks.marksOutOfBounds = [&] { return ++warned, false; };
  EXPECT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, m_Options, m_Format, kVrimPrintRenderDocument, "x", checks), 0);
  EXPECT_EQ(moves + told + warned, 0);
  double area[4];
  ASSERT_TRUE(PrintableAreaOnPage(m_Format, m_Document, nullptr, area));
  EXPECT_EQ(AreaText(area), "0.2500, 1.2500, 8.2500, 11.7500");
  m_Format.m_nOrientation = kDV_PrintPortrait;
  EXPECT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, m_Options, m_Format, kVrimPrintRenderDocument, "x", checks),
            kDV_PrintErrCancelled);
  EXPECT_EQ(told, 1);
  EXPECT_NE(said.find("takes 5.52 x 8.52 in of the mat"), std::string::npos) << said;
  EXPECT_EQ(moves, 0);
}

TEST_F(PagePrintingTest, MarksLandWhereTheSetPlacedThemInsideThePrintableArea)
{
  AddRect(2, 2, 4, 3);
  int asked = 0;
  ASSERT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, m_Options, m_Format, kVrimPrintRenderDocument, "x",
                                [&asked] { return ++asked, false; }),
            0);
  EXPECT_EQ(asked, 0);
  ASSERT_EQ(m_System.m_vFiles.size(), 1u);
  const std::string pdf = m_Dir.File("printed.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(pdf, m_System.m_vFiles[0]));
  Raster raster;
  ASSERT_TRUE(raster.Load(pdf, m_Dir));
  ASSERT_EQ(raster.width, 612);
  ASSERT_EQ(raster.height, 792);
  int marks = 0;
  for (CDV_VrimObject* mark : {m_Marks.m_pMarkTL, m_Marks.m_pMarkTR, m_Marks.m_pMarkBL, m_Marks.m_pMarkBR}) {
    if (mark == nullptr)
      continue;
    ++marks;
    double x = 0, y = 0, w = 0, h = 0;
    mark->GetPosition(&x, &y);
    mark->GetSize(&w, &h);
    EXPECT_GT(raster.Dark(x, y, x + w, y + h), 10) << x << ", " << y;
  }
  EXPECT_GE(marks, 3);
  // Nothing in the margins the queue cannot print, nor far from the design.
  EXPECT_EQ(raster.Dark(0, 0, 8.5, 0.25) + raster.Dark(0, 10.75, 8.5, 11) + raster.Dark(0, 0, 0.25, 11) +
                raster.Dark(8.25, 0, 8.5, 11),
            0);
  EXPECT_EQ(raster.Dark(5, 5, 8, 10), 0);
  // The design itself is printed.
  EXPECT_EQ(raster.Dark(2.1, 2.1, 3.9, 2.9), 130 * 58);  // every pixel of columns 151-280, rows 151-208
}

TEST_F(PagePrintingTest, APageWithoutTheRenderFlagIsBlank)
{
  AddRect(2, 2, 4, 3);
  const std::string pdf = m_Dir.File("blank.pdf");
  ASSERT_EQ(RenderPrintPdf(&m_Document, m_pPage, m_Format, 300.0, 0, pdf), 0);
  Raster raster;
  ASSERT_TRUE(raster.Load(pdf, m_Dir));
  EXPECT_EQ(raster.Dark(0, 0, 8.5, 11), 0);
  ASSERT_EQ(RenderPrintPdf(&m_Document, m_pPage, m_Format, 300.0, kVrimPrintRenderDocument, pdf), 0);
  ASSERT_TRUE(raster.Load(pdf, m_Dir));
  EXPECT_GT(raster.Dark(1.9, 1.9, 4.1, 3.1), 100);
  EXPECT_EQ(RenderPrintPdf(nullptr, nullptr, m_Format, 300.0, kVrimPrintRenderDocument, pdf), kDV_PrintErrRender);
}

// The whole way through the machine's printing system, with the print tools stood in for: the
// current printer's paper from lpoptions, the panel's result, the marks check, the PDF handed to
// lp with its options, and lp's failure returned as it is.
TEST_F(PagePrintingTest, ThroughTheLpToolsWithTheMarksWhereTheSetPlacedThem)
{
  PrintToolStandIns tools;
  SetPrinterSystem(nullptr);
  AddRect(2, 2, 4, 3);
  CDV_PrintSession session;
  ASSERT_EQ(session.CurrentPrinter(), "Cutter_One");
  CDV_PrintPageFormat format;
  ASSERT_TRUE(session.DefaultPageFormat("Office", format));
  EXPECT_EQ(format.m_Media.m_strName, "A4");
  TDV_PrintMedia letter;
  ASSERT_TRUE(session.GetSystem()->GetMediaByName("Office", "Letter", letter));
  format = CDV_PrintPageFormat::For("Office", letter);
  m_Options.m_pSettings->m_nCopies = 1;
  delete m_Options.m_pSession;
  m_Options.m_pSession = new CDV_PrintSession;
  ASSERT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, m_Options, format, kVrimPrintRenderDocument, "Sign 1",
                                [] { return false; }),
            0);
  EXPECT_EQ(tools.Args(), "-d\nOffice\n-n\n1\n-o\nmedia=Letter\n-o\norientation-requested=3\n-t\nSign 1\n--\n" +
                              tools.Args().substr(tools.Args().rfind("--\n") + 3));
  const std::string pdf = tools.File("job.pdf");
  EXPECT_EQ(CountPages(vrimtest::ReadBytes(pdf)), 1);
  Raster raster;
  ASSERT_TRUE(raster.Load(pdf, m_Dir));
  for (CDV_VrimObject* mark : {m_Marks.m_pMarkTL, m_Marks.m_pMarkTR, m_Marks.m_pMarkBR}) {
    ASSERT_NE(mark, nullptr);
    double x = 0, y = 0, w = 0, h = 0;
    mark->GetPosition(&x, &y);
    mark->GetSize(&w, &h);
    EXPECT_GT(raster.Dark(x, y, x + w, y + h), 10) << x << ", " << y;
  }

  PrintToolStandIns failing(4);
  CDV_VrimPrintDialogSettings again;
  again.m_pSession = new CDV_PrintSession;
  again.m_pSettings = new CDV_PrintSettings;
  again.m_pSettings->m_strPrinter = "Office";
  EXPECT_EQ(PrintWithMarksCheck(&m_Document, m_pPage, again, format, kVrimPrintRenderDocument, "Sign 1"), 4);
}

}  // namespace

}  // namespace page_printing_test
