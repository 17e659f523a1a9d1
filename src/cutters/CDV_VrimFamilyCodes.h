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
inline constexpr int32_t kVrimFamilyEcraft = 33;                // "Craftwell eCraft"
inline constexpr int32_t kVrimFamilyGazelle = 38;               // "Boss Kut Gazelle"
inline constexpr int32_t kVrimFamilyVzk = 39;                   // "VZK"
inline constexpr int32_t kVrimFamilyGerber = 42;                // "Gerber"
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
inline constexpr int32_t kVrimFamilySilhouettePortrait4 = 115;  // "Silhouette Portrait 4"
inline constexpr int32_t kVrimFamilySiser = 117;                // "Siser"
inline constexpr int32_t kVrimFamilySsk = 124;                  // "SSK"
inline constexpr int32_t kVrimFamilyZephmarkSolo = 125;         // "Zephmark SOLO"
inline constexpr int32_t kVrimFamilyGaldroDiy = 128;            // "Galdro-DIY"
inline constexpr int32_t kVrimFamilyVinylExpress = 138;         // "Vinyl Express"
inline constexpr int32_t kVrimFamilyXyronWishblade = 141;       // "Xyron Wishblade"

// ---- codes no supported family carries
inline constexpr int32_t kVrimFamilyGraphtecPrinterDriver = 47;  // the printer-driver route
inline constexpr int32_t kVrimFamilyQuillmart = 76;              // the bundle's own family
// The three HP-GL dialect machines with private commands of their own.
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
  return family == 45 || family == 50;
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
