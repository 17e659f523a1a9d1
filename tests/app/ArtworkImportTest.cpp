// Artwork of other programs through File > Import in the running program: a PostScript program
// that starts with "%!" alone (offered by the panel's "*.ps") comes in with its text as glyph
// outlines, a plot file's pen-down with its pairs in a PA after it draws them all, a DXF drawing
// of only a hatch gives the hatch's boundary, a PDF page with nothing to import says so
// instead of placing an empty group, and one with pictures that cannot be read comes in and
// says what it left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "../import/pdf/PdfTestFiles.h"
#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/dxf/CDV_VrimImportDxfDialog.h"
#include "import/dxf/DxfFixtures.h"
#include "import/pdf/CDV_VrimImportPdfDialog.h"
#include "support/ScriptedFilePanel.h"
#include "support/TestSupport.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace artwork_import_test {

namespace {

class Presenter : public CDVNS_AlertPresenter
{
public:
  int Present(const CDVNS_AlertSpec& alert) override
  {
    m_vTexts.push_back(alert.title + "\n" + alert.message);
    return 0;
  }
  std::vector<std::string> m_vTexts;
};

class ArtworkImport : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    SetAlertPresenter(&m_presenter);
    m_oldPanels = SetFilePanelFactory([this] { return std::make_unique<vrimtest::ScriptedPanel>(&m_panels); });
  }
  void TearDown() override
  {
    SetFilePanelFactory(m_oldPanels);
    SetAlertPresenter(nullptr);
    LaunchFixture::TearDown();
  }

  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimPage* Page() { return Workspace()->GetCurrentPage(); }
  int64_t Objects() { return Page() ? Page()->GetRoot()->GetChildCount() : -1; }
  CDV_VrimObject* Last() { return Page()->GetRoot()->GetChild(Objects() - 1); }
  // File > Import of the file, the panel answering it.
  bool Import(const std::string& file)
  {
    m_panels.answers.push_back(file);
    return Choose("mImp");
  }
  static double Inches(double units) { return units / GetUnitsPerInch(); }
  // The subpaths of the object and all its children.
  static int64_t Subpaths(CDV_VrimObject* object)
  {
    int64_t count = object->GetOwnPathList().GetSubpathCount();
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
      count += Subpaths(object->GetChild(i));
    return count;
  }

  Presenter m_presenter;
  vrimtest::PanelScript m_panels;
  CDV_FilePanelFactory m_oldPanels;
};

TEST_F(ArtworkImport, ProgramsPlotsHatchesAndEmptyPagesThroughFileImport)
{
  vrimtest::TempDir dir;
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  ASSERT_NE(Workspace()->GetWelcomeWindow(), nullptr);
  NewProjectFromWelcome(Workspace()->GetWelcomeWindow());
  uitest::Flush();
  ASSERT_EQ(Objects(), 0);

  // A bare PostScript program: "Hi" in Helvetica, three contours (H, and i's stem and dot).
  const std::string ps = dir.File("hello.ps");
  ASSERT_TRUE(vrimtest::WriteBytes(ps, "%!\n/Helvetica 72 selectfont 72 72 moveto (Hi) show showpage\n"));
  ASSERT_TRUE(Import(ps));
  ASSERT_TRUE(uitest::RunUntil([&] { return Objects() == 1; }));
  EXPECT_EQ(Subpaths(Last()), 3);
  // From H's left side (83 of 1000 units) to i's right (150 past H's advance of 722): an inch of
  // 72 points holds the em.
  EXPECT_NEAR(Inches(Last()->GetBounds().maxX - Last()->GetBounds().minX), (722 + 150 - 83) / 1000.0, 1e-6);
  ASSERT_FALSE(m_panels.requests.empty());
  const std::vector<CDV_FilePanelFormat>& formats = m_panels.requests.back().m_vFormats;
  EXPECT_TRUE(std::any_of(formats.begin(), formats.end(), [](const CDV_FilePanelFormat& f) {
    return std::find(f.m_vExtensions.begin(), f.m_vExtensions.end(), "ps") != f.m_vExtensions.end();
  }));

  // A plot file whose pen goes down on its own and the absolute pairs after it: an L of two
  // one-inch lines (1016 plotter units an inch).
  const std::string plt = dir.File("corner.plt");
  ASSERT_TRUE(vrimtest::WriteBytes(plt, "IN;SP1;PU0,0;PD;PA1016,0,1016,1016;PU;"));
  ASSERT_TRUE(Import(plt));
  ASSERT_TRUE(uitest::RunUntil([&] { return Objects() == 2; }));
  EXPECT_NEAR(Inches(Last()->GetBounds().maxX - Last()->GetBounds().minX), 1.0, 1e-6);
  EXPECT_NEAR(Inches(Last()->GetBounds().maxY - Last()->GetBounds().minY), 1.0, 1e-6);

  // A drawing of one hatch alone (its boundary a 2 x 1 inch rectangle), through the DXF window.
  const std::string dxf = dir.File("hatch.dxf");
  const dxftest::Groups hatch = {{0, "HATCH"}, {8, "0"},  {10, "0"}, {20, "0"}, {30, "0"}, {2, "SOLID"}, {70, "1"},
                                 {71, "0"},    {91, "1"},  {92, "3"}, {72, "0"}, {73, "1"}, {93, "4"},     {10, "0"},
                                 {20, "0"},    {10, "2"},  {20, "0"}, {10, "2"}, {20, "1"}, {10, "0"},     {20, "1"},
                                 {97, "0"},    {75, "1"},  {76, "1"}, {98, "0"}};
  ASSERT_TRUE(vrimtest::WriteBytes(dxf, dxftest::AsciiDrawing(hatch, {{9, "$INSUNITS"}, {70, "1"}})));
  WhenShown(kDV_ImportDxfControllerClass, [] { GetInnermostModalController()->m_pCPPDlg->OnCommand(kDV_EndOK, nullptr); });
  ASSERT_TRUE(Import(dxf));
  ASSERT_TRUE(uitest::RunUntil([&] { return Objects() == 3; }));
  EXPECT_EQ(Subpaths(Last()), 1);
  EXPECT_NEAR(Inches(Last()->GetBounds().maxX - Last()->GetBounds().minX), 2.0, 1e-6);
  EXPECT_NEAR(Inches(Last()->GetBounds().maxY - Last()->GetBounds().minY), 1.0, 1e-6);
  EXPECT_TRUE(m_presenter.m_vTexts.empty());

  // A PDF page that paints nothing (a clip with nothing in it, however large): nothing is placed
  // and the message says why.
  const std::string pdf = dir.File("blank.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(pdf, pdftest::OnePage("q -5000 -5000 10000 10000 re W n Q\n").Build()));
  ASSERT_TRUE(Import(pdf));
  ASSERT_TRUE(uitest::RunUntil([&] { return !m_presenter.m_vTexts.empty(); }));
  EXPECT_EQ(Objects(), 3);
  EXPECT_NE(m_presenter.m_vTexts[0].find("holds nothing that can be imported"), std::string::npos)
      << m_presenter.m_vTexts[0];

  // A PDF page of an inline picture and of a fill whose outline is not closed with h: both come
  // in, the fill closed, as viewers draw the page.
  const std::string drawn = dir.File("drawn.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(
      drawn, pdftest::OnePage("q 10 0 0 10 0 0 cm BI /W 1 /H 1 /CS /G /BPC 8 ID \x80 EI Q 20 0 m 92 0 l 92 72 l f\n")
                 .Build()));
  ASSERT_TRUE(Import(drawn));
  ASSERT_TRUE(uitest::RunUntil([&] { return Objects() == 4; }));
  CDV_VrimObject* page = Last();
  ASSERT_EQ(page->GetChildCount(), 2);
  EXPECT_EQ(page->GetChild(0)->m_nKind, kVrimKindImage);
  EXPECT_TRUE(page->GetChild(1)->GetOwnPathList().GetSubpath(0)->m_bClosed);
  EXPECT_NEAR(Inches(page->GetBounds().maxX - page->GetBounds().minX), 92 / 72.0, 1e-6);
  EXPECT_EQ(m_presenter.m_vTexts.size(), 1u);
}

// A PDF page that paints a picture the importer cannot read comes in without it and the user is
// told so, whether the file has one page or its page is chosen in the page window.
TEST_F(ArtworkImport, APdfPageComesInWithoutThePicturesItCannotReadAndSaysSo)
{
  vrimtest::TempDir dir;
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  NewProjectFromWelcome(Workspace()->GetWelcomeWindow());
  uitest::Flush();
  const std::string bad = "<< /Subtype /Image /Width 4 /Height 4 /ColorSpace /DeviceGray /Filter /JPXDecode";

  pdftest::Writer one = pdftest::OnePage("0 0 100 100 re f /Bad Do /Bad Do", "<< /XObject << /Bad 5 0 R >> >>");
  one.Stream(5, bad, "not JPEG 2000");
  const std::string scan = dir.File("scan.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(scan, one.Build()));
  ASSERT_TRUE(Import(scan));
  ASSERT_TRUE(uitest::RunUntil([&] { return !m_presenter.m_vTexts.empty(); }));
  EXPECT_EQ(Objects(), 1);
  ASSERT_EQ(m_presenter.m_vTexts.size(), 1u);
  EXPECT_EQ(m_presenter.m_vTexts[0],
            "Vrim\nThe file \"scan.pdf\" was imported without 2 pictures in a format that cannot be read.");

  // Two pages: the page window opens and its OK imports the first.
  pdftest::Writer two;
  two.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  two.Object(2, "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 2 >>");
  two.Object(3,
             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /XObject << /Bad 5 0 R >> >> "
             "/Contents 4 0 R >>");
  two.Stream(4, "<<", "0 0 100 100 re f /Bad Do");
  two.Stream(5, bad, "not JPEG 2000");
  two.Object(6, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << >> /Contents 7 0 R >>");
  two.Stream(7, "<<", "0 0 50 50 re f");
  const std::string pages = dir.File("pages.pdf");
  ASSERT_TRUE(vrimtest::WriteBytes(pages, two.Build()));
  bool shown = false;
  WhenShown(kDV_ImportPdfControllerClass, [&] {
    shown = true;
    GetInnermostModalController()->m_pCPPDlg->OnCommand(kDV_EndOK, nullptr);
  });
  ASSERT_TRUE(Import(pages));
  ASSERT_TRUE(uitest::RunUntil([&] { return m_presenter.m_vTexts.size() == 2; }));
  EXPECT_TRUE(shown);
  EXPECT_EQ(Objects(), 2);
  EXPECT_EQ(m_presenter.m_vTexts[1],
            "Vrim\nThe file \"pages.pdf\" was imported without 1 picture in a format that cannot be read.");
}

}  // namespace

}  // namespace artwork_import_test
