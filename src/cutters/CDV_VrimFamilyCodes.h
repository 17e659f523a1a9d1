// The cutter family codes that code outside a family's own class asks about, by name, and the
// family questions, which read the family's traits record (CDV_VrimFamilyTraits.h). Each named code with a catalogue row is checked against
// the name its family shows (tests/cutters/FamilyCodesTest.cpp); the codes below the catalogue
// rows belong to no supported family and are checked to stay so. Compare family codes with these
// names, never with numbers: scripts/check_family_literals.py fails on a bare number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cutters/CDV_VrimFamilyTraits.h"

// ---- families of the catalogue (code, the name the family shows)
inline constexpr int32_t kVrimFamilyIrvani = 11;                // "Irvani"
inline constexpr int32_t kVrimFamilyBren = 17;                  // "Bren"
inline constexpr int32_t kVrimFamilyBrother = 19;               // "Brother"
inline constexpr int32_t kVrimFamilyEcraft = 33;                // "Craftwell eCraft"
inline constexpr int32_t kVrimFamilyGazelle = 38;               // "Boss Kut Gazelle"
inline constexpr int32_t kVrimFamilyVzk = 39;                   // "VZK"
inline constexpr int32_t kVrimFamilyGerber = 42;                // "Gerber"
inline constexpr int32_t kVrimFamilyTerrak = 49;                // "Terrak"
inline constexpr int32_t kVrimFamilyGraphtec = 46;              // "Graphtec/CraftROBO"
inline constexpr int32_t kVrimFamilyJanome = 58;                // "Janome"
inline constexpr int32_t kVrimFamilyKnk = 64;                   // "KNK"
inline constexpr int32_t kVrimFamilyKnkForce = 65;              // "KNK Force"
inline constexpr int32_t kVrimFamilyKnkZingOrbit = 66;          // "KNK Zing Orbit"
inline constexpr int32_t kVrimFamilyZumbra = 70;                // "ZUMBrA"
inline constexpr int32_t kVrimFamilyMyDigiDi = 82;              // "MyDigiDi"
inline constexpr int32_t kVrimFamilyPazzlesInspiration = 84;    // "Pazzles Inspiration"
inline constexpr int32_t kVrimFamilyPazzlesVue = 85;            // "Pazzles Vue"
inline constexpr int32_t kVrimFamilyRoland = 100;               // "Roland"
inline constexpr int32_t kVrimFamilySilhouette = 107;           // "Silhouette CAMEO (1/2)"
inline constexpr int32_t kVrimFamilySilhouetteCameo3 = 108;     // "Silhouette CAMEO 3"
inline constexpr int32_t kVrimFamilySilhouetteCameo4 = 109;     // "Silhouette CAMEO 4"
inline constexpr int32_t kVrimFamilySilhouetteCameo5 = 110;     // "Silhouette CAMEO 5"
inline constexpr int32_t kVrimFamilySilhouetteCurio = 111;      // "Silhouette Curio"
inline constexpr int32_t kVrimFamilySilhouettePortrait2 = 113;  // "Silhouette Portrait 2"
inline constexpr int32_t kVrimFamilySilhouettePortrait3 = 114;  // "Silhouette Portrait 3"
inline constexpr int32_t kVrimFamilySilhouettePortrait4 = 115;  // "Silhouette Portrait 4"
inline constexpr int32_t kVrimFamilySiser = 117;                // "Siser"
inline constexpr int32_t kVrimFamilySkyCut = 123;               // "SkyCut"
inline constexpr int32_t kVrimFamilySsk = 124;                  // "SSK"
inline constexpr int32_t kVrimFamilyZephmarkSolo = 125;         // "Zephmark SOLO"
inline constexpr int32_t kVrimFamilyGaldro = 127;               // "Galdro"
inline constexpr int32_t kVrimFamilyGaldroDiy = 128;            // "Galdro-DIY"
inline constexpr int32_t kVrimFamilyKwCutter = 132;             // "KWCutter"
inline constexpr int32_t kVrimFamilyVexelCut = 133;             // "VexelCut"
inline constexpr int32_t kVrimFamilyVinylExpress = 138;         // "Vinyl Express"
inline constexpr int32_t kVrimFamilyXyronWishblade = 141;       // "Xyron Wishblade"

// ---- codes no supported family carries
// Two codes no catalogue row or family class names, whose records answer the cut windows' questions
// of their own: the cutter manager shows a notice of its own on adding a model of 23; the save-cut
// window of 50 (one of the two families that print and cut over several sheets) opens with its
// marks box ticked.
inline constexpr int32_t kVrimFamilyUnlisted23 = 23;
inline constexpr int32_t kVrimFamilyUnlisted50 = 50;
inline constexpr int32_t kVrimFamilyGraphtecPrinterDriver = 47;  // the printer-driver route
inline constexpr int32_t kVrimFamilyQuillmart = 76;              // the bundle's own family
// The three HP-GL dialect machines with private commands of their own. No catalogue row or family
// class carries these codes, so no shown name says what the third is: the runner gives 120 the
// Vantor 2's cut steps, but not the Vantor 2's settings window or cut modes.
inline constexpr int32_t kVrimFamilyVantor1 = 118;
inline constexpr int32_t kVrimFamilyVantor2 = 119;
inline constexpr int32_t kVrimFamilyVantor3 = 120;
// The lowest code a family may have.
inline constexpr int32_t kVrimFamilyFirstCode = 1;
// The highest code the print-and-cut calibration and wizards know.
inline constexpr int32_t kVrimFamilyLastPrintCutCode = 144;
// The highest code a family may have.
inline constexpr int32_t kVrimFamilyLastCode = 147;

// ---- the family questions, read from the families' traits records
// No cut steps at all: no record, the printer-driver route and the codes no family of any
// edition uses.
inline bool VrimFamilyHasNoSteps(int32_t family)
{
  return GetCutterFamilyTraits(family).m_RunSteps == kVrimNoRunSteps;
}
// The second cut mode is "Scrap" (the Vantor machines 1 and 2): their runs end without the
// "sent" notice and their previews draw the origin their own way.
inline bool VrimFamilyIsVantor12(int32_t family)
{
  return GetCutterFamilyTraits(family).m_bScrapCutMode;
}
// Any of the three Vantor machines: the runs with the Vantor's own windows.
inline bool VrimFamilyIsVantor(int32_t family)
{
  const TDV_VrimRunSteps steps = GetCutterFamilyTraits(family).m_RunSteps;
  return steps == kVrimUnbuiltRunSteps || steps == kVrimUnbuiltRunStepsWithOrigin;
}
// The mat is turned a quarter turn for the cut.
inline bool VrimFamilyTurnsMat(int32_t family)
{
  return GetCutterFamilyTraits(family).m_bTurnsMat;
}
// Print and cut over several sheets, counted by the sub-model.
inline bool VrimFamilyCountsSheets(int32_t family)
{
  return GetCutterFamilyTraits(family).m_bCountsSheets;
}
// The Silhouette families that run through the Silhouette device (CAMEO, Portrait, Curio, the
// Wishblade): the runs with the Silhouette windows.
inline bool VrimFamilyIsSilhouette(int32_t family)
{
  const TDV_VrimRunSteps steps = GetCutterFamilyTraits(family).m_RunSteps;
  return steps == kVrimSensorRunSteps || steps == kVrimSensorRunStepsWithSettings;
}
// Confirming the set-origin window leaves the machine's home as it is.
inline bool VrimFamilySetOriginKeepsHome(int32_t family)
{
  return GetCutterFamilyTraits(family).m_bSetOriginKeepsHome;
}
// The preview zooms to the machine, not the mat.
inline bool VrimFamilyPreviewsMachine(int32_t family)
{
  return GetCutterFamilyTraits(family).m_bPreviewsMachine;
}

// ---- the cut preview
// The preview draws the feed arrows on the machine's far side, with the origin in corner 3.
inline bool VrimFamilyPreviewFeedsFromFar(int32_t family)
{
  return GetCutterFamilyTraits(family).m_bFeedsFromFar;
}
// The preview puts the cut's origin in corner 0.
inline bool VrimFamilyPreviewOriginInCorner0(int32_t family)
{
  return GetCutterFamilyTraits(family).m_bOriginInCorner0;
}
// The preview draws no feed arrows.
inline bool VrimFamilyPreviewShowsNoFeed(int32_t family)
{
  return GetCutterFamilyTraits(family).m_bShowsNoFeed;
}
// The machine the preview draws around the mat.
inline EDV_VrimPreviewFrame VrimFamilyPreviewFrame(int32_t family)
{
  return GetCutterFamilyTraits(family).m_Frame;
}

// ---- print and cut
inline EDV_VrimPrintCutCalibration VrimFamilyPrintCutCalibration(int32_t family)
{
  return GetCutterFamilyTraits(family).m_Calibration;
}
inline EDV_VrimPrintCutWizard VrimFamilyPrintCutWizard(int32_t family)
{
  return GetCutterFamilyTraits(family).m_Wizard;
}
inline EDV_VrimAutoMarkCalibration VrimFamilyAutoMarkCalibration(int32_t family)
{
  return GetCutterFamilyTraits(family).m_AutoMark;
}
// The Silhouette machines whose print-and-cut marks take layout A whatever their generation.
inline bool VrimFamilyPrintsSilhouetteMarkLayoutA(int64_t family)
{
  return family >= INT32_MIN && family <= INT32_MAX &&
         GetCutterFamilyTraits(static_cast<int32_t>(family)).m_bMarkLayoutA;
}
// The families whose print and cut reads the marks through the plain HP-GL automatic wizard.
inline bool VrimFamilyHasHpglAutoPrintCut(int32_t family)
{
  return GetCutterFamilyTraits(family).m_bHpglAutoPrintCut;
}
// The sensor's offset from the blade is edited in the auto-mark window (a sensor kind of it).
inline bool VrimFamilyEditsSensorOffset(int32_t family)
{
  const EDV_VrimAutoMarkCalibration kind = VrimFamilyAutoMarkCalibration(family);
  return kind == EDV_VrimAutoMarkCalibration::Terrak || kind == EDV_VrimAutoMarkCalibration::Pelliton;
}

// ---- the workspace
// The machine's name the mat draws under a cutter of the family and sub-model ("": none).
inline std::string_view VrimFamilyMatLabel(int32_t family, int64_t subModel)
{
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(family);
  if (subModel >= 0 && subModel < static_cast<int64_t>(traits.m_MatSubModelLabels.size()) &&
      !traits.m_MatSubModelLabels[static_cast<size_t>(subModel)].empty())
    return traits.m_MatSubModelLabels[static_cast<size_t>(subModel)];
  return traits.m_MatLabel;
}
// The one mat the family's sub-model cuts on ({0, 0}: any).
inline TDV_VrimMatSize VrimFamilySubModelMat(int32_t family, int64_t subModel)
{
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(family);
  if (subModel < 0 || subModel >= static_cast<int64_t>(traits.m_SubModelMats.size()))
    return {};
  return traits.m_SubModelMats[static_cast<size_t>(subModel)];
}
