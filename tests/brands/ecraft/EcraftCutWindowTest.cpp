// The Ecraft cut window in the cut settings window, offscreen over its shipped layout: the window
// the runner makes for the Ecraft family's cut step comes from the brand's registration and hosts
// the Ecraft general pane in the pane's own layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CutWindowTestSupport.h"
#include "brands/ecraft/CDV_VrimCutSettings2Pane_General4_Ecraft.h"
#include "brands/ecraft/CDV_VrimEcraftBrand.h"
#include "brands/ecraft/CDV_VrimEcraftCutDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"

namespace ecraft_cut_window_test {

using namespace cuttest;

namespace {

class EcraftCutWindow : public CutWindowFixture
{
protected:
  void SetUp() override
  {
    CutWindowFixture::SetUp();
    ASSERT_TRUE(RegisterEcraftBrand());
  }
};

// The family's cut window is the Ecraft window in the cut settings window's layout; its general
// pane is the Ecraft pane, whose cut/draw list offers three modes starting with "Normal".
TEST_F(EcraftCutWindow, TheFamilysCutWindowHostsItsGeneralPane)
{
  const CDV_VrimCutDialogRequest request = FamilyCutRequest(kVrimFamilyEcraft);
  const SDV_VrimCutWindow found = FindCutWindow(CDV_VrimCutDialogKind::Cut, kVrimFamilyEcraft);
  ASSERT_TRUE(found.m_Factory);
  EXPECT_STREQ(found.m_pszLayout, "CDVNS_VrimCutSettingsWindowController");
  EXPECT_EQ(found.m_nDialogId, 2914);
  std::unique_ptr<CDV_Dialog> made(found.m_Factory(request));
  auto* window = dynamic_cast<CDV_VrimCutEcraft2Dialog*>(made.get());
  ASSERT_NE(window, nullptr);
  const PaneShown shown = ShowGeneralPane(*window, "mCdm");
  EXPECT_EQ(Code(shown.m_nCode), "not!");
  EXPECT_NE(dynamic_cast<CDV_VrimCutSettings2Pane_General4_Ecraft*>(window->GetGeneralPane()), nullptr);
  EXPECT_EQ(shown.m_strController, "CDVNS_VrimCutSettingsPane_GeneralViewController_Ecraft");
  EXPECT_EQ(shown.m_nEntries, 3);
  EXPECT_EQ(shown.m_strFirst, "Normal");
}

}  // namespace

}  // namespace ecraft_cut_window_test
