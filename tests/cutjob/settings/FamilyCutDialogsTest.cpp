// The cut windows of the cutter families: the family table of the cut-window factory (with the
// brands' windows registered) and the general pane each family window hosts.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>

#include <memory>
#include <string>
#include <typeinfo>

#include "brands/CDV_VrimBrands.h"
#include "CutWindowTestSupport.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/internal/CDV_VrimCutFamily2Dialogs.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceDialogsSetup.h"
#include "support/ScopedFamilyTraits.h"
#include "support/TypeName.h"

namespace family_cut_dialogs_test {

using namespace cuttest;

namespace {

// The class of the dialog ("" for none).
std::string ClassOf(CDV_Dialog* dialog)
{
  return dialog != nullptr ? vrimtest::TypeName(typeid(*dialog)) : std::string();
}

}  // namespace

// The cut window the runner makes for each family: the kind its record names, or the window the
// family registered of its own.
TEST(FamilyCutDialogTable, FamilyCodesChooseTheWindowClass)
{
  const std::string none, settings = "CDV_VrimCutSettings2Dialog", ecraft = "CDV_VrimCutEcraft2Dialog",
                          roland = "CDV_VrimCutRoland2Dialog", graphtec = "CDV_VrimCutGraphtec2Dialog",
                          silhouette = "CDV_VrimCutSilhouette2Dialog";
  const std::pair<int32_t, std::string> cases[] = {
      {27, none},
      {29, none},
      {40, none},
      {41, none},
      {47, none},
      {106, none},
      {118, none},
      {119, none},
      {120, none},
      {143, none},
      {0, none},
      {kVrimFamilyLastCode + 1, none},
      {-1, none},
      {-107, none},
      {141, settings},
      {1, settings},
      {147, settings},
      {64, settings},
      {33, ecraft},
      {42, roland},
      {100, roland},
      {46, graphtec},
      {124, graphtec},
      {65, "CDV_VrimCutKnkForce2Dialog"},
      {66, "CDV_VrimCutKnkOrbit2Dialog"},
      {107, silhouette},
      {111, silhouette},
      {115, silhouette},
      {116, settings},
  };
  ClearCutWindows();
  RegisterCutSettingsDialogs();
  RegisterVrimBrands();
  RecordingRunner runner(nullptr);
  for (const auto& [family, expected] : cases)
  {
    CDV_VrimCutDialogRequest request;
    request.m_nFamily = family;
    request.m_pRunner = &runner;
    const SDV_VrimCutWindow window = FindCutWindow(CDV_VrimCutDialogKind::Cut, family);
    ASSERT_TRUE(window.m_Factory) << family;
    EXPECT_STREQ(window.m_pszLayout, "CDVNS_VrimCutSettingsWindowController") << family;
    EXPECT_EQ(window.m_nDialogId, 2914) << family;
    std::unique_ptr<CDV_Dialog> dialog(window.m_Factory(request));
    EXPECT_EQ(ClassOf(dialog.get()), expected) << family;
    if (auto* cut = dynamic_cast<CDV_VrimCutSettings2Dialog*>(dialog.get()))
    {
      EXPECT_EQ(cut->GetCutRunner(), &runner) << family;
    }
  }
  ClearCutWindows();
}

// The cutter settings window of each family: the common one, or the layout of the family's own.
TEST(FamilyCutDialogTable, SettingsWindowsOfTheirOwnHaveTheirLayouts)
{
  ClearCutWindows();
  RegisterCutSettingsDialogs();
  RegisterVrimBrands();
  const std::pair<int32_t, const char*> cases[] = {
      {118, "CDVNS_VrimCutterSettingsWindowController_Vantor1"},
      {119, "CDVNS_VrimCutterSettingsWindowController_Vantor2"},
      {39, "CDVNS_VrimCutterSettingsWindowController_Vzk"},
      {82, "CDVNS_VrimCutterSettingsWindowController"},
      {65, "CDVNS_VrimCutterSettingsWindowController"},
  };
  for (const auto& [family, layout] : cases)
  {
    const SDV_VrimCutWindow window = FindCutWindow(CDV_VrimCutDialogKind::CutterSettings, family);
    EXPECT_STREQ(window.m_pszLayout, layout) << family;
    EXPECT_EQ(window.m_nDialogId, 2948) << family;
    EXPECT_TRUE(window.m_Factory) << family;
  }
  ClearCutWindows();
}

class FamilyCutWindow : public CutWindowFixture
{
};

TEST_F(FamilyCutWindow, ToolButtonsOpenTheirDeviceWindowsAndTheCutGoesOn)
{
  ASSERT_TRUE(InstallCutDeviceDialogs());
  const struct
  {
    int32_t family;
    uint64_t wordA;
    const char* button;
    const char* window;
  } cases[] = {
      {vrimtest::kTestFamilyCode, 0x20000000, "bOrg", "CDVNS_VrimHpglSetOriginWindowController"},
  };
  // A family whose set-origin step keeps the machine's home (a brand registers such a record).
  const vrimtest::ScopedFamilyTraits keepsHome(vrimtest::kTestFamilyCode, {.m_bSetOriginKeepsHome = true});
  for (const auto& c : cases)
  {
    m_Cutter.m_nCompanyId = c.family;
    m_Cutter.m_Settings.m_nCapabilities = c.wordA;
    RecordingRunner runner(&m_Workspace);
    runner.m_bPassOn = true;
    bool toolWindow = false;
    const std::string button = c.button, window = c.window;
    WhenShown(kVrimCutSettingsWindowClass, [&, button, window] {
      WhenShown(window.c_str(), [&] {
        toolWindow = true;
        // After the tool window the cut goes on with a fresh cut window.
        WhenShown(kVrimCutSettingsWindowClass, [] { Button("not!")->click(); });
        Button("not!")->click();
      });
      Button(button.c_str())->click();
    });
    runner.StartCutCommand(&m_Cutter, 0);
    EXPECT_TRUE(toolWindow) << c.button;
    std::vector<std::string> codes;
    for (int64_t code : runner.m_vCodes)
      codes.push_back(Code(code));
    EXPECT_EQ(codes, (std::vector<std::string>{c.button, "not!"})) << c.button;
  }
}

}  // namespace family_cut_dialogs_test
