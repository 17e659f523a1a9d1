// The cutter families Galdor to YOW!: a golden row per family (FamilyGoldenRow.h), then what
// single families answer in their own way: the unlisted records, the Vinyl Express machines built
// on other makers' records, the Xyron list name and the origin flips.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "CutterTestSupport.h"
#include "FamilyGoldenRow.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/internal/families/CDV_VrimCutter_Transmax.h"
#include "cutters/internal/families/CDV_VrimCutter_VicSign.h"
#include "cutters/internal/families/CDV_VrimCutter_VinylExpress.h"
#include "cutters/internal/families/CDV_VrimCutter_VinylSystems.h"
#include "cutters/families/CDV_VrimCutter_Workhorse.h"
#include "cutters/internal/families/CDV_VrimCutter_Xyron.h"
#include "cutters/internal/families/CDV_VrimCutter_YingHe.h"
#include "cutters/internal/families/CDV_VrimCutter_Yow.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"
#include "cutters/models/CDV_VrimCutterSettings_MyCut.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/models/CDV_VrimCutterSettings_Roland.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_VinylExpress.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkTolvar24.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkWenrick.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Xyron.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"
#include "support/TestSupport.h"
#include "ui/CDV_ControlDropList.h"

namespace families_summa_to_yow_test {

namespace {

using cuttertest::Classes;
using cuttertest::DeviceAt;
using cuttertest::FamilyGolden;
using cuttertest::Join;
using cuttertest::Make;
using cuttertest::ModelOf;
using cuttertest::Names;
using cuttertest::RecordingRegistries;
using cuttertest::Same;
using cuttertest::Text;
using cuttertest::Types;

// Handed to the fixture's RecordingRegistries together with kDeviceClasses. No check in these
// tests reads a mark class back; only the device classes asked for are compared.
const Names kMarkClasses = {"CDV_VrimRegMarks",
                            "CDV_VrimRegMarksTerrak",
                            "CDV_VrimRegMarksRoland",
                            "CDV_VrimRegMarksSkyCut",
                            "CDV_VrimRegMarksSkyCutCircle",
                            "CDV_VrimRegMarksSkyCutA3",
                            "CDV_VrimRegMarksSkyCutA3Circle",
                            "CDV_VrimRegMarksSilhouette",
                            "CDV_VrimRegMarksVevorCircle",
                            "CDV_VrimRegMarksGazelle",
                            "CDV_VrimRegMarks_AutoScan",
                            "CDV_VrimRegMarks_AutoScanGaldor",
                            "CDV_VrimRegMarks_AutoScanCircleGaldor",
                            "CDV_VrimRegMarks_AutoScanLumaTip3",
                            "CDV_VrimRegMarks_AutoScanOrvex3",
                            "CDV_VrimRegMarks_AutoScanSumma",
                            "CDV_VrimRegMarks_AutoScanSummaOposXY",
                            "CDV_VrimRegMarks_AutoScanVevorSmart",
                            "CDV_VrimRegMarks_AutoScanWestvaleKWCutter",
                            "CDV_VrimRegMarks_Graphtec"};

// Each class name in the device column of Rows() appears here, so a new row with another device
// class needs its name added to this list too.
const Names kDeviceClasses = {"CDV_VrimDeviceSumma",          "CDV_VrimDeviceGaldor",   "CDV_VrimDeviceGaldorCraft",
                              "CDV_VrimDevicePlotterGeneric", "CDV_VrimDeviceSkyCut",   "CDV_VrimDeviceSaga",
                              "CDV_VrimDeviceVicSign",        "CDV_VrimDeviceVinyl4",   "CDV_VrimDeviceVzk",
                              "CDV_VrimDeviceRoland",         "CDV_VrimDeviceGraphtec", "CDV_VrimDeviceVinylExpress",
                              "CDV_VrimDeviceMyCut",          "CDV_VrimDeviceJinka",    "CDV_VrimDeviceSilhouette"};

// The table is built on the first call and kept for the rest of the run, so the reference stays
// valid. The device column holds either one entry for the whole family or one per model, and the
// model numbers are either empty or one per model, because the check indexes both without testing
// their length. Vinyl Express shows the full form: nine models, nine classes, nine devices and
// nine numbers, so "Karvex II" at index 4 pairs with the Roland device and number 5.
const std::vector<FamilyGolden>& Rows()
{
  using namespace std::string_literals;
  // clang-format off
  static const std::vector<FamilyGolden> rows = {
    {Make<CDV_VrimCutter_Transmax>(), 129, "Transmax", "transmax", 33, 3, 1, 10, 1, 10,
     {"BJ 720", "TM 720L", "TM 720P", "TM 1350P"}, Same<CDV_VrimCutterSettings_PlotterGenericDmpl>(4), "BJ 720",
     {"CDV_VrimDevicePlotterGeneric"}, {}, "7", "7"},
    {Make<CDV_VrimCutter_VicSign>(), 136, "VicSign", "vicsign", 105, 3, 1, 10, 1, 10,
     {"HL", "HP", "HS", "HSF", "HSQ", "HW", "HWF", "HWQ"},
     Types<CDV_VrimCutterSettings_VicSignHL, CDV_VrimCutterSettings_VicSignHP, CDV_VrimCutterSettings_VicSignHS,
           CDV_VrimCutterSettings_VicSignHSF, CDV_VrimCutterSettings_VicSignHSQ, CDV_VrimCutterSettings_VicSignHW,
           CDV_VrimCutterSettings_VicSignHWF, CDV_VrimCutterSettings_VicSignHWQ>(),
     "VicSign", {"CDV_VrimDeviceVicSign"}, {}, "7", "7"},
    {Make<CDV_VrimCutter_VinylExpress>(), 138, "Vinyl Express", "vinylexpress", 106, 3, 1, 50, 1, 255,
     {"Enduracut 2", "Enduracut 3", "Enduracut Plus", "GRC", "Karvex II", "Lynx", "Q Series", "QE", "R Series"},
     Types<CDV_VrimCutterSettings_VzkTolvar24, CDV_VrimCutterSettings_VzkTolvar24,
           CDV_VrimCutterSettings_VzkWenrick, CDV_VrimCutterSettings_VinylExpressGRC,
           CDV_VrimCutterSettings_RolandGS, CDV_VrimCutterSettings_VinylExpressLynx,
           CDV_VrimCutterSettings_VinylExpressQ, CDV_VrimCutterSettings_VinylExpressQE,
           CDV_VrimCutterSettings_VinylExpressR>(),
     "VinylExpress",
     {"CDV_VrimDeviceVzk", "CDV_VrimDeviceVzk", "CDV_VrimDeviceVzk", "CDV_VrimDeviceVinylExpress",
      "CDV_VrimDeviceRoland", "CDV_VrimDeviceVinylExpress", "CDV_VrimDeviceGraphtec", "CDV_VrimDeviceGraphtec",
      "CDV_VrimDeviceVinylExpress"},
     {2, 2, 1, 3, 5, 5, 9, 9, 8}, "7", "7"},
    {Make<CDV_VrimCutter_VinylExpressRogue>(), 139, "VinylExpress Rogue", "vinylexpressoruge", 108, 3, 0, 200, 1,
     255, {"Rogue", "Rogue Plus", "Rogue Pro"}, Same<CDV_VrimCutterSettings_MyCut>(3), "Rogue",
     {"CDV_VrimDeviceMyCut"}, {}, "7", "7"},
    {Make<CDV_VrimCutter_VinylSystems>(), 140, "Vinyl Systems", "vinylsystems", 109, 3, 1, 10, 1, 10,
     {"Edge", "Evo", "Specialist"}, Same<CDV_VrimCutterSettings_Jinka>(3), "Edge", {"CDV_VrimDeviceJinka"}, {},
     "7", "7"},
    {Make<CDV_VrimCutter_Workhorse>(), 142, "Workhorse", "workhorse", 33, 3, 1, 19, 1, 255, {"Workhorse 2"},
     Types<CDV_VrimCutterSettings_Saga>(), "Workhorse 2", {"CDV_VrimDeviceSaga"}, {}, "7mm/s", "7"},
    {Make<CDV_VrimCutter_Xyron>(), 141, "Xyron Wishblade", "xyron", 0, 0, 1, 10, 1, 33, {"XyronWishblade"},
     Types<CDV_VrimCutterSettings_Xyron>(), "XyronWishblade", {"CDV_VrimDeviceSilhouette"}, {}, "7", "7"},
    {Make<CDV_VrimCutter_YingHe>(), 144, "YingHe", "yinghe", 33, 3, 1, 10, 1, 10, {"YH", "YHS"},
     Same<CDV_VrimCutterSettings_Jinka>(2), "YH", {"CDV_VrimDeviceJinka"}, {}, "7", "7"},
    {Make<CDV_VrimCutter_Yow>(), 145, "YOW!", "yow", 33, 3, 1, 12, 1, 160, {"CraftY"},
     Types<CDV_VrimCutterSettings_SkyCut>(), "CraftY", {"CDV_VrimDeviceSkyCut"}, {}, "7", "7"},
  };
  // clang-format on
  return rows;
}

// GoogleTest builds a new fixture for each test, so the registries are in place before the body
// runs and are still alive during TearDown.
class FamiliesSummaToYow : public ::testing::Test
{
protected:
  // The mat transform and the preferences folder are set through free functions, not on the
  // fixture, so they would outlive a test. TearDown also runs after a failed ASSERT has ended the
  // body early, which a reset at the end of the body would not.
  void TearDown() override
  {
    ResetCutCalibrationTransform();
    ResetPageRotation();
    // The Xyron test points this at a temporary folder held by a local of its body, and that local
    // is already destroyed when TearDown runs. The empty path keeps later tests from using the old
    // folder.
    SetCutterPrefsFolder(CDV_Path());
  }

  RecordingRegistries m_Registries{kMarkClasses, kDeviceClasses};
};

TEST_F(FamiliesSummaToYow, EveryFamilyAnswersItsRow)
{
  // An ASSERT that fails inside the helper returns from the helper only, so the loop still goes on
  // to the remaining families.
  for (const FamilyGolden& g : Rows())
  {
    SCOPED_TRACE(g.key);
    cuttertest::ExpectFamilyAnswersRow(g);
  }
}
// An index outside the model list selects a fallback record named after the family. Both halves
// compare that record with a freshly built one; they differ in whether SetDefaults has run on the
// fresh one.
TEST_F(FamiliesSummaToYow, UnlistedRecordsOfVicSignHoldTheirDefaultsVinylExpressKeepsItsOwn)
{
  CDV_VrimCutter_VicSign vicsign;
  // VicSign lists eight models, indexes 0 to 7, so 8 is the first index outside the list.
  vicsign.SetSubModelIndex(8);
  EXPECT_EQ(ModelOf(vicsign), "VicSign");
  CDV_VrimCutterSettings_VicSign fresh(nullptr, "VicSign");
  // Without this call the expected values would be those the constructor leaves, which is what the
  // Vinyl Express half compares against.
  fresh.SetDefaults(kVrimAllDefaults);
  EXPECT_EQ(vicsign.GetCurrentSettings()->m_nLaserOffsetX, fresh.m_nLaserOffsetX);
  EXPECT_EQ(vicsign.GetCurrentSettings()->m_nCutMode, fresh.m_nCutMode);

  // Vinyl Express: its unlisted record keeps the values of its constructor.
  CDV_VrimCutter_VinylExpress vinylExpress;
  // Nine models take indexes 0 to 8, so 9 is the first one outside.
  vinylExpress.SetSubModelIndex(9);
  EXPECT_EQ(ModelOf(vinylExpress), "VinylExpress");
  // SetDefaults is not called on this record, so the expected values are purely the constructor's.
  CDV_VrimCutterSettings_VinylExpress constructed(nullptr, "VinylExpress");
  EXPECT_EQ(vinylExpress.GetCurrentSettings()->m_nLaserOffsetX, constructed.m_nLaserOffsetX);
  EXPECT_EQ(vinylExpress.GetCurrentSettings()->m_nConnectionKinds, constructed.m_nConnectionKinds);
}

// The golden row checks ranges and corner at index 0 only, where they are 1 to 50, 1 to 255 and
// corner 3. This test shows that they change with the selected index.
TEST_F(FamiliesSummaToYow, VinylExpressKarvexIIIsARolandMachine)
{
  CDV_VrimCutter_VinylExpress family;
  family.SetSubModelIndex(4);
  EXPECT_EQ(ModelOf(family), "Karvex II");
  // Neither range contains -1, so a bound that the call left unwritten would show up as a
  // mismatch.
  int64_t min = -1, max = -1;
  family.GetSpeedRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{0}, int64_t{50}));
  family.GetForceRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{20}, int64_t{350}));
  EXPECT_EQ(family.GetOriginCorner(), 2);
  // DeviceAt selects the index itself and leaves it selected, so the model number read afterwards
  // belongs to the index passed here.
  EXPECT_EQ(DeviceAt(family, 4), "CDV_VrimDeviceRoland");
  EXPECT_EQ(family.GetDeviceModelIndex(), 5);
  // "Lynx" hands 5 too, to the Vinyl Express device.
  EXPECT_EQ(DeviceAt(family, 5), "CDV_VrimDeviceVinylExpress");
  EXPECT_EQ(family.GetDeviceModelIndex(), 5);
  EXPECT_EQ(family.GetOriginCorner(), 3);
  // From index 8 up the index itself.
  family.SetSubModelIndex(12);
  // Indexes 6 and 7 both give 9 in the golden row, while 8 gives 8. Index 12 lies outside the list
  // and still gives its own number, not a fallback's.
  EXPECT_EQ(family.GetDeviceModelIndex(), 12);
}

TEST_F(FamiliesSummaToYow, XyronListsWishbladeAndStoresXyronWishblade)
{
  // Declared first so that it is destroyed last, after the family and the list.
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  CDV_VrimCutter_Xyron family;
  cuttertest::SelectingDropList list;
  // The leftover entry proves that filling replaces the old content: the list must then hold
  // "Wishblade" alone.
  list.AddString("old");
  family.FillModelDropList(&list);
  EXPECT_EQ(list.GetItems(), Names{"Wishblade"});
  // The lines below read the written file, so the test stops here if saving fails.
  ASSERT_TRUE(family.SavePrefs());
  // The file is named after the family's display name, with a space, not after the stored model
  // name.
  const std::string text = vrimtest::ReadBytes(folder.File("Xyron Wishblade.dat"));
  EXPECT_NE(text.find("n=\"XyronWishblade\""), std::string::npos);
  // The text n="XyronWishblade" is 18 characters long, so the search starts right behind its first
  // occurrence. A later model name ending in Wishblade, long or short, would fail the check.
  EXPECT_EQ(text.find("Wishblade\"", text.find("n=\"XyronWishblade\"") + 18), std::string::npos);
}

TEST_F(FamiliesSummaToYow, XyronTurnsPointsOnAnUnrotatedMat)
{
  std::unique_ptr<CDV_VrimCutter> families[] = {std::make_unique<CDV_VrimCutter_Xyron>()};
  for (auto& family : families)
  {
    const double uy = static_cast<double>(family->GetCurrentSettings()->m_nUnitsPerInchY);
    // At 90 degrees the point must come back unchanged, so x and y still hold 100 and 250 for the
    // unrotated case below.
    SetCutMatTransform(90, 12.0, 24.0);
    double x = 100.0, y = 250.0;
    family->FlipOrigin(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(100.0, 250.0));
    SetCutMatTransform(0, 12.0, 24.0);
    family->FlipOrigin(x, y);
    // The old y is measured back from the 24 inch side and becomes x, while the old x becomes y.
    // The units come from the record itself, so this check follows the record if its value
    // changes.
    EXPECT_DOUBLE_EQ(x, uy * 24.0 - 250.0);
    EXPECT_DOUBLE_EQ(y, 100.0);
  }
  // The Xyron record's 508 units.
  CDV_VrimCutter_Xyron xyron;
  // No transform is set here: the point is turned with the 0 degree, 12 by 24 mat left by the
  // loop. The literal 508 pins the record's resolution, giving 508 * 24 - 250 = 11942.
  double x = 100.0, y = 250.0;
  xyron.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 508.0 * 24.0 - 250.0);
}

TEST_F(FamiliesSummaToYow, VinylExpressQAndKarvexIITurnPointsTheirOwnWay)
{
  CDV_VrimCutter_VinylExpress family;
  struct Case
  {
    int64_t index;
    int64_t rotation;
    // Takes the units per inch as arguments because they belong to the selected record, which is
    // known only once the loop has set the index.
    std::function<std::pair<double, double>(double ux, double uy, double x, double y)> expect;
  };
  // The lambdas capture both by reference, so they must outlive the cases. The sides differ, as do
  // x and y, so a swapped axis or a wrong side changes the result.
  const double W = 12.0, H = 24.0;
  // At 0 degrees index 6 swaps the axes and mirrors the old x, index 4 swaps and mirrors both, and
  // index 5 mirrors x alone. At 90 degrees index 4 mirrors only y, index 7 mirrors both without
  // swapping, and index 0 swaps and mirrors both.
  const std::vector<Case> cases = {
      {6, 0, [&](double ux, double, double x, double y) { return std::make_pair(y, ux * W - x); }},
      {7, 90, [&](double ux, double uy, double x, double y) { return std::make_pair(ux * H - x, uy * W - y); }},
      {4, 0, [&](double ux, double uy, double x, double y) { return std::make_pair(ux * H - y, uy * W - x); }},
      {4, 90, [&](double, double uy, double x, double y) { return std::make_pair(x, uy * W - y); }},
      {5, 0, [&](double ux, double, double x, double y) { return std::make_pair(ux * W - x, y); }},
      {0, 90, [&](double ux, double uy, double x, double y) { return std::make_pair(ux * W - y, uy * H - x); }},
  };
  for (const Case& c : cases)
  {
    // The index has to be set before the record is fetched, since the expected point is computed
    // from that record's units and FlipOrigin works on the same selection.
    family.SetSubModelIndex(c.index);
    SetCutMatTransform(c.rotation, W, H);
    CDV_VrimCutterSettings* record = family.GetCurrentSettings();
    const auto expected = c.expect(static_cast<double>(record->m_nUnitsPerInchX),
                                   static_cast<double>(record->m_nUnitsPerInchY), 100.0, 250.0);
    double x = 100.0, y = 250.0;
    family.FlipOrigin(x, y);
    EXPECT_DOUBLE_EQ(x, expected.first) << c.index << " " << c.rotation;
    EXPECT_DOUBLE_EQ(y, expected.second) << c.index << " " << c.rotation;
  }
}

}  // namespace

}  // namespace families_summa_to_yow_test
