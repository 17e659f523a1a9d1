// The KNK print-and-cut windows that the brand registers over the runner's common ones: the
// KNK's (64) manual wizard, the Zing Orbit's (66) automatic wizard, its laser offset calibration
// and its editor, each found by family code as the runner finds them, and what each does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WizardTestSupport.h"
#include "brands/knk/CDV_VrimKnkBrand.h"
#include "brands/knk/internal/CDV_VrimKnkOrbitAutoPrint2CutDialog.h"
#include "brands/knk/internal/CDV_VrimKnkOrbitCalibrateDialog.h"
#include "brands/knk/internal/CDV_VrimKnkOrbitCalibrateEditDialog.h"
#include "brands/knk/internal/CDV_VrimKnkPrint2CutSpDialog.h"
#include "brands/terrak/CDV_VrimTerrakBrand.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkOrbit.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "foundation/CDV_Sleeper.h"
#include "printcut/brands/CDV_VrimHpglBrandWizards.h"
#include "printcut/calibrate/CDV_VrimHpglCalibrateBrands.h"

namespace knk_print_cut_windows_test {

namespace {

using wiztest::WizardRun;

template <class T>
bool IsA(CDV_Dialog* dialog)
{
  return dynamic_cast<T*>(dialog) != nullptr;
}

// The runner's windows, the common ones of the print-and-cut libraries and the brand's.
class KnkWindows : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ClearCutWindows();
    ASSERT_TRUE(InstallHpglBrandDialogs());
    ASSERT_TRUE(RegisterKnkBrand());
    ASSERT_TRUE(RegisterTerrakBrand());  // the Force's calibration, by the Terrak key
  }
  void TearDown() override
  {
    ClearCutWindows();
    SetCalibrationOffsetX(0);
    SetCalibrationOffsetY(0);
  }
  // The window the runner makes for a family, and its layout.
  std::unique_ptr<CDV_Dialog> Make(CDV_VrimCutDialogKind kind, int32_t family, std::string& layout)
  {
    const SDV_VrimCutWindow window = FindCutWindow(kind, family);
    layout = window.m_pszLayout != nullptr ? window.m_pszLayout : "";
    CDV_VrimCutDialogRequest request;
    request.m_nFamily = family;
    request.m_pWorkspace = &m_Run.m_Workspace;
    request.m_pDocument = &m_Run.m_Document;
    request.m_pDevice = &m_Run.m_Device;
    request.m_pCutter = &m_Run.m_Cutter;
    request.m_pPrintState = &m_Run.m_Record;
    return std::unique_ptr<CDV_Dialog>(window.m_Factory ? window.m_Factory(request) : nullptr);
  }
  WizardRun m_Run;
};

// Each window the brand registers is the one the runner opens for its code, in the layout the
// runner shows it in; the common wizards' factories make none of them.
TEST_F(KnkWindows, TheRunnerOpensTheBrandsWindowsForItsCodes)
{
  using Kind = CDV_VrimCutDialogKind;
  struct Case
  {
    Kind kind;
    int32_t family;
    bool (*isClass)(CDV_Dialog*);
    const char* layout;
  };
  const Case cases[] = {
      {Kind::PrintAndCut, kVrimFamilyKnk, IsA<CDV_VrimKnkPrint2CutSpDialog>, "CDVNS_VrimHpglPrint2CutWindowController"},
      {Kind::AutoPrintAndCut, kVrimFamilyKnkZingOrbit, IsA<CDV_VrimKnkOrbitAutoPrint2CutDialog>,
       "CDVNS_VrimHpglPrint2CutWindowController"},
      {Kind::Calibrate, kVrimFamilyKnkZingOrbit, IsA<CDV_VrimKnkOrbitCalibrateDialog>,
       "CDVNS_VrimHpglCalibrateWindowController"},
      {Kind::CalibrateEdit, kVrimFamilyKnkZingOrbit, IsA<CDV_VrimKnkOrbitCalibrateEditDialog>,
       "CDVNS_VrimKnkOrbitCalibrateEditWindowController"},
      // The KNK Force's calibration stays the common Terrak wizard.
      {Kind::Calibrate, kVrimFamilyKnkForce, IsA<CDV_VrimTerrakCalibrateDialog>,
       "CDVNS_VrimHpglCalibrateWindowController"},
  };
  for (const Case& c : cases)
  {
    std::string layout;
    auto made = Make(c.kind, c.family, layout);
    EXPECT_TRUE(c.isClass(made.get())) << c.family << "/" << static_cast<int>(c.kind);
    EXPECT_EQ(layout, c.layout) << c.family << "/" << static_cast<int>(c.kind);
  }
  EXPECT_EQ(CreateHpglPrint2CutDialog(kVrimFamilyKnk, &m_Run.m_Workspace, &m_Run.m_Document, nullptr, &m_Run.m_Device,
                                      nullptr),
            nullptr);
  EXPECT_EQ(CreateHpglCalibrateDialog(kVrimFamilyKnkZingOrbit, &m_Run.m_Workspace, &m_Run.m_Device), nullptr);
}

// The KNK wizard puts the laser at (x − Lx, y + Ly) and keeps the keep-alive bit as the settings'
// flag sets it.
TEST_F(KnkWindows, TheKnkWizardsLaserPlaceAndOptionBits)
{
  SetCalibrationOffsetX(10);
  SetCalibrationOffsetY(20);
  std::string layout;
  auto wizard = Make(CDV_VrimCutDialogKind::PrintAndCut, kVrimFamilyKnk, layout);
  auto* knk = dynamic_cast<CDV_VrimKnkPrint2CutSpDialog*>(wizard.get());
  ASSERT_NE(knk, nullptr);
  double x = 0, y = 0;
  knk->ToolToMarkPosition(100, 100, x, y);
  EXPECT_EQ(x, 90);
  EXPECT_EQ(y, 120);
  for (const auto& [keepAlive, bits] : {std::pair<int64_t, uint64_t>{0, 0x1040u}, {1, 0x08001040u}})
  {
    m_Run.m_Cutter.m_Settings.m_nKeepAlive = keepAlive;
    auto made = Make(CDV_VrimCutDialogKind::PrintAndCut, kVrimFamilyKnk, layout);
    EXPECT_EQ(dynamic_cast<CDV_VrimKnkPrint2CutSpDialog*>(made.get())->GetCapabilitiesA(), bits) << keepAlive;
  }
}

// The Orbit's automatic wizard shows its own hint folder and closes the device even after OK.
TEST_F(KnkWindows, TheOrbitsAutomaticWizardClosesTheDeviceEvenAfterOk)
{
  m_Run.m_Cutter.m_Marks.SetScanMode(1);
  std::string layout;
  auto made = Make(CDV_VrimCutDialogKind::AutoPrintAndCut, kVrimFamilyKnkZingOrbit, layout);
  auto* w = dynamic_cast<CDV_VrimKnkOrbitAutoPrint2CutDialog*>(made.get());
  ASSERT_NE(w, nullptr);
  w->OnInitDialog();
  EXPECT_NE(w->GetHelpFile().GetPathString().find("/Hints/knkzingorbit/PrintCut/"), std::string::npos);
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  EXPECT_EQ(m_Run.m_Device.m_vCalls, std::vector<std::string>{"close"});
}

class ScriptedOrbitCalibration : public CDV_VrimKnkOrbitCalibrateDialog
{
public:
  using CDV_VrimKnkOrbitCalibrateDialog::CDV_VrimKnkOrbitCalibrateDialog;
  bool ReadStoredOffset(TDV_CalibratePoint& offset) override
  {
    offset = {-1500, 210};
    return m_bAnswers;
  }
  bool m_bAnswers = true;
};

class OrbitSettingsCutter : public wiztest::WizardCutter
{
public:
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Orbit; }
  CDV_VrimCutterSettings_KnkOrbit m_Orbit{this, "Zing Orbit"};
};

TEST(KnkOrbitCalibration, SettingsTakeTheMachinesOffset)
{
  CDV_VirtualSleeper clock;
  SetSleeper(&clock);
  for (bool answers : {true, false})
  {
    OrbitSettingsCutter cutter;
    wiztest::RecordingDevice device(&cutter);
    wiztest::RecordingWorkspace workspace;
    CDV_VrimDocument document(nullptr);
    workspace.m_pDocument = &document;
    cutter.m_Orbit.m_nLaserOffsetX = 33;
    cutter.m_Orbit.m_ZeroOffset.m_bCalibrated = true;
    cutter.m_Orbit.m_ZeroOffset.m_nCalXA = 5;
    SetCalibrationOffsetX(44);
    ScriptedOrbitCalibration dialog(&workspace, &device);
    dialog.m_bAnswers = answers;
    dialog.OnInitControls();
    EXPECT_EQ(dialog.GetHelpPageName(), "intro_knkorbit");
    dialog.OnNext();
    EXPECT_EQ(dialog.GetHelpPageName(), "moveblade_knkorbit");
    dialog.OnNext();
    EXPECT_EQ(dialog.GetHelpPageName(), "movelaser_knkorbit");
    EXPECT_FALSE(dialog.GetJogPad().IsActive());
    dialog.OnNext();
    EXPECT_EQ(cutter.m_Orbit.m_nLaserOffsetX, 0);
    EXPECT_FALSE(cutter.m_Orbit.m_ZeroOffset.m_bCalibrated);
    EXPECT_EQ(g_nLaserOffsetX.load(), 44);  // the process-wide offset is left alone
    EXPECT_EQ(cutter.m_Orbit.m_ZeroOffset.m_nCalXA, answers ? -1500 : 5) << answers;
    if (answers)
    {
      EXPECT_EQ(cutter.m_Orbit.m_ZeroOffset.m_nCalY, 210);
    }
    SetCalibrationOffsetX(0);
  }
  SetSleeper(nullptr);
}

}  // namespace

}  // namespace knk_print_cut_windows_test
