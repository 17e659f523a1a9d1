// The family traits records: every code of the codes' range has the record its family registers
// (each record written out below as the text of what it says, field by field), every family of the
// supported list finds its code's record, no other code has one, a code keeps the record it was
// first given, and the family questions answer from the record of the code.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "support/EnumNameTable.h"
#include "support/SupportedCutterList.h"

namespace family_traits_test {

namespace {

// A code no family of the catalogue uses.
constexpr int32_t kTestCode = 9001;

// Removes the test code's record however the test ends.
struct ScopedTestCode
{
  ScopedTestCode() { UnregisterCutterFamily(kTestCode); }
  ~ScopedTestCode() { UnregisterCutterFamily(kTestCode); }
};

using vrimtest::EnumName;
using vrimtest::EnumNamesInOrder;
using vrimtest::EnumNameTable;

// The names of the constants of the record's enumerations.
constexpr EnumNameTable<EDV_VrimPreviewFrame, 20> kPreviewFrameNames{{
    {EDV_VrimPreviewFrame::None, "None"},
    {EDV_VrimPreviewFrame::Westvale, "Westvale"},
    {EDV_VrimPreviewFrame::SilverBullet, "SilverBullet"},
    {EDV_VrimPreviewFrame::Gazelle, "Gazelle"},
    {EDV_VrimPreviewFrame::VzkBySubModel, "VzkBySubModel"},
    {EDV_VrimPreviewFrame::KnkBySubModel, "KnkBySubModel"},
    {EDV_VrimPreviewFrame::KnkForce, "KnkForce"},
    {EDV_VrimPreviewFrame::KnkZing, "KnkZing"},
    {EDV_VrimPreviewFrame::Tessun, "Tessun"},
    {EDV_VrimPreviewFrame::SkyCut, "SkyCut"},
    {EDV_VrimPreviewFrame::Solo, "Solo"},
    {EDV_VrimPreviewFrame::Siser, "Siser"},
    {EDV_VrimPreviewFrame::Ecraft, "Ecraft"},
    {EDV_VrimPreviewFrame::Pazzles, "Pazzles"},
    {EDV_VrimPreviewFrame::Zumbra, "Zumbra"},
    {EDV_VrimPreviewFrame::SilhouetteBySubModel, "SilhouetteBySubModel"},
    {EDV_VrimPreviewFrame::Cameo, "Cameo"},
    {EDV_VrimPreviewFrame::Portrait, "Portrait"},
    {EDV_VrimPreviewFrame::VevorSmart1, "VevorSmart1"},
    {EDV_VrimPreviewFrame::Roland, "Roland"},
}};
static_assert(EnumNamesInOrder(kPreviewFrameNames));
constexpr EnumNameTable<EDV_VrimPrintCutCalibration, 11> kPrintCutCalibrationNames{{
    {EDV_VrimPrintCutCalibration::None, "None"},
    {EDV_VrimPrintCutCalibration::Generic, "Generic"},
    {EDV_VrimPrintCutCalibration::AmCoZa, "AmCoZa"},
    {EDV_VrimPrintCutCalibration::BlackCat, "BlackCat"},
    {EDV_VrimPrintCutCalibration::Gazelle, "Gazelle"},
    {EDV_VrimPrintCutCalibration::Terrak, "Terrak"},
    {EDV_VrimPrintCutCalibration::Janome, "Janome"},
    {EDV_VrimPrintCutCalibration::KnkOrbit, "KnkOrbit"},
    {EDV_VrimPrintCutCalibration::Rheinstern, "Rheinstern"},
    {EDV_VrimPrintCutCalibration::SilverBullet, "SilverBullet"},
    {EDV_VrimPrintCutCalibration::Westvale, "Westvale"},
}};
static_assert(EnumNamesInOrder(kPrintCutCalibrationNames));
constexpr EnumNameTable<EDV_VrimPrintCutWizard, 11> kPrintCutWizardNames{{
    {EDV_VrimPrintCutWizard::None, "None"},
    {EDV_VrimPrintCutWizard::Generic, "Generic"},
    {EDV_VrimPrintCutWizard::AmCoZa, "AmCoZa"},
    {EDV_VrimPrintCutWizard::BlackCat, "BlackCat"},
    {EDV_VrimPrintCutWizard::Terrak, "Terrak"},
    {EDV_VrimPrintCutWizard::Gazelle, "Gazelle"},
    {EDV_VrimPrintCutWizard::Janome, "Janome"},
    {EDV_VrimPrintCutWizard::Knk, "Knk"},
    {EDV_VrimPrintCutWizard::Rheinstern, "Rheinstern"},
    {EDV_VrimPrintCutWizard::SilverBullet, "SilverBullet"},
    {EDV_VrimPrintCutWizard::Westvale, "Westvale"},
}};
static_assert(EnumNamesInOrder(kPrintCutWizardNames));
constexpr EnumNameTable<EDV_VrimAutoMarkCalibration, 4> kAutoMarkCalibrationNames{{
    {EDV_VrimAutoMarkCalibration::None, "None"},
    {EDV_VrimAutoMarkCalibration::Terrak, "Terrak"},
    {EDV_VrimAutoMarkCalibration::Pelliton, "Pelliton"},
    {EDV_VrimAutoMarkCalibration::Galdro, "Galdro"},
}};
static_assert(EnumNamesInOrder(kAutoMarkCalibrationNames));
constexpr EnumNameTable<EDV_VrimCutWindow, 6> kCutWindowNames{{
    {EDV_VrimCutWindow::None, "None"},
    {EDV_VrimCutWindow::Settings, "Settings"},
    {EDV_VrimCutWindow::Ecraft, "Ecraft"},
    {EDV_VrimCutWindow::Roland, "Roland"},
    {EDV_VrimCutWindow::Graphtec, "Graphtec"},
    {EDV_VrimCutWindow::Silhouette, "Silhouette"},
}};
static_assert(EnumNamesInOrder(kCutWindowNames));
constexpr EnumNameTable<EDV_VrimRunSteps, 9> kRunStepsNames{{
    {EDV_VrimRunSteps::None, "None"},
    {EDV_VrimRunSteps::Full, "Full"},
    {EDV_VrimRunSteps::CutOnly, "CutOnly"},
    {EDV_VrimRunSteps::Windowed, "Windowed"},
    {EDV_VrimRunSteps::PazzlesVue, "PazzlesVue"},
    {EDV_VrimRunSteps::Silhouette, "Silhouette"},
    {EDV_VrimRunSteps::SilhouetteSettings, "SilhouetteSettings"},
    {EDV_VrimRunSteps::Vantor1, "Vantor1"},
    {EDV_VrimRunSteps::Vantor23, "Vantor23"},
}};
static_assert(EnumNamesInOrder(kRunStepsNames));
constexpr EnumNameTable<EDV_VrimCutterSettingsWindow, 4> kCutterSettingsWindowNames{{
    {EDV_VrimCutterSettingsWindow::Common, "Common"},
    {EDV_VrimCutterSettingsWindow::Vzk, "Vzk"},
    {EDV_VrimCutterSettingsWindow::Vantor1, "Vantor1"},
    {EDV_VrimCutterSettingsWindow::Vantor2, "Vantor2"},
}};
static_assert(EnumNamesInOrder(kCutterSettingsWindowNames));
constexpr EnumNameTable<EDV_VrimPrintCutCalibrateButton, 3> kPrintCutCalibrateButtonNames{{
    {EDV_VrimPrintCutCalibrateButton::ByMarkMode, "ByMarkMode"},
    {EDV_VrimPrintCutCalibrateButton::CalibrationIfEditable, "CalibrationIfEditable"},
    {EDV_VrimPrintCutCalibrateButton::CalibrationEdit, "CalibrationEdit"},
}};
static_assert(EnumNamesInOrder(kPrintCutCalibrateButtonNames));
constexpr EnumNameTable<EDV_VrimCutterNotFoundWindow, 3> kCutterNotFoundWindowNames{{
    {EDV_VrimCutterNotFoundWindow::Common, "Common"},
    {EDV_VrimCutterNotFoundWindow::Network, "Network"},
    {EDV_VrimCutterNotFoundWindow::Silhouette, "Silhouette"},
}};
static_assert(EnumNamesInOrder(kCutterNotFoundWindowNames));
constexpr EnumNameTable<EDV_VrimPreviewOrigin, 5> kPreviewOriginNames{{
    {EDV_VrimPreviewOrigin::Common, "Common"},
    {EDV_VrimPreviewOrigin::VzkBySubModel, "VzkBySubModel"},
    {EDV_VrimPreviewOrigin::Corner2FeedsFromFar, "Corner2FeedsFromFar"},
    {EDV_VrimPreviewOrigin::Corner2ShowsNoFeed, "Corner2ShowsNoFeed"},
    {EDV_VrimPreviewOrigin::Corner1, "Corner1"},
}};
static_assert(EnumNamesInOrder(kPreviewOriginNames));
constexpr EnumNameTable<EDV_VrimAddedCutterNotice, 3> kAddedCutterNoticeNames{{
    {EDV_VrimAddedCutterNotice::None, "None"},
    {EDV_VrimAddedCutterNotice::Unlisted23, "Unlisted23"},
    {EDV_VrimAddedCutterNotice::Brother, "Brother"},
}};
static_assert(EnumNamesInOrder(kAddedCutterNoticeNames));
constexpr EnumNameTable<EDV_VrimHintPages, 5> kHintPagesNames{{
    {EDV_VrimHintPages::Common, "Common"},
    {EDV_VrimHintPages::KnkOrbit, "KnkOrbit"},
    {EDV_VrimHintPages::KnkForce, "KnkForce"},
    {EDV_VrimHintPages::Gazelle, "Gazelle"},
    {EDV_VrimHintPages::Zumbra, "Zumbra"},
}};
static_assert(EnumNamesInOrder(kHintPagesNames));
constexpr EnumNameTable<EDV_VrimAutoPrintCutWindow, 5> kAutoPrintCutWindowNames{{
    {EDV_VrimAutoPrintCutWindow::None, "None"},
    {EDV_VrimAutoPrintCutWindow::Vzk, "Vzk"},
    {EDV_VrimAutoPrintCutWindow::Graphtec, "Graphtec"},
    {EDV_VrimAutoPrintCutWindow::KnkOrbit, "KnkOrbit"},
    {EDV_VrimAutoPrintCutWindow::Pazzles, "Pazzles"},
}};
static_assert(EnumNamesInOrder(kAutoPrintCutWindowNames));

using R = TDV_VrimFamilyTraits;

// What a record says: each field whose value is not the common answer's (a field left out of the
// registration), in the record's order, as its name for a yes, "name=no" for a no and "name=value"
// for another value.
std::string Describe(const R& record)
{
  const R common;
  std::string text;
  const auto add = [&](bool differs, const std::string& item) {
    if (differs)
      text += (text.empty() ? "" : " ") + item;
  };
  const auto yes = [&](bool R::*field, const char* name) {
    add(record.*field != common.*field, record.*field ? std::string(name) : std::string(name) + "=no");
  };
  const auto named = [&](auto field, const auto& names, const char* name) {
    add(record.*field != common.*field, std::string(name) + "=" + EnumName(names, record.*field, "?"));
  };
  named(&R::m_CutWindow, kCutWindowNames, "CutWindow");
  named(&R::m_RunSteps, kRunStepsNames, "RunSteps");
  yes(&R::m_bSetOriginKeepsHome, "SetOriginKeepsHome");
  yes(&R::m_bScrapCutMode, "ScrapCutMode");
  yes(&R::m_bTurnsMat, "TurnsMat");
  yes(&R::m_bCountsSheets, "CountsSheets");
  named(&R::m_Frame, kPreviewFrameNames, "Frame");
  yes(&R::m_bPreviewsMachine, "PreviewsMachine");
  yes(&R::m_bFeedsFromFar, "FeedsFromFar");
  yes(&R::m_bOriginInCorner0, "OriginInCorner0");
  yes(&R::m_bShowsNoFeed, "ShowsNoFeed");
  named(&R::m_Calibration, kPrintCutCalibrationNames, "Calibration");
  named(&R::m_Wizard, kPrintCutWizardNames, "Wizard");
  named(&R::m_AutoMark, kAutoMarkCalibrationNames, "AutoMark");
  yes(&R::m_bMarkLayoutA, "MarkLayoutA");
  yes(&R::m_bHpglAutoPrintCut, "HpglAutoPrintCut");
  named(&R::m_SettingsWindow, kCutterSettingsWindowNames, "SettingsWindow");
  named(&R::m_PrintCutCalibrate, kPrintCutCalibrateButtonNames, "Calibrate");
  yes(&R::m_bCalibrateEditEndsPrintCut, "EditEndsPrintCut");
  yes(&R::m_bOffersPrintCutResend, "OffersResend");
  named(&R::m_NotFoundWindow, kCutterNotFoundWindowNames, "NotFound");
  named(&R::m_PreviewOrigin, kPreviewOriginNames, "Origin");
  yes(&R::m_bTurnedPreviewSwapsSides, "TurnedSwapsSides");
  yes(&R::m_bTestCutEndsCutWindow, "TestCutEndsWindow");
  yes(&R::m_bCutWindowPicksSubModel, "PicksSubModel");
  yes(&R::m_bMaterialPresetsKnkForce, "KnkForcePresets");
  named(&R::m_AddedNotice, kAddedCutterNoticeNames, "Notice");
  yes(&R::m_bFifteenInchMat, "FifteenInchMat");
  yes(&R::m_bSaveCutTicksMarks, "SaveTicksMarks");
  yes(&R::m_bSaveCutNamesBarcodeFile, "SaveNamesBarcode");
  named(&R::m_HintPages, kHintPagesNames, "Hints");
  named(&R::m_AutoPrintCutWindow, kAutoPrintCutWindowNames, "AutoPrintCut");
  add(record.m_MatLabel != common.m_MatLabel, "MatLabel='" + std::string(record.m_MatLabel) + "'");
  for (size_t subModel = 0; subModel < record.m_MatSubModelLabels.size(); ++subModel)
    add(record.m_MatSubModelLabels[subModel] != common.m_MatSubModelLabels[subModel],
        "MatLabel" + std::to_string(subModel) + "='" + std::string(record.m_MatSubModelLabels[subModel]) + "'");
  yes(&R::m_bCalibratesOrigin, "CalibratesOrigin");
  add(record.m_nNotFoundMessageId != common.m_nNotFoundMessageId,
      "NotFoundMessage=" + std::to_string(record.m_nNotFoundMessageId));
  return text;
}

// What the record of each code of the range says (Describe), written out from the families'
// registrations; "" is the common answer in every field.
const std::map<int32_t, std::string> kRecords = {
    {1, ""},
    {2, "Calibration=None Wizard=None"},
    {3, "FeedsFromFar Calibration=AmCoZa Wizard=AmCoZa AutoMark=Pelliton HpglAutoPrintCut"},
    {4, ""},
    {5, ""},
    {6, "Calibration=None Wizard=None HpglAutoPrintCut"},
    {7, ""},
    {8, "AutoMark=Terrak"},
    {9, ""},
    {10, "FeedsFromFar"},
    {11, "AutoMark=Pelliton HpglAutoPrintCut"},
    {12, "HpglAutoPrintCut"},
    {13, ""},
    {14, "Frame=SilverBullet FeedsFromFar Calibration=BlackCat Wizard=BlackCat AutoMark=Terrak HpglAutoPrintCut"},
    {15, ""},
    {16, ""},
    {17, "Calibration=None Wizard=Terrak AutoMark=Terrak AutoPrintCut=Vzk"},
    {18, ""},
    {19, "Calibration=None Wizard=None Notice=Brother"},
    {20, ""},
    {21, ""},
    {22, ""},
    {23, "Calibration=None Wizard=None Notice=Unlisted23"},
    {24, "AutoMark=Terrak HpglAutoPrintCut"},
    {25, ""},
    {26, ""},
    {27, "CutWindow=None RunSteps=None Frame=None OriginInCorner0 ShowsNoFeed Calibration=None Wizard=None"},
    {28, ""},
    {29, "CutWindow=None RunSteps=None Calibration=None Wizard=None"},
    {30, ""},
    {31, ""},
    {32, ""},
    {33,
     "CutWindow=Ecraft RunSteps=CutOnly TurnsMat Frame=Ecraft Calibration=None Wizard=None Origin=Corner2ShowsNoFeed "
     "TurnedSwapsSides"},
    {34, ""},
    {35, ""},
    {36, "FeedsFromFar"},
    {37, "AutoMark=Terrak"},
    {38, "Frame=Gazelle ShowsNoFeed Calibration=Gazelle Wizard=Gazelle Hints=Gazelle"},
    {39,
     "Frame=VzkBySubModel PreviewsMachine Calibration=None Wizard=Terrak AutoMark=Terrak SettingsWindow=Vzk "
     "Origin=VzkBySubModel TestCutEndsWindow AutoPrintCut=Vzk"},
    {40, "CutWindow=None RunSteps=None Frame=None PreviewsMachine ShowsNoFeed Calibration=None Wizard=None"},
    {41, "CutWindow=None RunSteps=None Calibration=None Wizard=None"},
    {42, "CutWindow=Roland RunSteps=Windowed Calibration=None Wizard=None HpglAutoPrintCut"},
    {43, "Calibration=None Wizard=None"},
    {44, "FeedsFromFar"},
    {45, "CountsSheets Calibration=Terrak Wizard=Terrak AutoMark=Terrak"},
    {46, "CutWindow=Graphtec RunSteps=Windowed FeedsFromFar Calibration=None Wizard=None AutoPrintCut=Graphtec"},
    {47, "CutWindow=None RunSteps=None Calibration=None Wizard=None"},
    {48, "AutoMark=Pelliton HpglAutoPrintCut"},
    {49, "Frame=SilverBullet FeedsFromFar Calibration=Terrak Wizard=Terrak AutoMark=Terrak HpglAutoPrintCut"},
    {50,
     "CountsSheets Frame=SilverBullet FeedsFromFar Calibration=Terrak Wizard=Terrak AutoMark=Terrak SaveTicksMarks"},
    {51, "AutoMark=Pelliton HpglAutoPrintCut"},
    {52, ""},
    {53, ""},
    {54, "FeedsFromFar AutoMark=Pelliton HpglAutoPrintCut"},
    {55, "AutoMark=Pelliton HpglAutoPrintCut"},
    {56, "AutoMark=Pelliton HpglAutoPrintCut"},
    {57, "FeedsFromFar"},
    {58, "Frame=None Calibration=Janome Wizard=Janome AutoMark=Terrak HpglAutoPrintCut Origin=Corner2FeedsFromFar"},
    {59, ""},
    {60, ""},
    {61, ""},
    {62, "Calibration=None Wizard=None"},
    {63, ""},
    {64, "SetOriginKeepsHome Frame=KnkBySubModel FeedsFromFar Calibration=Terrak Wizard=Knk"},
    {65,
     "Frame=KnkForce FeedsFromFar Calibration=Terrak Wizard=None Calibrate=CalibrationEdit NotFound=Network "
     "KnkForcePresets Hints=KnkForce"},
    {66,
     "SetOriginKeepsHome Frame=KnkZing FeedsFromFar Calibration=KnkOrbit Wizard=None "
     "Calibrate=CalibrationIfEditable Hints=KnkOrbit AutoPrintCut=KnkOrbit"},
    {67, "Frame=Tessun FeedsFromFar Calibration=Terrak Wizard=Terrak AutoMark=Terrak HpglAutoPrintCut"},
    {68, "FeedsFromFar AutoMark=Terrak HpglAutoPrintCut"},
    {69, "Frame=Zumbra OriginInCorner0 Calibration=None Wizard=None AutoMark=Terrak HpglAutoPrintCut"},
    {70, "Frame=Zumbra OriginInCorner0 Calibration=None Wizard=None AutoMark=Terrak HpglAutoPrintCut Hints=Zumbra"},
    {71, ""},
    {72, ""},
    {73, "FeedsFromFar Calibration=None Wizard=None"},
    {74, "HpglAutoPrintCut"},
    {75, "Calibration=None Wizard=None HpglAutoPrintCut"},
    {76, "Calibration=None Wizard=None HpglAutoPrintCut"},
    {77, "Calibration=None"},
    {78, ""},
    {79, "Calibration=None Wizard=None HpglAutoPrintCut"},
    {80, "AutoMark=Pelliton HpglAutoPrintCut"},
    {81, "AutoMark=Pelliton HpglAutoPrintCut"},
    {82, "Frame=Tessun FeedsFromFar Calibration=Terrak Wizard=Terrak AutoMark=Terrak HpglAutoPrintCut OffersResend"},
    {83, "Calibration=Terrak Wizard=Terrak AutoMark=Terrak HpglAutoPrintCut"},
    {84, "TurnsMat Frame=Pazzles Calibration=None Wizard=None Origin=Corner1"},
    {85, "RunSteps=PazzlesVue TurnsMat Frame=Pazzles Calibration=None Wizard=None Origin=Corner1 AutoPrintCut=Pazzles"},
    {86, "Calibration=None Wizard=None"},
    {87, ""},
    {88, ""},
    {89, "Frame=SilverBullet FeedsFromFar"},
    {90, "AutoMark=Pelliton HpglAutoPrintCut"},
    {91, "FeedsFromFar"},
    {92, "TurnsMat"},
    {93, "FeedsFromFar"},
    {94, "FeedsFromFar"},
    {95, ""},
    {96, "FeedsFromFar"},
    {97, ""},
    {98, "Calibration=Rheinstern Wizard=Rheinstern"},
    {99, ""},
    {100, "CutWindow=Roland RunSteps=Windowed Frame=Roland Calibration=None Wizard=None HpglAutoPrintCut"},
    {101, "AutoMark=Terrak HpglAutoPrintCut"},
    {102, ""},
    {103, "Calibration=None HpglAutoPrintCut"},
    {104, ""},
    {105, ""},
    {106, "CutWindow=None RunSteps=None Calibration=None Wizard=None"},
    {107,
     "CutWindow=Silhouette RunSteps=Silhouette Frame=SilhouetteBySubModel OriginInCorner0 Calibration=None Wizard=None "
     "EditEndsPrintCut NotFound=Silhouette MatLabel='Silhouette' MatLabel0='Silhouette SD' MatLabel1='Silhouette "
     "CAMEO' MatLabel2='Silhouette Portrait'"},
    {108,
     "CutWindow=Silhouette RunSteps=SilhouetteSettings Frame=Cameo OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA MatLabel='Silhouette CAMEO 3'"},
    {109,
     "CutWindow=Silhouette RunSteps=SilhouetteSettings Frame=Cameo OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA PicksSubModel MatLabel='Silhouette CAMEO 4'"},
    {110,
     "CutWindow=Silhouette RunSteps=SilhouetteSettings Frame=Cameo OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA MatLabel='Silhouette CAMEO 5'"},
    {111,
     "CutWindow=Silhouette RunSteps=SilhouetteSettings Frame=Cameo OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA MatLabel='Silhouette Curio'"},
    {112, "CutWindow=Silhouette RunSteps=SilhouetteSettings Calibration=None Wizard=None"},
    {113,
     "CutWindow=Silhouette RunSteps=SilhouetteSettings Frame=Portrait OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA MatLabel='Silhouette Portrait 2'"},
    {114,
     "CutWindow=Silhouette RunSteps=SilhouetteSettings Frame=Portrait OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA MatLabel='Silhouette Portrait 3'"},
    {115,
     "CutWindow=Silhouette RunSteps=SilhouetteSettings Frame=Portrait OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA MatLabel='Silhouette Portrait 4'"},
    {116, "Calibration=None Wizard=None HpglAutoPrintCut"},
    {117, "Frame=Siser Calibration=None Wizard=None HpglAutoPrintCut Origin=Corner2FeedsFromFar"},
    {118,
     "CutWindow=None RunSteps=Vantor1 ScrapCutMode TurnsMat Frame=None OriginInCorner0 ShowsNoFeed Calibration=None "
     "Wizard=None SettingsWindow=Vantor1 NotFoundMessage=3077"},
    {119,
     "CutWindow=None RunSteps=Vantor23 ScrapCutMode Frame=None ShowsNoFeed Calibration=None Wizard=None "
     "SettingsWindow=Vantor2 CalibratesOrigin"},
    {120, "CutWindow=None RunSteps=Vantor23 Frame=None ShowsNoFeed Calibration=None Wizard=None"},
    {121,
     "Frame=SilverBullet FeedsFromFar Calibration=SilverBullet Wizard=SilverBullet AutoMark=Terrak HpglAutoPrintCut"},
    {122, "Calibration=None HpglAutoPrintCut"},
    {123, "Frame=SkyCut FeedsFromFar Calibration=None Wizard=None HpglAutoPrintCut SaveNamesBarcode"},
    {124, "CutWindow=Graphtec RunSteps=Windowed Calibration=None Wizard=None AutoPrintCut=Graphtec"},
    {125, "Frame=Solo ShowsNoFeed Calibration=None Wizard=None HpglAutoPrintCut"},
    {126, "AutoMark=Pelliton HpglAutoPrintCut"},
    {127, "FeedsFromFar AutoMark=Pelliton HpglAutoPrintCut"},
    {128, "AutoMark=Galdro HpglAutoPrintCut"},
    {129, ""},
    {130, "HpglAutoPrintCut"},
    {131, "FeedsFromFar Calibration=Westvale Wizard=Westvale AutoMark=Pelliton HpglAutoPrintCut"},
    {132, "Calibration=None Wizard=None HpglAutoPrintCut SaveNamesBarcode"},
    {133, "Calibration=None Wizard=None HpglAutoPrintCut FifteenInchMat"},
    {134, "Calibration=None AutoMark=Terrak HpglAutoPrintCut"},
    {135, "Frame=VevorSmart1 OriginInCorner0 Calibration=None AutoMark=Terrak HpglAutoPrintCut"},
    {136, ""},
    {137, "AutoMark=Pelliton HpglAutoPrintCut"},
    {138, "FeedsFromFar Calibration=None Wizard=None AutoPrintCut=Graphtec"},
    {139, "AutoMark=Pelliton HpglAutoPrintCut"},
    {140, ""},
    {141, "RunSteps=Silhouette Frame=None OriginInCorner0 ShowsNoFeed Calibration=None Wizard=None"},
    {142, "AutoMark=Terrak HpglAutoPrintCut"},
    {143, "CutWindow=None RunSteps=None FeedsFromFar Calibration=None Wizard=None"},
    {144, ""},
    {145, "Calibration=None Wizard=None HpglAutoPrintCut"},
    {146, "Calibration=None Wizard=None HpglAutoPrintCut"},
    {147, "Calibration=None Wizard=None"},
};

}  // namespace

TEST(FamilyTraits, EveryCodeOfTheRangeHasTheRecordItsFamilyRegisters)
{
  ASSERT_EQ(kRecords.size(), static_cast<size_t>(kVrimFamilyLastCode - kVrimFamilyFirstCode + 1));
  for (int32_t code = kVrimFamilyFirstCode; code <= kVrimFamilyLastCode; ++code)
  {
    const R* record = FindCutterFamilyTraits(code);
    ASSERT_NE(record, nullptr) << code;
    ASSERT_EQ(kRecords.count(code), 1u) << code;
    EXPECT_EQ(Describe(*record), kRecords.at(code)) << "the record of code " << code;
  }
}

TEST(FamilyTraits, EveryFamilyOfTheSupportedListFindsTheRecordOfItsCode)
{
  vrimtest::SupportedCutterList list;
  int checked = 0;
  for (int32_t code = kVrimFamilyFirstCode; code <= kVrimFamilyLastCode; ++code)
    for (CDV_VrimCutter* cutter : list.WithCode(code))
    {
      CDV_String name;
      cutter->GetDisplayName(name);
      const R* record = FindCutterFamilyTraits(cutter->GetCompanyId());
      ASSERT_NE(record, nullptr) << name.GetBuffer() << " (" << code << ")";
      EXPECT_EQ(Describe(*record), kRecords.at(code)) << name.GetBuffer() << " (" << code << ")";
      ++checked;
    }
  EXPECT_EQ(checked, 131);
}

TEST(FamilyTraits, NoCodeOutsideTheRangeHasARecordAndSuchACodeAnswersNoCutAtAll)
{
  for (int32_t code = -3; code <= kVrimFamilyLastCode + 3; ++code)
  {
    const bool inRange = code >= kVrimFamilyFirstCode && code <= kVrimFamilyLastCode;
    EXPECT_EQ(FindCutterFamilyTraits(code) != nullptr, inRange) << code;
  }
  // A code without a record has no cut window, no steps and no print and cut, and says nothing
  // else that the common answer does not.
  EXPECT_EQ(Describe(GetCutterFamilyTraits(kVrimFamilyLastCode + 1)),
            "CutWindow=None RunSteps=None Calibration=None Wizard=None");
  EXPECT_EQ(Describe(GetCutterFamilyTraits(-1)), "CutWindow=None RunSteps=None Calibration=None Wizard=None");
}

TEST(FamilyTraits, ACodeKeepsTheRecordItWasFirstGiven)
{
  ScopedTestCode scope;
  const R first{.m_CutWindow = EDV_VrimCutWindow::Roland, .m_bTurnsMat = true, .m_MatLabel = "Test"};
  const R other{.m_CutWindow = EDV_VrimCutWindow::Graphtec};
  EXPECT_TRUE(RegisterCutterFamily(kTestCode, first));
  EXPECT_TRUE(RegisterCutterFamily(kTestCode, first));   // the same record again
  EXPECT_FALSE(RegisterCutterFamily(kTestCode, other));  // another one is refused
  ASSERT_NE(FindCutterFamilyTraits(kTestCode), nullptr);
  EXPECT_EQ(Describe(*FindCutterFamilyTraits(kTestCode)), "CutWindow=Roland TurnsMat MatLabel='Test'");
  EXPECT_EQ(Describe(GetCutterFamilyTraits(kTestCode)), "CutWindow=Roland TurnsMat MatLabel='Test'");
  // A catalogue code keeps its record too.
  EXPECT_FALSE(RegisterCutterFamily(kVrimFamilyRoland, other));
  EXPECT_EQ(Describe(GetCutterFamilyTraits(kVrimFamilyRoland)), kRecords.at(kVrimFamilyRoland));
  UnregisterCutterFamily(kTestCode);
  EXPECT_EQ(FindCutterFamilyTraits(kTestCode), nullptr);
}

TEST(FamilyTraits, TheFamilyQuestionsAnswerFromTheRegisteredRecord)
{
  ScopedTestCode scope;
  ASSERT_FALSE(VrimFamilyTurnsMat(kTestCode));
  ASSERT_TRUE(VrimFamilyHasNoSteps(kTestCode));
  ASSERT_FALSE(VrimFamilySetOriginKeepsHome(kTestCode));
  ASSERT_TRUE(RegisterCutterFamily(kTestCode, {.m_RunSteps = EDV_VrimRunSteps::Vantor23,
                                               .m_bSetOriginKeepsHome = true,
                                               .m_bScrapCutMode = true,
                                               .m_bTurnsMat = true,
                                               .m_Frame = EDV_VrimPreviewFrame::Cameo,
                                               .m_bFeedsFromFar = true,
                                               .m_Calibration = EDV_VrimPrintCutCalibration::Janome,
                                               .m_Wizard = EDV_VrimPrintCutWizard::Knk,
                                               .m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton,
                                               .m_bMarkLayoutA = true}));
  EXPECT_FALSE(VrimFamilyHasNoSteps(kTestCode));
  EXPECT_TRUE(VrimFamilyIsVantor(kTestCode));
  EXPECT_TRUE(VrimFamilyIsVantor12(kTestCode));
  EXPECT_FALSE(VrimFamilyIsSilhouette(kTestCode));
  EXPECT_TRUE(VrimFamilySetOriginKeepsHome(kTestCode));
  EXPECT_TRUE(VrimFamilyTurnsMat(kTestCode));
  EXPECT_FALSE(VrimFamilyCountsSheets(kTestCode));
  EXPECT_EQ(VrimFamilyPreviewFrame(kTestCode), EDV_VrimPreviewFrame::Cameo);
  EXPECT_TRUE(VrimFamilyPreviewFeedsFromFar(kTestCode));
  EXPECT_FALSE(VrimFamilyPreviewShowsNoFeed(kTestCode));
  EXPECT_EQ(VrimFamilyPrintCutCalibration(kTestCode), EDV_VrimPrintCutCalibration::Janome);
  EXPECT_EQ(VrimFamilyPrintCutWizard(kTestCode), EDV_VrimPrintCutWizard::Knk);
  EXPECT_EQ(VrimFamilyAutoMarkCalibration(kTestCode), EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(VrimFamilyEditsSensorOffset(kTestCode));
  EXPECT_TRUE(VrimFamilyPrintsSilhouetteMarkLayoutA(kTestCode));
  EXPECT_FALSE(VrimFamilyPrintsSilhouetteMarkLayoutA(int64_t{kTestCode} + (int64_t{1} << 32)));

  // The catalogue's families answer what their records say: the codes whose record turns the mat,
  // counts sheets or keeps the home, and no others.
  std::string turns, counts, keepsHome;
  for (int32_t code = kVrimFamilyFirstCode; code <= kVrimFamilyLastCode; ++code)
  {
    if (VrimFamilyTurnsMat(code))
      turns += std::to_string(code) + " ";
    if (VrimFamilyCountsSheets(code))
      counts += std::to_string(code) + " ";
    if (VrimFamilySetOriginKeepsHome(code))
      keepsHome += std::to_string(code) + " ";
  }
  EXPECT_EQ(turns, "33 84 85 92 118 ");
  EXPECT_EQ(counts, "45 50 ");
  EXPECT_EQ(keepsHome, "64 66 ");
}

}  // namespace family_traits_test
