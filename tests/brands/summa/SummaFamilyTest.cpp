// The Summa family (126) of the brand's folder: its golden row, the record of an unlisted index,
// its speed and force scales, and its registration with the catalogue and the traits records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyGoldenRow.h"
#include "brands/summa/internal/CDV_VrimCutter_Summa.h"
#include "brands/summa/CDV_VrimSummaBrand.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/models/CDV_VrimCutterSettings_Summa.h"

namespace summa_family_test {

namespace {

using cuttertest::FamilyGolden;
using cuttertest::Make;
using cuttertest::ModelOf;
using cuttertest::RecordingRegistries;
using cuttertest::Text;
using cuttertest::Types;

class SummaFamily : public ::testing::Test
{
protected:
  RecordingRegistries m_Registries{{"CDV_VrimRegMarks_AutoScanSumma", "CDV_VrimRegMarks_AutoScanSummaOposXY"},
                                   {"CDV_VrimDeviceSumma"}};
};

TEST_F(SummaFamily, AnswersItsRow)
{
  const FamilyGolden row = {
      Make<CDV_VrimCutter_Summa>(),
      126,
      "Summa",
      "summa",
      99,
      3,
      1,
      9,
      1,
      80,
      {"Summa HPGL", "Summa DMPL", "D"},
      Types<CDV_VrimCutterSettings_SummaHpgl, CDV_VrimCutterSettings_SummaDmpl, CDV_VrimCutterSettings_SummaD60>(),
      "Summa",
      {"CDV_VrimDeviceSumma"},
      {},
      "600mm/s",
      "35g"};
  cuttertest::ExpectFamilyAnswersRow(row);
}

TEST_F(SummaFamily, UnlistedRecordKeepsTheValuesOfItsConstructor)
{
  // The Summa defaults would set the laser offset to 445.
  CDV_VrimCutter_Summa summa;
  summa.SetSubModelIndex(3);
  EXPECT_EQ(ModelOf(summa), "Summa");
  EXPECT_EQ(typeid(*summa.GetCurrentSettings()), typeid(CDV_VrimCutterSettings_Summa));
  EXPECT_EQ(summa.GetCurrentSettings()->m_nLaserOffsetX, 0);
  EXPECT_EQ(summa.GetCurrentSettings()->m_nDefaultLaserOffsetX, 0);
}

TEST_F(SummaFamily, ScalesSpeedsAndForcesAndWidensTheRangesAtIndex3)
{
  CDV_VrimCutter_Summa family;
  EXPECT_EQ(family.SpeedToDevice(1), 50);
  EXPECT_EQ(family.SpeedToDevice(2), 100);
  EXPECT_EQ(family.SpeedToDevice(9), 800);
  EXPECT_EQ(family.SpeedFromDevice(50), 1);
  EXPECT_EQ(family.SpeedFromDevice(199), 2);
  EXPECT_EQ(family.SpeedFromDevice(800), 9);
  EXPECT_EQ(family.ForceToDevice(80), 400);
  EXPECT_EQ(family.ForceFromDevice(400), 80);
  EXPECT_EQ(family.ForceFromDevice(14), 2);
  CDV_String text;
  family.FormatForce(80, text);
  EXPECT_EQ(Text(text), "400g");
  family.FormatSpeed(1, text);
  EXPECT_EQ(Text(text), "50mm/s");
  // The wider ranges at index 3.
  family.SetSubModelIndex(3);
  int64_t min = 0, max = 0;
  family.GetSpeedRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{1}, int64_t{11}));
  family.GetForceRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{1}, int64_t{120}));
}

// The family is the brand's: the built-in families leave code 126 out, and the brand's
// registration adds it to the supported list with its traits record.
TEST(SummaBrand, RegistersTheFamilyAndItsRecord)
{
  DeleteAllCutterListsForTesting();
  ClearCutterFamilies();
  InstallCutterFamilies();
  const auto summaIn = [](CDV_VrimCutterList& list) {
    return std::count_if(list.m_vecCutters.begin(), list.m_vecCutters.end(),
                         [](CDV_VrimCutter* cutter) { return cutter->GetCompanyId() == 126; });
  };
  {
    CDV_VrimCutterList builtIn(kVrimSupportedCutterList);
    BuildCutterList(&builtIn);
    EXPECT_EQ(summaIn(builtIn), 0);
    ClearCutterList(&builtIn, true);
  }
  UnregisterCutterFamily(126);
  EXPECT_EQ(FindCutterFamilyTraits(126), nullptr);

  ASSERT_TRUE(RegisterSummaBrand());
  CDV_VrimCutterList supported(kVrimSupportedCutterList);
  BuildCutterList(&supported);
  ASSERT_EQ(summaIn(supported), 1);
  CDV_VrimCutter* summa = FindCutterByKey(&supported, "summa");
  ASSERT_NE(summa, nullptr);
  EXPECT_EQ(summa->GetCompanyId(), 126);
  const TDV_VrimFamilyTraits* traits = FindCutterFamilyTraits(126);
  ASSERT_NE(traits, nullptr);
  EXPECT_EQ(traits->m_AutoMark, EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(traits->m_bHpglAutoPrintCut);
  // The common answers stand for the fields the record leaves out.
  EXPECT_EQ(traits->m_CutWindow, TDV_VrimFamilyTraits{}.m_CutWindow);
  ClearCutterList(&supported, true);
  DeleteAllCutterListsForTesting();
  ClearCutterFamilies();
}

}  // namespace

}  // namespace summa_family_test
