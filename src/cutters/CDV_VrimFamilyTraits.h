// The traits record of a cutter family: what code outside the family's own class asks about it
// (the cut window, the cut run's steps and windows, the cut preview, the cut settings windows,
// print and cut, the workspace's mat and commands, the device windows). A question about a family is a field here, never a comparison of its code. Each
// family fills its record in its own file and registers it under its code with
// `RegisterCutterFamily`; the codes no supported family carries have theirs in
// families/CDV_VrimUncarriedFamilyCodes.cpp. The family questions of CDV_VrimFamilyCodes.h are
// reads of these records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CDV_Path;

// ---- the cut preview
// The machine the preview draws around the mat. The ones "BySubModel" choose by the sub-model.
enum class EDV_VrimPreviewFrame
{
  None,
  Westvale,
  SilverBullet,
  Gazelle,
  VzkBySubModel,  // the iDrell (sub-model 25) or the VZK
  KnkBySubModel,  // the Zing (sub-model 4) or the Silver Bullet's
  KnkForce,
  KnkZing,
  Tessun,
  SkyCut,
  Solo,
  Siser,
  Ecraft,
  Pazzles,
  Zumbra,
  SilhouetteBySubModel,  // SD, CAMEO, Portrait (sub-models 0, 1, 2), none for the others
  Cameo,
  Portrait,
  VevorSmart1,
  Roland,
};

// ---- print and cut
// The print-and-cut calibration window of the HP-GL plotter families.
enum class EDV_VrimPrintCutCalibration
{
  None,
  Generic,
  AmCoZa,
  BlackCat,
  Gazelle,
  Terrak,
  Janome,
  KnkOrbit,
  Rheinstern,
  SilverBullet,
  Westvale,
};
// The manual print-and-cut wizard of the HP-GL plotter families (None: another wizard or none).
enum class EDV_VrimPrintCutWizard
{
  None,
  Generic,
  AmCoZa,
  BlackCat,
  Terrak,
  Gazelle,
  Janome,
  Knk,
  Rheinstern,
  SilverBullet,
  Westvale,
};
// The auto-mark calibration window: the families that read the marks with a sensor (Terrak's and
// Pelliton's kinds) and the Galdro-DIY's own window.
enum class EDV_VrimAutoMarkCalibration
{
  None,
  Terrak,
  Pelliton,
  Galdro,
};

// ---- the cut run
// The window a cut run opens first (`CreateFamilyCutDialog`): none, the common cut settings
// window or one of the catalogue's own; a brand's own cut window is the one it registers for its
// family with the runner (`RegisterFamilyCutWindow`), over the kind named here.
enum class EDV_VrimCutWindow
{
  None,
  Settings,
  Ecraft,
  Roland,
  Graphtec,
  Silhouette,
};
// What a step of a cut run does (`CDV_VrimCutUI::InstallFamilyHooks`).
enum class EDV_VrimRunStep : uint8_t
{
  None,      // the run has no such step
  Window,    // the step's window: the family's own where one is registered for its code, else the
             // common one (the origin calibration has none: it tells as NotFound does)
  NotFound,  // the machine's window of the step is not built here: the run shows the family's
             // cutter-not-found message (m_nNotFoundMessageId) and stops
};
// The steps a cut run offers, each a step of the runner's table of the same name; the full steps
// by default (cut, settings, test cut, print and cut, calibrations, origin, tool change).
struct TDV_VrimRunSteps
{
  EDV_VrimRunStep m_Cut = EDV_VrimRunStep::Window;
  EDV_VrimRunStep m_Settings = EDV_VrimRunStep::Window;
  EDV_VrimRunStep m_TestCut = EDV_VrimRunStep::Window;
  EDV_VrimRunStep m_PrintAndCut = EDV_VrimRunStep::Window;
  EDV_VrimRunStep m_AutoPrintAndCut = EDV_VrimRunStep::Window;
  EDV_VrimRunStep m_Calibrate = EDV_VrimRunStep::Window;
  EDV_VrimRunStep m_CalibrateEdit = EDV_VrimRunStep::Window;
  EDV_VrimRunStep m_AutoMarkCalibrate = EDV_VrimRunStep::Window;
  EDV_VrimRunStep m_CalibrateOrigin = EDV_VrimRunStep::None;
  EDV_VrimRunStep m_SetOrigin = EDV_VrimRunStep::Window;
  EDV_VrimRunStep m_ReplaceTool = EDV_VrimRunStep::Window;

  bool operator==(const TDV_VrimRunSteps&) const = default;
};

// The profile with one step changed.
constexpr TDV_VrimRunSteps VrimWithRunStep(TDV_VrimRunSteps steps, EDV_VrimRunStep TDV_VrimRunSteps::*step,
                                           EDV_VrimRunStep what)
{
  steps.*step = what;
  return steps;
}

// ---- the step profiles the families' records take
// Cut, settings, test cut, print and cut, calibrations, origin, tool change.
inline constexpr TDV_VrimRunSteps kVrimFullRunSteps{};
// No cut at all.
inline constexpr TDV_VrimRunSteps kVrimNoRunSteps{EDV_VrimRunStep::None, EDV_VrimRunStep::None, EDV_VrimRunStep::None,
                                                  EDV_VrimRunStep::None, EDV_VrimRunStep::None, EDV_VrimRunStep::None,
                                                  EDV_VrimRunStep::None, EDV_VrimRunStep::None, EDV_VrimRunStep::None,
                                                  EDV_VrimRunStep::None, EDV_VrimRunStep::None};
// The cut window alone.
inline constexpr TDV_VrimRunSteps kVrimCutOnlyRunSteps{.m_Settings = EDV_VrimRunStep::None,
                                                       .m_TestCut = EDV_VrimRunStep::None,
                                                       .m_PrintAndCut = EDV_VrimRunStep::None,
                                                       .m_AutoPrintAndCut = EDV_VrimRunStep::None,
                                                       .m_Calibrate = EDV_VrimRunStep::None,
                                                       .m_CalibrateEdit = EDV_VrimRunStep::None,
                                                       .m_AutoMarkCalibrate = EDV_VrimRunStep::None,
                                                       .m_SetOrigin = EDV_VrimRunStep::None,
                                                       .m_ReplaceTool = EDV_VrimRunStep::None};
// The cut, settings and automatic print-and-cut windows.
inline constexpr TDV_VrimRunSteps kVrimWindowedRunSteps{.m_TestCut = EDV_VrimRunStep::None,
                                                        .m_PrintAndCut = EDV_VrimRunStep::None,
                                                        .m_Calibrate = EDV_VrimRunStep::None,
                                                        .m_CalibrateEdit = EDV_VrimRunStep::None,
                                                        .m_AutoMarkCalibrate = EDV_VrimRunStep::None,
                                                        .m_SetOrigin = EDV_VrimRunStep::None,
                                                        .m_ReplaceTool = EDV_VrimRunStep::None};
// A machine that reads the printed marks with its own sensor: the cut window, the automatic print
// and cut and its offsets editor.
inline constexpr TDV_VrimRunSteps kVrimSensorRunSteps{.m_Settings = EDV_VrimRunStep::None,
                                                      .m_TestCut = EDV_VrimRunStep::None,
                                                      .m_PrintAndCut = EDV_VrimRunStep::None,
                                                      .m_Calibrate = EDV_VrimRunStep::None,
                                                      .m_AutoMarkCalibrate = EDV_VrimRunStep::None,
                                                      .m_SetOrigin = EDV_VrimRunStep::None,
                                                      .m_ReplaceTool = EDV_VrimRunStep::None};
// Those and the settings window.
inline constexpr TDV_VrimRunSteps kVrimSensorRunStepsWithSettings =
    VrimWithRunStep(kVrimSensorRunSteps, &TDV_VrimRunSteps::m_Settings, EDV_VrimRunStep::Window);
// A machine whose cut, print-and-cut and calibration windows are not built here: each of those
// steps tells that the machine is not found; the settings window opens.
inline constexpr TDV_VrimRunSteps kVrimUnbuiltRunSteps{.m_Cut = EDV_VrimRunStep::NotFound,
                                                       .m_TestCut = EDV_VrimRunStep::None,
                                                       .m_PrintAndCut = EDV_VrimRunStep::NotFound,
                                                       .m_AutoPrintAndCut = EDV_VrimRunStep::None,
                                                       .m_Calibrate = EDV_VrimRunStep::NotFound,
                                                       .m_CalibrateEdit = EDV_VrimRunStep::NotFound,
                                                       .m_AutoMarkCalibrate = EDV_VrimRunStep::None,
                                                       .m_SetOrigin = EDV_VrimRunStep::None,
                                                       .m_ReplaceTool = EDV_VrimRunStep::None};
// Those and the origin calibration.
inline constexpr TDV_VrimRunSteps kVrimUnbuiltRunStepsWithOrigin =
    VrimWithRunStep(kVrimUnbuiltRunSteps, &TDV_VrimRunSteps::m_CalibrateOrigin, EDV_VrimRunStep::NotFound);

// The cutter settings window of the run's Settings step: the common one or a family's own.
enum class EDV_VrimCutterSettingsWindow
{
  Common,
  Vzk,
  Vantor1,
  Vantor2,
};
// What the print-and-cut window's Calibrate button opens.
enum class EDV_VrimPrintCutCalibrateButton
{
  ByMarkMode,             // the auto-mark calibration in mark mode 2, the calibration otherwise
  CalibrationIfEditable,  // the calibration, and only when the run has a calibrate-edit step
  CalibrationEdit,        // the calibrate-edit step
};
// The window of a run whose cutter is not found.
enum class EDV_VrimCutterNotFoundWindow
{
  Common,
  Network,  // the window of a cutter reached over the network (also for any cutter so connected)
  Silhouette,
};
// Where the preview puts the cut's origin and the feed arrows, before the corner and feed fields.
enum class EDV_VrimPreviewOrigin
{
  Common,               // corner 3 and the near side, unless the feed and corner fields say otherwise
  Corner3FeedsFromFar,  // corner 3, the feed arrows on the far side
  Corner2FeedsFromFar,  // corner 2, the feed arrows on the far side
  Corner2ShowsNoFeed,   // corner 2, no feed arrows
  Corner1,              // corner 1, the near side
  Corner0,              // corner 0, the near side
};
// The notice the cutter manager shows on adding a model of the family.
enum class EDV_VrimAddedCutterNotice
{
  None,
  Unlisted23,
  Brother,
};
// The automatic print-and-cut window of its own a family has (None: the plain HP-GL wizard when
// `m_bHpglAutoPrintCut`, otherwise none).
enum class EDV_VrimAutoPrintCutWindow
{
  None,
  Vzk,
  Graphtec,
  KnkOrbit,
  Pazzles,
  Silhouette,  // the wizard of a machine that reads the marks with its own sensor, and its offsets editor
};

// A mat's height and width in thousandths of an inch ({0, 0}: none).
struct TDV_VrimMatSize
{
  int32_t m_nHeight = 0;
  int32_t m_nWidth = 0;

  bool IsSet() const { return m_nHeight > 0 && m_nWidth > 0; }
  bool operator==(const TDV_VrimMatSize&) const = default;
};

struct TDV_VrimFamilyTraits
{
  EDV_VrimCutWindow m_CutWindow = EDV_VrimCutWindow::Settings;
  TDV_VrimRunSteps m_RunSteps = kVrimFullRunSteps;
  // The set-origin window, confirmed, leaves the machine the home it keeps: the device is not
  // asked to take the head's place as its home.
  bool m_bSetOriginKeepsHome = false;
  // The second cut mode is "Scrap" instead of the cut from the origin: the preview draws the cut
  // where it lies and a run of several jobs goes on without the "sent" notice.
  bool m_bScrapCutMode = false;
  bool m_bTurnsMat = false;      // the mat is turned a quarter turn for the cut
  bool m_bCountsSheets = false;  // print and cut over several sheets, counted by the sub-model
  EDV_VrimPreviewFrame m_Frame = EDV_VrimPreviewFrame::Westvale;
  bool m_bPreviewsMachine = false;  // the preview zooms to the machine, not the mat
  bool m_bFeedsFromFar = false;     // the feed arrows on the far side, the origin in corner 3
  bool m_bOriginInCorner0 = false;  // the preview puts the cut's origin in corner 0
  bool m_bShowsNoFeed = false;      // the preview draws no feed arrows
  EDV_VrimPrintCutCalibration m_Calibration = EDV_VrimPrintCutCalibration::Generic;
  EDV_VrimPrintCutWizard m_Wizard = EDV_VrimPrintCutWizard::Generic;
  EDV_VrimAutoMarkCalibration m_AutoMark = EDV_VrimAutoMarkCalibration::None;
  bool m_bMarkLayoutA = false;       // the Silhouette print-and-cut marks take layout A
  bool m_bHpglAutoPrintCut = false;  // print and cut reads the marks through the HP-GL wizard

  // ---- the cut run's windows
  EDV_VrimCutterSettingsWindow m_SettingsWindow = EDV_VrimCutterSettingsWindow::Common;
  EDV_VrimPrintCutCalibrateButton m_PrintCutCalibrate = EDV_VrimPrintCutCalibrateButton::ByMarkMode;
  // Closing the calibrate-edit window goes on with the cut, but not as a print and cut.
  bool m_bCalibrateEditEndsPrintCut = false;
  // A print and cut sent, the run asks whether to send it again instead of telling it was sent.
  bool m_bOffersPrintCutResend = false;
  EDV_VrimCutterNotFoundWindow m_NotFoundWindow = EDV_VrimCutterNotFoundWindow::Common;
  // ---- the cut preview's origin
  EDV_VrimPreviewOrigin m_PreviewOrigin = EDV_VrimPreviewOrigin::Common;
  // The one sub-model whose preview puts the origin elsewhere (-1: none), and where.
  int64_t m_nPreviewOriginSubModel = -1;
  EDV_VrimPreviewOrigin m_SubModelPreviewOrigin = EDV_VrimPreviewOrigin::Common;
  // The turned mat is moved by the mat's sides swapped when the preview lies horizontal.
  bool m_bTurnedPreviewSwapsSides = false;
  // ---- the cut settings windows
  // The test cut is a window of its own: the cut window's test cut button ends the window for it.
  bool m_bTestCutEndsCutWindow = false;
  bool m_bCutWindowPicksSubModel = false;  // the model chosen in the cut window is the cutter's sub-model
  EDV_VrimAddedCutterNotice m_AddedNotice = EDV_VrimAddedCutterNotice::None;
  bool m_bFifteenInchMat = false;           // a model added sets the material to the 15-inch mat
  bool m_bSaveCutTicksMarks = false;        // the save-cut window opens with its marks box ticked
  bool m_bSaveCutNamesBarcodeFile = false;  // the save-cut window names the file by the marks' barcode
  // ---- print and cut
  // The name the family's own pages of the help end with ("": none): the calibration, auto-mark
  // and print-and-cut windows show "<page>_<name>" of their help folder where it holds one
  // (`VrimFamilyHintPage`), their common page otherwise.
  std::string_view m_HintPages{};
  EDV_VrimAutoPrintCutWindow m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::None;
  // ---- the workspace and the device windows
  // The machine's name the mat draws under a cutter of the family ("": none), unless the cutter's
  // sub-model has a name of its own in m_MatSubModelLabels (by sub-model, "": the family's).
  std::string_view m_MatLabel{};
  std::array<std::string_view, 3> m_MatSubModelLabels{};
  // The workspace's Calibrate Origin command runs the origin calibration (others: a notice).
  bool m_bCalibratesOrigin = false;
  // The string id of the message the cutter-not-found window shows.
  int32_t m_nNotFoundMessageId = 3107;
  // The one mat each sub-model cuts on, by sub-model (none set: any the edition offers): the
  // new-project window starts with it and offers it alone, as the Document section's sizes and
  // the mat-size menu do.
  std::array<TDV_VrimMatSize, 2> m_SubModelMats{};

  bool operator==(const TDV_VrimFamilyTraits&) const = default;
};

// What a code without a record answers: no cut window, no steps, no print and cut.
constexpr TDV_VrimFamilyTraits VrimNoFamilyTraits()
{
  TDV_VrimFamilyTraits traits;
  traits.m_CutWindow = EDV_VrimCutWindow::None;
  traits.m_RunSteps = kVrimNoRunSteps;
  traits.m_Calibration = EDV_VrimPrintCutCalibration::None;
  traits.m_Wizard = EDV_VrimPrintCutWizard::None;
  return traits;
}

// Registers the record of a family code. A code has one record: registering a code again fails
// (false) unless the record is the same. The supported families' records are registered the first
// time a record is asked for (`InstallCutterFamilyTraits`).
bool RegisterCutterFamily(int32_t code, const TDV_VrimFamilyTraits& traits);
// Removes the record of a code (a test's family).
void UnregisterCutterFamily(int32_t code);
// The record of a code, or null when no family registered one.
const TDV_VrimFamilyTraits* FindCutterFamilyTraits(int32_t code);
// The record of a code, or `VrimNoFamilyTraits()` when no family registered one.
TDV_VrimFamilyTraits GetCutterFamilyTraits(int32_t code);
// Registers the records of every supported family and of the codes no supported family carries.
void InstallCutterFamilyTraits();

// The page of a help folder a window shows for the family: "<page>_<m_HintPages>" where the
// folder holds "<page>_<m_HintPages>.html", else `page` itself.
std::string VrimFamilyHintPage(int32_t family, const std::string& page, const CDV_Path& folder);
