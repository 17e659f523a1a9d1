// Every family code's answers as the program gives them: the family questions, the cut window,
// the devices of the families that carry the code (one per sub-model) and the steps of the cut
// run, against the code's row of the answers table (support/FamilyAnswerRows.h: one row per code
// of the range, the codes no family carries included); a change of any answer names the code and
// the question.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "brands/CDV_VrimBrands.h"
#include "DeviceTestSupport.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/internal/CDV_VrimCutColorJobDialog4.h"
#include "cutjob/settings/internal/CDV_VrimCutSettingsPanesUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/families/CDV_VrimFamilyDevices.h"
#include "devices/gpgl/CDV_GpglDeviceClasses.h"
#include "devices/protocols/CDV_ProtocolDeviceClasses.h"
#include "devices/tessun/CDV_TessunDeviceClasses.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "support/FamilyAnswerRows.h"
#include "support/SupportedCutterList.h"
#include "support/TypeName.h"

namespace family_answers_test {

namespace {

using vrimtest::family_answers::kFamilyAnswerRows;
using vrimtest::family_answers::Words;
using RecordedRow = vrimtest::family_answers::FamilyAnswerRow;

// Whether a code's record holds the value in the field.
using R = TDV_VrimFamilyTraits;
template <auto Field, auto Value>
bool Holds(int32_t family)
{
  return GetCutterFamilyTraits(family).*Field == Value;
}

// The page of a folder of the help ("hpgl/CalibrateEdit") a window shows for the family in place
// of the common one.
std::string HintPageOf(int32_t family, const std::string& folder, const std::string& page)
{
  return VrimFamilyHintPage(family, page, CDV_Path(GetResourceFolderPath() + "/Hints/" + folder));
}

// Whether the runner shows the family's colour-job window in a layout of the family's own.
bool ShowsColourJobInOwnLayout(int32_t family)
{
  const SDV_VrimCutWindow window = FindCutWindow(CDV_VrimCutDialogKind::ColourJob, family);
  return window.m_pszLayout != nullptr && std::string(window.m_pszLayout) != kVrimColourJobWindowClass;
}

// The yes-or-no family questions, by the names the rows give the codes that answer yes.
struct YesNoQuestion
{
  const char* m_pszName;
  bool (*m_pAsk)(int32_t family);
};

const YesNoQuestion kYesNoQuestions[] = {
    {"NoSteps", [](int32_t f) { return VrimFamilyHasNoSteps(f); }},
    {"Vantor12", [](int32_t f) { return VrimFamilyIsVantor12(f); }},
    {"Vantor", [](int32_t f) { return VrimFamilyIsVantor(f); }},
    {"TurnsMat", [](int32_t f) { return VrimFamilyTurnsMat(f); }},
    {"CountsSheets", [](int32_t f) { return VrimFamilyCountsSheets(f); }},
    {"Silhouette", [](int32_t f) { return VrimFamilyIsSilhouette(f); }},
    {"PreviewsMachine", [](int32_t f) { return VrimFamilyPreviewsMachine(f); }},
    {"FeedsFromFar", [](int32_t f) { return VrimFamilyPreviewFeedsFromFar(f); }},
    {"OriginInCorner0", [](int32_t f) { return VrimFamilyPreviewOriginInCorner0(f); }},
    {"ShowsNoFeed", [](int32_t f) { return VrimFamilyPreviewShowsNoFeed(f); }},
    {"MarkLayoutA", [](int32_t f) { return VrimFamilyPrintsSilhouetteMarkLayoutA(f); }},
    {"HpglAutoPrintCut", [](int32_t f) { return VrimFamilyHasHpglAutoPrintCut(f); }},
    {"EditsSensorOffset", [](int32_t f) { return VrimFamilyEditsSensorOffset(f); }},
    {"VzkSettingsWindow", Holds<&R::m_SettingsWindow, EDV_VrimCutterSettingsWindow::Vzk>},
    {"Vantor1SettingsWindow", Holds<&R::m_SettingsWindow, EDV_VrimCutterSettingsWindow::Vantor1>},
    {"Vantor2SettingsWindow", Holds<&R::m_SettingsWindow, EDV_VrimCutterSettingsWindow::Vantor2>},
    {"CalibrateOpensEdit", Holds<&R::m_PrintCutCalibrate, EDV_VrimPrintCutCalibrateButton::CalibrationEdit>},
    {"CalibrateIfEditable", Holds<&R::m_PrintCutCalibrate, EDV_VrimPrintCutCalibrateButton::CalibrationIfEditable>},
    {"EditEndsPrintCut", Holds<&R::m_bCalibrateEditEndsPrintCut, true>},
    {"OffersResend", Holds<&R::m_bOffersPrintCutResend, true>},
    {"KnkForceColourJob", ShowsColourJobInOwnLayout},
    {"NetworkNotFound", Holds<&R::m_NotFoundWindow, EDV_VrimCutterNotFoundWindow::Network>},
    {"SilhouetteNotFound", Holds<&R::m_NotFoundWindow, EDV_VrimCutterNotFoundWindow::Silhouette>},
    {"OriginBySubModel", [](int32_t f) { return GetCutterFamilyTraits(f).m_nPreviewOriginSubModel >= 0; }},
    {"Corner2FeedsFromFar", Holds<&R::m_PreviewOrigin, EDV_VrimPreviewOrigin::Corner2FeedsFromFar>},
    {"Corner2ShowsNoFeed", Holds<&R::m_PreviewOrigin, EDV_VrimPreviewOrigin::Corner2ShowsNoFeed>},
    {"Corner1", Holds<&R::m_PreviewOrigin, EDV_VrimPreviewOrigin::Corner1>},
    {"TurnedSwapsSides", Holds<&R::m_bTurnedPreviewSwapsSides, true>},
    {"TestCutEndsWindow", Holds<&R::m_bTestCutEndsCutWindow, true>},
    {"PicksSubModel", Holds<&R::m_bCutWindowPicksSubModel, true>},
    {"KnkForcePresets",
     [](int32_t f) { return std::string(FindMaterialPresetLayout(f)) != kVrimEditMaterialPresetClass; }},
    {"Notice23", Holds<&R::m_AddedNotice, EDV_VrimAddedCutterNotice::Unlisted23>},
    {"NoticeBrother", Holds<&R::m_AddedNotice, EDV_VrimAddedCutterNotice::Brother>},
    {"FifteenInchMat", Holds<&R::m_bFifteenInchMat, true>},
    {"SaveTicksMarks", Holds<&R::m_bSaveCutTicksMarks, true>},
    {"SaveNamesBarcode", Holds<&R::m_bSaveCutNamesBarcodeFile, true>},
    {"HintsKnkOrbit", [](int32_t f) { return HintPageOf(f, "hpgl/CalibrateEdit", "intro") == "intro_knkorbit"; }},
    {"HintsKnkForce", [](int32_t f) { return HintPageOf(f, "hpgl/CalibrateEdit", "intro") == "intro_knkforce"; }},
    {"HintsGazelle",
     [](int32_t f) {
       return HintPageOf(f, "hpgl/CalibrateEdit", "intro") == "intro_gazelle" &&
              HintPageOf(f, "vantor/CalibrateEdit", "intro") == "intro_gazelle";
     }},
    {"HintsZumbra",
     [](int32_t f) {
       return HintPageOf(f, "hpgl/AutoMarkCalibrateEdit", "intro") == "intro_zumbra" &&
              HintPageOf(f, "hpgl/PrintCutAuto", "scan_mach") == "scan_mach_zumbra";
     }},
    {"AutoPrintCutVzk", Holds<&R::m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::Vzk>},
    {"AutoPrintCutGraphtec", Holds<&R::m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::Graphtec>},
    {"AutoPrintCutKnkOrbit", Holds<&R::m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::KnkOrbit>},
    {"AutoPrintCutPazzles", Holds<&R::m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::Pazzles>},
    {"AutoPrintCutSilhouette", Holds<&R::m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::Silhouette>},
    {"CalibratesOrigin", Holds<&R::m_bCalibratesOrigin, true>},
};

// A class name without the prefix and suffix its kind shares (the whole name when it lacks them).
std::string Shortened(const std::string& name, const std::string& prefix, const std::string& suffix)
{
  if (name.size() < prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return name;
  return name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
}

// "CDV_VrimCutRoland2Dialog" as "Roland".
std::string WindowKind(const std::string& className)
{
  return Shortened(className, "CDV_VrimCut", "2Dialog");
}

// The runner with its step table open to the test.
class StepReader : public CDV_VrimCutUI
{
public:
  StepReader() : CDV_VrimCutUI(nullptr) {}
  const StepTable& Steps() const { return m_Steps; }
  void SetCutter(CDV_VrimCutter* cutter) { m_pCutter = cutter; }
};

#define VRIM_STEP_FUNCTION(name) \
  {                              \
    &CDV_VrimCutUI::name, #name  \
  }
const std::pair<CDV_VrimCutUI::Step, const char*> kStepFunctions[] = {
    VRIM_STEP_FUNCTION(ShowCutDialog),
    VRIM_STEP_FUNCTION(ShowCutterSettingsDialog),
    VRIM_STEP_FUNCTION(ShowTestCutDialog),
    VRIM_STEP_FUNCTION(ShowPrintAndCutDialog),
    VRIM_STEP_FUNCTION(ShowAutoPrintAndCutDialog),
    VRIM_STEP_FUNCTION(ShowCalibrateDialog),
    VRIM_STEP_FUNCTION(ShowCalibrateEditDialog),
    VRIM_STEP_FUNCTION(ShowAutoMarkCalibrateDialog),
    VRIM_STEP_FUNCTION(ShowSetOriginDialog),
    VRIM_STEP_FUNCTION(ShowReplaceToolDialog),
    VRIM_STEP_FUNCTION(TellCutterNotFound),
};
#undef VRIM_STEP_FUNCTION

using T = CDV_VrimCutUI::StepTable;
const std::pair<CDV_VrimCutUI::StepEntry, const char*> kStepEntries[] = {
    {&T::StepCut, "Cut"},
    {&T::StepSettings, "Settings"},
    {&T::StepTestCut, "TestCut"},
    {&T::StepPrintAndCut, "PrintAndCut"},
    {&T::StepAutoPrintAndCut, "AutoPrintAndCut"},
    {&T::StepCalibrate, "Calibrate"},
    {&T::StepCalibrateEdit, "CalibrateEdit"},
    {&T::StepAutoMarkCalibrate, "AutoMarkCalibrate"},
    {&T::StepCalibrateOrigin, "CalibrateOrigin"},
    {&T::StepSetOrigin, "SetOrigin"},
    {&T::StepReplaceTool, "ReplaceTool"},
};

// The steps the runner installs for a cutter of the code, as "Begin Cut=ShowCutDialog ...".
std::string StepsOf(int32_t family)
{
  devtest::TestCutter cutter;
  cutter.m_nCompanyId = family;
  StepReader runner;
  runner.InstallFamilyHooks(&cutter);
  const T& steps = runner.Steps();
  std::string text;
  if (steps.StepBegin != nullptr)
    text = steps.StepBegin == &CDV_VrimCutUI::BeginCut ? "Begin" : "Begin=?";
  for (const auto& [entry, entryName] : kStepEntries)
  {
    const CDV_VrimCutUI::Step op = steps.*entry;
    if (op == nullptr)
      continue;
    std::string function = "?";
    for (const auto& [candidate, name] : kStepFunctions)
      if (candidate == op)
        function = name;
    text += (text.empty() ? "" : " ") + std::string(entryName) + "=" + function;
  }
  return text;
}

// The kind of the cut window the runner makes for the code ("" for none).
std::string CutWindowOf(int32_t family)
{
  devtest::TestCutter cutter;
  cutter.m_nCompanyId = family;
  StepReader runner;
  runner.SetCutter(&cutter);
  std::unique_ptr<CDV_Dialog> dialog(runner.MakeDialog(CDV_VrimCutDialogKind::Cut));
  return dialog ? WindowKind(vrimtest::TypeName(typeid(*dialog))) : std::string();
}

// The mat's machine labels of the code under sub-models 0 to 3 joined by "/", or the one label
// when the four are the same (sub-model 3 stands for any sub-model without a label of its own).
std::string MatLabelsOf(int32_t family)
{
  std::vector<std::string> labels;
  for (int64_t subModel = 0; subModel < 4; ++subModel)
    labels.emplace_back(VrimFamilyMatLabel(family, subModel));
  std::string text = labels.front();
  if (std::count(labels.begin(), labels.end(), labels.front()) != static_cast<std::ptrdiff_t>(labels.size()))
    for (size_t index = 1; index < labels.size(); ++index)
      text += "/" + labels[index];
  return text;
}

class FamilyAnswers : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ClearDeviceClasses();
    InstallDeviceClasses();
    InstallGpglDeviceClasses();
    InstallProtocolDeviceClasses();
    InstallTessunDeviceClasses();
    // The devices the brand folders register for their codes.
    RegisterVrimBrands();
  }
  void TearDown() override { ClearDeviceClasses(); }

  // The device classes of the families of the supported list that carry the code, in list
  // order, separated by spaces; each family's devices of its sub-models joined by "/" unless
  // every sub-model has the same ("-": no device).
  std::string DevicesOf(int32_t family)
  {
    std::string text;
    for (CDV_VrimCutter* cutter : m_List.WithCode(family))
    {
      const int64_t kept = cutter->m_nSubModelIndex;
      const size_t count = std::max<size_t>(1, cutter->m_vecSubModelNames.size());
      std::vector<std::string> devices;
      for (size_t index = 0; index < count; ++index)
      {
        cutter->SetSubModelIndex(static_cast<int64_t>(index));
        std::unique_ptr<CDV_VrimDevice> device(cutter->CreateDevice());
        devices.push_back(device ? Shortened(vrimtest::TypeName(typeid(*device)), "CDV_VrimDevice", "") : "-");
      }
      cutter->m_nSubModelIndex = kept;
      bool same = true;
      for (const std::string& device : devices)
        same = same && device == devices.front();
      std::string one = devices.front();
      if (!same)
        for (size_t index = 1; index < devices.size(); ++index)
          one += "/" + devices[index];
      text += (text.empty() ? "" : " ") + one;
    }
    return text;
  }

  vrimtest::SupportedCutterList m_List;
};

// The windows the cut settings register with the runner, as start-up registers them.
class FamilyAnswerTable : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterCutSettingsDialogs();
    RegisterVrimBrands();
  }
  void TearDown() override { ClearCutWindows(); }
};

// The steps of each run-step profile the rows name. A step opens the family's own window of its
// kind where the family's brand registered one (the Pazzles Vue's automatic print and cut, the
// Silhouette machines' print and cut and offsets editor: CutWindowsStartupTest).
const std::pair<const char*, const char*> kStepProfiles[] = {
    {"full",
     "Begin Cut=ShowCutDialog Settings=ShowCutterSettingsDialog TestCut=ShowTestCutDialog "
     "PrintAndCut=ShowPrintAndCutDialog AutoPrintAndCut=ShowAutoPrintAndCutDialog Calibrate=ShowCalibrateDialog "
     "CalibrateEdit=ShowCalibrateEditDialog AutoMarkCalibrate=ShowAutoMarkCalibrateDialog "
     "SetOrigin=ShowSetOriginDialog ReplaceTool=ShowReplaceToolDialog"},
    {"none", ""},
    {"cutOnly", "Begin Cut=ShowCutDialog"},
    {"windowed", "Begin Cut=ShowCutDialog Settings=ShowCutterSettingsDialog AutoPrintAndCut=ShowAutoPrintAndCutDialog"},
    {"pazzlesVue",
     "Begin Cut=ShowCutDialog Settings=ShowCutterSettingsDialog TestCut=ShowTestCutDialog "
     "PrintAndCut=ShowPrintAndCutDialog AutoPrintAndCut=ShowAutoPrintAndCutDialog Calibrate=ShowCalibrateDialog "
     "CalibrateEdit=ShowCalibrateEditDialog AutoMarkCalibrate=ShowAutoMarkCalibrateDialog "
     "SetOrigin=ShowSetOriginDialog ReplaceTool=ShowReplaceToolDialog"},
    {"silhouette",
     "Begin Cut=ShowCutDialog AutoPrintAndCut=ShowAutoPrintAndCutDialog CalibrateEdit=ShowCalibrateEditDialog"},
    {"silhouetteSettings",
     "Begin Cut=ShowCutDialog Settings=ShowCutterSettingsDialog AutoPrintAndCut=ShowAutoPrintAndCutDialog "
     "CalibrateEdit=ShowCalibrateEditDialog"},
    {"vantor1",
     "Begin Cut=TellCutterNotFound Settings=ShowCutterSettingsDialog PrintAndCut=TellCutterNotFound "
     "Calibrate=TellCutterNotFound CalibrateEdit=TellCutterNotFound"},
    {"vantor23",
     "Begin Cut=TellCutterNotFound Settings=ShowCutterSettingsDialog PrintAndCut=TellCutterNotFound "
     "Calibrate=TellCutterNotFound CalibrateEdit=TellCutterNotFound CalibrateOrigin=TellCutterNotFound"},
};

const char* StepProfile(const std::string& name)
{
  for (const auto& [profile, steps] : kStepProfiles)
    if (name == profile)
      return steps;
  return nullptr;
}

}  // namespace

TEST_F(FamilyAnswerTable, HoldsOneRowForEveryCodeInOrder)
{
  ASSERT_EQ(std::size(kFamilyAnswerRows), static_cast<size_t>(kVrimFamilyLastCode - kVrimFamilyFirstCode + 1));
  for (size_t index = 0; index < std::size(kFamilyAnswerRows); ++index)
    EXPECT_EQ(kFamilyAnswerRows[index].m_nCode, kVrimFamilyFirstCode + static_cast<int32_t>(index));
  for (const RecordedRow& row : kFamilyAnswerRows)
  {
    EXPECT_NE(StepProfile(row.m_pszSteps), nullptr) << "family " << row.m_nCode << ": no profile " << row.m_pszSteps;
    for (const std::string& name : Words(row.m_pszYes))
    {
      bool known = false;
      for (const YesNoQuestion& question : kYesNoQuestions)
        known = known || name == question.m_pszName;
      EXPECT_TRUE(known) << "family " << row.m_nCode << ": no question " << name;
    }
  }
}

TEST_F(FamilyAnswerTable, EveryCodeAnswersTheFamilyQuestionsAsRecorded)
{
  for (const RecordedRow& row : kFamilyAnswerRows)
  {
    const int32_t family = row.m_nCode;
    const std::vector<std::string> yes = Words(row.m_pszYes);
    for (const YesNoQuestion& question : kYesNoQuestions)
    {
      const bool recorded = std::find(yes.begin(), yes.end(), question.m_pszName) != yes.end();
      EXPECT_EQ(question.m_pAsk(family), recorded) << "family " << family << ", question " << question.m_pszName;
    }
    EXPECT_EQ(VrimFamilyPreviewFrame(family), row.m_Frame) << "family " << family << ", question PreviewFrame";
    EXPECT_EQ(VrimFamilyPrintCutCalibration(family), row.m_Calibration)
        << "family " << family << ", question PrintCutCalibration";
    EXPECT_EQ(VrimFamilyPrintCutWizard(family), row.m_Wizard) << "family " << family << ", question PrintCutWizard";
    EXPECT_EQ(VrimFamilyAutoMarkCalibration(family), row.m_AutoMark)
        << "family " << family << ", question AutoMarkCalibration";
    EXPECT_EQ(MatLabelsOf(family), row.m_pszMatLabel) << "family " << family << ", question MatLabel";
    EXPECT_EQ(GetCutterFamilyTraits(family).m_nNotFoundMessageId, row.m_nNotFoundMessageId)
        << "family " << family << ", question NotFoundMessageId";
  }
}

TEST_F(FamilyAnswerTable, EveryCodeGetsItsRecordedCutWindowAndRunSteps)
{
  for (const RecordedRow& row : kFamilyAnswerRows)
  {
    const int32_t family = row.m_nCode;
    EXPECT_EQ(CutWindowOf(family), row.m_pszCutWindow) << "family " << family << ", the cut window made";
    const char* steps = StepProfile(row.m_pszSteps);
    EXPECT_EQ(StepsOf(family), steps ? steps : "?")
        << "family " << family << ", the run steps (" << row.m_pszSteps << ")";
  }
}

TEST_F(FamilyAnswers, EveryCodeMakesItsRecordedDevices)
{
  for (const RecordedRow& row : kFamilyAnswerRows)
    EXPECT_EQ(DevicesOf(row.m_nCode), row.m_pszDevices) << "family " << row.m_nCode << ", the devices";
}

}  // namespace family_answers_test
