// Printing without a printer: the print panel offers the PDF file destination, asks for the file
// and the page is saved there as it would print. A page with registration marks inside the mat's
// edges over a grey backdrop is printed to a PDF file; pdftoppm draws it, and the three marks lie
// where the mark set put them, to 0.2 mm, drawn above the backdrop.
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
  AddRect(0.1, 0.1, 7.9, 7.9, 0xA0A0A0);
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

}  // namespace

}  // namespace print_to_pdf_file_test
