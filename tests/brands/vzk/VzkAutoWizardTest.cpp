// The Vzk cutters' automatic print-and-cut wizard, driven without a window: it confirms the
// settings and hands the run back, never asking the machine for the marks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WizardTestSupport.h"
#include "brands/vzk/internal/CDV_VrimVzkAutoPrint2CutDialog.h"

namespace vzk_auto_wizard_test {

namespace {

using wiztest::WizardRun;

TEST(VzkAutoWizard, ConfirmsTheSettingsAndEndsWithNext)
{
  WizardRun run;
  run.m_Cutter.m_Marks.SetScanMode(0);
  auto wizard = std::make_unique<CDV_VrimVzkAutoPrint2CutDialog>(&run.m_Workspace, &run.m_Document, nullptr,
                                                                 &run.m_Device, &run.m_Record);
  CDV_VrimVzkAutoPrint2CutDialog* w = wizard.get();
  w->OnInitDialog();
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetPage(), 1);
  EXPECT_EQ(w->GetHelpPageName(), "scan_idrell");
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetEndCode(), kVrimEndNext);
  EXPECT_EQ(run.m_Device.m_vCalls, std::vector<std::string>{"open"});
}

// The brand registers the wizard for every family whose traits name it: the Vzk cutters (39) and
// the Bren (17); the cut runner's factory makes it for them and for no other family.
TEST(VzkAutoWizard, TheFamiliesWhoseTraitsNameItGetIt)
{
  WizardRun run;
  for (int32_t family : {17, 39})
  {
    const char* name = GetAutoPrint2CutClassName(family);
    ASSERT_NE(name, nullptr) << family;
    EXPECT_STREQ(name, "CDV_VrimVzkAutoPrint2CutDialog") << family;
    std::unique_ptr<CDV_Dialog> made(
        CreateAutoPrint2CutDialog(family, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record));
    EXPECT_NE(dynamic_cast<CDV_VrimVzkAutoPrint2CutDialog*>(made.get()), nullptr) << family;
  }
  // The Graphtec cutters keep theirs.
  std::unique_ptr<CDV_Dialog> graphtec(
      CreateAutoPrint2CutDialog(46, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record));
  EXPECT_EQ(dynamic_cast<CDV_VrimVzkAutoPrint2CutDialog*>(graphtec.get()), nullptr);
  EXPECT_NE(graphtec, nullptr);
}

}  // namespace

}  // namespace vzk_auto_wizard_test
