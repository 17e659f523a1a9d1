#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "support/TypeName.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"

// The windows of the cut runs as the program's start-up registers them with the runner: every
// window a family's steps open is there, shown in a declared layout with its dialog id, and the
// families with windows of their own open those.
namespace cut_windows_startup_test {

namespace {

using Kind = CDV_VrimCutDialogKind;

// A cutter of a family, for the runner to install the family's steps.
class FamilyCutter : public CDV_VrimCutter
{
public:
  explicit FamilyCutter(int32_t family) { m_nCompanyId = family; }
  int GetOriginCorner() override { return 0; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return nullptr; }
};

class StepReader : public CDV_VrimCutUI
{
public:
  StepReader() : CDV_VrimCutUI(nullptr) {}
  const StepTable& Steps() const { return m_Steps; }
  void SetCutter(CDV_VrimCutter* cutter) { m_pCutter = cutter; }
};

// The window each step of the runner opens; the steps that show a message instead have none.
const std::pair<CDV_VrimCutUI::Step, Kind> kWindowSteps[] = {
    {&CDV_VrimCutUI::ShowCutDialog, Kind::Cut},
    {&CDV_VrimCutUI::ShowCutterSettingsDialog, Kind::CutterSettings},
    {&CDV_VrimCutUI::ShowTestCutDialog, Kind::TestCut},
    {&CDV_VrimCutUI::ShowPrintAndCutDialog, Kind::PrintAndCut},
    {&CDV_VrimCutUI::ShowAutoPrintAndCutDialog, Kind::AutoPrintAndCut},
    {&CDV_VrimCutUI::ShowCalibrateDialog, Kind::Calibrate},
    {&CDV_VrimCutUI::ShowCalibrateEditDialog, Kind::CalibrateEdit},
    {&CDV_VrimCutUI::ShowAutoMarkCalibrateDialog, Kind::AutoMarkCalibrate},
    {&CDV_VrimCutUI::ShowSetOriginDialog, Kind::SetOrigin},
    {&CDV_VrimCutUI::ShowReplaceToolDialog, Kind::ReplaceTool},
};
const CDV_VrimCutUI::Step kMessageSteps[] = {
    &CDV_VrimCutUI::TellCutterNotFound,
};

using T = CDV_VrimCutUI::StepTable;
const CDV_VrimCutUI::StepEntry kStepEntries[] = {
    &T::StepCut,           &T::StepSettings,          &T::StepTestCut,
    &T::StepPrintAndCut,   &T::StepAutoPrintAndCut,   &T::StepCalibrate,
    &T::StepCalibrateEdit, &T::StepAutoMarkCalibrate, &T::StepCalibrateOrigin,
    &T::StepSetOrigin,     &T::StepReplaceTool,
};

// What is wrong with the family's window of the kind ("" when it can be shown).
std::string FaultOf(Kind kind, int32_t family)
{
  const SDV_VrimCutWindow window = FindCutWindow(kind, family);
  if (!window.m_Factory)
    return "no window is registered";
  if (window.m_pszLayout == nullptr || *window.m_pszLayout == '\0')
    return "its window has no layout";
  CDV_ControllerKind controller;
  if (!FindDeclaredControllerClass(window.m_pszLayout, controller))
    return std::string("its layout ") + window.m_pszLayout + " is not declared";
  if (window.m_nDialogId == 0)
    return "its window has no dialog id";
  return "";
}

}  // namespace

TEST(CutWindowsAtStartUp, EveryWindowAFamilysStepsOpenIsRegisteredInADeclaredLayout)
{
  int windows = 0;
  for (int32_t family = kVrimFamilyFirstCode; family <= kVrimFamilyLastCode; ++family)
  {
    FamilyCutter cutter(family);
    StepReader runner;
    runner.InstallFamilyHooks(&cutter);
    const T& steps = runner.Steps();
    for (const CDV_VrimCutUI::StepEntry entry : kStepEntries)
    {
      const CDV_VrimCutUI::Step step = steps.*entry;
      if (step == nullptr ||
          std::find(std::begin(kMessageSteps), std::end(kMessageSteps), step) != std::end(kMessageSteps))
        continue;
      const auto known = std::find_if(std::begin(kWindowSteps), std::end(kWindowSteps),
                                      [step](const auto& row) { return row.first == step; });
      ASSERT_NE(known, std::end(kWindowSteps)) << "family " << family << " has a step this test does not know";
      EXPECT_EQ(FaultOf(known->second, family), "")
          << "family " << family << ", window kind " << static_cast<int>(known->second);
      ++windows;
    }
    // A run of several colour jobs shows the colour-job window between them.
    if (steps.StepBegin != nullptr)
    {
      EXPECT_EQ(FaultOf(Kind::ColourJob, family), "") << "family " << family << ", the colour-job window";
    }
  }
  EXPECT_GT(windows, 1000);
}

// The families whose brands bring windows of their own open them, in their own layouts; a
// family without them (Terrak) opens the common ones.
TEST(CutWindowsAtStartUp, TheKnkFamiliesOpenTheirOwnWindows)
{
  const struct
  {
    int32_t family;
    Kind kind;
    const char* layout;
  } cases[] = {
      {kVrimFamilyKnkForce, Kind::PrintAndCut, "CDVNS_VrimKnkForcePrint2CutWindowController"},
      {kVrimFamilyKnkForce, Kind::AutoPrintAndCut, "CDVNS_VrimKnkForcePrint2CutWindowController"},
      {kVrimFamilyKnkForce, Kind::ColourJob, "CDVNS_VrimCutColorJobWindowController_KnkForce"},
      {kVrimFamilyKnkForce, Kind::Cut, "CDVNS_VrimCutSettingsWindowController"},
      {kVrimFamilyKnkZingOrbit, Kind::CalibrateEdit, "CDVNS_VrimKnkOrbitCalibrateEditWindowController"},
      {kVrimFamilyKnkZingOrbit, Kind::AutoPrintAndCut, "CDVNS_VrimHpglPrint2CutWindowController"},
      {kVrimFamilyTerrak, Kind::PrintAndCut, "CDVNS_VrimHpglPrint2CutWindowController"},
      {kVrimFamilyTerrak, Kind::CalibrateEdit, "CDVNS_VrimHpglCalibrateEditWindowController"},
      {kVrimFamilyTerrak, Kind::ColourJob, "CDVNS_VrimCutColorJobWindowController"},
  };
  for (const auto& c : cases)
  {
    const SDV_VrimCutWindow window = FindCutWindow(c.kind, c.family);
    EXPECT_STREQ(window.m_pszLayout, c.layout) << c.family << " " << static_cast<int>(c.kind);
  }
  // Their cut windows are the brand's own classes.
  for (const auto& [family, name] : {std::pair<int32_t, const char*>{kVrimFamilyKnkForce, "CDV_VrimCutKnkForce2Dialog"},
                                     {kVrimFamilyKnkZingOrbit, "CDV_VrimCutKnkOrbit2Dialog"},
                                     {kVrimFamilyTerrak, "CDV_VrimCutSettings2Dialog"}})
  {
    FamilyCutter cutter(family);
    StepReader runner;
    runner.SetCutter(&cutter);
    std::unique_ptr<CDV_Dialog> dialog(runner.MakeDialog(Kind::Cut));
    ASSERT_NE(dialog, nullptr) << family;
    EXPECT_EQ(vrimtest::TypeName(typeid(*dialog)), name) << family;
  }
}

// The families whose brands read the printed marks with the machine's own sensor or bring an
// automatic wizard of their own open those windows in their brands' layouts at their runs'
// steps; a family of the full steps without them (Terrak) opens the common ones.
TEST(CutWindowsAtStartUp, TheSensorAndPazzlesVueFamiliesOpenTheirBrandsWindowsAtTheirSteps)
{
  const struct
  {
    int32_t family;
    CDV_VrimCutUI::StepEntry step;
    const char* layout;
  } cases[] = {
      {107, &T::StepAutoPrintAndCut, "CDVNS_VrimSilhouettePrint2CutWindowController"},
      {107, &T::StepCalibrateEdit, "CDVNS_VrimHpglCalibrateEditWindowController"},
      {108, &T::StepAutoPrintAndCut, "CDVNS_VrimSilhouettePrint2CutWindowController"},
      {kVrimFamilyXyronWishblade, &T::StepAutoPrintAndCut, "CDVNS_VrimSilhouettePrint2CutWindowController"},
      {kVrimFamilyPazzlesVue, &T::StepAutoPrintAndCut, "CDVNS_VrimPazzlesPrint2CutWindowController"},
      {kVrimFamilyTerrak, &T::StepAutoPrintAndCut, "CDVNS_VrimHpglPrint2CutWindowController"},
  };
  for (const auto& c : cases)
  {
    FamilyCutter cutter(c.family);
    StepReader runner;
    runner.InstallFamilyHooks(&cutter);
    const CDV_VrimCutUI::Step step = runner.Steps().*(c.step);
    const auto known = std::find_if(std::begin(kWindowSteps), std::end(kWindowSteps),
                                    [step](const auto& row) { return row.first == step; });
    ASSERT_NE(known, std::end(kWindowSteps)) << c.family;
    EXPECT_STREQ(FindCutWindow(known->second, c.family).m_pszLayout, c.layout) << c.family;
  }
  // The offsets editor of the sensor machines is the brand's class in the editors' layout.
  FamilyCutter cutter(107);
  StepReader runner;
  runner.SetCutter(&cutter);
  std::unique_ptr<CDV_Dialog> editor(runner.MakeDialog(Kind::CalibrateEdit));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(vrimtest::TypeName(typeid(*editor)), "CDV_VrimSilhouetteCalibrateEditDialog");
}

}  // namespace cut_windows_startup_test
