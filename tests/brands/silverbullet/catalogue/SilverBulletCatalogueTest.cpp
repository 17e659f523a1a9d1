// The Silver Bullet family of the brand's catalogue: its golden row (identity, preferences file,
// device, corner, logo, ranges, value texts, USB ids, model list, the record and model number of
// each index), its speed steps there and back, and the catalogue's registration with the supported
// list and the traits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyIndexRows.h"
#include "brands/silverbullet/internal/CDV_VrimCutter_SilverBullet.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "support/TestSupport.h"

namespace silverbullet_catalogue_test {

namespace {

using indexrows::FamilyGolden;
using indexrows::Ids;
using indexrows::IndexCase;
using indexrows::Make;
using indexrows::Names;
using indexrows::Text;

const Ids kBaseIds = {{0x0403, 0x6001}};
const Names kSilverBullet = {"Professional", "Platinum Pro"};

std::vector<FamilyGolden> Rows()
{
  // Each index of the list answers its record and model number; any other the first record under
  // its own number.
  const std::vector<IndexCase> walk = {{0, "Professional", 0},   {1, "Platinum Pro", 1},   {2, "Professional", 2},
                                       {40, "Professional", 40}, {-1, "Professional", -1}, {7, "Professional", 7}};
  return {
      {Make<CDV_VrimCutter_SilverBullet>, 121, "Silver Bullet.dat", "Silver Bullet", "silverbullet",
       "CDV_VrimDeviceSilverBullet", 3, 95, 1, 167, 1, 255, "8mm/s", "7", kBaseIds, kSilverBullet, "Professional",
       walk},
  };
}

class SilverBulletFamily : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  cuttertest::RecordingRegistries m_Registries{
      {"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarks_AutoScan"}, {"CDV_VrimDeviceSilverBullet"}};
};

TEST_F(SilverBulletFamily, AnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    indexrows::ExpectFamilyRow(g);
}

TEST_F(SilverBulletFamily, SpeedStepsThereAndBack)
{
  CDV_VrimCutter_SilverBullet family;
  EXPECT_EQ(family.SpeedToDevice(1), 2);
  EXPECT_EQ(family.SpeedToDevice(9), 10);
  EXPECT_EQ(family.SpeedToDevice(10), 15);
  EXPECT_EQ(family.SpeedToDevice(167), 800);
  EXPECT_EQ(family.SpeedFromDevice(15), 10);
  EXPECT_EQ(family.SpeedFromDevice(800), 167);
  EXPECT_EQ(family.SpeedFromDevice(2), 1);
  for (int64_t v = 1; v <= 167; ++v)
    EXPECT_EQ(family.SpeedFromDevice(family.SpeedToDevice(v)), v) << v;
  CDV_String text;
  family.FormatSpeed(10, text);
  EXPECT_EQ(Text(text), "15mm/s");
}

TEST_F(SilverBulletFamily, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  ClearCutterFamilies();
  UnregisterCutterFamily(121);
  // The supported families without the brand's catalogue hold no Silver Bullet.
  InstallCutterFamilies();
  SetBundleBrandNumber(0);
  CDV_VrimCutterList* without = NewCutterList(4741);
  BuildCutterList(without);
  EXPECT_EQ(FindCutterByKey(without, "silverbullet"), nullptr);
  ClearCutterList(without, true);

  ASSERT_TRUE(RegisterSilverBulletCatalogue());
  indexrows::ExpectListHoldsRows(Rows());
  // The traits record, as the runner and the windows read it.
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(121);
  EXPECT_EQ(traits.m_Frame, EDV_VrimPreviewFrame::SilverBullet);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::SilverBullet);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::SilverBullet);
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::Terrak);
  EXPECT_TRUE(traits.m_bFeedsFromFar);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  // Registering again keeps the same record; a code holding another record is answered false.
  EXPECT_TRUE(RegisterSilverBulletCatalogue());
  ClearCutterFamilies();
  UnregisterCutterFamily(121);
  ASSERT_TRUE(RegisterCutterFamily(121, {.m_bTurnsMat = true}));
  EXPECT_FALSE(RegisterSilverBulletCatalogue());
  ClearCutterFamilies();
  UnregisterCutterFamily(121);
}

}  // namespace

}  // namespace silverbullet_catalogue_test
