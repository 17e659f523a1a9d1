// Every family code's answers as the program gives them: the family questions, the cut window,
// the devices of the families that carry the code (one per sub-model) and the steps of the cut
// run. The answers are written out below as data, one row per code from 1 to 147 (the codes no
// family carries included); a change of any answer names the code and the question.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "DeviceTestSupport.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/internal/CDV_VrimCutColorJobDialog4.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/families/CDV_VrimFamilyDevices.h"
#include "devices/gpgl/CDV_GpglDeviceClasses.h"
#include "devices/handshake/CDV_HandshakeDeviceClasses.h"
#include "devices/protocols/CDV_ProtocolDeviceClasses.h"
#include "devices/tamber/CDV_TamberDeviceClasses.h"
#include "support/SupportedCutterList.h"
#include "support/TypeName.h"

namespace family_answers_test {

namespace {

using F = EDV_VrimPreviewFrame;
using C = EDV_VrimPrintCutCalibration;
using W = EDV_VrimPrintCutWizard;
using A = EDV_VrimAutoMarkCalibration;

// Whether a code's record holds the value in the field.
using R = TDV_VrimFamilyTraits;
template <auto Field, auto Value>
bool Holds(int32_t family)
{
  return GetCutterFamilyTraits(family).*Field == Value;
}

// Whether the runner shows the family's colour-job window in the layout.
bool ShowsColourJobIn(int32_t family, const char* layout)
{
  const SDV_VrimCutWindow window = FindCutWindow(CDV_VrimCutDialogKind::ColourJob, family);
  return window.m_pszLayout != nullptr && std::string(window.m_pszLayout) == layout;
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
    {"KnkForceColourJob", [](int32_t f) { return ShowsColourJobIn(f, kVrimColourJobWindowClassKnkForce); }},
    {"NetworkNotFound", Holds<&R::m_NotFoundWindow, EDV_VrimCutterNotFoundWindow::Network>},
    {"SilhouetteNotFound", Holds<&R::m_NotFoundWindow, EDV_VrimCutterNotFoundWindow::Silhouette>},
    {"OriginBySubModel", Holds<&R::m_PreviewOrigin, EDV_VrimPreviewOrigin::VzkBySubModel>},
    {"Corner2FeedsFromFar", Holds<&R::m_PreviewOrigin, EDV_VrimPreviewOrigin::Corner2FeedsFromFar>},
    {"Corner2ShowsNoFeed", Holds<&R::m_PreviewOrigin, EDV_VrimPreviewOrigin::Corner2ShowsNoFeed>},
    {"Corner1", Holds<&R::m_PreviewOrigin, EDV_VrimPreviewOrigin::Corner1>},
    {"TurnedSwapsSides", Holds<&R::m_bTurnedPreviewSwapsSides, true>},
    {"TestCutEndsWindow", Holds<&R::m_bTestCutEndsCutWindow, true>},
    {"PicksSubModel", Holds<&R::m_bCutWindowPicksSubModel, true>},
    {"KnkForcePresets", Holds<&R::m_bMaterialPresetsKnkForce, true>},
    {"Notice23", Holds<&R::m_AddedNotice, EDV_VrimAddedCutterNotice::Unlisted23>},
    {"NoticeBrother", Holds<&R::m_AddedNotice, EDV_VrimAddedCutterNotice::Brother>},
    {"FifteenInchMat", Holds<&R::m_bFifteenInchMat, true>},
    {"SaveTicksMarks", Holds<&R::m_bSaveCutTicksMarks, true>},
    {"SaveNamesBarcode", Holds<&R::m_bSaveCutNamesBarcodeFile, true>},
    {"HintsKnkOrbit", Holds<&R::m_HintPages, EDV_VrimHintPages::KnkOrbit>},
    {"HintsKnkForce", Holds<&R::m_HintPages, EDV_VrimHintPages::KnkForce>},
    {"HintsGazelle", Holds<&R::m_HintPages, EDV_VrimHintPages::Gazelle>},
    {"HintsZumbra", Holds<&R::m_HintPages, EDV_VrimHintPages::Zumbra>},
    {"AutoPrintCutVzk", Holds<&R::m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::Vzk>},
    {"AutoPrintCutGraphtec", Holds<&R::m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::Graphtec>},
    {"AutoPrintCutKnkOrbit", Holds<&R::m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::KnkOrbit>},
    {"AutoPrintCutPazzles", Holds<&R::m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::Pazzles>},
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
    VRIM_STEP_FUNCTION(ShowSilhouetteCutDialog),
    VRIM_STEP_FUNCTION(ShowCutterSettingsDialog),
    VRIM_STEP_FUNCTION(ShowTestCutDialog),
    VRIM_STEP_FUNCTION(ShowPrintAndCutDialog),
    VRIM_STEP_FUNCTION(ShowAutoPrintAndCutDialog),
    VRIM_STEP_FUNCTION(ShowPazzlesAutoPrintAndCutDialog),
    VRIM_STEP_FUNCTION(ShowSilhouettePrintAndCutDialog),
    VRIM_STEP_FUNCTION(ShowCalibrateDialog),
    VRIM_STEP_FUNCTION(ShowCalibrateEditDialog),
    VRIM_STEP_FUNCTION(ShowSilhouetteCalibrateEditDialog),
    VRIM_STEP_FUNCTION(ShowAutoMarkCalibrateDialog),
    VRIM_STEP_FUNCTION(ShowSetOriginDialog),
    VRIM_STEP_FUNCTION(ShowReplaceToolDialog),
    VRIM_STEP_FUNCTION(ShowCutDialogB),
    VRIM_STEP_FUNCTION(ShowCutDialogC),
    VRIM_STEP_FUNCTION(ShowPrintAndCutDialogB),
    VRIM_STEP_FUNCTION(ShowPrintAndCutDialogC),
    VRIM_STEP_FUNCTION(ShowCalibrateDialogB),
    VRIM_STEP_FUNCTION(ShowCalibrateDialogC),
    VRIM_STEP_FUNCTION(ShowCalibrateEditDialogB),
    VRIM_STEP_FUNCTION(ShowCalibrateEditDialogC),
    VRIM_STEP_FUNCTION(ShowCalibrateOriginDialog),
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
    InstallHandshakeDeviceClasses();
    InstallTamberDeviceClasses();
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
  void SetUp() override { RegisterCutSettingsDialogs(); }
  void TearDown() override { ClearCutWindows(); }
};

// The steps of each run-step profile the rows name.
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
     "PrintAndCut=ShowPrintAndCutDialog AutoPrintAndCut=ShowPazzlesAutoPrintAndCutDialog Calibrate=ShowCalibrateDialog "
     "CalibrateEdit=ShowCalibrateEditDialog AutoMarkCalibrate=ShowAutoMarkCalibrateDialog "
     "SetOrigin=ShowSetOriginDialog ReplaceTool=ShowReplaceToolDialog"},
    {"silhouette",
     "Begin Cut=ShowSilhouetteCutDialog AutoPrintAndCut=ShowSilhouettePrintAndCutDialog "
     "CalibrateEdit=ShowSilhouetteCalibrateEditDialog"},
    {"silhouetteSettings",
     "Begin Cut=ShowSilhouetteCutDialog Settings=ShowCutterSettingsDialog "
     "AutoPrintAndCut=ShowSilhouettePrintAndCutDialog CalibrateEdit=ShowSilhouetteCalibrateEditDialog"},
    {"vantor1",
     "Begin Cut=ShowCutDialogB Settings=ShowCutterSettingsDialog PrintAndCut=ShowPrintAndCutDialogB "
     "Calibrate=ShowCalibrateDialogB CalibrateEdit=ShowCalibrateEditDialogB"},
    {"vantor23",
     "Begin Cut=ShowCutDialogC Settings=ShowCutterSettingsDialog PrintAndCut=ShowPrintAndCutDialogC "
     "Calibrate=ShowCalibrateDialogC CalibrateEdit=ShowCalibrateEditDialogC CalibrateOrigin=ShowCalibrateOriginDialog"},
};

const char* StepProfile(const std::string& name)
{
  for (const auto& [profile, steps] : kStepProfiles)
    if (name == profile)
      return steps;
  return nullptr;
}

std::vector<std::string> Words(const char* text)
{
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

// One code's answers: the yes-or-no questions it answers yes (by the names of kYesNoQuestions),
// the preview's frame, the print-and-cut calibration and wizard and the auto-mark window, the cut
// window ("CDV_VrimCut<kind>2Dialog" by its kind, "" for none), the run-step profile, and the
// devices as DevicesOf gives them ("CDV_VrimDevice<name>" by its name), the mat's machine label
// as MatLabelsOf gives it and the string id of the cutter-not-found message.
struct RecordedRow
{
  int32_t m_nCode;
  const char* m_pszYes;
  F m_Frame;
  C m_Calibration;
  W m_Wizard;
  A m_AutoMark;
  const char* m_pszCutWindow;
  const char* m_pszSteps;
  const char* m_pszDevices;
  const char* m_pszMatLabel;
  int32_t m_nNotFoundMessageId;
};

const RecordedRow kRecorded[] = {
    {1, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Refine", "", 3107},
    {2, "", F::Westvale, C::None, W::None, A::None, "Settings", "full", "", "", 3107},
    {3, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::AmCoZa, W::AmCoZa, A::Pelliton, "Settings",
     "full", "AmCoZa", "", 3107},
    {4, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "AnaGraph", "", 3107},
    {5, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Apd", "", 3107},
    {6, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", "SkyCut", "", 3107},
    {7, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Saga", "", 3107},
    {8, "EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full", "Saga", "", 3107},
    {9, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "ArtSign", "", 3107},
    {10, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Asc365", "", 3107},
    {11, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Galdor", "", 3107},
    {12, "HpglAutoPrintCut", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "", "", 3107},
    {13, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PlotterGeneric", "", 3107},
    {14, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::SilverBullet, C::BlackCat, W::BlackCat, A::Terrak,
     "Settings", "full", "BlackCatHpgl", "", 3107},
    {15, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "", "", 3107},
    {16, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {17, "EditsSensorOffset AutoPrintCutVzk", F::Westvale, C::None, W::Terrak, A::Terrak, "Settings", "full", "Vzk", "",
     3107},
    {18, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Bridge", "", 3107},
    {19, "NoticeBrother", F::Westvale, C::None, W::None, A::None, "Settings", "full", "Brother", "", 3107},
    {20, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Calortrans", "", 3107},
    {21, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Copam", "", 3107},
    {22, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Cotek", "", 3107},
    {23, "Notice23", F::Westvale, C::None, W::None, A::None, "Settings", "full", "", "", 3107},
    {24, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full",
     "CrocCut", "", 3107},
    {25, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PCut", "", 3107},
    {26, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "CutOk", "", 3107},
    {27, "NoSteps OriginInCorner0 ShowsNoFeed", F::None, C::None, W::None, A::None, "", "none", "", "", 3107},
    {28, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Dgi", "", 3107},
    {29, "NoSteps", F::Westvale, C::None, W::None, A::None, "", "none", "", "", 3107},
    {30, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Dika", "", 3107},
    {31, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PlotterGeneric", "", 3107},
    {32, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "EastSign", "", 3107},
    {33, "TurnsMat Corner2ShowsNoFeed TurnedSwapsSides", F::Ecraft, C::None, W::None, A::None, "Ecraft", "cutOnly",
     "Ecraft", "", 3107},
    {34, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {35, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "FlyCut", "", 3107},
    {36, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "FocusBinding", "", 3107},
    {37, "EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full", "Saga", "", 3107},
    {38, "ShowsNoFeed HintsGazelle", F::Gazelle, C::Gazelle, W::Gazelle, A::None, "Settings", "full", "Gazelle", "",
     3107},
    {39, "PreviewsMachine EditsSensorOffset VzkSettingsWindow OriginBySubModel TestCutEndsWindow AutoPrintCutVzk",
     F::VzkBySubModel, C::None, W::Terrak, A::Terrak, "Settings", "full", "Vzk Vzk VzkIDrell Vzk Vzk", "", 3107},
    {40, "NoSteps PreviewsMachine ShowsNoFeed", F::None, C::None, W::None, A::None, "", "none", "", "", 3107},
    {41, "NoSteps", F::Westvale, C::None, W::None, A::None, "", "none", "", "", 3107},
    {42, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Roland", "windowed", "Roland", "", 3107},
    {43, "", F::Westvale, C::None, W::None, A::None, "Settings", "full", "GerCutter", "", 3107},
    {44, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Goldcut", "", 3107},
    {45, "CountsSheets EditsSensorOffset", F::Westvale, C::Terrak, W::Terrak, A::Terrak, "Settings", "full", "", "",
     3107},
    {46, "FeedsFromFar AutoPrintCutGraphtec", F::Westvale, C::None, W::None, A::None, "Graphtec", "windowed",
     "Graphtec", "", 3107},
    {47, "NoSteps", F::Westvale, C::None, W::None, A::None, "", "none", "", "", 3107},
    {48, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Darvo", "", 3107},
    {49, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::SilverBullet, C::Terrak, W::Terrak, A::Terrak,
     "Settings", "full", "Terrak", "", 3107},
    {50, "CountsSheets FeedsFromFar EditsSensorOffset SaveTicksMarks", F::SilverBullet, C::Terrak, W::Terrak, A::Terrak,
     "Settings", "full", "", "", 3107},
    {51, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "HefeiKaxing", "", 3107},
    {52, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Helo", "", 3107},
    {53, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {54, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton,
     "Settings", "full", "Pelliton", "", 3107},
    {55, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Summa", "", 3107},
    {56, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Summa", "", 3107},
    {57, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Ioline", "", 3107},
    {58, "HpglAutoPrintCut EditsSensorOffset Corner2FeedsFromFar", F::None, C::Janome, W::Janome, A::Terrak, "Settings",
     "full", "Janome", "", 3107},
    {59, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "JiaChen", "", 3107},
    {60, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {61, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Kasa", "", 3107},
    {62, "", F::Westvale, C::None, W::None, A::None, "Settings", "full", "Katana", "", 3107},
    {63, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "KingCut", "", 3107},
    {64, "FeedsFromFar", F::KnkBySubModel, C::Terrak, W::Knk, A::None, "Settings", "full", "Knk", "", 3107},
    {65, "FeedsFromFar CalibrateOpensEdit KnkForceColourJob NetworkNotFound KnkForcePresets HintsKnkForce", F::KnkForce,
     C::Terrak, W::None, A::None, "KnkForce", "full", "KnkForce", "", 3107},
    {66, "FeedsFromFar CalibrateIfEditable HintsKnkOrbit AutoPrintCutKnkOrbit", F::KnkZing, C::KnkOrbit, W::None,
     A::None, "KnkOrbit", "full", "KnkOrbit", "", 3107},
    {67, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Tessun, C::Terrak, W::Terrak, A::Terrak, "Settings",
     "full", "Tessun", "", 3107},
    {68, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings",
     "full", "Liyu", "", 3107},
    {69, "OriginInCorner0 HpglAutoPrintCut EditsSensorOffset", F::Zumbra, C::None, W::None, A::Terrak, "Settings",
     "full", "LikCut", "", 3107},
    {70, "OriginInCorner0 HpglAutoPrintCut EditsSensorOffset HintsZumbra", F::Zumbra, C::None, W::None, A::Terrak,
     "Settings", "full", "Zumbra", "", 3107},
    {71, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {72, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Marsh", "", 3107},
    {73, "FeedsFromFar", F::Westvale, C::None, W::None, A::None, "Settings", "full", "MasterPlexCutter", "", 3107},
    {74, "HpglAutoPrintCut", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Mimaki", "", 3107},
    {75, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", "Jinka/SkyCut/SkyCut/SkyCut",
     "", 3107},
    {76, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", "", "", 3107},
    {77, "", F::Westvale, C::None, W::Generic, A::None, "Settings", "full", "", "", 3107},
    {78, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {79, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", "SkyCut", "", 3107},
    {80, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Mutoh/Mutoh/Vzk", "", 3107},
    {81, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "MyCut", "", 3107},
    {82, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset OffersResend", F::Tessun, C::Terrak, W::Terrak, A::Terrak,
     "Settings", "full", "Tessun", "", 3107},
    {83, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Terrak, W::Terrak, A::Terrak, "Settings", "full",
     "OmniSignPlus", "", 3107},
    {84, "TurnsMat Corner1", F::Pazzles, C::None, W::None, A::None, "Settings", "full", "Pazzles", "", 3107},
    {85, "TurnsMat Corner1 AutoPrintCutPazzles", F::Pazzles, C::None, W::None, A::None, "Settings", "pazzlesVue",
     "PazzlesVue", "", 3107},
    {86, "", F::Westvale, C::None, W::None, A::None, "Settings", "full", "PazzlesMighty", "", 3107},
    {87, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PCut", "", 3107},
    {88, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PixMax", "", 3107},
    {89, "FeedsFromFar", F::SilverBullet, C::Generic, W::Generic, A::None, "Settings", "full", "PlotterGeneric", "",
     3107},
    {90, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Galdor", "", 3107},
    {91, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Strandel", "", 3107},
    {92, "TurnsMat", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "", "", 3107},
    {93, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "", "", 3107},
    {94, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Rabbit", "", 3107},
    {95, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Ramtin", "", 3107},
    {96, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Blacksail Morvik", "",
     3107},
    {97, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Refine", "", 3107},
    {98, "", F::Westvale, C::Rheinstern, W::Rheinstern, A::None, "Settings", "full", "Rheinstern", "", 3107},
    {99, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {100, "HpglAutoPrintCut", F::Roland, C::None, W::None, A::None, "Roland", "windowed", "Roland", "", 3107},
    {101, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full",
     "Saga", "", 3107},
    {102, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full",
     "Secabo/Secabo/Secabo/Secabo/Secabo/Saga/Saga", "", 3107},
    {103, "HpglAutoPrintCut", F::Westvale, C::None, W::Generic, A::None, "Settings", "full", "Saga", "", 3107},
    {104, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "SignKey", "", 3107},
    {105, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "SignMax", "", 3107},
    {106, "NoSteps", F::Westvale, C::None, W::None, A::None, "", "none", "", "", 3107},
    {107, "Silhouette OriginInCorner0 EditEndsPrintCut SilhouetteNotFound", F::SilhouetteBySubModel, C::None, W::None,
     A::None, "Silhouette", "silhouette", "SilhouetteCameo SilhouettePortrait Silhouette",
     "Silhouette SD/Silhouette CAMEO/Silhouette Portrait/Silhouette", 3107},
    {108, "Silhouette OriginInCorner0 MarkLayoutA", F::Cameo, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouetteCameo3", "Silhouette CAMEO 3", 3107},
    {109, "Silhouette OriginInCorner0 MarkLayoutA PicksSubModel", F::Cameo, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouetteCameo4", "Silhouette CAMEO 4", 3107},
    {110, "Silhouette OriginInCorner0 MarkLayoutA", F::Cameo, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouetteCameo5", "Silhouette CAMEO 5", 3107},
    {111, "Silhouette OriginInCorner0 MarkLayoutA", F::Cameo, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouetteCurio", "Silhouette Curio", 3107},
    {112, "Silhouette", F::Westvale, C::None, W::None, A::None, "Silhouette", "silhouetteSettings", "", "", 3107},
    {113, "Silhouette OriginInCorner0 MarkLayoutA", F::Portrait, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouettePortrait2", "Silhouette Portrait 2", 3107},
    {114, "Silhouette OriginInCorner0 MarkLayoutA", F::Portrait, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouettePortrait3", "Silhouette Portrait 3", 3107},
    {115, "Silhouette OriginInCorner0 MarkLayoutA", F::Portrait, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouettePortrait4", "Silhouette Portrait 4", 3107},
    {116, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", "Singer", "", 3107},
    {117, "HpglAutoPrintCut Corner2FeedsFromFar", F::Siser, C::None, W::None, A::None, "Settings", "full", "Siser", "",
     3107},
    {118, "Vantor12 Vantor TurnsMat OriginInCorner0 ShowsNoFeed Vantor1SettingsWindow", F::None, C::None, W::None,
     A::None, "", "vantor1", "", "", 3077},
    {119, "Vantor12 Vantor ShowsNoFeed Vantor2SettingsWindow CalibratesOrigin", F::None, C::None, W::None, A::None, "",
     "vantor23", "", "", 3107},
    {120, "Vantor ShowsNoFeed", F::None, C::None, W::None, A::None, "", "vantor23", "", "", 3107},
    {121, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::SilverBullet, C::SilverBullet, W::SilverBullet,
     A::Terrak, "Settings", "full", "SilverBullet", "", 3107},
    {122, "HpglAutoPrintCut", F::Westvale, C::None, W::Generic, A::None, "Settings", "full", "Saga", "", 3107},
    {123, "FeedsFromFar HpglAutoPrintCut SaveNamesBarcode", F::SkyCut, C::None, W::None, A::None, "Settings", "full",
     "SkyCut", "", 3107},
    {124, "AutoPrintCutGraphtec", F::Westvale, C::None, W::None, A::None, "Graphtec", "windowed", "Graphtec", "", 3107},
    {125, "ShowsNoFeed HpglAutoPrintCut", F::Solo, C::None, W::None, A::None, "Settings", "full", "SkyCut", "", 3107},
    {126, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Summa", "", 3107},
    {127, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton,
     "Settings", "full", "Galdor", "", 3107},
    {128, "HpglAutoPrintCut", F::Westvale, C::Generic, W::Generic, A::Galdro, "Settings", "full", "GaldorCraft", "",
     3107},
    {129, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PlotterGeneric", "", 3107},
    {130, "HpglAutoPrintCut", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full",
     "SkyCut/SkyCut/UKCutter/UKCutter/SkyCut", "", 3107},
    {131, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Westvale, W::Westvale, A::Pelliton,
     "Settings", "full", "Westvale", "", 3107},
    {132, "HpglAutoPrintCut SaveNamesBarcode", F::Westvale, C::None, W::None, A::None, "Settings", "full",
     "WestvaleKWCutter", "", 3107},
    {133, "HpglAutoPrintCut FifteenInchMat", F::Westvale, C::None, W::None, A::None, "Settings", "full", "SkyCut", "",
     3107},
    {134, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::None, W::Generic, A::Terrak, "Settings", "full",
     "Vevor/Vevor/Vevor/Vevor/Saga/Saga/Vevor/Vevor/Vevor", "", 3107},
    {135, "OriginInCorner0 HpglAutoPrintCut EditsSensorOffset", F::VevorSmart1, C::None, W::Generic, A::Terrak,
     "Settings", "full", "VevorSmart", "", 3107},
    {136, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "VicSign", "", 3107},
    {137, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Vinyl4", "", 3107},
    {138, "FeedsFromFar AutoPrintCutGraphtec", F::Westvale, C::None, W::None, A::None, "Settings", "full",
     "Vzk/Vzk/Vzk/VinylExpress/Roland/VinylExpress/Graphtec/Graphtec/VinylExpress", "", 3107},
    {139, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "MyCut", "", 3107},
    {140, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {141, "Silhouette OriginInCorner0 ShowsNoFeed", F::None, C::None, W::None, A::None, "Settings", "silhouette",
     "Silhouette", "", 3107},
    {142, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full",
     "Saga", "", 3107},
    {143, "NoSteps FeedsFromFar", F::Westvale, C::None, W::None, A::None, "", "none", "", "", 3107},
    {144, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {145, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", "SkyCut", "", 3107},
    {146, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", "", "", 3107},
    {147, "", F::Westvale, C::None, W::None, A::None, "Settings", "full", "", "", 3107},
};

}  // namespace

TEST_F(FamilyAnswerTable, HoldsOneRowForEveryCodeInOrder)
{
  ASSERT_EQ(std::size(kRecorded), static_cast<size_t>(kVrimFamilyLastCode - kVrimFamilyFirstCode + 1));
  for (size_t index = 0; index < std::size(kRecorded); ++index)
    EXPECT_EQ(kRecorded[index].m_nCode, kVrimFamilyFirstCode + static_cast<int32_t>(index));
  for (const RecordedRow& row : kRecorded)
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
  for (const RecordedRow& row : kRecorded)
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
  for (const RecordedRow& row : kRecorded)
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
  for (const RecordedRow& row : kRecorded)
    EXPECT_EQ(DevicesOf(row.m_nCode), row.m_pszDevices) << "family " << row.m_nCode << ", the devices";
}

}  // namespace family_answers_test
