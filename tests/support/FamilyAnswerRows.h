// The catalogue's answers, written out as data, in two tables:
// - kFamilyAnswerRows: every family code's answers, one row per code from kVrimFamilyFirstCode to
//   kVrimFamilyLastCode (the codes no family carries included): what the code's traits record
//   says, the answers the program gives for it, the cut window, the run's steps and the devices of
//   the families that carry it. Every test that asks a question of each code reads its answer
//   from this row: the records (FamilyTraitsTest), the family questions (FamilyCodesTest), the
//   cut windows, steps and devices (FamilyAnswersTest), the print-and-cut wizards and
//   calibrations (BrandVariantsTest, AutoWizardTest, AutoMarkCalibrationTest).
// - kFamilyRows: every family of the supported list, one row per family: the names it keeps and
//   shows (SupportedFamilyListTest) and its mark sets (FamilyMarkSetsTest).
// A new family adds its row to kFamilyRows and, for a code of its own, the code's row to
// kFamilyAnswerRows; no other test counts the families or names the last code.
#pragma once

#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace vrimtest::family_answers {

using F = EDV_VrimPreviewFrame;
using C = EDV_VrimPrintCutCalibration;
using W = EDV_VrimPrintCutWizard;
using A = EDV_VrimAutoMarkCalibration;

// One code's row:
// - the record as the traits test describes it: each field whose value is not the common
//   answer's, in the record's order, as its name for a yes, "name=no" for a no and "name=value"
//   for another value ("" is the common answer in every field);
// - the yes-or-no questions the code answers yes, by the names of FamilyAnswersTest's questions;
// - the preview's frame, the print-and-cut calibration and wizard and the auto-mark window;
// - the cut window ("CDV_VrimCut<kind>2Dialog" by its kind, "" for none), the run-step profile,
//   the devices of the families of the supported list that carry the code, in list order ("" for
//   none; each family's devices of its sub-models joined by "/" unless every sub-model has the
//   same; "CDV_VrimDevice<name>" by its name), the mat's machine labels and the string id of the
//   cutter-not-found message.
struct FamilyAnswerRow
{
  // The code is the row's key, yet FindRow never reads it: a row is found by its position alone.
  // RowsHoldEveryCodeInOrder compares this field with that position while compiling, so a wrong
  // number here stops the build instead of giving one code another code's answers. In the table as
  // it stands the first row is code 1 and the last is code 147.
  int32_t m_nCode;
  // Only departures from the common answer are written, so a field missing here still has a value:
  // code 77 says "Calibration=None" and nothing of the wizard, and its wizard column is Generic.
  // The order of the words matters, as the text follows the record's own order. A quoted value may
  // hold spaces, so Words is not the way to take this text apart: the MatLabel value of code 108
  // would come back in three pieces.
  const char* m_pszRecord;
  // AnswersYes splits this text at spaces and compares whole words, so each question must be spelt
  // exactly and the order of the words makes no difference to it. The list is not the record said
  // again: EditsSensorOffset stands in the rows whose auto-mark window is Terrak or Pelliton
  // (codes 8 and 11) but not in the Galdro row (code 128), and SetOriginKeepsHome in the record of
  // code 64 has no word here.
  const char* m_pszYes;
  // Westvale is the common answer, which is why a record without "Frame=" pairs with F::Westvale
  // here. The three values ending in BySubModel (codes 39, 64 and 107) name no single frame: for
  // those codes the sub-model decides, so a test can't take this column as the final frame.
  // F::None is an answer of its own and must be written out, as for code 58.
  F m_Frame;
  // Generic is the common answer and None has to be stated in the record. This column and the
  // wizard's are independent, so neither may be worked out from the other: code 17 has no
  // calibration but the Terrak wizard, while code 65 has the Terrak calibration and no wizard.
  C m_Calibration;
  // Generic again is the common answer. Where the two columns differ, both are meant: code 64
  // pairs the Terrak calibration with the Knk wizard, and codes 77, 103, 122, 134 and 135 keep the
  // Generic wizard although their calibration is None.
  W m_Wizard;
  // Here the common answer is None, unlike the two columns before it, so a record names AutoMark
  // only when the code has such a window. The other values in the table are Terrak, Pelliton and
  // Galdro.
  A m_AutoMark;
  // The kind goes into the middle of the class name: "Settings" stands for
  // CDV_VrimCutSettings2Dialog. This column can say more than the record does: the records of
  // codes 65 and 66 have no "CutWindow=", yet both rows name a window of their own instead of
  // "Settings". An empty kind pairs with the record's "CutWindow=None", and the rows that have it
  // also have no devices.
  const char* m_pszCutWindow;
  // The profile follows the record's RunSteps under other names: None is "none", CutOnly
  // "cutOnly", Windowed "windowed", Sensor "silhouette", SensorWithSettings "silhouetteSettings",
  // Unbuilt "vantor1" and UnbuiltWithOrigin "vantor23"; a record without RunSteps gives "full".
  // Code 85 is the exception, with "pazzlesVue" and no RunSteps in its record. Rows with "none"
  // also answer the question NoSteps yes; the vantor profiles don't.
  const char* m_pszSteps;
  // A space parts families and a slash parts the sub-models of one family, so the two must not be
  // mixed up. Code 96 has "Blacksail Morvik", two families with one device each, while code 80 has
  // "Mutoh/Mutoh/Vzk", one family whose third sub-model differs. The entries follow the order of
  // the code's rows in kFamilyRows, and a code is empty here exactly when it has no row there, as
  // codes 2 and 12.
  const char* m_pszDevices;
  // Where a code has several labels they are joined by slashes, those of the numbered sub-models
  // first and the general one last: the record of code 107 gives MatLabel0, MatLabel1, MatLabel2
  // and MatLabel, and its four labels stand in that order. The labels themselves contain spaces,
  // so only the slash separates them. Empty means that the record names no label.
  const char* m_pszMatLabel;
  // Code 118 is the one row with another id, 3077, and its record says so with NotFoundMessage. A
  // "NotFound=" word in a record is a different matter and leaves this id alone: codes 65 and 107
  // both have one and still carry 3107.
  int32_t m_nNotFoundMessageId;
};

// The position of a row is its code less kVrimFamilyFirstCode, so code 128 stands at index 127 and
// a row put in or taken out moves every row after it. Each row is filled by position, in the order
// of the struct's members, so a new member in the middle means a change to every row. Long texts
// are split into neighbouring literals that the compiler joins with nothing between them; the
// space at the end of a piece is part of the text and keeps two words apart.
inline constexpr FamilyAnswerRow kFamilyAnswerRows[] = {
    {1, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Refine", "", 3107},
    {2, "Calibration=None Wizard=None", "", F::Westvale, C::None, W::None, A::None, "Settings", "full", "", "", 3107},
    {3, "FeedsFromFar Calibration=AmCoZa Wizard=AmCoZa AutoMark=Pelliton HpglAutoPrintCut",
     "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::AmCoZa, W::AmCoZa, A::Pelliton, "Settings",
     "full", "AmCoZa", "", 3107},
    {4, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "AnaGraph", "", 3107},
    {5, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Apd", "", 3107},
    {6, "Calibration=None Wizard=None HpglAutoPrintCut", "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None,
     "Settings", "full", "SkyCut", "", 3107},
    {7, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Saga", "", 3107},
    {8, "AutoMark=Terrak", "EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full",
     "Saga", "", 3107},
    {9, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "ArtSign", "", 3107},
    {10, "FeedsFromFar", "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Asc365", "",
     3107},
    {11, "AutoMark=Pelliton HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic,
     W::Generic, A::Pelliton, "Settings", "full", "Galdor", "", 3107},
    {12, "HpglAutoPrintCut", "HpglAutoPrintCut", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "",
     "", 3107},
    {13, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PlotterGeneric", "", 3107},
    {14, "Frame=SilverBullet FeedsFromFar Calibration=BlackCat Wizard=BlackCat AutoMark=Terrak HpglAutoPrintCut",
     "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::SilverBullet, C::BlackCat, W::BlackCat, A::Terrak,
     "Settings", "full", "BlackCatHpgl", "", 3107},
    {15, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "", "", 3107},
    {16, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {17, "Calibration=None Wizard=Terrak AutoMark=Terrak AutoPrintCut=Vzk", "EditsSensorOffset AutoPrintCutVzk",
     F::Westvale, C::None, W::Terrak, A::Terrak, "Settings", "full", "Vzk", "", 3107},
    {18, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Bridge", "", 3107},
    {19, "Calibration=None Wizard=None Notice=Brother", "NoticeBrother", F::Westvale, C::None, W::None, A::None,
     "Settings", "full", "Brother", "", 3107},
    {20, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Calortrans", "", 3107},
    {21, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Copam", "", 3107},
    {22, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Cotek", "", 3107},
    {23, "Calibration=None Wizard=None Notice=Unlisted23", "Notice23", F::Westvale, C::None, W::None, A::None,
     "Settings", "full", "", "", 3107},
    {24, "AutoMark=Terrak HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic,
     A::Terrak, "Settings", "full", "CrocCut", "", 3107},
    {25, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PCut", "", 3107},
    {26, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "CutOk", "", 3107},
    {27, "CutWindow=None RunSteps=None Frame=None OriginInCorner0 ShowsNoFeed Calibration=None Wizard=None",
     "NoSteps OriginInCorner0 ShowsNoFeed", F::None, C::None, W::None, A::None, "", "none", "", "", 3107},
    {28, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Dgi", "", 3107},
    {29, "CutWindow=None RunSteps=None Calibration=None Wizard=None", "NoSteps", F::Westvale, C::None, W::None, A::None,
     "", "none", "", "", 3107},
    {30, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Dika", "", 3107},
    {31, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PlotterGeneric", "", 3107},
    {32, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "EastSign", "", 3107},
    {33,
     "CutWindow=Ecraft RunSteps=CutOnly TurnsMat Frame=Ecraft Calibration=None Wizard=None Origin=Corner2ShowsNoFeed "
     "TurnedSwapsSides",
     "TurnsMat Corner2ShowsNoFeed TurnedSwapsSides", F::Ecraft, C::None, W::None, A::None, "Ecraft", "cutOnly",
     "Ecraft", "", 3107},
    {34, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {35, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "FlyCut", "", 3107},
    {36, "FeedsFromFar", "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full",
     "FocusBinding", "", 3107},
    {37, "AutoMark=Terrak", "EditsSensorOffset", F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full",
     "Saga", "", 3107},
    {38, "Frame=Gazelle ShowsNoFeed Calibration=Gazelle Wizard=Gazelle Hints='gazelle'", "ShowsNoFeed HintsGazelle",
     F::Gazelle, C::Gazelle, W::Gazelle, A::None, "Settings", "full", "Gazelle", "", 3107},
    {39,
     "Frame=VzkBySubModel PreviewsMachine Calibration=None Wizard=Terrak AutoMark=Terrak SettingsWindow=Vzk "
     "Origin=Corner3FeedsFromFar OriginSubModel=25:Corner0 TestCutEndsWindow AutoPrintCut=Vzk",
     "PreviewsMachine EditsSensorOffset VzkSettingsWindow OriginBySubModel TestCutEndsWindow AutoPrintCutVzk",
     F::VzkBySubModel, C::None, W::Terrak, A::Terrak, "Settings", "full", "Vzk Vzk VzkIDrell Vzk Vzk", "", 3107},
    {40, "CutWindow=None RunSteps=None Frame=None PreviewsMachine ShowsNoFeed Calibration=None Wizard=None",
     "NoSteps PreviewsMachine ShowsNoFeed", F::None, C::None, W::None, A::None, "", "none", "", "", 3107},
    {41, "CutWindow=None RunSteps=None Calibration=None Wizard=None", "NoSteps", F::Westvale, C::None, W::None, A::None,
     "", "none", "", "", 3107},
    {42, "CutWindow=Roland RunSteps=Windowed Calibration=None Wizard=None HpglAutoPrintCut", "HpglAutoPrintCut",
     F::Westvale, C::None, W::None, A::None, "Roland", "windowed", "Roland", "", 3107},
    {43, "Calibration=None Wizard=None", "", F::Westvale, C::None, W::None, A::None, "Settings", "full", "GerCutter",
     "", 3107},
    {44, "FeedsFromFar", "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Goldcut",
     "", 3107},
    {45, "CountsSheets Calibration=Terrak Wizard=Terrak AutoMark=Terrak", "CountsSheets EditsSensorOffset", F::Westvale,
     C::Terrak, W::Terrak, A::Terrak, "Settings", "full", "", "", 3107},
    {46, "CutWindow=Graphtec RunSteps=Windowed FeedsFromFar Calibration=None Wizard=None AutoPrintCut=Graphtec",
     "FeedsFromFar AutoPrintCutGraphtec", F::Westvale, C::None, W::None, A::None, "Graphtec", "windowed", "Graphtec",
     "", 3107},
    {47, "CutWindow=None RunSteps=None Calibration=None Wizard=None", "NoSteps", F::Westvale, C::None, W::None, A::None,
     "", "none", "", "", 3107},
    {48, "AutoMark=Pelliton HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic,
     W::Generic, A::Pelliton, "Settings", "full", "Darvo", "", 3107},
    {49, "Frame=SilverBullet FeedsFromFar Calibration=Terrak Wizard=Terrak AutoMark=Terrak HpglAutoPrintCut",
     "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::SilverBullet, C::Terrak, W::Terrak, A::Terrak, "Settings",
     "full", "Terrak", "", 3107},
    {50, "CountsSheets Frame=SilverBullet FeedsFromFar Calibration=Terrak Wizard=Terrak AutoMark=Terrak SaveTicksMarks",
     "CountsSheets FeedsFromFar EditsSensorOffset SaveTicksMarks", F::SilverBullet, C::Terrak, W::Terrak, A::Terrak,
     "Settings", "full", "", "", 3107},
    {51, "AutoMark=Pelliton HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic,
     W::Generic, A::Pelliton, "Settings", "full", "HefeiKaxing", "", 3107},
    {52, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Helo", "", 3107},
    {53, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {54, "FeedsFromFar AutoMark=Pelliton HpglAutoPrintCut", "FeedsFromFar HpglAutoPrintCut EditsSensorOffset",
     F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full", "Pelliton", "", 3107},
    {55, "AutoMark=Pelliton HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic,
     W::Generic, A::Pelliton, "Settings", "full", "Summa", "", 3107},
    {56, "AutoMark=Pelliton HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic,
     W::Generic, A::Pelliton, "Settings", "full", "Summa", "", 3107},
    {57, "FeedsFromFar", "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Ioline", "",
     3107},
    {58, "Frame=None Calibration=Janome Wizard=Janome AutoMark=Terrak HpglAutoPrintCut Origin=Corner2FeedsFromFar",
     "HpglAutoPrintCut EditsSensorOffset Corner2FeedsFromFar", F::None, C::Janome, W::Janome, A::Terrak, "Settings",
     "full", "Janome", "", 3107},
    {59, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "JiaChen", "", 3107},
    {60, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {61, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Kasa", "", 3107},
    {62, "Calibration=None Wizard=None", "", F::Westvale, C::None, W::None, A::None, "Settings", "full", "Katana", "",
     3107},
    {63, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "KingCut", "", 3107},
    {64, "SetOriginKeepsHome Frame=KnkBySubModel FeedsFromFar Calibration=Terrak Wizard=Knk", "FeedsFromFar",
     F::KnkBySubModel, C::Terrak, W::Knk, A::None, "Settings", "full", "Knk", "", 3107},
    {65,
     "Frame=KnkForce FeedsFromFar Calibration=Terrak Wizard=None Calibrate=CalibrationEdit NotFound=Network "
     "Hints='knkforce'",
     "FeedsFromFar CalibrateOpensEdit KnkForceColourJob NetworkNotFound KnkForcePresets HintsKnkForce", F::KnkForce,
     C::Terrak, W::None, A::None, "KnkForce", "full", "KnkForce", "", 3107},
    {66,
     "SetOriginKeepsHome Frame=KnkZing FeedsFromFar Calibration=KnkOrbit Wizard=None "
     "Calibrate=CalibrationIfEditable Hints='knkorbit' AutoPrintCut=KnkOrbit",
     "FeedsFromFar CalibrateIfEditable HintsKnkOrbit AutoPrintCutKnkOrbit", F::KnkZing, C::KnkOrbit, W::None, A::None,
     "KnkOrbit", "full", "KnkOrbit", "", 3107},
    {67, "Frame=Tessun FeedsFromFar Calibration=Terrak Wizard=Terrak AutoMark=Terrak HpglAutoPrintCut",
     "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Tessun, C::Terrak, W::Terrak, A::Terrak, "Settings", "full",
     "Tessun", "", 3107},
    {68, "FeedsFromFar AutoMark=Terrak HpglAutoPrintCut", "FeedsFromFar HpglAutoPrintCut EditsSensorOffset",
     F::Westvale, C::Generic, W::Generic, A::Terrak, "Settings", "full", "Liyu", "", 3107},
    {69, "Frame=Zumbra OriginInCorner0 Calibration=None Wizard=None AutoMark=Terrak HpglAutoPrintCut",
     "OriginInCorner0 HpglAutoPrintCut EditsSensorOffset", F::Zumbra, C::None, W::None, A::Terrak, "Settings", "full",
     "LikCut", "", 3107},
    {70, "Frame=Zumbra OriginInCorner0 Calibration=None Wizard=None AutoMark=Terrak HpglAutoPrintCut Hints='zumbra'",
     "OriginInCorner0 HpglAutoPrintCut EditsSensorOffset HintsZumbra", F::Zumbra, C::None, W::None, A::Terrak,
     "Settings", "full", "Zumbra", "", 3107},
    {71, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {72, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Marsh", "", 3107},
    {73, "FeedsFromFar Calibration=None Wizard=None", "FeedsFromFar", F::Westvale, C::None, W::None, A::None,
     "Settings", "full", "MasterPlexCutter", "", 3107},
    {74, "HpglAutoPrintCut", "HpglAutoPrintCut", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full",
     "Mimaki", "", 3107},
    {75, "Calibration=None Wizard=None HpglAutoPrintCut", "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None,
     "Settings", "full", "Jinka/SkyCut/SkyCut/SkyCut", "", 3107},
    {76, "Calibration=None Wizard=None HpglAutoPrintCut Mat0=8000x10000 Mat1=7500x10500", "HpglAutoPrintCut",
     F::Westvale, C::None, W::None, A::None, "Settings", "full", "", "", 3107},
    {77, "Calibration=None", "", F::Westvale, C::None, W::Generic, A::None, "Settings", "full", "", "", 3107},
    {78, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {79, "Calibration=None Wizard=None HpglAutoPrintCut", "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None,
     "Settings", "full", "SkyCut", "", 3107},
    {80, "AutoMark=Pelliton HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic,
     W::Generic, A::Pelliton, "Settings", "full", "Mutoh/Mutoh/Vzk", "", 3107},
    {81, "AutoMark=Pelliton HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic,
     W::Generic, A::Pelliton, "Settings", "full", "MyCut", "", 3107},
    {82, "Frame=Tessun FeedsFromFar Calibration=Terrak Wizard=Terrak AutoMark=Terrak HpglAutoPrintCut OffersResend",
     "FeedsFromFar HpglAutoPrintCut EditsSensorOffset OffersResend", F::Tessun, C::Terrak, W::Terrak, A::Terrak,
     "Settings", "full", "Tessun", "", 3107},
    {83, "Calibration=Terrak Wizard=Terrak AutoMark=Terrak HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset",
     F::Westvale, C::Terrak, W::Terrak, A::Terrak, "Settings", "full", "OmniSignPlus", "", 3107},
    {84, "TurnsMat Frame=Pazzles Calibration=None Wizard=None Origin=Corner1", "TurnsMat Corner1", F::Pazzles, C::None,
     W::None, A::None, "Settings", "full", "Pazzles", "", 3107},
    {85, "TurnsMat Frame=Pazzles Calibration=None Wizard=None Origin=Corner1 AutoPrintCut=Pazzles",
     "TurnsMat Corner1 AutoPrintCutPazzles", F::Pazzles, C::None, W::None, A::None, "Settings", "pazzlesVue",
     "PazzlesVue", "", 3107},
    {86, "Calibration=None Wizard=None", "", F::Westvale, C::None, W::None, A::None, "Settings", "full",
     "PazzlesMighty", "", 3107},
    {87, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PCut", "", 3107},
    {88, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PixMax", "", 3107},
    {89, "Frame=SilverBullet FeedsFromFar", "FeedsFromFar", F::SilverBullet, C::Generic, W::Generic, A::None,
     "Settings", "full", "PlotterGeneric", "", 3107},
    {90, "AutoMark=Pelliton HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic,
     W::Generic, A::Pelliton, "Settings", "full", "Galdor", "", 3107},
    {91, "FeedsFromFar", "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Strandel",
     "", 3107},
    {92, "TurnsMat", "TurnsMat", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "", "", 3107},
    {93, "FeedsFromFar", "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "", "",
     3107},
    {94, "FeedsFromFar", "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Rabbit", "",
     3107},
    {95, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Ramtin", "", 3107},
    {96, "FeedsFromFar", "FeedsFromFar", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full",
     "Blacksail Morvik", "", 3107},
    {97, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Refine", "", 3107},
    {98, "Calibration=Rheinstern Wizard=Rheinstern", "", F::Westvale, C::Rheinstern, W::Rheinstern, A::None, "Settings",
     "full", "Rheinstern", "", 3107},
    {99, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {100, "CutWindow=Roland RunSteps=Windowed Frame=Roland Calibration=None Wizard=None HpglAutoPrintCut",
     "HpglAutoPrintCut", F::Roland, C::None, W::None, A::None, "Roland", "windowed", "Roland", "", 3107},
    {101, "AutoMark=Terrak HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic,
     A::Terrak, "Settings", "full", "Saga", "", 3107},
    {102, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full",
     "Secabo/Secabo/Secabo/Secabo/Secabo/Saga/Saga", "", 3107},
    {103, "Calibration=None HpglAutoPrintCut", "HpglAutoPrintCut", F::Westvale, C::None, W::Generic, A::None,
     "Settings", "full", "Saga", "", 3107},
    {104, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "SignKey", "", 3107},
    {105, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "SignMax", "", 3107},
    {106, "CutWindow=None RunSteps=None Calibration=None Wizard=None", "NoSteps", F::Westvale, C::None, W::None,
     A::None, "", "none", "", "", 3107},
    {107,
     "CutWindow=Silhouette RunSteps=Sensor Frame=SilhouetteBySubModel OriginInCorner0 Calibration=None Wizard=None "
     "EditEndsPrintCut NotFound=Silhouette AutoPrintCut=Silhouette MatLabel='Silhouette' MatLabel0='Silhouette SD' "
     "MatLabel1='Silhouette "
     "CAMEO' MatLabel2='Silhouette Portrait'",
     "Silhouette OriginInCorner0 EditEndsPrintCut SilhouetteNotFound AutoPrintCutSilhouette", F::SilhouetteBySubModel,
     C::None, W::None, A::None, "Silhouette", "silhouette", "SilhouetteCameo SilhouettePortrait Silhouette",
     "Silhouette SD/Silhouette CAMEO/Silhouette Portrait/Silhouette", 3107},
    {108,
     "CutWindow=Silhouette RunSteps=SensorWithSettings Frame=Cameo OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA AutoPrintCut=Silhouette MatLabel='Silhouette CAMEO 3'",
     "Silhouette OriginInCorner0 MarkLayoutA AutoPrintCutSilhouette", F::Cameo, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouetteCameo3", "Silhouette CAMEO 3", 3107},
    {109,
     "CutWindow=Silhouette RunSteps=SensorWithSettings Frame=Cameo OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA PicksSubModel AutoPrintCut=Silhouette MatLabel='Silhouette CAMEO 4'",
     "Silhouette OriginInCorner0 MarkLayoutA PicksSubModel AutoPrintCutSilhouette", F::Cameo, C::None, W::None, A::None,
     "Silhouette", "silhouetteSettings", "SilhouetteCameo4", "Silhouette CAMEO 4", 3107},
    {110,
     "CutWindow=Silhouette RunSteps=SensorWithSettings Frame=Cameo OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA AutoPrintCut=Silhouette MatLabel='Silhouette CAMEO 5'",
     "Silhouette OriginInCorner0 MarkLayoutA AutoPrintCutSilhouette", F::Cameo, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouetteCameo5", "Silhouette CAMEO 5", 3107},
    {111,
     "CutWindow=Silhouette RunSteps=SensorWithSettings Frame=Cameo OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA AutoPrintCut=Silhouette MatLabel='Silhouette Curio'",
     "Silhouette OriginInCorner0 MarkLayoutA AutoPrintCutSilhouette", F::Cameo, C::None, W::None, A::None, "Silhouette",
     "silhouetteSettings", "SilhouetteCurio", "Silhouette Curio", 3107},
    {112, "CutWindow=Silhouette RunSteps=SensorWithSettings Calibration=None Wizard=None AutoPrintCut=Silhouette",
     "Silhouette AutoPrintCutSilhouette", F::Westvale, C::None, W::None, A::None, "Silhouette", "silhouetteSettings",
     "", "", 3107},
    {113,
     "CutWindow=Silhouette RunSteps=SensorWithSettings Frame=Portrait OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA AutoPrintCut=Silhouette MatLabel='Silhouette Portrait 2'",
     "Silhouette OriginInCorner0 MarkLayoutA AutoPrintCutSilhouette", F::Portrait, C::None, W::None, A::None,
     "Silhouette", "silhouetteSettings", "SilhouettePortrait2", "Silhouette Portrait 2", 3107},
    {114,
     "CutWindow=Silhouette RunSteps=SensorWithSettings Frame=Portrait OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA AutoPrintCut=Silhouette MatLabel='Silhouette Portrait 3'",
     "Silhouette OriginInCorner0 MarkLayoutA AutoPrintCutSilhouette", F::Portrait, C::None, W::None, A::None,
     "Silhouette", "silhouetteSettings", "SilhouettePortrait3", "Silhouette Portrait 3", 3107},
    {115,
     "CutWindow=Silhouette RunSteps=SensorWithSettings Frame=Portrait OriginInCorner0 Calibration=None Wizard=None "
     "MarkLayoutA AutoPrintCut=Silhouette MatLabel='Silhouette Portrait 4'",
     "Silhouette OriginInCorner0 MarkLayoutA AutoPrintCutSilhouette", F::Portrait, C::None, W::None, A::None,
     "Silhouette", "silhouetteSettings", "SilhouettePortrait4", "Silhouette Portrait 4", 3107},
    {116, "Calibration=None Wizard=None HpglAutoPrintCut", "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None,
     "Settings", "full", "Singer", "", 3107},
    {117, "Frame=Siser Calibration=None Wizard=None HpglAutoPrintCut Origin=Corner2FeedsFromFar",
     "HpglAutoPrintCut Corner2FeedsFromFar", F::Siser, C::None, W::None, A::None, "Settings", "full", "Siser", "",
     3107},
    {118,
     "CutWindow=None RunSteps=Unbuilt ScrapCutMode TurnsMat Frame=None OriginInCorner0 ShowsNoFeed Calibration=None "
     "Wizard=None SettingsWindow=Vantor1 NotFoundMessage=3077",
     "Vantor12 Vantor TurnsMat OriginInCorner0 ShowsNoFeed Vantor1SettingsWindow", F::None, C::None, W::None, A::None,
     "", "vantor1", "", "", 3077},
    {119,
     "CutWindow=None RunSteps=UnbuiltWithOrigin ScrapCutMode Frame=None ShowsNoFeed Calibration=None Wizard=None "
     "SettingsWindow=Vantor2 CalibratesOrigin",
     "Vantor12 Vantor ShowsNoFeed Vantor2SettingsWindow CalibratesOrigin", F::None, C::None, W::None, A::None, "",
     "vantor23", "", "", 3107},
    {120, "CutWindow=None RunSteps=UnbuiltWithOrigin Frame=None ShowsNoFeed Calibration=None Wizard=None",
     "Vantor ShowsNoFeed", F::None, C::None, W::None, A::None, "", "vantor23", "", "", 3107},
    {121,
     "Frame=SilverBullet FeedsFromFar Calibration=SilverBullet Wizard=SilverBullet AutoMark=Terrak HpglAutoPrintCut",
     "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::SilverBullet, C::SilverBullet, W::SilverBullet, A::Terrak,
     "Settings", "full", "SilverBullet", "", 3107},
    {122, "Calibration=None HpglAutoPrintCut", "HpglAutoPrintCut", F::Westvale, C::None, W::Generic, A::None,
     "Settings", "full", "Saga", "", 3107},
    {123, "Frame=SkyCut FeedsFromFar Calibration=None Wizard=None HpglAutoPrintCut SaveNamesBarcode",
     "FeedsFromFar HpglAutoPrintCut SaveNamesBarcode", F::SkyCut, C::None, W::None, A::None, "Settings", "full",
     "SkyCut", "", 3107},
    {124, "CutWindow=Graphtec RunSteps=Windowed Calibration=None Wizard=None AutoPrintCut=Graphtec",
     "AutoPrintCutGraphtec", F::Westvale, C::None, W::None, A::None, "Graphtec", "windowed", "Graphtec", "", 3107},
    {125, "Frame=Solo ShowsNoFeed Calibration=None Wizard=None HpglAutoPrintCut", "ShowsNoFeed HpglAutoPrintCut",
     F::Solo, C::None, W::None, A::None, "Settings", "full", "SkyCut", "", 3107},
    {126, "AutoMark=Pelliton HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic,
     W::Generic, A::Pelliton, "Settings", "full", "Summa", "", 3107},
    {127, "FeedsFromFar AutoMark=Pelliton HpglAutoPrintCut", "FeedsFromFar HpglAutoPrintCut EditsSensorOffset",
     F::Westvale, C::Generic, W::Generic, A::Pelliton, "Settings", "full", "Galdor", "", 3107},
    {128, "AutoMark=Galdro HpglAutoPrintCut", "HpglAutoPrintCut", F::Westvale, C::Generic, W::Generic, A::Galdro,
     "Settings", "full", "GaldorCraft", "", 3107},
    {129, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "PlotterGeneric", "", 3107},
    {130, "HpglAutoPrintCut", "HpglAutoPrintCut", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full",
     "SkyCut/SkyCut/UKCutter/UKCutter/SkyCut", "", 3107},
    {131, "FeedsFromFar Calibration=Westvale Wizard=Westvale AutoMark=Pelliton HpglAutoPrintCut",
     "FeedsFromFar HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Westvale, W::Westvale, A::Pelliton, "Settings",
     "full", "Westvale", "", 3107},
    {132, "Calibration=None Wizard=None HpglAutoPrintCut SaveNamesBarcode", "HpglAutoPrintCut SaveNamesBarcode",
     F::Westvale, C::None, W::None, A::None, "Settings", "full", "WestvaleKWCutter", "", 3107},
    {133, "Calibration=None Wizard=None HpglAutoPrintCut FifteenInchMat", "HpglAutoPrintCut FifteenInchMat",
     F::Westvale, C::None, W::None, A::None, "Settings", "full", "SkyCut", "", 3107},
    {134, "Calibration=None AutoMark=Terrak HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale,
     C::None, W::Generic, A::Terrak, "Settings", "full", "Vevor/Vevor/Vevor/Vevor/Saga/Saga/Vevor/Vevor/Vevor", "",
     3107},
    {135, "Frame=VevorSmart1 OriginInCorner0 Calibration=None AutoMark=Terrak HpglAutoPrintCut",
     "OriginInCorner0 HpglAutoPrintCut EditsSensorOffset", F::VevorSmart1, C::None, W::Generic, A::Terrak, "Settings",
     "full", "VevorSmart", "", 3107},
    {136, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "VicSign", "", 3107},
    {137, "AutoMark=Pelliton HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic,
     W::Generic, A::Pelliton, "Settings", "full", "Vinyl4", "", 3107},
    {138, "FeedsFromFar Calibration=None Wizard=None AutoPrintCut=Graphtec", "FeedsFromFar AutoPrintCutGraphtec",
     F::Westvale, C::None, W::None, A::None, "Settings", "full",
     "Vzk/Vzk/Vzk/VinylExpress/Roland/VinylExpress/Graphtec/Graphtec/VinylExpress", "", 3107},
    {139, "AutoMark=Pelliton HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic,
     W::Generic, A::Pelliton, "Settings", "full", "MyCut", "", 3107},
    {140, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {141, "RunSteps=Sensor Frame=None OriginInCorner0 ShowsNoFeed Calibration=None Wizard=None AutoPrintCut=Silhouette",
     "Silhouette OriginInCorner0 ShowsNoFeed AutoPrintCutSilhouette", F::None, C::None, W::None, A::None, "Settings",
     "silhouette", "Silhouette", "", 3107},
    {142, "AutoMark=Terrak HpglAutoPrintCut", "HpglAutoPrintCut EditsSensorOffset", F::Westvale, C::Generic, W::Generic,
     A::Terrak, "Settings", "full", "Saga", "", 3107},
    {143, "CutWindow=None RunSteps=None FeedsFromFar Calibration=None Wizard=None", "NoSteps FeedsFromFar", F::Westvale,
     C::None, W::None, A::None, "", "none", "", "", 3107},
    {144, "", "", F::Westvale, C::Generic, W::Generic, A::None, "Settings", "full", "Jinka", "", 3107},
    {145, "Calibration=None Wizard=None HpglAutoPrintCut", "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None,
     "Settings", "full", "SkyCut", "", 3107},
    {146, "Calibration=None Wizard=None HpglAutoPrintCut", "HpglAutoPrintCut", F::Westvale, C::None, W::None, A::None,
     "Settings", "full", "", "", 3107},
    {147, "Calibration=None Wizard=None", "", F::Westvale, C::None, W::None, A::None, "Settings", "full", "", "", 3107},
};

// One family of the supported list, in the list's order of codes (each code's families in list
// order): its code, the name it keeps (its display name member), the name lists show ("": the
// same), the mark sets it and its records ask the registry for (each once, in the order first
// asked, "*n" when asked n times; "" for none; a set by its class name less "CDV_VrimRegMarks" and
// the underscore after it, "Standard" for CDV_VrimRegMarks itself), the set each sub-model's
// record answers (joined by "/" unless every sub-model answers the same; "-" no set) and the
// sub-models whose records split pen jobs off the first tool's jobs alone, by their names joined
// by "/" ("": none; `m_bFirstToolPenJobsOnly`).
struct FamilyRow
{
  // Unlike in kFamilyAnswerRows, a code may come several times or not at all: code 39 has five
  // rows, code 107 three, code 96 two, and code 2 none. A row can't be reached by subtracting the
  // first code, therefore; a search has to walk the table and expect more than one match.
  int32_t m_nCode;
  // This is the name that tells apart the families sharing a code, such as "VZK" and "VZK RXII"
  // under code 39. It stays the kept name even where lists show something longer, so a test of the
  // shown text should go through ShownName.
  const char* m_pszName;
  // Empty, never null, stands for "the same as the kept name", because ShownName reads the first
  // character without a null check. Code 14 keeps "Black Cat" and shows "Black Cat Cougar/Lynx";
  // here the slash is part of the text and separates nothing.
  const char* m_pszShown;
  // This counts requests, not answers. Code 3 has "Terrak*16 AutoScanGaldor*5
  // AutoScanCircleGaldor": 16 + 5 + 1 = 22 requests, the last written without a number because it
  // is made once. A set can be asked for and answered by no sub-model: code 58 asks for Tessun
  // twice, though all its sub-models answer Standard. The order is that of first asking, so code
  // 11 begins with Terrak although its first sub-model answers AutoScanGaldor.
  const char* m_pszMarksAsked;
  // With slashes the place in the text is the sub-model's index, so an entry left out would shift
  // all that follow; "-" keeps the place of a sub-model without a set. Code 69 has
  // "AutoScanLikCut/-", a set for the first sub-model and none for the second. A single entry
  // stands for all sub-models and doesn't tell how many there are. "-" alone goes with an empty
  // request list for code 19, but code 62 asks for Standard and still answers "-".
  const char* m_pszMarks;
  // The default lets a row leave this member out, and it works only while the member comes last,
  // since rows are filled by position. One row sets it, the "VZK RXII-CR" family of code 39, whose
  // text "RX II-CR" is a sub-model's name and not the family's.
  const char* m_pszFirstToolPenJobs = "";
};

// No static_assert guards this table, so the order of the rows is kept by hand: ascending codes,
// and the list's own order within a code. A second family for an existing code needs no new row in
// kFamilyAnswerRows, but that code's m_pszDevices must gain an entry at the matching place, as it
// holds one per family.
inline constexpr FamilyRow kFamilyRows[] = {
    {1, "2Stamp", "", "Standard", "Standard"},
    {3, "AM.CO.ZA", "", "Terrak*16 AutoScanGaldor*5 AutoScanCircleGaldor",
     "Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/"
     "AutoScanGaldor/AutoScanGaldor/AutoScanGaldor/AutoScanGaldor/AutoScanGaldor/AutoScanCircleGaldor"},
    {4, "ANAgraph Express", "AnaGraph Express", "Terrak*2", "Terrak"},
    {5, "APD", "", "Terrak", "Terrak"},
    {6, "ArcSign", "", "SkyCut*3 SkyCutCircle*3", "SkyCut"},
    {7, "ArtCreation", "", "Standard*3", "Standard"},
    {8, "Arthur", "", "Standard", "Standard"},
    {9, "ArtSign", "", "Standard", "Standard"},
    {10, "ASC365", "", "Terrak*2", "Terrak"},
    {11, "Irvani", "", "Terrak*6 AutoScanGaldor*2 AutoScanCircleGaldor*2",
     "AutoScanGaldor/AutoScanCircleGaldor/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak"},
    {13, "BDF", "", "Terrak", "Terrak"},
    {14, "Black Cat", "Black Cat Cougar/Lynx", "Terrak*3 AutoScan", "Terrak/Terrak/Terrak/AutoScan"},
    {16, "BOYI", "", "Standard*2", "Standard"},
    {17, "Bren", "", "AutoScanVzk AutoScanVzk2", "AutoScanVzk"},
    {18, "Bridge", "", "Standard", "Standard"},
    {19, "Brother", "", "", "-"},
    {20, "Calortrans", "", "Standard", "Standard"},
    {21, "Copam", "", "Standard*2", "Standard"},
    {22, "Cotek", "", "Standard", "Standard"},
    {24, "Croc-Cut", "", "Standard", "Standard"},
    {25, "CUYI", "", "Standard*4", "Standard"},
    {26, "CutOK", "", "Gazelle", "Gazelle"},
    {28, "DGI", "", "Standard", "Standard"},
    {30, "Dika", "", "Terrak", "Terrak"},
    {31, "Dragon", "", "Terrak*2", "Terrak"},
    {32, "EastSign", "", "Standard", "Standard"},
    {33, "Craftwell", "Craftwell eCraft", "", "-"},
    {34, "E-CUT", "", "Standard*7", "Standard"},
    {35, "FlyCut", "", "Terrak*3 Gazelle", "Terrak/Terrak/Gazelle/Terrak"},
    {36, "Focusbinding", "", "Terrak", "Terrak"},
    {37, "Galaxy", "", "Standard*2", "Standard"},
    {38, "Boss Kut", "Boss Kut Gazelle", "Gazelle", "Gazelle"},
    {39, "VinylExpress Panther", "", "AutoScanVzk*31 AutoScanVzk2*31", "AutoScanVzk"},
    {39, "VZK", "", "AutoScanVzk*30 AutoScanVzk2*30",
     "AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/"
     "AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk2/AutoScanVzk2/AutoScanVzk2/"
     "AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk2/AutoScanVzk2/AutoScanVzk/AutoScanVzk"},
    {39, "VZK i-Drell", "", "AutoScanVzkIDrell", "AutoScanVzkIDrell"},
    {39, "VZK RXII", "", "AutoScanVzk*30 AutoScanVzk2*30", "AutoScanVzk2"},
    {39, "VZK RXII-CR", "", "AutoScanVzk*30 AutoScanVzk2*30", "AutoScanVzk2", "RX II-CR"},
    {42, "Gerber", "", "Roland", "Roland"},
    {43, "Gercutter", "", "", "-"},
    {44, "Goldcut", "", "Standard*2", "Standard"},
    {46, "Graphtec", "Graphtec/CraftROBO", "Graphtec*11", "Graphtec"},
    {48, "Darvo", "", "Terrak", "Terrak"},
    {49, "Terrak", "", "Standard*2 Tessun", "Standard/Tessun/Standard"},
    {51, "HefeiKaxing", "", "AutoScanHefeiKaxing", "AutoScanHefeiKaxing"},
    {52, "Helo", "", "Terrak", "Terrak"},
    {53, "HighLight", "", "Standard", "Standard"},
    {54, "Pelliton", "", "Standard*4 AutoScan*4 AutoScanLumaTip3", "Standard/AutoScan/AutoScan/AutoScanLumaTip3"},
    {55, "Houston Instrument", "", "AutoScanSumma AutoScanSummaOposXY", "AutoScanSumma"},
    {56, "HP", "", "AutoScanSumma*3 AutoScanSummaOposXY*3", "AutoScanSumma"},
    {57, "Ioline", "", "Standard*8", "Standard"},
    {58, "Janome", "", "Tessun*2 Standard*2", "Standard"},
    {59, "JiaChen", "", "Terrak*3", "Terrak"},
    {60, "Jinka", "", "Standard*8", "Standard"},
    {61, "Kasa", "", "Standard*2", "Standard"},
    {62, "Katana", "", "Standard", "-"},
    {63, "KingCut", "", "Standard*7", "Standard"},
    {64, "KNK", "", "Standard*6", "Standard"},
    {65, "KNK Force", "", "KnkForce AutoScanKnkForce", "KnkForce"},
    {66, "KNK Zing Orbit", "", "KnkOrbit", "KnkOrbit"},
    {67, "TESSUN", "", "Tessun Standard", "Tessun/Standard"},
    {68, "Liyu", "", "Standard*13 AutoScanLumaTip3",
     "Standard/Standard/Standard/Standard/Standard/Standard/Standard/Standard/Standard/Standard/Standard/"
     "AutoScanLumaTip3"},
    {69, "Likcut", "", "AutoScanLikCut*4 AutoScanZumbraiDrell", "AutoScanLikCut/-"},
    {70, "ZUMBrA", "", "AutoScanZumbra AutoScanZumbra4 AutoScanZumbraiDrell", "AutoScanZumbra4/AutoScanZumbraiDrell"},
    {71, "MagicTransfer", "", "Standard", "Standard"},
    {72, "Marsh", "", "Standard*2", "Standard"},
    {73, "Master Plex Cutter", "", "Standard*2", "Standard"},
    {74, "Mimaki", "", "AutoScanMimaki*3", "AutoScanMimaki"},
    {75, "MoMo", "", "SkyCut*3 Standard", "Standard/SkyCut/SkyCut/SkyCut"},
    {78, "Moritzu", "", "Standard*2", "Standard"},
    {79, "MUSE", "", "SkyCut*2 SkyCutCircle*2", "-/SkyCut"},
    {80, "Mutoh", "", "AutoScanVzk AutoScanVzk2 AutoScanMutoh*2", "AutoScanMutoh/AutoScanMutoh/AutoScanVzk2"},
    {81, "MyCut", "", "AutoScanGaldor*7 AutoScanCircleGaldor*7", "AutoScanGaldor"},
    {82, "MyDigiDi", "", "Tessun*2", "Tessun"},
    {83, "OmniSign Plus", "", "Tessun", "Tessun"},
    {84, "Pazzles", "Pazzles Inspiration", "", "-"},
    {85, "Pazzles Vue", "", "AutoScanPazzles", "AutoScanPazzles"},
    {86, "Pazzles Mighty Cutter", "", "Standard", "Standard"},
    {87, "Creation PCut", "", "Standard*7", "Standard"},
    {88, "PixMax", "", "Standard", "Standard"},
    {89, "Plotter Generic", "", "Terrak*2", "Terrak"},
    {90, "Polaris", "", "Terrak", "Terrak"},
    {91, "Strandel", "", "Standard*4 AutoScanLumaTip3", "Standard/Standard/AutoScanLumaTip3/Standard"},
    {94, "Rabbit", "", "Terrak*2", "Terrak"},
    {95, "Ramtin", "", "Standard", "-"},
    {96, "Blacksail", "", "Standard*2", "Standard"},
    {96, "Morvik", "", "Standard", "Standard"},
    {97, "Refine", "", "Standard*6", "Standard"},
    {98, "Rheinstern", "", "Standard*2", "Standard"},
    {99, "ROHS", "", "Standard*4", "Standard"},
    {100, "Roland", "", "Roland*20", "Roland"},
    {101, "Saga", "", "Standard AutoScanOrvex3", "Standard/AutoScanOrvex3"},
    {102, "Secabo", "", "Standard*6 AutoScanOrvex3*2",
     "Standard/Standard/Standard/Standard/Standard/AutoScanOrvex3/AutoScanOrvex3"},
    {103, "Seiki", "", "Standard", "Standard"},
    {104, "SignKey", "", "Terrak*2", "Terrak"},
    {105, "SignMax", "", "Standard", "Standard"},
    {107, "Silhouette CAMEO (1/2)", "", "Silhouette", "Silhouette"},
    {107, "Silhouette Portrait", "", "Silhouette", "Silhouette"},
    {107, "Silhouette SD", "", "Silhouette", "Silhouette"},
    {108, "Silhouette CAMEO 3", "", "Silhouette", "Silhouette"},
    {109, "Silhouette CAMEO 4", "", "Silhouette*3", "Silhouette"},
    {110, "Silhouette CAMEO 5", "", "Silhouette*4", "Silhouette"},
    {111, "Silhouette Curio", "", "Silhouette", "Silhouette"},
    {113, "Silhouette Portrait 2", "", "Silhouette", "Silhouette"},
    {114, "Silhouette Portrait 3", "", "Silhouette", "Silhouette"},
    {115, "Silhouette Portrait 4", "", "Silhouette", "Silhouette"},
    {116, "Singer", "", "SkyCut", "SkyCut"},
    {117, "Siser", "", "SkyCut*2 SkyCutCircle*2", "SkyCut"},
    {121, "Silver Bullet", "", "Terrak*2 AutoScan*2", "Terrak"},
    {122, "STM Robotics", "", "Standard*3", "Standard"},
    {123, "SkyCut", "", "SkyCut*11 SkyCutCircle*11 SkyCutA3*2 SkyCutA3Circle*2",
     "SkyCutA3/SkyCutA3/SkyCut/SkyCut/SkyCut/SkyCut/SkyCut/SkyCut/SkyCut/SkyCut"},
    {124, "SSK", "", "Graphtec", "Graphtec"},
    {125, "Zephmark", "Zephmark SOLO", "SkyCut SkyCutCircle", "SkyCut"},
    {126, "Summa", "", "AutoScanSumma*3 AutoScanSummaOposXY*3", "AutoScanSumma"},
    {127, "Galdro", "", "Terrak*3 AutoScanGaldor*3 AutoScanCircleGaldor*3 AutoScanGaldorSheet",
     "Terrak/AutoScanGaldor/AutoScanCircleGaldor/AutoScanGaldorSheet/AutoScanCircleGaldor"},
    {128, "Galdro-DIY", "", "AutoScanGaldor", "AutoScanGaldor"},
    {129, "Transmax", "", "Terrak*4", "Terrak"},
    {130, "UKCutter", "", "Standard*3 SkyCut*3 SkyCutCircle*3", "SkyCut/SkyCut/Standard/Standard/SkyCut"},
    {131, "Westvale", "", "Standard*16 AutoScanLumaTip3 AutoScanOrvex3*2",
     "Standard/Standard/Standard/AutoScanLumaTip3/Standard/Standard/Standard/Standard/Standard/Standard/Standard/"
     "Standard/AutoScanOrvex3/AutoScanOrvex3/Standard"},
    {132, "KWCutter", "", "Standard AutoScanWestvaleKWCutter*3",
     "Standard/AutoScanWestvaleKWCutter/AutoScanWestvaleKWCutter/AutoScanWestvaleKWCutter"},
    {133, "VexelCut", "", "SkyCut SkyCutCircle", "SkyCut"},
    {134, "Vevor", "", "Standard*2 VevorCircle", "-/-/-/-/Standard/Standard/-/-/VevorCircle"},
    {135, "Vevor Smart", "", "AutoScanVevorSmart*4", "AutoScanVevorSmart"},
    {136, "VicSign", "", "Standard*9", "Standard"},
    {137, "Vinyl4", "", "Terrak*5 AutoScanGaldor*3 AutoScanCircleGaldor*3",
     "Terrak/Terrak/Terrak/Terrak/Terrak/AutoScanGaldor/AutoScanGaldor/AutoScanGaldor"},
    {138, "Vinyl Express", "", "AutoScanVzk*3 AutoScanVzk2*3 Roland*2 Graphtec*2",
     "AutoScanVzk/AutoScanVzk/AutoScanVzk/-/Roland/-/Graphtec/Graphtec/-"},
    {139, "VinylExpress Rogue", "", "AutoScanGaldor*3 AutoScanCircleGaldor*3", "AutoScanGaldor"},
    {140, "Vinyl Systems", "", "Standard*3", "Standard"},
    {141, "Xyron Wishblade", "", "Silhouette", "Silhouette"},
    {142, "Workhorse", "", "Standard", "Standard"},
    {144, "YingHe", "", "Standard*2", "Standard"},
    {145, "YOW!", "", "SkyCut SkyCutCircle", "SkyCut"},
};

// The name lists show for the family of the row.
inline const char* ShownName(const FamilyRow& row)
{
  // Looking at the first character is enough to recognise an empty text. The row of code 34 has ""
  // there and gives "E-CUT" from the kept name, while the row of code 38 gives its own shown text.
  // The result is one of the row's own pointers, so nothing is copied and the caller has nothing
  // to free.
  return row.m_pszShown[0] != '\0' ? row.m_pszShown : row.m_pszName;
}

// The rows hold every code of the range once, in order.
constexpr bool RowsHoldEveryCodeInOrder()
{
  // Both ends of the range count, hence the + 1: with codes 1 to 147 the table needs 147 - 1 + 1 =
  // 147 rows. The length is checked on its own because the loop below looks only at rows that
  // exist and would accept a table that stops short, after which FindRow could index past the end.
  // The cast brings the signed difference to the type std::size gives.
  if (std::size(kFamilyAnswerRows) != static_cast<size_t>(kVrimFamilyLastCode - kVrimFamilyFirstCode + 1))
    return false;
  // Each position allows one code only, so with the right length this rules out gaps, duplicates
  // and swaps together. Were the rows of codes 55 and 56 exchanged, index 54 would hold 56 where 1
  // + 54 = 55 is expected. The index is cast to int32_t so that the sum and the comparison stay
  // signed, like the codes.
  for (size_t index = 0; index < std::size(kFamilyAnswerRows); ++index)
    if (kFamilyAnswerRows[index].m_nCode != kVrimFamilyFirstCode + static_cast<int32_t>(index))
      return false;
  // Reaching this point means that subtracting the first code from any code of the range gives the
  // index of that code's own row, which is what FindRow relies on.
  return true;
}
// The check runs in every program that includes this header, before any test starts. Raising
// kVrimFamilyLastCode without adding a row fails here, as does adding a row without raising it. It
// covers the codes alone: the other columns are compared by the tests, and kFamilyRows has no part
// in it.
static_assert(RowsHoldEveryCodeInOrder(),
              "each code from kVrimFamilyFirstCode to kVrimFamilyLastCode has its row, in order");

// The row of a code; null for a code outside the range.
inline const FamilyAnswerRow* FindRow(int32_t code)
{
  // The test must come before the subtraction below: code 0 would give index -1 and code 148 index
  // 147, one past the last row. Both bounds belong to the range. Callers that may pass an outside
  // code, as those from CodesToAsk, have to check for null.
  if (code < kVrimFamilyFirstCode || code > kVrimFamilyLastCode)
    return nullptr;
  // No search is needed, since the static_assert has proved the order: code 39 is at 39 - 1 = 38.
  // A code that no family carries still gets a row here, so a non-null result doesn't mean that a
  // family exists. The pointer leads into the constant table, stays valid for the whole run and is
  // not to be deleted.
  return &kFamilyAnswerRows[code - kVrimFamilyFirstCode];
}

// The words of a text separated by spaces.
inline std::vector<std::string> Words(const char* text)
{
  // The words are copied into strings of their own, so the result doesn't depend on how long the
  // text lives. Their order is kept, and a word that comes twice is returned twice.
  std::vector<std::string> words;
  // The text must not be null, because the stream is built from a std::string made of it; the
  // table writes "" for nothing, never a null pointer.
  std::istringstream in(text);
  // Reading with >> skips any run of white space and fails once no word is left, which ends the
  // loop. Extra spaces at the start, at the end or between words therefore give no empty entries,
  // and "" gives none at all. A slash doesn't separate: "Mutoh/Mutoh/Vzk" comes back as one word.
  for (std::string word; in >> word;)
    words.push_back(word);
  // For the yes-text of code 14 this holds three words: FeedsFromFar, HpglAutoPrintCut and
  // EditsSensorOffset. For that of code 1, which is empty, the vector is empty too.
  return words;
}

// Whether the code's row answers the yes-or-no question yes (a code without a row: no).
inline bool AnswersYes(int32_t code, std::string_view question)
{
  // FindRow makes the range check as well, so any int32_t may be asked about, negative ones
  // included.
  const FamilyAnswerRow* row = FindRow(code);
  // Without this return the loop would read through a null pointer for the outside codes that
  // CodesToAsk adds on purpose. Answering no for them lets a test put the same question to every
  // code without treating the ends apart.
  if (row == nullptr)
    return false;
  // Whole words are compared because some questions contain others. Code 117 has "HpglAutoPrintCut
  // Corner2FeedsFromFar": asked "FeedsFromFar", the answer is no, where a search within the text
  // would say yes. The comparison also minds upper and lower case. The vector Words returns has no
  // name, but the range-for keeps it alive until the loop ends.
  for (const std::string& word : Words(row->m_pszYes))
    if (word == question)
      return true;
  // A question that no row knows ends here as well. A misspelt name thus looks like a plain no for
  // every code and raises no error, so the spelling has to match the words in the table.
  return false;
}

// The codes a test asks of each: the range, the codes from -3 below it and three codes above it.
inline std::vector<int32_t> CodesToAsk()
{
  // The element type is signed because the list starts below zero.
  std::vector<int32_t> codes;
  // With the range 1 to 147 the loop runs from 1 - 4 = -3 to 147 + 3 = 150: four codes below (-3
  // to 0), the 147 of the range and three above (148 to 150), 154 in all. The seven outside codes
  // try both edges, where FindRow gives null and AnswersYes says no. The bounds come from the
  // constants, so the list grows with the range.
  for (int32_t code = kVrimFamilyFirstCode - 4; code <= kVrimFamilyLastCode + 3; ++code)
    codes.push_back(code);
  // The codes are in ascending order, each once. Those inside the range that no family carries,
  // such as 2 or 12, are among them, so a test using this list must expect codes without a row in
  // kFamilyRows.
  return codes;
}

}  // namespace vrimtest::family_answers
