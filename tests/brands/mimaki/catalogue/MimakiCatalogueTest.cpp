// The Mimaki brand's catalogue: the family's golden row (identity, device, corner, logo, the
// first model's ranges, texts, USB ids, the model list, its three records on the Mimaki record and
// the record answered outside the list), its ranges by sub-model, and the catalogue's registration
// with the supported list and the traits. The device and the mark sets are asked for through the
// cutter tests' recording registries.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/mimaki/internal/CDV_VrimCutter_Mimaki.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace mimaki_catalogue_test {

namespace {

using familyrows::FamilyGolden;
using familyrows::Make;
using familyrows::Repeat;

const familyrows::Ids kBaseIds = {{0x0403, 0x6001}};

const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {Make<CDV_VrimCutter_Mimaki>(),
       74,
       "Mimaki",
       "Mimaki",
       "mimaki",
       3,
       33,
       1,
       73,
       1,
       550,
       "7",
       "7",
       kBaseIds,
       {"CG-60AR", "CG-60SRIII", "CG-60SL"},
       {"CG-60AR", "CG-60SRIII", "CG-60SL"},
       Repeat("CDV_VrimDeviceMimaki", 3),
       "CG-60SRIII",
       0.0},
  };
  return rows;
}

class MimakiCatalogue : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
    SetCutterPrefsFolder(CDV_Path());
  }

  cuttertest::RecordingRegistries m_Registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanMimaki"},
                                               {"CDV_VrimDeviceMimaki"}};
};

TEST_F(MimakiCatalogue, TheFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
}

TEST_F(MimakiCatalogue, MimakiRangesBySubModel)
{
  CDV_VrimCutter_Mimaki mimaki;
  struct RangeCase
  {
    int64_t index, speedMax, forceMax;
  };
  for (const RangeCase& c :
       std::vector<RangeCase>{{0, 73, 550}, {1, 60, 400}, {2, 60, 400}, {3, 60, 400}, {-1, 60, 400}})
  {
    mimaki.SetSubModelIndex(c.index);
    int64_t min = -1, max = -1;
    mimaki.GetSpeedRange(min, max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, c.speedMax) << c.index;
    mimaki.GetForceRange(min, max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, c.forceMax) << c.index;
  }
}

TEST_F(MimakiCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  familyrows::ExpectCatalogueAddsItsFamilies({74}, Rows(), RegisterMimakiCatalogue);
  // The traits record: the HP-GL automatic print and cut, the common answers besides.
  ASSERT_NE(FindCutterFamilyTraits(74), nullptr);
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(74);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  EXPECT_EQ(traits.m_CutWindow, TDV_VrimFamilyTraits{}.m_CutWindow);
  EXPECT_EQ(traits.m_Calibration, TDV_VrimFamilyTraits{}.m_Calibration);
  EXPECT_FALSE(traits.m_bTurnsMat);
}

}  // namespace

}  // namespace mimaki_catalogue_test
