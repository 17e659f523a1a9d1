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
#include "cutjob/settings/internal/CDV_VrimCutFamily2Dialogs.h"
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
    {"KnkForceColourJob", Holds<&R::m_ColourJobWindow, EDV_VrimColourJobWindow::KnkForce>},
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
    VRIM_STEP_FUNCTION(ShowOrbitAutoPrintAndCutDialog),
    VRIM_STEP_FUNCTION(ShowPazzlesAutoPrintAndCutDialog),
    VRIM_STEP_FUNCTION(ShowSilhouettePrintAndCutDialog),
    VRIM_STEP_FUNCTION(ShowKnkForcePrintAndCutDialog),
    VRIM_STEP_FUNCTION(ShowKnkForceAutoPrintAndCutDialog),
    VRIM_STEP_FUNCTION(ShowCalibrateDialog),
    VRIM_STEP_FUNCTION(ShowCalibrateEditDialog),
    VRIM_STEP_FUNCTION(ShowKnkOrbitCalibrateEditDialog),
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

// The kind of the cut window the family table makes for the code ("" for none).
std::string CutWindowOf(int32_t family)
{
  StepReader runner;
  CDV_VrimCutDialogRequest request;
  request.m_nFamily = family;
  request.m_pRunner = &runner;
  std::unique_ptr<CDV_VrimCutSettings2Dialog> dialog(CreateFamilyCutDialog(request));
  return dialog ? WindowKind(vrimtest::TypeName(typeid(*dialog))) : std::string();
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
    {"knkForce",
     "Begin Cut=ShowCutDialog Settings=ShowCutterSettingsDialog TestCut=ShowTestCutDialog "
     "PrintAndCut=ShowKnkForcePrintAndCutDialog AutoPrintAndCut=ShowKnkForceAutoPrintAndCutDialog "
     "Calibrate=ShowCalibrateDialog CalibrateEdit=ShowCalibrateEditDialog "
     "AutoMarkCalibrate=ShowAutoMarkCalibrateDialog SetOrigin=ShowSetOriginDialog ReplaceTool=ShowReplaceToolDialog"},
    {"knkOrbit",
     "Begin Cut=ShowCutDialog Settings=ShowCutterSettingsDialog TestCut=ShowTestCutDialog "
     "PrintAndCut=ShowPrintAndCutDialog AutoPrintAndCut=ShowOrbitAutoPrintAndCutDialog Calibrate=ShowCalibrateDialog "
     "CalibrateEdit=ShowKnkOrbitCalibrateEditDialog AutoMarkCalibrate=ShowAutoMarkCalibrateDialog "
     "SetOrigin=ShowSetOriginDialog ReplaceTool=ShowReplaceToolDialog"},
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
// devices as DevicesOf gives them ("CDV_VrimDevice<name>" by its name).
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
};

const RecordedRow kRecorded[] = {
    {1, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Refine"},
    {2, "", F::Westvale, C::None, W::None, A::None, "Settings", "full", ""},
    {3, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::AmCoZa, W::AmCoZa, A::Pelliton, "Settings",
     "full", "AmCoZa"},
    {4, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "AnaGraph"},
    {5, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Apd"},
    {6, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", "SkyCut"},
    {7, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Saga"},
    {8, "EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full", "Saga"},
    {9, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "ArtSign"},
    {10, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Asc365"},
    {11, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Galdor"},
    {12, "HpglAutoPrintCut", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", ""},
    {13, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PlotterGeneric"},
    {14, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::SilverBullet, C::BlackCat, W::BlackCat, A::Terrak,
     "Settings", "full", "BlackCatHpgl"},
    {15, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", ""},
    {16, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka"},
    {17, "EditsSensorOffset AutoPrintCutVzk", F::Westvale, C::None, W::Terrak, A::Terrak, "Settings", "full", "Vzk"},
    {18, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Bridge"},
    {19, "NoticeBrother", F::Westvale, C::None, W::None, A::None, "Settings", "full", "Brother"},
    {20, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Calortrans"},
    {21, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Copam"},
    {22, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Cotek"},
    {23, "Notice23", F::Westvale, C::None, W::None, A::None, "Settings", "full", ""},
    {24, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full",
     "CrocCut"},
    {25, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PCut"},
    {26, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "CutOk"},
    {27, "NoSteps OriginInCorner0 ShowsNoFeed", F::None, C::None, W::None, A::None, "", "none", ""},
    {28, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Dgi"},
    {29, "NoSteps", F::Westvale, C::None, W::None, A::None, "", "none", ""},
    {30, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Dika"},
    {31, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PlotterGeneric"},
    {32, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "EastSign"},
    {33, "TurnsMat Corner2ShowsNoFeed TurnedSwapsSides", F::Ecraft, C::None, W::None, A::None, "Ecraft", "cutOnly",
     "Ecraft"},
    {34, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka"},
    {35, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "FlyCut"},
    {36, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "FocusBinding"},
    {37, "EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full", "Saga"},
    {38, "ShowsNoFeed HintsGazelle", F::Gazelle, C::Gazelle, W::Gazelle, A::None, "Settings", "full", "Gazelle"},
    {39, "PreviewsMachine EditsSensorOffset VzkSettingsWindow OriginBySubModel TestCutEndsWindow AutoPrintCutVzk",
     F::VzkBySubModel, C::None, W::Terrak, A::Terrak, "Settings", "full", "Vzk Vzk VzkIDrell Vzk Vzk"},
    {40, "NoSteps PreviewsMachine ShowsNoFeed", F::None, C::None, W::None, A::None, "", "none", ""},
    {41, "NoSteps", F::Westvale, C::None, W::None, A::None, "", "none", ""},
    {42, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Roland", "windowed", "Roland"},
    {43, "", F::Westvale, C::None, W::None, A::None, "Settings", "full", "GerCutter"},
    {44, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Goldcut"},
    {45, "CountsSheets EditsSensorOffset", F::Westvale, C::Terrak, W::Terrak, A::Terrak, "Settings", "full", ""},
    {46, "FeedsFromFar AutoPrintCutGraphtec", F::Westvale, C::None, W::None, A::None, "Graphtec", "windowed",
     "Graphtec"},
    {47, "NoSteps", F::Westvale, C::None, W::None, A::None, "", "none", ""},
    {48, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Darvo"},
    {49, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::SilverBullet, C::Terrak, W::Terrak, A::Terrak,
     "Settings", "full", "Terrak"},
    {50, "CountsSheets FeedsFromFar EditsSensorOffset SaveTicksMarks", F::SilverBullet, C::Terrak, W::Terrak, A::Terrak,
     "Settings", "full", ""},
    {51, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "HefeiKaxing"},
    {52, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Helo"},
    {53, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka"},
    {54, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton,
     "Settings", "full", "Pelliton"},
    {55, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Summa"},
    {56, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Summa"},
    {57, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Ioline"},
    {58, "HpglAutoPrintCut EditsSensorOffset Corner2FeedsFromFar", F::None, C::Janome, W::Janome, A::Terrak, "Settings",
     "full", "Janome"},
    {59, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "JiaChen"},
    {60, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka"},
    {61, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Kasa"},
    {62, "", F::Westvale, C::None, W::None, A::None, "Settings", "full", "Katana"},
    {63, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "KingCut"},
    {64, "FeedsFromFar", F::KnkBySubModel, C::Terrak, W::Knk, A::None, "Settings", "full", "Knk"},
    {65, "FeedsFromFar CalibrateOpensEdit KnkForceColourJob NetworkNotFound KnkForcePresets HintsKnkForce", F::KnkForce,
     C::Terrak, W::None, A::None, "KnkForce", "knkForce", "KnkForce"},
    {66, "FeedsFromFar CalibrateIfEditable HintsKnkOrbit AutoPrintCutKnkOrbit", F::KnkZing, C::KnkOrbit, W::None,
     A::None, "KnkOrbit", "knkOrbit", "KnkOrbit"},
    {67, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Tessun, C::Terrak, W::Terrak, A::Terrak, "Settings",
     "full", "Tessun"},
    {68, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings",
     "full", "Liyu"},
    {69, "OriginInCorner0 HpglAutoPrintCut EditsSensorOffset", F::Zumbra, C::None, W::None, A::Terrak, "Settings",
     "full", "LikCut"},
    {70, "OriginInCorner0 HpglAutoPrintCut EditsSensorOffset HintsZumbra", F::Zumbra, C::None, W::None, A::Terrak,
     "Settings", "full", "Zumbra"},
    {71, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka"},
    {72, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Marsh"},
    {73, "FeedsFromFar", F::Westvale, C::None, W::None, A::None, "Settings", "full", "MasterPlexCutter"},
    {74, "HpglAutoPrintCut", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Mimaki"},
    {75, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", "Jinka/SkyCut/SkyCut/SkyCut"},
    {76, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", ""},
    {77, "", F::Westvale, C::None, W::Generic, A::None, "Settings", "full", ""},
    {78, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka"},
    {79, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", "SkyCut"},
    {80, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Mutoh/Mutoh/Vzk"},
    {81, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "MyCut"},
    {82, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset OffersResend", F::Tessun, C::Terrak, W::Terrak, A::Terrak,
     "Settings", "full", "Tessun"},
    {83, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Terrak, W::Terrak, A::Terrak, "Settings", "full",
     "OmniSignPlus"},
    {84, "TurnsMat Corner1", F::Pazzles, C::None, W::None, A::None, "Settings", "full", "Pazzles"},
    {85, "TurnsMat Corner1 AutoPrintCutPazzles", F::Pazzles, C::None, W::None, A::None, "Settings", "pazzlesVue",
     "PazzlesVue"},
    {86, "", F::Westvale, C::None, W::None, A::None, "Settings", "full", "PazzlesMighty"},
    {87, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PCut"},
    {88, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PixMax"},
    {89, "FeedsFromFar", F::SilverBullet, C::Generic, W::Generic, A::None, "Settings", "full", "PlotterGeneric"},
    {90, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Galdor"},
    {91, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Strandel"},
    {92, "TurnsMat", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", ""},
    {93, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", ""},
    {94, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Rabbit"},
    {95, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Ramtin"},
    {96, "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Blacksail Morvik"},
    {97, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Refine"},
    {98, "", F::Westvale, C::Rheinstern, W::Rheinstern, A::None, "Settings", "full", "Rheinstern"},
    {99, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka"},
    {100, "HpglAutoPrintCut", F::Roland, C::None, W::None, A::None, "Roland", "windowed", "Roland"},
    {101, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full",
     "Saga"},
    {102, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full",
     "Secabo/Secabo/Secabo/Secabo/Secabo/Saga/Saga"},
    {103, "HpglAutoPrintCut", F::Westvale, C::None, W::Generic, A::None, "Settings", "full", "Saga"},
    {104, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "SignKey"},
    {105, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "SignMax"},
    {106, "NoSteps", F::Westvale, C::None, W::None, A::None, "", "none", ""},
    {107, "Silhouette OriginInCorner0 EditEndsPrintCut SilhouetteNotFound", F::SilhouetteBySubModel, C::None, W::None,
     A::None, "Silhouette", "silhouette", "SilhouetteCameo SilhouettePortrait Silhouette"},
    {108, "Silhouette OriginInCorner0 MarkLayoutA", F::Cameo, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouetteCameo3"},
    {109, "Silhouette OriginInCorner0 MarkLayoutA PicksSubModel", F::Cameo, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouetteCameo4"},
    {110, "Silhouette OriginInCorner0 MarkLayoutA", F::Cameo, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouetteCameo5"},
    {111, "Silhouette OriginInCorner0 MarkLayoutA", F::Cameo, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouetteCurio"},
    {112, "Silhouette", F::Westvale, C::None, W::None, A::None, "Silhouette", "silhouetteSettings", ""},
    {113, "Silhouette OriginInCorner0 MarkLayoutA", F::Portrait, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouettePortrait2"},
    {114, "Silhouette OriginInCorner0 MarkLayoutA", F::Portrait, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouettePortrait3"},
    {115, "Silhouette OriginInCorner0 MarkLayoutA", F::Portrait, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouettePortrait4"},
    {116, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", "Singer"},
    {117, "HpglAutoPrintCut Corner2FeedsFromFar", F::Siser, C::None, W::None, A::None, "Settings", "full", "Siser"},
    {118, "Vantor12 Vantor TurnsMat OriginInCorner0 ShowsNoFeed Vantor1SettingsWindow", F::None, C::None, W::None,
     A::None, "", "vantor1", ""},
    {119, "Vantor12 Vantor ShowsNoFeed Vantor2SettingsWindow", F::None, C::None, W::None, A::None, "", "vantor23", ""},
    {120, "Vantor ShowsNoFeed", F::None, C::None, W::None, A::None, "", "vantor23", ""},
    {121, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::SilverBullet, C::SilverBullet, W::SilverBullet,
     A::Terrak, "Settings", "full", "SilverBullet"},
    {122, "HpglAutoPrintCut", F::Westvale, C::None, W::Generic, A::None, "Settings", "full", "Saga"},
    {123, "FeedsFromFar HpglAutoPrintCut SaveNamesBarcode", F::SkyCut, C::None, W::None, A::None, "Settings", "full",
     "SkyCut"},
    {124, "AutoPrintCutGraphtec", F::Westvale, C::None, W::None, A::None, "Graphtec", "windowed", "Graphtec"},
    {125, "ShowsNoFeed HpglAutoPrintCut", F::Solo, C::None, W::None, A::None, "Settings", "full", "SkyCut"},
    {126, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Summa"},
    {127, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton,
     "Settings", "full", "Galdor"},
    {128, "HpglAutoPrintCut", F::Westvale, C::Generic, W::Generic, A::Galdro, "Settings", "full", "GaldorCraft"},
    {129, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PlotterGeneric"},
    {130, "HpglAutoPrintCut", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full",
     "SkyCut/SkyCut/UKCutter/UKCutter/SkyCut"},
    {131, "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Westvale, W::Westvale, A::Pelliton,
     "Settings", "full", "Westvale"},
    {132, "HpglAutoPrintCut SaveNamesBarcode", F::Westvale, C::None, W::None, A::None, "Settings", "full",
     "WestvaleKWCutter"},
    {133, "HpglAutoPrintCut FifteenInchMat", F::Westvale, C::None, W::None, A::None, "Settings", "full", "SkyCut"},
    {134, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::None, W::Generic, A::Terrak, "Settings", "full",
     "Vevor/Vevor/Vevor/Vevor/Saga/Saga/Vevor/Vevor/Vevor"},
    {135, "OriginInCorner0 HpglAutoPrintCut EditsSensorOffset", F::VevorSmart1, C::None, W::Generic, A::Terrak,
     "Settings", "full", "VevorSmart"},
    {136, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "VicSign"},
    {137, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "Vinyl4"},
    {138, "FeedsFromFar AutoPrintCutGraphtec", F::Westvale, C::None, W::None, A::None, "Settings", "full",
     "Vzk/Vzk/Vzk/VinylExpress/Roland/VinylExpress/Graphtec/Graphtec/VinylExpress"},
    {139, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full",
     "MyCut"},
    {140, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka"},
    {141, "Silhouette OriginInCorner0 ShowsNoFeed", F::None, C::None, W::None, A::None, "Settings", "silhouette",
     "Silhouette"},
    {142, "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full",
     "Saga"},
    {143, "NoSteps FeedsFromFar", F::Westvale, C::None, W::None, A::None, "", "none", ""},
    {144, "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka"},
    {145, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", "SkyCut"},
    {146, "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None, "Settings", "full", ""},
    {147, "", F::Westvale, C::None, W::None, A::None, "Settings", "full", ""},
};

}  // namespace

TEST(FamilyAnswerTable, HoldsOneRowForEveryCodeInOrder)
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

TEST(FamilyAnswerTable, EveryCodeAnswersTheFamilyQuestionsAsRecorded)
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
  }
}

TEST(FamilyAnswerTable, EveryCodeGetsItsRecordedCutWindowAndRunSteps)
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
