// The Croc-Cut brand's catalogue: the family's golden row (identity, corner, logo, ranges, the
// speed in millimetres per second, USB ids, model list, its one record of its own class for every
// index and the device asked for), the record's values as registration leaves them, and the
// catalogue's registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "BrandSettingsRow.h"
#include "BrandSettingsSupport.h"
#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/croccut/internal/CDV_VrimCutterSettings_CrocCut.h"
#include "brands/croccut/internal/CDV_VrimCutter_CrocCut.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace croccut_catalogue_test {

namespace {

using familyrows::FamilyGolden;

const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {familyrows::Make<CDV_VrimCutter_CrocCut>(),
       24,
       "Croc-Cut",
       "Croc-Cut",
       "croccut",
       3,
       20,
       1,
       19,
       1,
       255,
       "7mm/s",
       "7",
       {{0x0403, 0x6001}},
       {"Croc-Cut"},
       {"Croc-Cut"},
       {"CDV_VrimDeviceCrocCut"},
       "Croc-Cut",
       0.0},
  };
  return rows;
}

class CrocCutCatalogue : public ::testing::Test
{
protected:
  void TearDown() override { SetCutterPrefsFolder(CDV_Path()); }

  cuttertest::RecordingRegistries m_Registries{{"CDV_VrimRegMarks"}, {"CDV_VrimDeviceCrocCut"}};
};

TEST_F(CrocCutCatalogue, TheFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
  // The one record is the Croc-Cut record for every index.
  CDV_VrimCutter_CrocCut family;
  for (int64_t index : {0, 1, -1})
  {
    family.SetSubModelIndex(index);
    EXPECT_TRUE(typeid(*family.GetCurrentSettings()) == typeid(CDV_VrimCutterSettings_CrocCut)) << index;
  }
  family.SetSubModelIndex(0);
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
}

TEST(CrocCutRecord, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  using namespace brandtest;
  RegisterRecordingMarks();
  // clang-format off
  const ModelRow row = {M(CrocCut), "Croc-Cut", {P}, {1}, 0, 1, 0x8007, 0x100f2d7b, 0x40, 0, 0, 572, 952, 1016, 28, 33, 0, false, 1, 0x41, 0, 38400, 4, 0, kFive, 4};
  // clang-format on
  ExpectModelRow(row);
  ClearRegMarksClasses();
}

#undef M

TEST_F(CrocCutCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  familyrows::ExpectCatalogueAddsItsFamilies({24}, Rows(), RegisterCrocCutCatalogue);
  // The marks are read by the Terrak auto-mark calibration and print and cut goes through the
  // HP-GL wizard; the frame, calibration and wizard are the generic ones.
  ASSERT_NE(FindCutterFamilyTraits(24), nullptr);
  EXPECT_EQ(GetCutterFamilyTraits(24).m_AutoMark, EDV_VrimAutoMarkCalibration::Terrak);
  EXPECT_TRUE(GetCutterFamilyTraits(24).m_bHpglAutoPrintCut);
  EXPECT_EQ(GetCutterFamilyTraits(24).m_Frame, EDV_VrimPreviewFrame::Westvale);
  EXPECT_EQ(GetCutterFamilyTraits(24).m_Calibration, EDV_VrimPrintCutCalibration::Generic);
  EXPECT_EQ(GetCutterFamilyTraits(24).m_Wizard, EDV_VrimPrintCutWizard::Generic);
  // A code another record already holds is refused.
  familyrows::ExpectCatalogueRefusesATakenCode(24, RegisterCrocCutCatalogue);
}

}  // namespace

}  // namespace croccut_catalogue_test
