// The Vzk families of the brand's catalogue and their kin, the Vinyl Express Panther: the golden
// row of each with its index walk (identity, device, corner, logo, ranges, value texts, USB ids,
// model list, the record and model number of each index), the cases of their own rules, and the
// catalogue's registration with the supported list and the traits. Devices and mark sets are asked
// for through recording registries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyGoldenRow.h"
#include "FamilyIndexRows.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkKarvexII.h"
#include "brands/vzk/internal/CDV_VrimCutter_VinylExpressPanther.h"
#include "brands/vzk/internal/CDV_VrimCutter_Vzk.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "support/TestSupport.h"

namespace vzk_families_test {

namespace {

using cuttertest::DeviceAt;
using cuttertest::ModelOf;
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

// Builds the vendor and product pairs in the order the family appends them, 54 products under one
// vendor id. The Vzk and Panther rows both expect this list, and
// VzkAddUsbIdsAppendsItsPairsInOrder compares it item by item, so a moved or dropped entry fails
// there.
Ids VzkIds()
{
  // The order is part of the expectation and does not follow the numbers: 0x801F stands before
  // 0x801A. Many products come as a pair with and without the top bit, such as 0x8004 and 0x0004,
  // but not all: 0x8002 has no partner.
  const int64_t products[] = {0x8002, 0x8003, 0x8004, 0x0004, 0x8005, 0x8006, 0x8007, 0x0007, 0x8008, 0x8009, 0x0009,
                              0x800A, 0x0032, 0x800B, 0x000B, 0x800C, 0x000C, 0x800D, 0x000D, 0x800E, 0x800F, 0x8010,
                              0x8011, 0x0011, 0x0031, 0x8012, 0x8013, 0x0013, 0x8014, 0x0014, 0x8015, 0x0015, 0x801F,
                              0x001F, 0x8020, 0x0020, 0x801A, 0x001A, 0x801B, 0x001B, 0x801C, 0x001C, 0x801D, 0x001D,
                              0x801E, 0x001E, 0x8021, 0x0021, 0x8025, 0x0025, 0x8028, 0x0028, 0x8022, 0x0022};
  Ids ids;
  for (int64_t product : products)
    ids.emplace_back(0x0F0B, product);
  return ids;
}

// A name's position is its sub-model index, from "KM24" at 0 to "Tavik" at 24, so a new name in
// the middle would shift the indexes the tests below use, such as 8 for "Tolvar II 52" and 11 for
// "Karvex II".
const Names kVzkModels = {"KM24",        "Wenrick",      "Tolvar 24",      "Tolvar 24LX",  "Tolvar 52",
                          "Tolvar 52LX", "Tolvar II 24", "Tolvar II 24LX", "Tolvar II 52", "Tolvar II 52LX",
                          "Tolvar PRO",  "Karvex II",    "Karvex III",     "Karvex IV",    "Karvex V",
                          "Karvex V LX", "Karvex V SE",  "Karvex VI",      "Dorvi III",    "Dorvi III DX",
                          "Dorvi IV",    "Dorvi IV LX",  "Dorvi V",        "RX",           "Tavik"};

// Index by index, the record each index cuts with: the "52" models work on their "24" record,
// 25 to 29 reach records no list shows, 30 and above the brand record.
std::vector<IndexCase> VzkIndexes()
{
  // The array position is the index, and the loop below runs to exactly these 30 entries, so the
  // two must change together.
  const char* const records[] = {"KM24",        "Wenrick",      "Tolvar 24",      "Tolvar 24LX",  "Tolvar 24",
                                 "Tolvar 24LX", "Tolvar II 24", "Tolvar II 24LX", "Tolvar II 24", "Tolvar II 24LX",
                                 "Tolvar PRO",  "Karvex II",    "Karvex III",     "Karvex IV",    "Karvex V",
                                 "Karvex V LX", "Karvex V SE",  "Karvex VI",      "Dorvi III",    "Dorvi III DX",
                                 "Dorvi IV",    "Dorvi IV LX",  "Dorvi V",        "RX",           "Tavik",
                                 "VZK",         "RX II",        "RX II-CR",       "Dorvi II",     "Fennick"};
  std::vector<IndexCase> cases;
  // The last value is the model number, which follows the index even where the record is shared:
  // index 4 cuts with the "Tolvar 24" record but still answers model number 4.
  for (int64_t i = 0; i < 30; ++i)
    cases.push_back({i, records[i], i});
  // One index past the table and one below zero: both fall back to the brand record, while the
  // model number is passed on unclamped as 30 and -1.
  cases.push_back({30, "VZK", 30});
  cases.push_back({-1, "VZK", -1});
  return cases;
}

// The rows are built once and shared by reference; the row test and the registration test both
// read them, so a family added here is checked in both.
const std::vector<FamilyGolden>& Rows()
{
  // The values of a row run in this order: factory, company id, preferences file, name, key,
  // device class, corner, logo, lowest and highest speed, lowest and highest force, speed text,
  // force text, USB ids, model list, selected model and index walk. The limits are those of the
  // starting index: the Vzk family starts at 2, "Tolvar 24", hence 13 and 50. The i-Drell differs
  // from the others in its device class and its corner, 0 instead of 3.
  static const std::vector<FamilyGolden> rows = {
      {Make<CDV_VrimCutter_Vzk>, 39, "VZK.dat", "VZK", "vzk", "CDV_VrimDeviceVzk", 3, 35, 1, 13, 1, 50, "21 cm/s",
       "35 g", VzkIds(), kVzkModels, "Tolvar 24", VzkIndexes()},
      {Make<CDV_VrimCutter_VzkRxII>,
       39,
       "VZK RXII.dat",
       "VZK RXII",
       "vzkrxii",
       "CDV_VrimDeviceVzk",
       3,
       38,
       1,
       51,
       1,
       120,
       "21 cm/s",
       "35 g",
       {{0x0F0B, 0x800E}},
       {"RX II"},
       "",
       {{3, "RX II", 26}, {0, "RX II", 26}}},
      {Make<CDV_VrimCutter_VzkRxIICr>,
       39,
       "VZK RXII-CR.dat",
       "VZK RXII-CR",
       "vzkrxiicr",
       "CDV_VrimDeviceVzk",
       3,
       39,
       1,
       51,
       1,
       120,
       "21 cm/s",
       "35 g",
       {{0x0F0B, 0x8023}},
       {"RX II-CR"},
       "",
       {{3, "RX II-CR", 27}, {0, "RX II-CR", 27}}},
      {Make<CDV_VrimCutter_VzkIDrell>,
       39,
       "VZK i-Drell.dat",
       "VZK i-Drell",
       "vzkidrell",
       "CDV_VrimDeviceVzkIDrell",
       0,
       37,
       1,
       10,
       1,
       70,
       "21 cm/s",
       "35 g",
       {{0x0F0B, 0x8019}, {0x0F0B, 0x8101}},
       {"i-Drell"},
       "",
       {{0, "i-Drell", 25}, {3, "i-Drell", 25}}},
      {Make<CDV_VrimCutter_VinylExpressPanther>,
       39,
       "VinylExpress Panther.dat",
       "VinylExpress Panther",
       "vinylexpresspanther",
       "CDV_VrimDeviceVzk",
       3,
       107,
       1,
       51,
       1,
       120,
       "21 cm/s",
       "35 g",
       VzkIds(),
       {"Panther"},
       "",
       {{0, "Panther", 0}, {11, "Panther", 11}, {30, "Panther", 30}}},
  };
  return rows;
}

class VzkFamilies : public ::testing::Test
{
protected:
  // The page transform and the preferences folder are shared by the whole program, not held by a
  // family. Resetting them here, which also happens after a failed ASSERT, keeps one test's mat or
  // temporary folder from reaching the next.
  void TearDown() override
  {
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  // The first list names the mark sets and the second the device classes these families may ask
  // for. As a member it is set up before a test's body and outlives the families created there.
  cuttertest::RecordingRegistries m_Registries{
      {"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanVzk", "CDV_VrimRegMarks_AutoScanVzk2"},
      {"CDV_VrimDeviceVzk", "CDV_VrimDeviceVzkIDrell"}};
};

TEST_F(VzkFamilies, EveryFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    indexrows::ExpectFamilyRow(g);
}

// Checks the list twice, without and then with the brand's catalogue, so that finding the rows
// afterwards is proved to come from RegisterVzkCatalogue and not from the program's common
// families.
TEST_F(VzkFamilies, TheCatalogueRegistersTheFamiliesAndTheirTraits)
{
  // Other tests in the same run may have registered the brand already, so both the families and
  // the Vzk code's own record are taken away first; otherwise the "without" half could find them.
  ClearCutterFamilies();
  UnregisterCutterFamily(kVrimFamilyVzk);
  // The supported families without the brand's catalogue hold none of its families.
  InstallCutterFamilies();
  // Lists built earlier would still hold the families of that time, so they are dropped before a
  // new one is built from what is registered now.
  DeleteAllCutterListsForTesting();
  CDV_VrimCutterList* without = NewCutterList(kVrimSupportedCutterList);
  BuildCutterList(without);
  for (const FamilyGolden& g : Rows())
    EXPECT_EQ(FindCutterByKey(without, g.key), nullptr) << g.key;

  ASSERT_TRUE(RegisterVzkCatalogue());
  indexrows::ExpectListHoldsRows(Rows());
  // The code's traits record, as the runner, the preview and the windows read it.
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(kVrimFamilyVzk);
  EXPECT_EQ(traits.m_Frame, EDV_VrimPreviewFrame::VzkBySubModel);
  EXPECT_EQ(traits.m_SettingsWindow, EDV_VrimCutterSettingsWindow::Vzk);
  EXPECT_EQ(traits.m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::Vzk);
  EXPECT_EQ(traits.m_PreviewOrigin, EDV_VrimPreviewOrigin::Corner3FeedsFromFar);
  // Sub-model 25 is the i-Drell's model number, the one its row and VzkRxIIStaysAtItsIndex expect.
  // It gets Corner0 in place of the family's corner 3 rule, in step with the corner 0 of its row.
  EXPECT_EQ(traits.m_nPreviewOriginSubModel, 25);
  EXPECT_EQ(traits.m_SubModelPreviewOrigin, EDV_VrimPreviewOrigin::Corner0);
  EXPECT_TRUE(traits.m_bTestCutEndsCutWindow);
  // Registering again keeps the same record.
  EXPECT_TRUE(RegisterVzkCatalogue());
  ClearCutterFamilies();
}

// Two models can share a cutting record and still differ in limits and in what is saved. The test
// follows "Tolvar II 52" (index 8) and "Tolvar II 24" (index 6) through selection, limits, saving
// and loading.
TEST_F(VzkFamilies, VzkTolvarIIFiftyTwoCutsWithTheTwentyFourRecord)
{
  // The preferences go to a temporary folder, set before anything is saved, so the test neither
  // reads nor overwrites real settings.
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  CDV_VrimCutter_Vzk family;
  EXPECT_TRUE(family.SelectSubModelByName("Tolvar II 52"));
  EXPECT_EQ(family.GetDeviceModelIndex(), 8);
  CDV_VrimCutterSettings* own = family.FindSettingsByModelName("Tolvar II 52");
  CDV_VrimCutterSettings* shared = family.FindSettingsByModelName("Tolvar II 24");
  ASSERT_NE(own, nullptr);
  ASSERT_NE(shared, nullptr);
  EXPECT_NE(own, shared);
  EXPECT_EQ(family.GetCurrentSettings(), shared);
  // Its own limits, not those of "Tolvar II 24".
  EXPECT_EQ(SpeedRange(family), std::make_pair(int64_t{1}, int64_t{15}));
  EXPECT_EQ(ForceRange(family), std::make_pair(int64_t{1}, int64_t{70}));
  // Moving to index 6 keeps the same record but raises the top speed from 15 to 17, which shows
  // that limits come from the index and not from the record.
  family.SetSubModelIndex(6);
  EXPECT_EQ(family.GetCurrentSettings(), shared);
  EXPECT_EQ(SpeedRange(family), std::make_pair(int64_t{1}, int64_t{17}));

  // The "Tolvar II 52" record keeps its own element in the preferences file.
  family.SetSubModelIndex(8);
  // Two different widths make the records distinguishable after loading: 52 must come back in the
  // model's own record and 24 in the shared one that it cuts with.
  own->m_nBladeCompWidth = 52;
  shared->m_nBladeCompWidth = 24;
  ASSERT_TRUE(family.SavePrefs());
  const std::string text = vrimtest::ReadBytes(folder.File("VZK.dat"));
  EXPECT_NE(text.find("<cutter_prefs c=\"vzk\" m=\"Tolvar II 52\">"), std::string::npos) << text;
  EXPECT_NE(text.find("<model n=\"Tolvar II 52\" >"), std::string::npos);
  // The records behind indexes 26 and 25 can be reached by index but are not among the listed
  // models, and they are left out of the file.
  EXPECT_EQ(text.find("<model n=\"RX II\" >"), std::string::npos);
  EXPECT_EQ(text.find("<model n=\"VZK\" >"), std::string::npos);

  // A second family object starts from its own defaults, at index 2, so index 8 and the two widths
  // can only have come from the file.
  CDV_VrimCutter_Vzk again;
  ASSERT_TRUE(again.LoadPrefs(true));
  EXPECT_EQ(again.GetDeviceModelIndex(), 8);
  EXPECT_EQ(again.FindSettingsByModelName("Tolvar II 52")->m_nBladeCompWidth, 52);
  EXPECT_EQ(again.GetCurrentSettings()->m_nBladeCompWidth, 24);
}

TEST_F(VzkFamilies, VzkLimitsAndOptionsByIndex)
{
  struct Case
  {
    int64_t index;
    int64_t speedMax;
    int64_t forceMax;
    bool subModel;
  };
  // The limits do not rise steadily with the index, so the samples take in models with differing
  // values. Index 25 and the indexes outside the table, 30 and -3, share the lowest pair, 10 and
  // 50. Among these samples the sub-model option appears at 17 alone.
  const Case cases[] = {{0, 13, 50, false},   {1, 20, 80, false},   {4, 13, 50, false},   {9, 15, 70, false},
                        {10, 20, 80, false},  {11, 51, 120, false}, {16, 51, 110, false}, {17, 51, 140, true},
                        {20, 24, 100, false}, {22, 51, 100, false}, {24, 13, 50, false},  {25, 10, 50, false},
                        {26, 51, 120, false}, {28, 20, 80, false},  {29, 20, 80, false},  {30, 10, 50, false},
                        {-3, 10, 50, false}};
  CDV_VrimCutter_Vzk family;
  EXPECT_EQ(family.GetDeviceModelIndex(), 2);
  for (const Case& c : cases)
  {
    family.SetSubModelIndex(c.index);
    EXPECT_EQ(SpeedRange(family), std::make_pair(int64_t{1}, c.speedMax)) << c.index;
    EXPECT_EQ(ForceRange(family), std::make_pair(int64_t{1}, c.forceMax)) << c.index;
    EXPECT_EQ(family.HasSubModelOption(), c.subModel) << c.index;
    EXPECT_TRUE(family.HasMatSizeOption());
  }
  family.SetSubModelIndex(30);
  EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "VZK");
  CDV_String text;
  // The text scales the step for display: 13 steps of 3 give 39 cm/s, and 50 steps of 5 give 250
  // g. The device values below stay the plain steps, 13 and 50.
  family.FormatSpeed(13, text);
  EXPECT_EQ(Text(text), "39 cm/s");
  family.FormatForce(50, text);
  EXPECT_EQ(Text(text), "250 g");
  EXPECT_EQ(family.SpeedToDevice(13), 13);
  EXPECT_EQ(family.ForceToDevice(50), 50);
}

TEST_F(VzkFamilies, VzkAddUsbIdsAppendsItsPairsInOrder)
{
  CDV_VrimCutter_Vzk family;
  CDV_VrimUsbIdList list;
  // A foreign record goes in first to show that the family appends and does not clear the list.
  // The count is then 1 + 54 = 55, and the loop compares expected item i with list item i + 1.
  AddUsbIdRecord(&list, 0x1234, 0x0001);
  EXPECT_TRUE(family.AddUsbIds(&list));
  ASSERT_EQ(list.GetCount(), 55u);
  EXPECT_EQ(list.GetItem(0)->m_nVendorId, 0x1234);
  const Ids expected = VzkIds();
  for (size_t i = 0; i < expected.size(); ++i)
  {
    EXPECT_EQ(list.GetItem(i + 1)->m_nVendorId, expected[i].first) << i;
    EXPECT_EQ(list.GetItem(i + 1)->m_nProductId, expected[i].second) << i;
  }
}

// A family with a single model ignores the index it is given: setting 3 leaves 26, and choosing
// "KM24" by name reports success without moving it. The i-Drell behaves the same way at 25.
TEST_F(VzkFamilies, VzkRxIIStaysAtItsIndex)
{
  CDV_VrimCutter_VzkRxII family;
  family.SetSubModelIndex(3);
  EXPECT_EQ(family.GetDeviceModelIndex(), 26);
  EXPECT_EQ(family.GetSelectedModelIndex(), 0);
  EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "RX II");
  EXPECT_EQ(SpeedRange(family), std::make_pair(int64_t{1}, int64_t{51}));
  EXPECT_TRUE(family.HasSubModelOption());
  EXPECT_TRUE(family.SelectSubModelByName("KM24"));
  EXPECT_EQ(family.GetDeviceModelIndex(), 26);
  EXPECT_EQ(ModelName(family), "");
  ASSERT_EQ(family.GetSettingsCount(), 1u);
  EXPECT_EQ(family.GetSettingsAt(0), family.GetCurrentSettings());

  CDV_VrimCutter_VzkIDrell idrell;
  EXPECT_TRUE(idrell.SelectSubModelByName("anything"));
  idrell.SetSubModelIndex(0);
  EXPECT_EQ(idrell.GetDeviceModelIndex(), 25);
  EXPECT_EQ(idrell.GetSelectedModelIndex(), 0);
}

// ---------------------------------------------------------------- names

TEST_F(VzkFamilies, IDrellFlipsFromItsFirstCorner)
{
  CDV_VrimCutter_VzkIDrell idrell;
  // The units differ between the axes so that a result shows which one was used: 4000 can only be
  // the height in Y units.
  idrell.GetCurrentSettings()->m_nUnitsPerInchX = 100;
  idrell.GetCurrentSettings()->m_nUnitsPerInchY = 200;
  // W 10, H 20: W·uix 1000, W·uiy 2000, H·uix 2000, H·uiy 4000.
  SetCutMatTransform(0, 10.0, 20.0);
  // Unrotated, X stays and Y is measured from the far edge: 4000 - 70 = 3930.
  EXPECT_EQ(Flip(idrell, 30, 70), std::make_pair(30.0, 3930.0));
  SetCutMatTransform(90, 10.0, 20.0);
  // At 90 degrees the two coordinates change places and neither is mirrored, so the mat size does
  // not enter the result.
  EXPECT_EQ(Flip(idrell, 30, 70), std::make_pair(70.0, 30.0));
}

TEST_F(VzkFamilies, PantherIsTheVzkFamilyAtKarvexII)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  CDV_VrimCutter_VinylExpressPanther family;
  CDV_VrimCutterSettings* panther = family.GetCurrentSettings();
  ASSERT_NE(panther, nullptr);
  EXPECT_EQ(Text(panther->GetModelName()), "Panther");
  EXPECT_EQ(family.GetDeviceModelIndex(), 11);
  for (const char* name : {"Panther", "KM24", "panther", "Karvex II"})
  {
    // The index is moved away first; without this, 11 could simply be left over from the
    // constructor or the previous name. Any of the names, known or not and in either case, brings
    // it back to 11.
    family.SetSubModelIndex(3);
    EXPECT_TRUE(family.SelectSubModelByName(name)) << name;
    EXPECT_EQ(family.GetDeviceModelIndex(), 11) << name;
  }
  EXPECT_EQ(DropList(family), Names{"Panther"});

  // Unlike a name, an index is taken as given: 0 brings the limits of "KM24", 13 and 50, while the
  // record remains the single "Panther" one.
  family.SetSubModelIndex(0);
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
  EXPECT_EQ(SpeedRange(family), std::make_pair(int64_t{1}, int64_t{13}));
  EXPECT_EQ(ForceRange(family), std::make_pair(int64_t{1}, int64_t{50}));
  EXPECT_EQ(family.GetCurrentSettings(), panther);

  family.SetSubModelIndex(11);
  ASSERT_TRUE(family.SavePrefs());
  const std::string text = vrimtest::ReadBytes(folder.File("VinylExpress Panther.dat"));
  EXPECT_NE(text.find("<cutter_prefs c=\"vinylexpresspanther\" m=\"\">"), std::string::npos) << text;
  EXPECT_NE(text.find("<model n=\"Panther\" >"), std::string::npos);
  // The quotes are part of the search, so a short name such as "RX" matches a whole attribute
  // value and not a piece of other text.
  for (const std::string& vzk : kVzkModels)
    EXPECT_EQ(text.find("\"" + vzk + "\""), std::string::npos) << vzk;
}

TEST_F(VzkFamilies, PantherIsTheVzkFamilyWithOneRecord)
{
  CDV_VrimCutter_VinylExpressPanther family;
  EXPECT_EQ(family.GetCompanyId(), 39);
  EXPECT_EQ(Text(family.GetKey()), "vinylexpresspanther");
  EXPECT_EQ(family.GetMatLogoKind(), 107);
  EXPECT_EQ(family.m_nSubModelIndex, 11);
  EXPECT_TRUE(family.SelectSubModelByName("Anything"));
  EXPECT_EQ(family.m_nSubModelIndex, 11);
  EXPECT_EQ(family.GetDeviceModelIndex(), 11);
  cuttertest::SelectingDropList list;
  family.FillModelDropList(&list);
  EXPECT_EQ(list.GetItems(), Names{"Panther"});
  EXPECT_EQ(ModelOf(family), "Panther");
  // typeid on the object compares its exact class, so a record of a base or derived class would
  // not pass, as it could with a dynamic_cast.
  EXPECT_EQ(typeid(*family.GetCurrentSettings()), typeid(CDV_VrimCutterSettings_VzkKarvexII));
  EXPECT_EQ(DeviceAt(family, 11), "CDV_VrimDeviceVzk");
  int64_t min = 0, max = 0;
  family.GetSpeedRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{1}, int64_t{51}));
  family.GetForceRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{1}, int64_t{120}));
  family.SetSubModelIndex(0);
  EXPECT_EQ(ModelOf(family), "Panther");
}

}  // namespace

}  // namespace vzk_families_test
