// The LikCut brand's catalogue: the Likcut family's golden row (identity, model list, records in
// the order they are listed, device class, origin corner, mat logo, ranges, texts, USB ids and the
// record answered outside the list), its texts at five times the level, its origin flips, the
// S31, S41 and S501 records (mark sets, force conversion, device ids, line, two tools and
// presets), and the catalogue's registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "TestCutter.h"
#include "brands/likcut/internal/CDV_VrimCutterSettings_LikCut.h"
#include "brands/likcut/internal/CDV_VrimCutter_LikCut.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "support/TestSupport.h"

namespace likcut_catalogue_test {

namespace {

using cuttertest::RecordingRegistries;
using familyrows::FamilyGolden;
using familyrows::ForceText;
using familyrows::Make;
using familyrows::Repeat;
using familyrows::SpeedText;

// One table feeds both the row test and the catalogue registration test, so a changed expectation
// is edited once and checked twice.
const std::vector<FamilyGolden>& Rows()
{
  // The values are positional and must keep the field order of FamilyGolden. The device class is
  // repeated twice to match the two listed models, S41 and S501; S31 appears only as the record
  // answered outside that list.
  static const std::vector<FamilyGolden> rows = {
      {Make<CDV_VrimCutter_LikCut>(),
       69,
       "Likcut",
       "Likcut",
       "likcut",
       0,
       33,
       1,
       17,
       1,
       200,
       "35",
       "35",
       {{0x0483, 0x5750}, {0x1A86, 0x7523}},
       {"S41", "S501"},
       {"S41", "S501"},
       Repeat("CDV_VrimDeviceLikCut", 2),
       "S31",
       0.0},
  };
  return rows;
}

class LikCutCatalogue : public ::testing::Test
{
protected:
  // Page rotation, cut calibration and the preferences folder are set through free functions and
  // outlive a test object, so they are put back here to keep one test from changing the results of
  // the next.
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
    SetCutterPrefsFolder(CDV_Path());
  }

  // Being a fixture member, the registries are in place before each test body builds a cutter or a
  // record, and go away only after TearDown has run.
  RecordingRegistries m_registries{
      {"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanLikCut", "CDV_VrimRegMarks_AutoScanZumbraiDrell"},
      {"CDV_VrimDeviceLikCut"}};
};

TEST_F(LikCutCatalogue, TheFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
}

TEST_F(LikCutCatalogue, TheFamilyShowsSpeedAndForceAtFiveTimesTheLevel)
{
  // Only the displayed texts are scaled: speed 17 reads 17 x 5 = 85 and force 200 reads 1000,
  // while the values for the device stay 17 and 200.
  CDV_VrimCutter_LikCut likcut;
  EXPECT_EQ(SpeedText(likcut, 17), "85");
  EXPECT_EQ(ForceText(likcut, 200), "1000");
  EXPECT_EQ(likcut.SpeedToDevice(17), 17);
  EXPECT_EQ(likcut.ForceToDevice(200), 200);
}

TEST_F(LikCutCatalogue, TheFamilyFlipsItsOrigin)
{
  // The quarter-turn result fits the 24 inch length at 1016 units an inch: 24 x 1016 = 24384, less
  // 100 gives 24284, with 50 as the other coordinate.
  familyrows::ExpectOriginFlips({
      {Make<CDV_VrimCutter_LikCut>(), 0, 12.0, 24.0, {50.0, 100.0}},
      {Make<CDV_VrimCutter_LikCut>(), 90, 12.0, 24.0, {24284.0, 50.0}},
  });
}

TEST_F(LikCutCatalogue, TheRecordsChooseTheirMarkSetsForcesAndMachines)
{
  // The list of mark classes asked for is compared whole and in order at the end, so adding a
  // record that asks for a set, or building these in another order, changes that expectation.
  devtest::TestCutter cutter;
  CDV_VrimCutterSettings_LikCut s31(&cutter, "S31");
  ASSERT_NE(s31.GetRegMarks(), nullptr);
  s31.m_nRegMarkType = 0;
  CDV_VrimRegMarksBase* first = s31.GetRegMarks();
  // Writing the field is enough to switch sets, because GetRegMarks follows the current type on
  // the next call; type 3 gives the same object as GetSecondRegMarks.
  s31.m_nRegMarkType = 3;
  CDV_VrimRegMarksBase* second = s31.GetRegMarks();
  EXPECT_NE(first, second);
  EXPECT_EQ(second, s31.GetSecondRegMarks());
  EXPECT_EQ(s31.ConvertForce(7), 10);
  EXPECT_EQ(s31.ConvertForce(110), 80);
  EXPECT_EQ(s31.GetRegMarkMode(), 2);
  // The id is found inside a longer reply, so text before and after it does not matter.
  EXPECT_TRUE(s31.AcceptsDeviceId("xx RT_GA01 yy"));

  CDV_VrimCutterSettings_LikCutS41 s41(&cutter, "S41");
  // The same level 7 that the S31 turns into 10 becomes 35 here, so a level's device force depends
  // on the record.
  EXPECT_EQ(s41.ConvertForce(7), 35);
  EXPECT_TRUE(s41.AcceptsDeviceId("LIKCUT S41 V2"));
  EXPECT_FALSE(s41.AcceptsDeviceId("LIKCUT S31"));
  // A null id is a plain refusal, so AcceptsDeviceId must test the pointer before reading it.
  EXPECT_FALSE(s41.AcceptsDeviceId(nullptr));
  CDV_VrimCutterSettings_LikCutS501 s501(&cutter, "S501");
  EXPECT_EQ(s501.GetRegMarks(), nullptr);
  EXPECT_EQ(s501.GetRegMarkMode(), 0);
  s501.SetDefaults(kVrimAllDefaults);
  EXPECT_EQ(s501.m_SerialLine.m_nTcpPort, 11110);
  EXPECT_EQ(s501.m_SerialLine.m_nReadTimeout, 50);
  // The mark sets the records asked for: the S31's two sensor sets, the S501's i-Drell set.
  EXPECT_EQ(RecordingRegistries::MarkClassesAsked(),
            (std::vector<std::string>{"CDV_VrimRegMarks_AutoScanLikCut", "CDV_VrimRegMarks_AutoScanLikCut",
                                      "CDV_VrimRegMarks_AutoScanLikCut", "CDV_VrimRegMarks_AutoScanLikCut",
                                      "CDV_VrimRegMarks_AutoScanZumbraiDrell"}));
}

TEST_F(LikCutCatalogue, TheS31HasTwoToolsWithManagersOfTheirOwn)
{
  devtest::TestCutter cutter;
  CDV_VrimCutterSettings_LikCut s31(&cutter, "S31");
  s31.m_ToolData.RebuildToolData();
  s31.SetDefaults(kVrimAllDefaults);
  CDV_VrimCutMaterialPresetManager* own = s31.GetMaterialPresets(0);
  CDV_VrimCutMaterialPresetManager* second = s31.GetMaterialPresets(1);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(own, second);
  // The second tool's manager is a separate object that still refers back to the first tool's
  // manager as its owner.
  EXPECT_EQ(second->GetOwner(), own);
  EXPECT_NE(s31.GetBladePresets(1), s31.GetBladePresets(0));
  ASSERT_TRUE(s31.SetCurrentTool(1));
  // GetMaterialPresetManager follows the current tool, whereas GetMaterialPresets takes an
  // explicit index.
  EXPECT_EQ(s31.GetMaterialPresetManager(), second);
  ASSERT_TRUE(s31.SetCurrentTool(0));
  EXPECT_EQ(s31.GetMaterialPresetManager(), own);
  // Tool indexes are 0 and 1, so 2 is the first one refused.
  EXPECT_FALSE(s31.SetCurrentTool(2));
  EXPECT_EQ(s31.m_nRotaryToolOffsetX, 1092);
  EXPECT_STREQ(s31.m_SerialLine.m_strLineIds[3].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE2");
  s31.CreateDefaultMaterialPresets();
  ASSERT_NE(own->GetDefaultCutPreset(), nullptr);
  EXPECT_STREQ(own->GetDefaultCutPreset()->GetName(), "Copy Paper");
  EXPECT_EQ(own->GetDefaultCutPreset()->m_nSecondPressure, 30);

  CDV_VrimCutterSettings_LikCutS41 s41(&cutter, "S41");
  // On the S41 index 1 answers the manager of index 0, so a non-null result for index 1 does not
  // prove separate presets.
  EXPECT_EQ(s41.GetMaterialPresets(1), s41.GetMaterialPresets(0));
}

TEST_F(LikCutCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  // The family is removed first so that the traits found later can only come from the registration
  // under test, whatever ran before.
  UnregisterCutterFamily(69);
  EXPECT_EQ(FindCutterFamilyTraits(69), nullptr);
  familyrows::ExpectCatalogueAddsItsFamilies({69}, Rows(), RegisterLikCutCatalogue);
  // The traits record, as the preview, the runner and the windows read it.
  ASSERT_NE(FindCutterFamilyTraits(69), nullptr);
  const TDV_VrimFamilyTraits& traits = GetCutterFamilyTraits(69);
  EXPECT_EQ(traits.m_Frame, EDV_VrimPreviewFrame::Zumbra);
  EXPECT_TRUE(traits.m_bOriginInCorner0);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::None);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::None);
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::Terrak);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  EXPECT_TRUE(traits.m_HintPages.empty());
}

}  // namespace

}  // namespace likcut_catalogue_test
