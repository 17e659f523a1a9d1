// The cutter families Galaxy to KingCut (the Vzk families, the Vinyl Express Panther, the Katana, the
// Hefei Kaxing, the Helo and the Pelliton are tested beside their brand): one golden row per family (identity, device, corner, logo, ranges, value texts, USB ids, model
// list, the record and model number of each index), walked by one test, then the cases of the
// families with their own rules. Devices and mark sets are asked for through recording
// registries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyIndexRows.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/families/CDV_VrimCutter_GalaxyToKingCut.h"
#include "cutters/internal/families/CDV_VrimCutter_Gerber.h"
#include "cutters/internal/families/CDV_VrimCutter_Graphtec.h"
#include "cutters/internal/families/CDV_VrimCutter_HoustonInstrument.h"
#include "cutters/families/CDV_VrimCutter_Janome.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "support/TestSupport.h"
#include "ui/CDV_ControlDropList.h"

namespace families_galaxy_to_king_cut_test {

namespace {

using indexrows::DropList;
using indexrows::FamilyGolden;
using indexrows::Flip;
using indexrows::ForceRange;
using indexrows::Ids;
using indexrows::IndexCase;
using indexrows::Make;
using indexrows::ModelName;
using indexrows::Names;
using indexrows::SpeedRange;
using indexrows::Text;

// Each row of this table expects exactly this one pair.
const Ids kBaseIds = {{0x0403, 0x6001}};

// Makes the index cases for a family whose device model number equals the index, inside the list
// and outside it. Each case stores a c_str pointer into records, so that list must outlive the
// result; a temporary list would leave the pointers dangling. For the two names of kGalaxy the
// indexes are 0, 1, 2, 40, -1 and 7.
std::vector<IndexCase> Walk(const Names& records, const char* outside)
{
  std::vector<IndexCase> cases;
  for (size_t i = 0; i < records.size(); ++i)
    cases.push_back({static_cast<int64_t>(i), records[i].c_str(), static_cast<int64_t>(i)});
  // The first index after the last name, where an off-by-one in a family's range check would show.
  const int64_t past = static_cast<int64_t>(records.size());
  cases.push_back({past, outside, past});
  cases.push_back({40, outside, 40});
  cases.push_back({-1, outside, -1});
  // With exactly seven names, as in kIoline, index 7 has already been added as past. With more, it
  // lies inside the list: in kGraphtec it is "CE-8000", and expecting the outside record there
  // would be wrong.
  if (past < 7)
    cases.push_back({7, outside, 7});
  return cases;
}

// Model lists must outlive the walks that point into them.
const Names kGalaxy = {"Elite", "Pro"};
// The positions matter beyond the names: the speed limit test expects 50 at index 5, "CE-6000",
// and 110 at index 9, "FC".
const Names kGraphtec = {"CC100",   "CC200",   "CC300",   "CE-3000", "CE-5000",
                         "CE-6000", "CE-7000", "CE-8000", "CE-Lite", "FC"};
// This is the order in the drop list, not the order in which the family builds its records; the Hp
// test below checks the difference.
const Names kHp = {"Latex 54 Basic", "Latex 54 Plus", "Latex 64 Plus"};
const Names kIoline = {"600Ae", "Classic", "LP", "SmartTrac", "Studio", "Summit", "Super 88"};
// The index also decides the origin corner: 2 for the first entry and 0 for the second, as the
// flip test shows.
const Names kJanome = {"JanomeArtisticCut (BL)", "JanomeArtisticCut (TL)"};
const Names kJiaChen = {"JC-H", "JC-DS", "JC-E"};
const Names kJinka = {"JK", "GC-ABJ", "GC-ASF", "PE", "XE", "XL", "YS"};
const Names kKingCut = {"CA", "CA-H", "CB", "CB-H", "CT", "CT-H"};

// Built anew and returned by value on each call, while the walks inside point at the lists above.
// Families differ outside their list: Graphtec, Ioline, Jinka and KingCut answer with a record
// named after the family, while Galaxy, Hp, Janome and JiaChen answer with their first one. Gerber
// and Houston Instrument keep one device model number, 8 and 1, whatever the index. Gercutter
// lists "PRO" although its record is called "Ger".
std::vector<FamilyGolden> Rows()
{
  return {
      {Make<CDV_VrimCutter_Galaxy>, 37, "Galaxy.dat", "Galaxy", "galaxy", "CDV_VrimDeviceSaga", 3, 5, 1, 19, 1, 255,
       "7mm/s", "7", kBaseIds, kGalaxy, "Elite", Walk(kGalaxy, "Elite")},
      {Make<CDV_VrimCutter_Gerber>,
       42,
       "Gerber.dat",
       "Gerber",
       "Gerber",
       "CDV_VrimDeviceRoland",
       2,
       40,
       1,
       50,
       1,
       255,
       "7",
       "7",
       kBaseIds,
       {"FasTrack"},
       "FasTrack",
       {{0, "FasTrack", 8}, {1, "FasTrack", 8}, {-1, "FasTrack", 8}}},
      {Make<CDV_VrimCutter_GerCutter>,
       43,
       "Gercutter.dat",
       "Gercutter",
       "Gercutter",
       "CDV_VrimDeviceGerCutter",
       3,
       41,
       1,
       10,
       1,
       10,
       "7",
       "7",
       kBaseIds,
       {"PRO"},
       "Ger",
       {{0, "Ger", 0}, {2, "Ger", 2}}},
      {Make<CDV_VrimCutter_Goldcut>,
       44,
       "Goldcut.dat",
       "Goldcut",
       "goldcut",
       "CDV_VrimDeviceGoldcut",
       3,
       42,
       1,
       10,
       1,
       10,
       "7",
       "7",
       kBaseIds,
       {"JK"},
       "JK",
       {{0, "JK", 0}, {1, "Goldcut", 1}, {-1, "Goldcut", -1}}},
      {Make<CDV_VrimCutter_Graphtec>, 46, "Graphtec.dat", "Graphtec/CraftROBO", "graphtec", "CDV_VrimDeviceGraphtec", 3,
       34, 1, 10, 1, 33, "7", "7", kBaseIds, kGraphtec, "CC100", Walk(kGraphtec, "Graphtec")},
      {Make<CDV_VrimCutter_HighLight>,
       53,
       "HighLight.dat",
       "HighLight",
       "highlight",
       "CDV_VrimDeviceJinka",
       3,
       46,
       1,
       10,
       1,
       10,
       "7",
       "7",
       kBaseIds,
       {"HL"},
       "HL",
       {{0, "HL", 0}, {1, "HL", 1}}},
      {Make<CDV_VrimCutter_HoustonInstrument>,
       55,
       "Houston Instrument.dat",
       "Houston Instrument",
       "houstoninstrument",
       "CDV_VrimDeviceSumma",
       3,
       33,
       1,
       9,
       1,
       80,
       "600mm/s",
       "35g",
       kBaseIds,
       {"DMP"},
       "DMP",
       {{0, "DMP", 1}, {4, "DMP", 1}}},
      {Make<CDV_VrimCutter_Hp>, 56, "HP.dat", "HP", "hp", "CDV_VrimDeviceSumma", 3, 33, 1, 10, 1, 10, "7", "7",
       kBaseIds, kHp, "Latex 54 Basic", Walk(kHp, "Latex 54 Basic")},
      {Make<CDV_VrimCutter_Ioline>, 57, "Ioline.dat", "Ioline", "ioline", "CDV_VrimDeviceIoline", 3, 48, 1, 10, 1, 10,
       "7", "7", kBaseIds, kIoline, "600Ae", Walk(kIoline, "Ioline")},
      {Make<CDV_VrimCutter_Janome>, 58, "Janome.dat", "Janome", "janome", "CDV_VrimDeviceJanome", 2, 49, 1, 100, 1, 160,
       "7", "7", kBaseIds, kJanome, "JanomeArtisticCut (BL)", Walk(kJanome, "JanomeArtisticCut (BL)")},
      {Make<CDV_VrimCutter_JiaChen>, 59, "JiaChen.dat", "JiaChen", "jiachen", "CDV_VrimDeviceJiaChen", 3, 22, 1, 10, 1,
       10, "7", "7", kBaseIds, kJiaChen, "JC-H", Walk(kJiaChen, "JC-H")},
      {Make<CDV_VrimCutter_Jinka>, 60, "Jinka.dat", "Jinka", "jinka", "CDV_VrimDeviceJinka", 3, 50, 1, 10, 1, 10, "7",
       "7", kBaseIds, kJinka, "JK", Walk(kJinka, "Jinka")},
      {Make<CDV_VrimCutter_Kasa>,
       61,
       "Kasa.dat",
       "Kasa",
       "kasa",
       "CDV_VrimDeviceKasa",
       3,
       51,
       1,
       10,
       1,
       10,
       "7",
       "7",
       kBaseIds,
       {"PRO Series IV"},
       "PRO Series IV",
       {{0, "PRO Series IV", 0}, {1, "Kasa", 1}, {-1, "Kasa", -1}}},
      {Make<CDV_VrimCutter_KingCut>, 63, "KingCut.dat", "KingCut", "kingcut", "CDV_VrimDeviceKingCut", 3, 53, 1, 10, 1,
       10, "7", "7", kBaseIds, kKingCut, "CA", Walk(kKingCut, "KingCut")},
  };
}

// Covers the device column of each row above; Jinka serves HighLight as well, and Summa serves
// both Houston Instrument and HP. A row with another device class needs its name here too.
const std::vector<std::string> kDevices = {"CDV_VrimDeviceSaga",    "CDV_VrimDeviceRoland",   "CDV_VrimDeviceGerCutter",
                                           "CDV_VrimDeviceGoldcut", "CDV_VrimDeviceGraphtec", "CDV_VrimDeviceJinka",
                                           "CDV_VrimDeviceSumma",   "CDV_VrimDeviceIoline",   "CDV_VrimDeviceJanome",
                                           "CDV_VrimDeviceJiaChen", "CDV_VrimDeviceKasa",     "CDV_VrimDeviceKingCut"};
const std::vector<std::string> kMarks = {"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanVzk",
                                         "CDV_VrimRegMarks_AutoScanVzk2"};

class FamiliesGalaxyToKingCut : public ::testing::Test
{
protected:
  // The folder and the page state are set through free functions and outlast the fixture, so they
  // are reset here, where a failed ASSERT in a test body cannot skip it.
  void TearDown() override
  {
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  cuttertest::RecordingRegistries m_Registries{kMarks, kDevices};
};

TEST_F(FamiliesGalaxyToKingCut, EveryFamilyAnswersItsRow)
{
  // Rows() returns a temporary vector, which the range-based for keeps alive until the loop ends,
  // so the reference g stays valid throughout.
  for (const FamilyGolden& g : Rows())
    indexrows::ExpectFamilyRow(g);
}

TEST_F(FamiliesGalaxyToKingCut, InstalledWithTheSupportedFamilies)
{
  // Has to run first, as it installs the families that the next call looks for. The expected rows
  // are the same ones the previous test walks, so a new row is checked for installation as well.
  InstallCutterFamilies();
  indexrows::ExpectListHoldsRows(Rows());
}

TEST_F(FamiliesGalaxyToKingCut, GercutterListsProAndRefusesOtherSpellings)
{
  CDV_VrimCutter_GerCutter family;
  // Starts away from 0 so that the two outcomes can be told apart: a refused name leaves 4, and an
  // accepted one moves to 0.
  family.SetSubModelIndex(4);
  EXPECT_FALSE(family.SelectSubModelByName("pro"));
  // The record's own name does not select here; only the listed "PRO" does, in that exact case.
  // After the selection GetModelName still answers "Ger".
  EXPECT_FALSE(family.SelectSubModelByName("Ger"));
  EXPECT_EQ(family.GetDeviceModelIndex(), 4);
  EXPECT_TRUE(family.SelectSubModelByName("PRO"));
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
  EXPECT_EQ(ModelName(family), "Ger");
  EXPECT_EQ(DropList(family), Names{"PRO"});
}

// ---------------------------------------------------------------- conversions

TEST_F(FamiliesGalaxyToKingCut, HoustonSendsMillimetresAndGrams)
{
  CDV_VrimCutter_HoustonInstrument family;
  // The checked values fit 50 for step 1 and (step - 1) * 100 from step 2 on: 2 gives 100, 9 gives
  // 800, and the row's step 7 shows "600mm/s". Plain multiplication by 100 would be wrong at each
  // step.
  EXPECT_EQ(family.SpeedToDevice(1), 50);
  EXPECT_EQ(family.SpeedToDevice(2), 100);
  EXPECT_EQ(family.SpeedToDevice(9), 800);
  EXPECT_EQ(family.SpeedFromDevice(50), 1);
  EXPECT_EQ(family.SpeedFromDevice(800), 9);
  // Force is five per step in both directions, 16 to 80 and back; the same figure appears in the
  // text, so display and device agree here.
  EXPECT_EQ(family.ForceToDevice(16), 80);
  EXPECT_EQ(family.ForceFromDevice(80), 16);
  CDV_String text;
  family.FormatSpeed(1, text);
  EXPECT_EQ(Text(text), "50mm/s");
  family.FormatForce(16, text);
  EXPECT_EQ(Text(text), "80g");
}

TEST_F(FamiliesGalaxyToKingCut, GraphtecSpeedLimitByModel)
{
  CDV_VrimCutter_Graphtec family;
  // Runs from below the list to beyond the eleventh record on one family object, so a raised limit
  // must also drop again: index 5 gives 50, and index 6 has to return to 10.
  for (int64_t index = -1; index <= 11; ++index)
  {
    family.SetSubModelIndex(index);
    const int64_t max = index == 9 ? 110 : index == 5 ? 50 : 10;
    EXPECT_EQ(SpeedRange(family), std::make_pair(int64_t{1}, max)) << index;
  }
  // The record past the models is the last one built.
  ASSERT_EQ(family.GetRecordCount(), 11u);
  family.SetSubModelIndex(10);
  // Compares pointers, not names, so it proves that index 10 is answered by that very object.
  EXPECT_EQ(family.GetCurrentSettings(), family.GetRecord(10));
}

TEST_F(FamiliesGalaxyToKingCut, HpListsTheSecondRecordBuiltFirst)
{
  CDV_VrimCutter_Hp family;
  ASSERT_EQ(family.GetRecordCount(), 3u);
  family.SetSubModelIndex(0);
  EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "Latex 54 Basic");
  // GetRecord counts in build order, while the sub-model index and GetSettingsAt count in list
  // order. List position 0 is therefore build position 1, and mixing the two numberings would pick
  // the wrong model.
  EXPECT_EQ(family.GetCurrentSettings(), family.GetRecord(1));
  EXPECT_EQ(family.GetSettingsAt(0), family.GetRecord(1));
}

// ---------------------------------------------------------------- origin flips

TEST_F(FamiliesGalaxyToKingCut, GerberFlipsAcrossBothAxes)
{
  CDV_VrimCutter_Gerber family;
  // Sets the resolution by hand so that the expected numbers rest on known units: 6 inches are
  // 6096 units and 12 inches are 12192.
  family.GetCurrentSettings()->m_nUnitsPerInchX = 1016;
  family.GetCurrentSettings()->m_nUnitsPerInchY = 1016;
  SetCutMatTransform(0, 6.0, 6.0);
  // The axes swap and both are mirrored: 6096 - 2032 = 4064 for x, and 6096 - 1016 = 5080 for y.
  EXPECT_EQ(Flip(family, 1016, 2032), std::make_pair(4064.0, 5080.0));
  SetCutMatTransform(0, 6.0, 12.0);
  // The unequal mat sides show which size belongs to which axis: x becomes 12192 - 2032 = 10160
  // from the height, while y stays at 6096 - 1016 = 5080 from the width.
  EXPECT_EQ(Flip(family, 1016, 2032), std::make_pair(10160.0, 5080.0));
  SetCutMatTransform(90, 6.0, 12.0);
  // At 90 degrees the axes no longer swap: x stays 1016, and only y is mirrored, in the width,
  // 6096 - 2032 = 4064.
  EXPECT_EQ(Flip(family, 1016, 2032), std::make_pair(1016.0, 4064.0));
}

TEST_F(FamiliesGalaxyToKingCut, GraphtecAndJanomeFlips)
{
  CDV_VrimCutter_Graphtec graphtec;
  CDV_VrimCutter_Janome janome;
  for (CDV_VrimCutter* family : std::vector<CDV_VrimCutter*>{&graphtec, &janome})
  {
    // Different units for the two axes make a mix-up of x and y resolution visible in most
    // results. The loop reaches only the record that is current at this point.
    family->GetCurrentSettings()->m_nUnitsPerInchX = 100;
    family->GetCurrentSettings()->m_nUnitsPerInchY = 200;
  }
  // Janome has a separate record for each index, so the second one needs the same units before its
  // flips are checked. The index then goes back to 0 for the first expectations.
  janome.SetSubModelIndex(1);
  janome.GetCurrentSettings()->m_nUnitsPerInchX = 100;
  janome.GetCurrentSettings()->m_nUnitsPerInchY = 200;
  janome.SetSubModelIndex(0);

  // W 10, H 20: W·uix 1000, W·uiy 2000, H·uix 2000, H·uiy 4000.
  SetCutMatTransform(0, 10.0, 20.0);
  // Graphtec swaps the axes at 0 degrees: x takes the old y, 70, and y becomes 1000 - 30 = 970.
  EXPECT_EQ(Flip(graphtec, 30, 70), std::make_pair(70.0, 970.0));
  EXPECT_EQ(janome.GetOriginCorner(), 2);
  // From corner 2 both axes are mirrored without a swap: 1000 - 30 = 970 and 4000 - 70 = 3930.
  EXPECT_EQ(Flip(janome, 30, 70), std::make_pair(970.0, 3930.0));
  janome.SetSubModelIndex(1);
  EXPECT_EQ(janome.GetOriginCorner(), 0);
  // From corner 0 only y is mirrored, so x keeps its 30. The model index alone changes the result
  // for the same point.
  EXPECT_EQ(Flip(janome, 30, 70), std::make_pair(30.0, 3930.0));

  SetCutMatTransform(90, 10.0, 20.0);
  // Both axes are mirrored without a swap, 2000 - 30 and 2000 - 70. With these sizes H·uix and
  // W·uiy are both 2000.
  EXPECT_EQ(Flip(graphtec, 30, 70), std::make_pair(1970.0, 1930.0));
  // Index 1 is still selected from the block above, and at 90 degrees it gives a plain swap of x
  // and y.
  EXPECT_EQ(Flip(janome, 30, 70), std::make_pair(70.0, 30.0));
  janome.SetSubModelIndex(0);
  // Index 0 swaps as well but mirrors the new x: 1000 - 70 = 930, while y takes the old x, 30.
  EXPECT_EQ(Flip(janome, 30, 70), std::make_pair(930.0, 30.0));
}

}  // namespace

}  // namespace families_galaxy_to_king_cut_test
