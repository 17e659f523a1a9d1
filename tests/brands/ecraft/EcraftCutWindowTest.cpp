// The Ecraft cut window in the cut settings window, offscreen over its shipped layout: the window
// the runner makes for the Ecraft family's cut step comes from the brand's registration and hosts
// the Ecraft general pane in the pane's own layout.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>

#include <memory>
#include <string>

#include "CutWindowTestSupport.h"
#include "brands/ecraft/internal/CDV_VrimCutSettings2Pane_General4_Ecraft.h"
#include "brands/ecraft/CDV_VrimEcraftBrand.h"
#include "brands/ecraft/internal/CDV_VrimEcraftCutDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "brands/ecraft/internal/CDV_VrimCutterSettings_Craftwell.h"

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

// A cutter whose current record is the Ecraft record.
class EcraftCutter : public CaptureCutter
{
public:
  EcraftCutter() { m_nCompanyId = kVrimFamilyEcraft; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Ecraft; }
  CDV_VrimCutterSettings_Craftwell m_Ecraft{this, "CraftwellEcraft"};
};

// The pane shows the record's firmware generation, cut/draw mode and paper mode; the firmware
// choice is stored as soon as it is made, the other two only when the window is left with Cut.
TEST_F(EcraftCutWindow, ThePaneStoresTheFirmwareAtOnceAndTheModesOnCut)
{
  const struct
  {
    const char* button;  // Cancel or Cut
    const char* leaveWith;
    int64_t cutDraw, paper;
  } cases[] = {{"not!", "not!", 1, 1}, {"bCut", "ok  ", 2, 0}};
  for (const auto& c : cases)
  {
    EcraftCutter cutter;
    cutter.m_Ecraft.m_nFirmwareGeneration = 1;
    cutter.m_Ecraft.m_nCutDrawMode = 1;
    cutter.m_Ecraft.m_nPaperMode = 1;
    auto window = MakeWindow<CDV_VrimCutEcraft2Dialog>(cutter);
    int shownFirmware = -1, shownCutDraw = -1, shownPaper = -1;
    const int64_t code = Run(*window, [&] {
      auto* firmware = qobject_cast<QComboBox*>(Tagged("mVer"));
      auto* cutDraw = qobject_cast<QComboBox*>(Tagged("mCdm"));
      auto* paper = qobject_cast<QComboBox*>(Tagged("mPap"));
      ASSERT_NE(firmware, nullptr);
      ASSERT_NE(cutDraw, nullptr);
      ASSERT_NE(paper, nullptr);
      shownFirmware = firmware->currentIndex();
      shownCutDraw = cutDraw->currentIndex();
      shownPaper = paper->currentIndex();
      // As the user chooses: the first firmware, the third cut/draw mode and the first paper.
      EXPECT_TRUE(uitest::ChooseComboEntry(firmware, "1.x"));
      EXPECT_TRUE(uitest::ChooseComboEntry(cutDraw, cutDraw->itemText(2).toUtf8().constData()));
      EXPECT_TRUE(uitest::ChooseComboEntry(paper, paper->itemText(0).toUtf8().constData()));
      QAbstractButton* leave = Button(c.button);
      ASSERT_NE(leave, nullptr) << c.button;
      leave->click();
    });
    EXPECT_EQ(Code(code), c.leaveWith);
    EXPECT_EQ(shownFirmware, 1) << c.leaveWith;
    EXPECT_EQ(shownCutDraw, 1) << c.leaveWith;
    EXPECT_EQ(shownPaper, 1) << c.leaveWith;
    EXPECT_EQ(cutter.m_Ecraft.m_nFirmwareGeneration, 0) << c.leaveWith;
    EXPECT_EQ(cutter.m_Ecraft.m_nCutDrawMode, c.cutDraw) << c.leaveWith;
    EXPECT_EQ(cutter.m_Ecraft.m_nPaperMode, c.paper) << c.leaveWith;
  }
}

}  // namespace

}  // namespace ecraft_cut_window_test
