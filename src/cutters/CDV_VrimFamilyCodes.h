// The cutter family codes that code outside a family's own class asks about, by name, and the
// questions asked of groups of families. Each named code with a catalogue row is checked against
// the name its family shows (tests/cutters/FamilyCodesTest.cpp); the codes below the catalogue
// rows belong to no supported family and are checked to stay so. Compare family codes with these
// names, never with numbers: scripts/check_family_literals.py fails on a bare number.
#pragma once

#include <cstdint>
#include <initializer_list>

// ---- families of the catalogue (code, the name the family shows)
inline constexpr int32_t kVrimFamilyBren = 17;                  // "Bren"
inline constexpr int32_t kVrimFamilyBrother = 19;               // "Brother"
inline constexpr int32_t kVrimFamilyEcraft = 33;                // "Craftwell eCraft"
inline constexpr int32_t kVrimFamilyGazelle = 38;               // "Boss Kut Gazelle"
inline constexpr int32_t kVrimFamilyVzk = 39;                   // "VZK"
inline constexpr int32_t kVrimFamilyGerber = 42;                // "Gerber"
inline constexpr int32_t kVrimFamilyTerrak = 49;                // "Terrak"
inline constexpr int32_t kVrimFamilyGraphtec = 46;              // "Graphtec/CraftROBO"
inline constexpr int32_t kVrimFamilyJanome = 58;                // "Janome"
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
inline constexpr int32_t kVrimFamilyGaldroDiy = 128;            // "Galdro-DIY"
inline constexpr int32_t kVrimFamilyKwCutter = 132;             // "KWCutter"
inline constexpr int32_t kVrimFamilyVexelCut = 133;             // "VexelCut"
inline constexpr int32_t kVrimFamilyVinylExpress = 138;         // "Vinyl Express"
inline constexpr int32_t kVrimFamilyXyronWishblade = 141;       // "Xyron Wishblade"

// ---- codes no supported family carries
// Two codes the cut windows still ask about by number alone: no catalogue row or family class
// names them. The cutter manager shows a notice of its own on adding a model of 23; the save-cut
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

constexpr bool VrimFamilyIsOneOf(int32_t family, std::initializer_list<int32_t> codes)
{
  for (int32_t code : codes)
    if (code == family)
      return true;
  return false;
}

// ---- questions asked of groups of families
// No cut steps at all: outside the codes' range, the printer-driver route and the codes no family
// of any edition uses.
constexpr bool VrimFamilyHasNoSteps(int32_t family)
{
  return family < 1 || family > kVrimFamilyLastCode ||
         VrimFamilyIsOneOf(family, {27, 29, 40, 41, kVrimFamilyGraphtecPrinterDriver, 106, 143});
}
// The Vantor machines 1 and 2: their runs end without the "sent" notice and their previews draw
// the origin their own way.
constexpr bool VrimFamilyIsVantor12(int32_t family)
{
  return family == kVrimFamilyVantor1 || family == kVrimFamilyVantor2;
}
// Any of the three Vantor machines.
constexpr bool VrimFamilyIsVantor(int32_t family)
{
  return family >= kVrimFamilyVantor1 && family <= kVrimFamilyVantor3;
}
// The mat is turned a quarter turn for the cut.
constexpr bool VrimFamilyTurnsMat(int32_t family)
{
  return VrimFamilyIsOneOf(
      family, {kVrimFamilyEcraft, kVrimFamilyPazzlesInspiration, kVrimFamilyPazzlesVue, 92, kVrimFamilyVantor1});
}
// Print and cut over several sheets, counted by the sub-model.
constexpr bool VrimFamilyCountsSheets(int32_t family)
{
  return family == 45 || family == kVrimFamilyUnlisted50;
}
// The Silhouette families that run through the Silhouette device (CAMEO, Portrait, Curio, the
// Wishblade).
constexpr bool VrimFamilyIsSilhouette(int32_t family)
{
  return family == kVrimFamilySilhouette || family == kVrimFamilyXyronWishblade ||
         (family >= kVrimFamilySilhouetteCameo3 && family <= kVrimFamilySilhouettePortrait4);
}
// The preview zooms to the machine, not the mat: the VZK machines.
constexpr bool VrimFamilyPreviewsMachine(int32_t family)
{
  return family == kVrimFamilyVzk || family == 40;
}

// ---- the cut preview
// The preview draws the feed arrows on the machine's far side, with the origin in corner 3.
constexpr bool VrimFamilyPreviewFeedsFromFar(int32_t family)
{
  return VrimFamilyIsOneOf(family, {3,   10,  36,  44, 46, 54, 57, 68,  73, 91, 93, 94, 96, 127,
                                    131, 138, 143, 14, 49, 50, 89, 121, 64, 65, 66, 67, 82, 123});
}
// The preview puts the cut's origin in corner 0 (the Silhouette-like machines and the Vantor 1).
constexpr bool VrimFamilyPreviewOriginInCorner0(int32_t family)
{
  return VrimFamilyIsOneOf(family, {69, 70, 107, 108, 109, 110, 111, 113, 114, 115, 135, 27, kVrimFamilyVantor1, 141});
}
// The preview draws no feed arrows.
constexpr bool VrimFamilyPreviewShowsNoFeed(int32_t family)
{
  return VrimFamilyIsOneOf(family, {kVrimFamilyGazelle, kVrimFamilyZephmarkSolo, 27, kVrimFamilyVantor1, 141, 40,
                                    kVrimFamilyVantor2, kVrimFamilyVantor3});
}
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
constexpr EDV_VrimPreviewFrame VrimFamilyPreviewFrame(int32_t family)
{
  using F = EDV_VrimPreviewFrame;
  switch (family)
  {
    case 14:
    case 49:
    case kVrimFamilyUnlisted50:
    case 89:
    case 121: return F::SilverBullet;
    case kVrimFamilyGazelle: return F::Gazelle;
    case kVrimFamilyVzk: return F::VzkBySubModel;
    case 64: return F::KnkBySubModel;
    case kVrimFamilyKnkForce: return F::KnkForce;
    case kVrimFamilyKnkZingOrbit: return F::KnkZing;
    case 67:
    case kVrimFamilyMyDigiDi: return F::Tessun;
    case kVrimFamilySkyCut: return F::SkyCut;
    case kVrimFamilyZephmarkSolo: return F::Solo;
    case kVrimFamilySiser: return F::Siser;
    case kVrimFamilyEcraft: return F::Ecraft;
    case kVrimFamilyPazzlesInspiration:
    case kVrimFamilyPazzlesVue: return F::Pazzles;
    case 69:
    case kVrimFamilyZumbra: return F::Zumbra;
    case kVrimFamilySilhouette: return F::SilhouetteBySubModel;
    case kVrimFamilySilhouetteCameo3:
    case kVrimFamilySilhouetteCameo4:
    case kVrimFamilySilhouetteCameo5:
    case kVrimFamilySilhouetteCurio: return F::Cameo;
    case kVrimFamilySilhouettePortrait2:
    case kVrimFamilySilhouettePortrait3:
    case kVrimFamilySilhouettePortrait4: return F::Portrait;
    case 135: return F::VevorSmart1;
    case kVrimFamilyRoland: return F::Roland;
    case 27:
    case kVrimFamilyVantor1:
    case kVrimFamilyXyronWishblade:
    case 40:
    case kVrimFamilyVantor2:
    case kVrimFamilyVantor3:
    case kVrimFamilyJanome: return F::None;
    default: return F::Westvale;  // the codes of the Westvale machines and every other
  }
}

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
constexpr EDV_VrimPrintCutCalibration VrimFamilyPrintCutCalibration(int32_t family)
{
  using C = EDV_VrimPrintCutCalibration;
  switch (family)
  {
    case 3: return C::AmCoZa;
    case 14: return C::BlackCat;
    case kVrimFamilyGazelle: return C::Gazelle;
    case 45:
    case 49:
    case kVrimFamilyUnlisted50:
    case 64:
    case kVrimFamilyKnkForce:
    case 67:
    case kVrimFamilyMyDigiDi:
    case 83: return C::Terrak;
    case kVrimFamilyJanome: return C::Janome;
    case kVrimFamilyKnkZingOrbit: return C::KnkOrbit;
    case 98: return C::Rheinstern;
    case 121: return C::SilverBullet;
    case 131: return C::Westvale;
    default: break;
  }
  const bool none =
      family < kVrimFamilyFirstCode || family > kVrimFamilyLastPrintCutCode ||
      VrimFamilyIsOneOf(family, {2, 6, 17, 19, 23, 27, 29, 33, 46, 47, 62, 69, 70, 73, 79, 100, 103, 138, 141, 143}) ||
      (family >= 39 && family <= 43) || (family >= 75 && family <= 77) || (family >= 84 && family <= 86) ||
      (family >= 106 && family <= 120) || (family >= 122 && family <= 125) || (family >= 132 && family <= 135);
  return none ? C::None : C::Generic;
}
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
constexpr EDV_VrimPrintCutWizard VrimFamilyPrintCutWizard(int32_t family)
{
  using W = EDV_VrimPrintCutWizard;
  switch (family)
  {
    case 3: return W::AmCoZa;
    case 14: return W::BlackCat;
    case kVrimFamilyBren:
    case kVrimFamilyVzk:
    case 45:
    case 49:
    case kVrimFamilyUnlisted50:
    case 67:
    case kVrimFamilyMyDigiDi:
    case 83: return W::Terrak;
    case kVrimFamilyGazelle: return W::Gazelle;
    case kVrimFamilyJanome: return W::Janome;
    case 64: return W::Knk;
    case 98: return W::Rheinstern;
    case 121: return W::SilverBullet;
    case 131: return W::Westvale;
    default: break;
  }
  const bool none = family < kVrimFamilyFirstCode || family > kVrimFamilyLastPrintCutCode ||
                    VrimFamilyIsOneOf(family, {2,  6,  19, 23, 27, 29, 33,  46,  47,  62,  65,  66,
                                               69, 70, 73, 75, 76, 79, 100, 132, 133, 138, 141, 143}) ||
                    (family >= 40 && family <= 43) || (family >= 84 && family <= 86) ||
                    (family >= 106 && family <= 120) || (family >= 123 && family <= 125);
  return none ? W::None : W::Generic;
}
// The auto-mark calibration window: the families that read the marks with a sensor (Terrak's and
// Pelliton's kinds) and the Galdro-DIY's own window.
enum class EDV_VrimAutoMarkCalibration
{
  None,
  Terrak,
  Pelliton,
  Galdro,
};
constexpr EDV_VrimAutoMarkCalibration VrimFamilyAutoMarkCalibration(int32_t family)
{
  using A = EDV_VrimAutoMarkCalibration;
  if (VrimFamilyIsOneOf(family, {8,
                                 14,
                                 kVrimFamilyBren,
                                 24,
                                 37,
                                 kVrimFamilyVzk,
                                 45,
                                 49,
                                 50,
                                 kVrimFamilyJanome,
                                 67,
                                 68,
                                 69,
                                 kVrimFamilyZumbra,
                                 kVrimFamilyMyDigiDi,
                                 83,
                                 101,
                                 121,
                                 134,
                                 135,
                                 142}))
    return A::Terrak;
  if (VrimFamilyIsOneOf(family, {3, 11, 48, 51, 54, 55, 56, 80, 81, 90, 126, 127, 131, 137, 139}))
    return A::Pelliton;
  return family == kVrimFamilyGaldroDiy ? A::Galdro : A::None;
}
// The Silhouette machines whose print-and-cut marks take layout A whatever their generation.
constexpr bool VrimFamilyPrintsSilhouetteMarkLayoutA(int64_t family)
{
  return family >= kVrimFamilySilhouetteCameo3 && family <= kVrimFamilySilhouettePortrait4 && family != 112;
}
// The families whose print and cut reads the marks through the plain HP-GL automatic wizard.
constexpr bool VrimFamilyHasHpglAutoPrintCut(int32_t family)
{
  return VrimFamilyIsOneOf(family, {3,   6,   11,  12,  14,  24,  42,  48,  49,  51,  54,  55,  56,  58,  67,  68,  69,
                                    70,  74,  75,  76,  79,  80,  81,  82,  83,  90,  100, 101, 103, 116, 117, 121, 122,
                                    123, 125, 126, 127, 128, 130, 131, 132, 133, 134, 135, 137, 139, 142, 145, 146});
}
// The sensor's offset from the blade is edited in the auto-mark window (a sensor kind of it).
constexpr bool VrimFamilyEditsSensorOffset(int32_t family)
{
  const EDV_VrimAutoMarkCalibration kind = VrimFamilyAutoMarkCalibration(family);
  return kind == EDV_VrimAutoMarkCalibration::Terrak || kind == EDV_VrimAutoMarkCalibration::Pelliton;
}
