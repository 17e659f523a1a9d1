// The Pazzles Vue's automatic print-and-cut wizard, driven without a window: one page that hands
// the run back without touching the device; and the brand's registration, through which the cut
// runner opens it for the Vue in the brand's own layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WizardTestSupport.h"
#include "brands/pazzles/internal/CDV_VrimPazzlesAutoPrint2CutDialog.h"
#include "brands/pazzles/CDV_VrimPazzlesBrand.h"
#include "cutjob/runner/CDV_VrimCutUI.h"

namespace pazzles_auto_wizard_test {

namespace {

using wiztest::WizardRun;

TEST(PazzlesAutoWizard, EndsWithNextAndNeverOpensTheDevice)
{
  WizardRun run;
  run.m_Cutter.m_Marks.SetScanMode(0);
  auto wizard = std::make_unique<CDV_VrimPazzlesAutoPrint2CutDialog>(&run.m_Workspace, &run.m_Document, nullptr,
                                                                     &run.m_Device, &run.m_Record);
  CDV_VrimPazzlesAutoPrint2CutDialog* w = wizard.get();
  w->OnInitDialog();
  EXPECT_EQ(w->GetPage(), 0);
  EXPECT_EQ(w->GetHelpPageName(), "intro");
  EXPECT_NE(w->GetHelpFile().GetPathString().find("/Hints/pazzles/PrintCut/"), std::string::npos);
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetEndCode(), kVrimEndNext);
  EXPECT_TRUE(run.m_Device.m_vCalls.empty());
}

// Records the windows the runner asks for instead of showing them.
class WindowWorkspace : public wiztest::RecordingWorkspace
{
public:
  int64_t RunCutDialog(CDV_Dialog* dialog, const char* windowClass, int64_t dialogId) override
  {
    std::string kind = "other";
    if (auto* wizard = dynamic_cast<CDV_VrimPazzlesAutoPrint2CutDialog*>(dialog))
      kind = wizard->m_pCutUI != nullptr && wizard->m_pMarks != nullptr ? "pazzles" : "pazzles without its run";
    m_vWindows.push_back(kind + " " + windowClass + " " + std::to_string(dialogId));
    delete dialog;
    return kDV_EndCancel;
  }
  std::vector<std::string> m_vWindows;
};

// The brand's registration (its test program's start made it) gives the Vue (85) its wizard: by
// the family's traits, and through the cut runner's print-and-cut step, in the brand's layout
// under the automatic wizards' dialog id, with the runner and the run record. The Inspiration
// (84) has none; with the variant taken away the Vue has none either (the library below keeps no
// Pazzles wizard of its own).
TEST(PazzlesAutoWizard, TheBrandGivesTheVueItsWizardInItsOwnWindow)
{
  const char* name = GetAutoPrint2CutClassName(85);
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, "CDV_VrimPazzlesAutoPrint2CutDialog");
  EXPECT_EQ(GetAutoPrint2CutClassName(84), nullptr);
  WizardRun run;
  std::unique_ptr<CDV_Dialog> made(
      CreateAutoPrint2CutDialog(85, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record));
  EXPECT_NE(dynamic_cast<CDV_VrimPazzlesAutoPrint2CutDialog*>(made.get()), nullptr);

  wiztest::DeviceCutter cutter;
  cutter.m_nFamily = 85;
  cutter.m_Settings.m_nMarkMode = 2;
  CDV_VrimDocument document{nullptr};
  WindowWorkspace workspace;
  workspace.m_pDocument = &document;
  CDV_VrimCutUI runner(&workspace);
  runner.StartCutCommand(&cutter, CUTRUN_PRINT_AND_CUT);
  EXPECT_EQ(workspace.m_vWindows, std::vector<std::string>{"pazzles CDVNS_VrimPazzlesPrint2CutWindowController 2152"});

  RegisterAutoPrint2CutWindow(EDV_VrimAutoPrintCutWindow::Pazzles, nullptr, {});
  EXPECT_EQ(GetAutoPrint2CutClassName(85), nullptr);
  EXPECT_EQ(CreateAutoPrint2CutDialog(85, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record),
            nullptr);
  ASSERT_TRUE(RegisterPazzlesBrand());
  EXPECT_STREQ(GetAutoPrint2CutClassName(85), "CDV_VrimPazzlesAutoPrint2CutDialog");
}

}  // namespace

}  // namespace pazzles_auto_wizard_test
