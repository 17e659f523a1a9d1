// Adding a family is its own file and its catalogue row: a family the program does not know,
// registered by the test alone (its constructor, its catalogue row and its traits record under a
// code no family uses), is in the supported list and gets its cut window, its run steps, the
// device its row's maker makes and its preview's frame, origin and feed side.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "DeviceTestSupport.h"
#include "cutjob/runner/CDV_VrimControlCutPreview.h"
#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"
#include "cutjob/settings/internal/CDV_VrimCutFamily2Dialogs.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/families/CDV_VrimTableCutter.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "brands/roland/machine/CDV_VrimDeviceRoland.h"
#include "brands/roland/machine/CDV_VrimRolandPreviewFrame.h"
#include "brands/silhouette/CDV_VrimSilhouetteBrand.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"

namespace new_family_test {

namespace {

// A code no family of the catalogue uses.
constexpr int32_t kSampleCode = 9100;

// The whole family: its traits record and its class, which makes a Roland device.
const TDV_VrimFamilyTraits kSampleTraits{.m_CutWindow = EDV_VrimCutWindow::Graphtec,
                                         .m_RunSteps = kVrimWindowedRunSteps,
                                         .m_Frame = EDV_VrimPreviewFrame::Roland,
                                         .m_bFeedsFromFar = true,
                                         .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                         .m_bHpglAutoPrintCut = true};

// The settings record of its one sub-model.
class SampleSettings : public devtest::TestSettings
{
public:
  SampleSettings(CDV_VrimCutter* cutter, const char*) : devtest::TestSettings(cutter) {}
};

// Its catalogue row: the code, the name, the far corner of the origin, one sub-model, and the
// maker of its run's device, a Roland device.
TDV_VrimFamilyRow SampleRow()
{
  TDV_VrimFamilyRow row;
  row.m_nCode = kSampleCode;
  row.m_pszDisplayName = "Sample Cutter";
  row.m_pszKey = "sample";
  row.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Roland>;
  row.m_nOriginCorner = 2;
  row.m_vecRecords = {{"Sample", VrimMakeSettings<SampleSettings>}};
  row.m_vecRegistration = {0};
  return row;
}

class SampleFamily : public CDV_VrimTableCutter
{
public:
  SampleFamily() : CDV_VrimTableCutter(Row()) {}

private:
  static const TDV_VrimFamilyRow& Row()
  {
    static const TDV_VrimFamilyRow row = SampleRow();
    return row;
  }
};

// The runner with its step table open to the test.
class StepReader : public CDV_VrimCutUI
{
public:
  StepReader() : CDV_VrimCutUI(nullptr) {}
  const StepTable& Steps() const { return m_Steps; }
};

// The supported families and the sample family, registered for the test and removed after it.
class NewFamily : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeleteAllCutterListsForTesting();
    ClearCutterFamilies();
    InstallCutterFamilies();
    // The sample family reuses the Roland's device and cut-preview frame, which its brand registers.
    RegisterDeviceClassOf<CDV_VrimDeviceRoland>(EDV_VrimDeviceClass::Roland);
    RegisterRolandPreviewFrame();
    RegisterCutterFamily([]() -> CDV_VrimCutter* { return new SampleFamily(); });
    ASSERT_TRUE(RegisterCutterFamily(kSampleCode, kSampleTraits));
    BuildCutterList(&m_List);
  }
  void TearDown() override
  {
    GetDocumentHooks().getCurrentCutter = nullptr;
    ClearCutterList(&m_List, true);
    DeleteAllCutterListsForTesting();
    ClearCutterFamilies();
    UnregisterCutterFamily(kSampleCode);
    ClearDeviceClasses();
  }
  CDV_VrimCutter* Sample() const
  {
    for (CDV_VrimCutter* cutter : m_List.m_vecCutters)
      if (cutter->GetCompanyId() == kSampleCode)
        return cutter;
    return nullptr;
  }

  CDV_VrimCutterList m_List{kVrimSupportedCutterList};
};

}  // namespace

TEST_F(NewFamily, IsInTheSupportedListAndGetsItsCutWindowStepsDeviceAndPreview)
{
  CDV_VrimCutter* cutter = Sample();
  ASSERT_NE(cutter, nullptr);
  CDV_String name;
  cutter->GetDisplayName(name);
  EXPECT_STREQ(name.GetBuffer(), "Sample Cutter");

  // The cut window its record names, made for the run.
  StepReader runner;
  CDV_VrimCutDialogRequest request;
  request.m_nFamily = cutter->GetCompanyId();
  request.m_pRunner = &runner;
  std::unique_ptr<CDV_VrimCutSettings2Dialog> dialog(CreateFamilyCutDialog(request));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(typeid(*dialog) == typeid(CDV_VrimCutGraphtec2Dialog));
  EXPECT_EQ(dialog->GetCutRunner(), &runner);

  // The steps of its run-step profile: the cut, settings and automatic print-and-cut windows.
  runner.InstallFamilyHooks(cutter);
  const CDV_VrimCutUI::StepTable& steps = runner.Steps();
  EXPECT_TRUE(steps.StepBegin == &CDV_VrimCutUI::BeginCut);
  EXPECT_TRUE(steps.StepCut == &CDV_VrimCutUI::ShowCutDialog);
  EXPECT_TRUE(steps.StepSettings == &CDV_VrimCutUI::ShowCutterSettingsDialog);
  EXPECT_TRUE(steps.StepAutoPrintAndCut == &CDV_VrimCutUI::ShowAutoPrintAndCutDialog);
  EXPECT_TRUE(steps.StepTestCut == nullptr);
  EXPECT_TRUE(steps.StepCalibrate == nullptr);

  // Its device, made by its row's maker through the hook the device library fills.
  std::unique_ptr<CDV_VrimDevice> device(cutter->CreateDevice());
  ASSERT_NE(device, nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimDeviceRoland*>(device.get()), nullptr);
  EXPECT_EQ(device->m_pCutter, cutter);

  // Its preview: the Roland frame, the origin moved to corner 3 by the far feed, arrows far.
  CDV_VrimDocument document(nullptr);
  document.SetMatSize(12.0, 12.0);
  GetDocumentHooks().getCurrentCutter = [cutter] { return cutter; };
  CDV_VrimControlCutPreview preview(&document);
  auto* frame = dynamic_cast<CDV_VrimControlCutPreview_Pieces*>(preview.GetMachineFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_STREQ(frame->GetPrefix(), "roland");
  EXPECT_EQ(preview.GetOriginCorner(), 3);
  EXPECT_EQ(preview.GetSideFlags(), 1);

  // The family questions answer from its record.
  EXPECT_TRUE(VrimFamilyHasHpglAutoPrintCut(kSampleCode));
  EXPECT_EQ(VrimFamilyPrintCutCalibration(kSampleCode), EDV_VrimPrintCutCalibration::None);
  EXPECT_EQ(VrimFamilyPrintCutWizard(kSampleCode), EDV_VrimPrintCutWizard::Generic);
}

// The preview's origin and feed side and the cutter-not-found window follow the record's fields
// alone: the same family, registered with each record in turn. The sample row puts the origin in
// corner 2; the preview's side flags are 1 for the far side, 2 for the near one, 0 for no arrows.
// A record may put one sub-model's origin elsewhere: the sample cutter's sub-model is 0.
TEST_F(NewFamily, ThePreviewOriginAndTheNotFoundWindowAndMessageReadItsRecord)
{
  struct Case
  {
    TDV_VrimFamilyTraits m_Traits;
    int32_t m_nCorner;
    int m_nSide;
    const char* m_pszNotFound;
    int m_nMessage;
  };
  const Case cases[] = {
      {{}, 2, 2, "CDVNS_VrimCutterNotFoundWindowController", 3107},
      {{.m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner3FeedsFromFar},
       3,
       1,
       "CDVNS_VrimCutterNotFoundWindowController",
       3107},
      {{.m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner3FeedsFromFar,
        .m_nPreviewOriginSubModel = 0,
        .m_SubModelPreviewOrigin = EDV_VrimPreviewOrigin::Corner0},
       0,
       2,
       "CDVNS_VrimCutterNotFoundWindowController",
       3107},
      {{.m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner3FeedsFromFar,
        .m_nPreviewOriginSubModel = 1,
        .m_SubModelPreviewOrigin = EDV_VrimPreviewOrigin::Corner0},
       3,
       1,
       "CDVNS_VrimCutterNotFoundWindowController",
       3107},
      {{.m_NotFoundWindow = EDV_VrimCutterNotFoundWindow::Network,
        .m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner2FeedsFromFar},
       2,
       1,
       "CDVNS_VrimCutterNotFoundTcpWindowController",
       3107},
      {{.m_NotFoundWindow = EDV_VrimCutterNotFoundWindow::Silhouette,
        .m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner2ShowsNoFeed},
       2,
       0,
       "CDVNS_VrimCutterNotFoundSilhouetteWindowController",
       3107},
      {{.m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner1, .m_nNotFoundMessageId = 3077},
       1,
       2,
       "CDVNS_VrimCutterNotFoundWindowController",
       3077},
  };
  CDV_VrimCutter* cutter = Sample();
  ASSERT_NE(cutter, nullptr);
  ASSERT_EQ(cutter->GetCurrentSubModel(), 0);
  CDV_VrimDocument document(nullptr);
  document.SetMatSize(12.0, 12.0);
  GetDocumentHooks().getCurrentCutter = [cutter] { return cutter; };
  // The brand that owns the Silhouette kind's window registers it.
  ASSERT_TRUE(RegisterSilhouetteNotFoundWindow());
  for (const Case& c : cases)
  {
    UnregisterCutterFamily(kSampleCode);
    ASSERT_TRUE(RegisterCutterFamily(kSampleCode, c.m_Traits));
    CDV_VrimControlCutPreview preview(&document);
    const std::string origin = std::to_string(static_cast<int>(c.m_Traits.m_PreviewOrigin)) + " (sub-model " +
                               std::to_string(c.m_Traits.m_nPreviewOriginSubModel) + ")";
    EXPECT_EQ(preview.GetOriginCorner(), c.m_nCorner) << "origin " << origin;
    EXPECT_EQ(preview.GetSideFlags(), c.m_nSide) << "origin " << origin;
    EXPECT_STREQ(GetCutterNotFoundWindowClass(kSampleCode, false), c.m_pszNotFound) << "origin " << origin;
    EXPECT_EQ(CDV_VrimCutterNotFoundDialog::GetMessageId(kSampleCode), c.m_nMessage) << "origin " << origin;
  }
}

TEST_F(NewFamily, WithoutItsRecordTheFamilyGetsNoCutWindowAndNoSteps)
{
  UnregisterCutterFamily(kSampleCode);
  CDV_VrimCutter* cutter = Sample();
  ASSERT_NE(cutter, nullptr);
  StepReader runner;
  CDV_VrimCutDialogRequest request;
  request.m_nFamily = kSampleCode;
  request.m_pRunner = &runner;
  EXPECT_EQ(std::unique_ptr<CDV_VrimCutSettings2Dialog>(CreateFamilyCutDialog(request)), nullptr);
  runner.InstallFamilyHooks(cutter);
  EXPECT_TRUE(runner.Steps().StepBegin == nullptr);
  EXPECT_TRUE(runner.Steps().StepCut == nullptr);
}

}  // namespace new_family_test
