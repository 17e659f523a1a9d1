// Imports in the running program as a vector-editor user expects them: whatever the zoom and the
// scroll, a design imported with File > Import, handed over by a second start ("vrim --import
// FILE"), a plot file and a design larger than the view all land on the part of the mat in
// sight (a large one on the mat, not hanging over it); the import panel offers the names that
// drawing programs give plot files (".hpgl", ".hpg") and imports them, and a file of a kind
// nothing reads is refused with the reason; the DXF window opens with the drawing's size and its
// preview, and its OK imports at once.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "JobHold.h"
#include "UiTestSupport.h"
#include "app/CDVNS_VrimSingleInstance.h"
#include "app/CDV_VrimHandOverReader.h"
#include "document/CDV_VrimControlObjectPreview.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "import/dxf/CDV_VrimImportDxfDialog.h"
#include "import/dxf/DxfFixtures.h"
#include "support/TestSupport.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace import_landing_test {

namespace {

class ImportLanding : public apptest::AlertingDesignFixture
{
protected:
  int64_t Objects() { return Page()->GetRoot()->GetChildCount(); }
  // An SVG file of one square of the side (inches) filling its page.
  std::string Square(const char* name, double side)
  {
    const std::string s = std::to_string(side);
    const std::string file = m_dir.File(name);
    EXPECT_TRUE(vrimtest::WriteBytes(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "in\" height=\"" +
                                               s + "in\" viewBox=\"0 0 " + s + " " + s + "\"><rect width=\"" + s +
                                               "\" height=\"" + s + "\"/></svg>"));
    return file;
  }
  // A plot file of an L of two-inch lines (1016 plotter units an inch) from the plotter's origin.
  std::string PlotFile(const char* name)
  {
    const std::string file = m_dir.File(name);
    EXPECT_TRUE(vrimtest::WriteBytes(file, "IN;SP1;PU0,0;PD2032,0;PD2032,2032;PU;"));
    return file;
  }
  // File > Import, the panel answering the file; true when one more object is on the page.
  bool ImportFromMenu(const std::string& file)
  {
    const int64_t before = Objects();
    m_panels.answers.push_back(file);
    return Choose("mImp") && uitest::RunUntil([&] { return Objects() == before + 1; });
  }
  // The file handed over by a second start of the program with --import.
  bool ImportHandedOver(const std::string& file)
  {
    const int64_t before = Objects();
    m_delegate->OpenFiles({SDV_OpenRequest{file, true}});
    return uitest::RunUntil([&] { return Objects() == before + 1; });
  }
  QAbstractScrollArea* MatScroll()
  {
    return qobject_cast<QAbstractScrollArea*>(m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uPgs")));
  }
  // The part of the mat in sight, in inches, measured from the mat view's widget.
  CDV_Box2d SeenMat()
  {
    CDV_VrimControlMatUI* view = Workspace()->GetMatView();
    const double ruler = view->AreRulersShown() ? static_cast<double>(view->GetRulerSize()) : 0.0;
    double l = 0, t = 0, r = 0, b = 0;
    view->ViewToDoc(l, t, ruler, ruler);
    view->ViewToDoc(r, b, MatView()->width(), MatView()->height());
    double w = 0, h = 0;
    view->GetOrientedMatSize(w, h);
    CDV_Box2d seen;
    seen.minX = std::max(l, 0.0), seen.minY = std::max(t, 0.0);
    seen.maxX = std::min(r, w), seen.maxY = std::min(b, h);
    return seen;
  }
  static bool Inside(const CDV_Box2d& inner, const CDV_Box2d& outer)
  {
    const double e = 1e-6;
    return inner.minX >= outer.minX - e && inner.minY >= outer.minY - e && inner.maxX <= outer.maxX + e &&
           inner.maxY <= outer.maxY + e;
  }
  static std::string Text(const CDV_Box2d& b)
  {
    return std::to_string(b.minX) + "," + std::to_string(b.minY) + " - " + std::to_string(b.maxX) + "," +
           std::to_string(b.maxY);
  }
  // Every object gone, as Select All and Delete leave the page.
  void ClearPage()
  {
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    ASSERT_EQ(Objects(), 0);
  }

  vrimtest::TempDir m_dir;
};

}  // namespace

// Each road into the page, in a view as it opens, zoomed in and scrolled to the far corner of the
// mat, and zoomed out until the mat is small in the middle of the view: the design lies wholly on
// the part of the mat in sight (it landed left of the mat, or at the plotter's origin whatever
// the view).
TEST_F(ImportLanding, EveryImportLandsOnThePartOfTheMatInSight)
{
  const std::string svg = Square("square.svg", 2.0);
  const std::string plt = PlotFile("corner.plt");
  const std::string hpgl = PlotFile("inkscape.hpgl");
  struct Road
  {
    const char* name;
    std::function<bool()> import;
  };
  const std::vector<Road> roads = {
      {"File > Import", [&] { return ImportFromMenu(svg); }},
      {"vrim --import", [&] { return ImportHandedOver(svg); }},
      {"a plot file", [&] { return ImportFromMenu(plt); }},
      {"a plot file named .hpgl", [&] { return ImportFromMenu(hpgl); }},
  };
  struct View
  {
    const char* name;
    std::function<void()> set;
  };
  const std::vector<View> views = {
      {"as it opens", [] {}},
      {"zoomed in, scrolled to the far corner",
       [&] {
         for (int i = 0; i < 8; ++i)
           Run("mZmi");
         // The scroll bars moved until the mat's far corner stands at seven tenths of the view.
         QAbstractScrollArea* scroll = MatScroll();
         ASSERT_NE(scroll, nullptr);
         double w = 0, h = 0, px = 0, py = 0;
         Workspace()->GetMatView()->GetOrientedMatSize(w, h);
         Workspace()->GetMatView()->DocToView(px, py, w, h);
         QScrollBar* across = scroll->horizontalScrollBar();
         QScrollBar* down = scroll->verticalScrollBar();
         across->setValue(across->value() + static_cast<int>(px - 0.7 * MatView()->width()));
         down->setValue(down->value() + static_cast<int>(py - 0.7 * MatView()->height()));
         uitest::Flush();
       }},
      {"zoomed out",
       [&] {
         Run("mZma");
         for (int i = 0; i < 6; ++i)
           Run("mZmo");
       }},
  };
  for (const View& view : views)
  {
    SCOPED_TRACE(view.name);
    view.set();
    const CDV_Box2d seen = SeenMat();
    ASSERT_GT(seen.maxX - seen.minX, 2.5) << Text(seen) << " at " << Workspace()->GetDocument()->m_dZoom;
    ASSERT_GT(seen.maxY - seen.minY, 2.5) << Text(seen);
    for (const Road& road : roads)
    {
      SCOPED_TRACE(road.name);
      ASSERT_TRUE(road.import());
      const CDV_Box2d placed = Inches(Top());
      EXPECT_NEAR(placed.maxX - placed.minX, 2.0, 1e-6);
      EXPECT_TRUE(Inside(placed, seen)) << Text(placed) << " in sight " << Text(seen);
      ClearPage();
    }
  }
  EXPECT_TRUE(m_presenter.m_vMessages.empty()) << m_presenter.m_vMessages.front();
}

// A design larger than the part of the mat in sight lies on the mat, as far into sight as it
// goes; one as large as the view fits it; none hangs over the mat's edge.
TEST_F(ImportLanding, ALargeImportLiesOnTheMatNotOverItsEdge)
{
  for (int i = 0; i < 10; ++i)
    Run("mZmi");
  const CDV_Box2d seen = SeenMat();
  double w = 0, h = 0;
  Workspace()->GetMatView()->GetOrientedMatSize(w, h);
  CDV_Box2d mat;
  mat.minX = 0, mat.minY = 0, mat.maxX = w, mat.maxY = h;
  struct Case
  {
    const char* name;
    double side;
    bool inSight;
  };
  const double view = std::min(seen.maxX - seen.minX, seen.maxY - seen.minY);
  const std::vector<Case> cases = {
      {"as large as the view", view * 0.95, true},
      {"larger than the view", view * 1.5, false},
      {"nearly as large as the mat", std::min(w, h) - 0.5, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ImportFromMenu(Square("large.svg", c.side)));
    const CDV_Box2d placed = Inches(Top());
    EXPECT_NEAR(placed.maxX - placed.minX, c.side, 1e-3);
    EXPECT_TRUE(Inside(placed, mat)) << Text(placed);
    if (c.inSight)
      EXPECT_TRUE(Inside(placed, seen)) << Text(placed) << " in sight " << Text(seen);
    else
      EXPECT_LT(placed.minX, seen.maxX) << Text(placed);
    ClearPage();
  }
}

// The import panel lists ".hpgl" and ".hpg" with the plot files, and a typed name of each kind
// imports; a file of a kind nothing reads closes the panel with the reason, not in silence.
TEST_F(ImportLanding, ThePanelOffersPlotFilesByEveryNameAndARefusedFileSaysWhy)
{
  ASSERT_TRUE(ImportFromMenu(PlotFile("drawing.hpgl")));
  ASSERT_FALSE(m_panels.requests.empty());
  const std::vector<CDV_FilePanelFormat>& formats = m_panels.requests.back().m_vFormats;
  for (const char* extension : {"plt", "hpgl", "hpg"})
    EXPECT_TRUE(std::any_of(formats.begin() + 1, formats.end(), [&](const CDV_FilePanelFormat& f) {
      return std::find(f.m_vExtensions.begin(), f.m_vExtensions.end(), extension) != f.m_vExtensions.end();
    })) << extension;
  ASSERT_TRUE(ImportFromMenu(PlotFile("drawing.HPG")));
  EXPECT_EQ(Objects(), 2);
  EXPECT_TRUE(m_presenter.m_vMessages.empty());

  const std::string odd = m_dir.File("drawing.xyz");
  ASSERT_TRUE(vrimtest::WriteBytes(odd, "IN;PD0,0;"));
  m_panels.answers.push_back(odd);
  ASSERT_TRUE(Choose("mImp"));
  uitest::Flush();
  EXPECT_EQ(Objects(), 2);
  ASSERT_EQ(m_presenter.m_vMessages.size(), 1u);
  EXPECT_NE(m_presenter.m_vMessages[0].find("drawing.xyz"), std::string::npos) << m_presenter.m_vMessages[0];
  EXPECT_NE(m_presenter.m_vMessages[0].find("XYZ cannot be imported"), std::string::npos) << m_presenter.m_vMessages[0];
}

// A file whose name is no UTF-8 text (Latin-1 "caf\xe9", as an older disk names it) is imported
// from the command line ("vrim --import café.svg" handed to the running program), named by its
// bytes, beside an ordinary name.
TEST_F(ImportLanding, AFileWhoseNameIsNotUtf8IsImportedFromTheCommandLine)
{
  const std::string latin1 = Square("caf\xe9.svg", 1.0);
  const std::string plain = Square("plain.svg", 1.0);
  const std::vector<SDV_OpenRequest> files =
      CDVNS_VrimSingleInstance::ParseCommandLine({"--import", latin1, "--import", plain});
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].m_sPath, latin1);
  EXPECT_TRUE(files[0].m_bImport);
  m_delegate->OpenFiles(files);
  EXPECT_TRUE(uitest::RunUntil([&] { return Objects() == 2; }));
  uitest::Flush();
  EXPECT_EQ(Objects(), 2);
  EXPECT_TRUE(m_presenter.m_vMessages.empty()) << m_presenter.m_vMessages.front();
}

// A .dxf file that holds no drawing (garbage, or an empty one) opens no DXF window: the user is
// told the file's name and why it was not imported, and nothing lands on the page.
TEST_F(ImportLanding, ADxfWithoutADrawingSaysItsNameAndWhyWithoutAWindow)
{
  const struct
  {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"garbage.dxf", "this is not a drawing\n\x01\x02\x03 at all\n",
       "it is not a DXF drawing: its line 1 reads \"this is not a drawing\", where a DXF drawing begins with a line "
       "that holds only a number (0)"},
      {"notes.dxf", "\n\n  \nDrawing notes for the sign shop, second floor, room 214\n0\nSECTION\n",
       "it is not a DXF drawing: its line 4 reads \"Drawing notes for the sign shop, second\u2026\", where a DXF "
       "drawing begins with a line that holds only a number (0)"},
      {"bytes.dxf", std::string("\x7f\x45\x4c\x46\x02\x01\x01\0\n0\n", 11),
       "it is not a DXF drawing: its line 1 holds what is no text, where a DXF drawing begins with a line that holds "
       "only a number (0)"},
      {"empty.dxf", "", "it is empty"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string file = m_dir.File(c.name);
    ASSERT_TRUE(vrimtest::WriteBytes(file, c.bytes));
    bool windowShown = false;
    apptest::WhenShownHere window(kDV_ImportDxfControllerClass, [&] {
      windowShown = true;
      uitest::Click("not!");
    });
    m_presenter.m_vMessages.clear();
    m_panels.answers.push_back(file);
    ASSERT_TRUE(Choose("mImp"));
    uitest::Flush();
    EXPECT_FALSE(windowShown);
    EXPECT_EQ(Objects(), 0);
    ASSERT_EQ(m_presenter.m_vMessages.size(), 1u);
    EXPECT_NE(m_presenter.m_vMessages[0].find(std::string("The file \"") + c.name +
                                              "\" could not be imported: " + c.reason + "."),
              std::string::npos)
        << m_presenter.m_vMessages[0];
  }
}

// The DXF window shows the drawing's size and its preview as it opens (it opened blank), and a
// click on its OK imports the drawing and closes the window at once (the first OK only filled it
// in).
TEST_F(ImportLanding, TheDxfWindowOpensWithTheDrawingAndItsOkImports)
{
  const std::string dxf = m_dir.File("plate.dxf");
  const dxftest::Groups line = {{0, "LINE"}, {8, "0"},  {10, "0"}, {20, "0"},
                                {30, "0"},   {11, "3"}, {21, "2"}, {31, "0"}};
  ASSERT_TRUE(vrimtest::WriteBytes(dxf, dxftest::AsciiDrawing(line, {{9, "$INSUNITS"}, {70, "1"}})));
  std::string size, scaled;
  bool previewed = false;
  int clicks = 0;
  WhenShown(kDV_ImportDxfControllerClass, [&] {
    if (auto* label = qobject_cast<QLabel*>(Tagged("sSz0")))
      size = label->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(Tagged("sSz1")))
      scaled = label->text().toStdString();
    auto* dialog = dynamic_cast<CDV_VrimImportDxfDialog*>(GetInnermostModalController()->m_pCPPDlg);
    previewed = dialog != nullptr && dialog->m_pPreviewObject != nullptr;
    // One click on OK; a window still open after it would wait for a second. The second click
    // belongs to this window: it goes when the window goes, before the test's counts do.
    QPointer<QWidget> window = GetInnermostModalController()->GetRootView();
    ++clicks;
    uitest::Click("ok  ");
    QTimer::singleShot(200, window, [&, window] {
      CDVNS_WindowController* still = GetInnermostModalController();
      if (!window.isNull() && still != nullptr && still->GetRootView() == window)
      {
        ++clicks;
        uitest::Click("not!");
      }
    });
  });
  m_panels.answers.push_back(dxf);
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(uitest::RunUntil([&] { return clicks > 0 && GetInnermostModalController() == nullptr; }));
  uitest::Flush();
  EXPECT_EQ(size, "3.00 x 2.00 \" (76.20 x 50.80 mm)");
  EXPECT_EQ(scaled, "3.00 x 2.00 \" (76.20 x 50.80 mm)");
  EXPECT_TRUE(previewed);
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(Objects(), 1);
  const CDV_Box2d placed = Inches(Top());
  EXPECT_NEAR(placed.maxX - placed.minX, 3.0, 1e-6);
  EXPECT_NEAR(placed.maxY - placed.minY, 2.0, 1e-6);
  EXPECT_TRUE(m_presenter.m_vMessages.empty());
}

}  // namespace import_landing_test
