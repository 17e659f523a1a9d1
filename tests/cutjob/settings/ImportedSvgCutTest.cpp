// An SVG file from the import window to the cutter: the file is chosen in the import window,
// read on a worker thread, placed on the page on the main thread, and cut through the cut
// settings window to the capture port.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>

#include <memory>
#include <string>
#include <thread>

#include "CutWindowTestSupport.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPendingLineStyles.h"
#include "import/CDV_VrimImportDialog.h"
#include "import/CDV_VrimObjectImporter.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "ui/CDV_FileDialogPanels.h"

namespace imported_svg_cut_test {

using namespace cuttest;

namespace {

// An open panel that answers one path.
class ChoosingPanel : public CDV_FilePanel
{
public:
  explicit ChoosingPanel(std::string path) : m_path(std::move(path)) {}
  bool Run(const CDV_FilePanelRequest&, CDV_FilePanelAnswer& answer) override
  {
    answer.m_bConfirmed = true;
    answer.m_vPaths.push_back(m_path);
    return true;
  }

private:
  std::string m_path;
};

using ImportedSvgCut = CutWindowFixture;

}  // namespace

TEST_F(ImportedSvgCut, AnImportedSquareReachesTheCutter)
{
  // A three-inch page whose user unit is one inch; the square spans one to two inches.
  ASSERT_TRUE(vrimtest::WriteBytes(m_Dir.File("square.svg"),
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3in\" height=\"3in\" "
                                   "viewBox=\"0 0 3 3\"><path id=\"edge\" fill=\"none\" stroke=\"black\" "
                                   "d=\"M1 1 H2 V2 H1 Z\"/></svg>"));
  ASSERT_TRUE(InstallSvgImporter());

  CDV_FilePanelFactory old = SetFilePanelFactory([this] { return std::make_unique<ChoosingPanel>(m_Dir.File("square.svg")); });
  CDV_Path chosen;
  const bool picked = RunImportWindow(nullptr, chosen);
  SetFilePanelFactory(old);
  ASSERT_TRUE(picked);
  EXPECT_EQ(chosen.GetFileName(), "square.svg");

  // The import runs off the main thread, as the workspace's background import does.
  CDV_VrimObject* group = nullptr;
  int64_t error = -1;
  std::thread worker([&] {
    group = RunObjectImporter("svg", chosen, kDV_SvgImportKeepPosition, 0, error);
  });
  worker.join();
  ASSERT_NE(group, nullptr) << error;
  EXPECT_EQ(error, 0);
  RegisterPendingLineStyles(group);

  CDV_VrimPage* page = m_Workspace.m_Document.GetCurrentPage();
  page->GetRoot()->RemoveAllChildren(true);
  ASSERT_TRUE(page->AddObject(group, 0, nullptr));
  const CDV_Box2d bounds = group->GetBounds();
  EXPECT_NEAR(bounds.minX / 96.0, 1.0, 1e-9);
  EXPECT_NEAR(bounds.maxY / 96.0, 2.0, 1e-9);

  // A pen-like cut: no blade offset and no overcut, so the square's four lines arrive as drawn.
  m_Cutter.m_Settings.m_nDefaultBladeOffset = 0;
  m_Cutter.m_Settings.m_nDefaultOvercut = 0;
  if (auto* tool = m_Cutter.m_Settings.GetCutTool(0))
    tool->m_dBladeOffset = tool->m_dOvercut = 0.0;
  CDV_VrimCutUI runner(&m_Workspace);
  WhenShown(kVrimCutSettingsWindowClass, [] { Button("bCut")->click(); });
  EXPECT_TRUE(runner.StartCutCommand(&m_Cutter, 0));
  // Header, one move and four lines in 1016 units per inch, the rewind and the footer.
  EXPECT_EQ(m_Cutter.Taken(), "IN;PA;PU;U1016,1016 D2032,1016 D2032,2032 D1016,2032 D1016,1016 U0,0 !PG;");
}

}  // namespace imported_svg_cut_test
