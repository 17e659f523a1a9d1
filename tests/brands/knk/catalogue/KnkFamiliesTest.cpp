// The KNK families of the brand's catalogue: the golden row of each (identity, model list, records
// in the order they are listed, device class, origin corner, mat logo, ranges, texts, USB ids and
// the record answered outside the list), the KNK's speeds by sub-model, the Force's one record and
// its origin flip, and the catalogue's registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/knk/internal/CDV_VrimCutter_Knk.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace knk_families_test {

namespace {

using cuttertest::RecordingRegistries;
using familyrows::FamilyGolden;
using familyrows::Flipped;
using familyrows::Ids;
using familyrows::Make;
using familyrows::Repeat;
using familyrows::SpeedText;
using familyrows::Text;

// One USB id pair shared by the three golden rows below, so changing it changes what each of them
// expects.
const Ids kBaseIds = {{0x0403, 0x6001}};

// The golden rows are built on the first call and handed out by reference afterwards, so the row
// test and the catalogue test compare against the same list. The rows stand in the order of the
// family codes that the catalogue test passes beside them; keep the two in step when a family is
// added.
const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {Make<CDV_VrimCutter_Knk>(),
       64,
       "KNK",
       "KNK",
       "knk",
       3,
       54,
       1,
       19,
       1,
       255,
       "350mm/s",
       "7",
       kBaseIds,
       {"Groove-E", "Maxx", "MaxxAir", "XL", "Zing", "Zing Air"},
       {"Groove-E", "Maxx", "MaxxAir", "XL", "Zing", "Zing Air"},
       Repeat("CDV_VrimDeviceKnk", 6),
       "Groove-E",
       0.0},
      {Make<CDV_VrimCutter_KnkForce>(),
       65,
       "KNK Force",
       "KNK Force",
       "knk_force",
       3,
       54,
       1,
       40,
       1,
       255,
       "7",
       "7",
       kBaseIds,
       {"Force"},
       {"KNKForce"},
       {"CDV_VrimDeviceKnkForce"},
       "KNKForce",
       0.0},
      {Make<CDV_VrimCutter_KnkOrbit>(),
       66,
       "KNK Zing Orbit",
       "KNK Zing Orbit",
       "knkorbit",
       3,
       54,
       1,
       20,
       1,
       160,
       "7",
       "7",
       kBaseIds,
       {"Zing Orbit"},
       {"Zing Orbit"},
       {"CDV_VrimDeviceKnkOrbit"},
       "Zing Orbit",
       0.0},
  };
  return rows;
}

class KnkFamilies : public ::testing::Test
{
protected:
  // These resets take no object: they act on state that outlives a test, such as the mat transform
  // that the origin tests set. Without them one test's page angle or preferences folder could leak
  // into the next.
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
    SetCutterPrefsFolder(CDV_Path());
  }

  // The first list names the mark-set classes, the second the device classes. GoogleTest builds a
  // new fixture for each test, so the registries stand before the test body makes a cutter and are
  // destroyed after TearDown has run.
  RecordingRegistries m_registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarksKnkForce", "CDV_VrimRegMarks_AutoScanKnkForce",
                                    "CDV_VrimRegMarks_KnkOrbit"},
                                   {"CDV_VrimDeviceKnk", "CDV_VrimDeviceKnkForce", "CDV_VrimDeviceKnkOrbit"}};
};

TEST_F(KnkFamilies, EveryFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
}

TEST_F(KnkFamilies, KnkSpeedsBySubModel)
{
  CDV_VrimCutter_Knk knk;
  struct RangeCase
  {
    int64_t index, speedMax, forceMax;
  };
  // Indexes 0 to 5 are the six sub-models in listed order. The last two cases, 6 and -1, lie
  // outside the list and must answer with the ranges of index 0 instead of failing or keeping
  // those of the case before.
  for (const RangeCase& c : std::vector<RangeCase>{{0, 19, 255},
                                                   {1, 19, 255},
                                                   {2, 168, 255},
                                                   {3, 19, 255},
                                                   {4, 20, 160},
                                                   {5, 38, 160},
                                                   {6, 19, 255},
                                                   {-1, 19, 255}})
  {
    knk.SetSubModelIndex(c.index);
    // Both start at -1, a value no range holds, so a getter that wrote nothing would fail the
    // checks.
    int64_t min = -1, max = -1;
    knk.GetSpeedRange(min, max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, c.speedMax) << c.index;
    knk.GetForceRange(min, max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, c.forceMax) << c.index;
  }

  ASSERT_TRUE(knk.SelectSubModelByName("MaxxAir"));
  EXPECT_EQ(knk.GetSelectedModelIndex(), 2);
  // The MaxxAir's levels map one to one up to 10 and then climb by 5 a level: 11 gives 10 + 1 * 5
  // = 15, and 168 gives 10 + 158 * 5 = 800.
  for (const auto& [level, device] : std::vector<std::pair<int64_t, int64_t>>{{9, 9}, {10, 10}, {11, 15}, {168, 800}})
    EXPECT_EQ(knk.SpeedToDevice(level), device) << level;
  // The way back undoes the same two-part scale: 15 is 10 + (15 - 10) / 5 = 11, while 9 lies in
  // the one-to-one part and stays 9.
  EXPECT_EQ(knk.SpeedFromDevice(15), 11);
  EXPECT_EQ(knk.SpeedFromDevice(9), 9);
  EXPECT_EQ(knk.SpeedFromDevice(800), 168);
  EXPECT_EQ(SpeedText(knk, 11), "15mm/s");

  knk.SelectSubModelByName("Maxx");
  // The Maxx has a plain scale of 50 a level, so 19 * 50 = 950, and the text shows the device
  // speed and not the level.
  EXPECT_EQ(SpeedText(knk, 19), "950mm/s");
  EXPECT_EQ(knk.SpeedToDevice(11), 550);
  // A device speed between two levels is cut down, not rounded: 99 / 50 is 1.98 and gives level 1.
  EXPECT_EQ(knk.SpeedFromDevice(99), 1);
  knk.SelectSubModelByName("Zing");
  // For the Zing and the Zing Air the text is the bare level, without a unit.
  EXPECT_EQ(SpeedText(knk, 20), "20");
  knk.SelectSubModelByName("Zing Air");
  EXPECT_EQ(SpeedText(knk, 38), "38");
  // An index far outside the list drops the Zing Air chosen just before and falls back to the
  // scale of 50 a level: 3 * 50 = 150, with the unit in the text.
  knk.SetSubModelIndex(40);
  EXPECT_EQ(knk.SpeedToDevice(3), 150);
  EXPECT_EQ(SpeedText(knk, 3), "150mm/s");
}

TEST_F(KnkFamilies, KnkForceHasOneRecordWithoutAName)
{
  CDV_VrimCutter_KnkForce force;
  ASSERT_EQ(force.GetSettingsCount(), 1u);
  EXPECT_TRUE(force.m_vecSubModelNames.empty());
  // Filled beforehand, so the empty result proves that GetModelName overwrites the string even
  // when there is no name to give.
  CDV_String model("old");
  force.GetModelName(model);
  EXPECT_EQ(Text(model), "");
  // With a single record the selection cannot move: an index past the end leaves it at 0, and a
  // name that matches nothing still reports success.
  force.SetSubModelIndex(3);
  EXPECT_EQ(force.GetSelectedModelIndex(), 0);
  EXPECT_TRUE(force.SelectSubModelByName("Anything"));
  EXPECT_EQ(force.GetSelectedModelIndex(), 0);
  EXPECT_EQ(force.GetCurrentSettings(), force.GetSettingsAt(0));
  // The record got its full defaults: the KNK Force's network port.
  EXPECT_EQ(force.GetCurrentSettings()->m_SerialLine.m_nTcpPort, 54322);
}

TEST_F(KnkFamilies, TheForceFlipsTheOriginOverTheMat)
{
  // The expected pairs fit the point (100, 50) of the next test at 1016 units an inch. At 0
  // degrees the axes swap and one is mirrored: x = 50, y = 12 * 1016 - 100 = 12092. At 90 degrees
  // both are mirrored: x = 24 * 1016 - 100 = 24284, y = 12 * 1016 - 50 = 12142.
  familyrows::ExpectOriginFlips({
      {Make<CDV_VrimCutter_KnkForce>(), 0, 12.0, 12.0, {50.0, 12092.0}},
      {Make<CDV_VrimCutter_KnkForce>(), 90, 12.0, 24.0, {24284.0, 12142.0}},
  });
}

TEST_F(KnkFamilies, TheForcesOriginFlipReadsEachAxisUnits)
{
  CDV_VrimCutter_KnkForce force;
  // The two axes get different units so that a mix-up shows. Right is x = 23900 and y = 23950;
  // with the units swapped it would be 47900 and 11950.
  force.GetCurrentSettings()->m_nUnitsPerInchX = 1000;
  force.GetCurrentSettings()->m_nUnitsPerInchY = 2000;
  SetCutMatTransform(90, 12.0, 24.0);
  const auto [x, y] = Flipped(force, 100.0, 50.0);
  EXPECT_DOUBLE_EQ(x, 24.0 * 1000.0 - 100.0);
  EXPECT_DOUBLE_EQ(y, 12.0 * 2000.0 - 50.0);
}

TEST_F(KnkFamilies, TheCatalogueRegistersTheFamiliesAndTheirTraits)
{
  // The codes are listed in the order of Rows(), and the registration function is handed over
  // uncalled, for the helper to run.
  familyrows::ExpectCatalogueAddsItsFamilies({kVrimFamilyKnk, kVrimFamilyKnkForce, kVrimFamilyKnkZingOrbit}, Rows(),
                                             RegisterKnkCatalogue);
  // Each code's traits record, as the runner and the windows read it.
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyKnk).m_Wizard, EDV_VrimPrintCutWizard::Knk);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyKnk).m_Frame, EDV_VrimPreviewFrame::KnkBySubModel);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyKnkForce).m_Frame, EDV_VrimPreviewFrame::KnkForce);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyKnkForce).m_NotFoundWindow, EDV_VrimCutterNotFoundWindow::Network);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyKnkForce).m_HintPages, "knkforce");
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyKnkZingOrbit).m_Calibration, EDV_VrimPrintCutCalibration::KnkOrbit);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyKnkZingOrbit).m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::KnkOrbit);
}

}  // namespace

}  // namespace knk_families_test
