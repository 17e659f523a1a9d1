// The KNK cut windows in the cut settings window, offscreen over their shipped layouts: the
// Force's and the Orbit's general panes, the Force's load-tool button that ends the window and
// opens the replace-tool window before the cut goes on, and the Force's colour-job and material
// preset editor layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "CutWindowTestSupport.h"
#include "brands/knk/CDV_VrimCutSettings2Pane_General4_KnkForce.h"
#include "brands/knk/CDV_VrimCutSettings2Pane_General4_KnkOrbit.h"
#include "brands/knk/CDV_VrimKnkBrand.h"
#include "brands/knk/CDV_VrimKnkCutDialogs.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceDialogsSetup.h"
#include "cutjob/runner/CDV_VrimCutColorJobDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "support/TypeName.h"

namespace knk_cut_windows_test {

using namespace cuttest;

namespace {

// The cut settings windows with the brand's windows registered over the common ones.
class KnkCutWindow : public CutWindowFixture
{
protected:
  void SetUp() override
  {
    CutWindowFixture::SetUp();
    ASSERT_TRUE(RegisterKnkBrand());
  }
};

// The window the runner makes for the family's cut step hosts the family's general pane, shown
// in the pane's own layout; the Orbit's pane lists its three orbit modes.
TEST_F(KnkCutWindow, TheFamilysCutWindowHostsItsGeneralPane)
{
  struct Case
  {
    int32_t family;
    bool (*isPane)(CDV_Dialog*);
    const char* controller;
    const char* listTag;  // a list of the family pane, its entry count and first entry
    int entries;
    const char* first;
  };
  const Case cases[] = {
      {kVrimFamilyKnkZingOrbit,
       [](CDV_Dialog* p) { return dynamic_cast<CDV_VrimCutSettings2Pane_General4_KnkOrbit*>(p) != nullptr; },
       "CDVNS_VrimCutSettingsPane_GeneralViewController_KnkOrbit", "mOrb", 3, "None"},
      {kVrimFamilyKnkForce,
       [](CDV_Dialog* p) { return dynamic_cast<CDV_VrimCutSettings2Pane_General4_KnkForce*>(p) != nullptr; },
       "CDVNS_VrimCutSettingsPane_GeneralViewController_KnkForce", nullptr, 0, nullptr},
  };
  for (const Case& c : cases)
  {
    const CDV_VrimCutDialogRequest request = FamilyCutRequest(c.family);
    std::unique_ptr<CDV_Dialog> made(FindCutWindow(CDV_VrimCutDialogKind::Cut, c.family).m_Factory(request));
    auto* window = dynamic_cast<CDV_VrimCutSettings2Dialog*>(made.get());
    ASSERT_NE(window, nullptr) << c.family;
    const PaneShown shown = ShowGeneralPane(*window, c.listTag);
    EXPECT_EQ(Code(shown.m_nCode), "not!") << c.family;
    EXPECT_TRUE(c.isPane(window->GetGeneralPane())) << c.family;
    EXPECT_EQ(shown.m_strController, c.controller) << c.family;
    if (c.listTag != nullptr)
    {
      EXPECT_EQ(shown.m_nEntries, c.entries) << c.family;
      EXPECT_EQ(shown.m_strFirst, c.first) << c.family;
    }
  }
}

// The Force's load-tool button ends the cut window with its code; the runner opens the
// replace-tool window, and after it the cut goes on in a fresh cut window.
TEST_F(KnkCutWindow, TheForcesLoadToolOpensTheReplaceToolWindowAndTheCutGoesOn)
{
  ASSERT_TRUE(InstallCutDeviceDialogs());
  m_Cutter.m_nCompanyId = kVrimFamilyKnkForce;
  RecordingRunner runner(&m_Workspace);
  runner.m_bPassOn = true;
  bool loadToolShown = false, toolWindow = false;
  WhenShown(kVrimCutSettingsWindowClass, [&] {
    WhenShown("CDVNS_VrimHpglReplaceToolWindowController", [&] {
      toolWindow = true;
      WhenShown(kVrimCutSettingsWindowClass, [] { Button("not!")->click(); });
      Button("not!")->click();
    });
    loadToolShown = !Button("bTlr")->isHidden();
    Button("bTlr")->click();
  });
  runner.StartCutCommand(&m_Cutter, 0);
  EXPECT_TRUE(loadToolShown);
  EXPECT_TRUE(toolWindow);
  std::vector<std::string> codes;
  for (int64_t code : runner.m_vCodes)
    codes.push_back(Code(code));
  EXPECT_EQ(codes, (std::vector<std::string>{"bTlr", "not!"}));
}

// The Force's colour-job window is the common window, in the Force's own layout.
TEST_F(KnkCutWindow, TheForcesColourJobWindowIsTheCommonOneInItsOwnLayout)
{
  const SDV_VrimCutWindow common = FindCutWindow(CDV_VrimCutDialogKind::ColourJob, kVrimFamilyKnk);
  const SDV_VrimCutWindow force = FindCutWindow(CDV_VrimCutDialogKind::ColourJob, kVrimFamilyKnkForce);
  ASSERT_TRUE(common.m_Factory);
  ASSERT_TRUE(force.m_Factory);
  EXPECT_STREQ(force.m_pszLayout, "CDVNS_VrimCutColorJobWindowController_KnkForce");
  EXPECT_EQ(force.m_nDialogId, 2918);
  CDV_VrimCutDialogRequest request;
  request.m_nFamily = kVrimFamilyKnkForce;
  request.m_pCutter = &m_Cutter;
  request.m_pDocument = &m_Workspace.m_Document;
  request.m_pJobList = &m_Jobs;
  std::unique_ptr<CDV_Dialog> made(force.m_Factory(request)), plain(common.m_Factory(request));
  ASSERT_NE(made, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(vrimtest::TypeName(typeid(*made)), vrimtest::TypeName(typeid(*plain)));
}

// The layers pane opens the Force's material preset editor in the Force's layout, every other
// family's in the common one.
TEST_F(KnkCutWindow, TheForcesPresetEditorHasItsOwnLayout)
{
  EXPECT_STREQ(FindMaterialPresetLayout(kVrimFamilyKnkForce), "CDVNS_VrimEditMaterialPresetWindowController_KnkForce");
  for (int32_t family : {kVrimFamilyKnk, kVrimFamilyKnkZingOrbit})
    EXPECT_STREQ(FindMaterialPresetLayout(family), "CDVNS_VrimEditMaterialPresetWindowController") << family;
}

}  // namespace

}  // namespace knk_cut_windows_test
