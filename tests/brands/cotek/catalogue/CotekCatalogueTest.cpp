// The Cotek brand's catalogue: the family's golden row (identity, corner, logo, ranges, texts, USB
// ids, model list, its one record of its own class for every index and the device asked for),
// the record's values as registration leaves them, and the catalogue's registration with the
// supported list and the traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "BrandSettingsRow.h"
#include "BrandSettingsSupport.h"
#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/cotek/internal/CDV_VrimCutterSettings_Cotek.h"
#include "brands/cotek/internal/CDV_VrimCutter_Cotek.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace cotek_catalogue_test {

namespace {

using familyrows::FamilyGolden;

const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {familyrows::Make<CDV_VrimCutter_Cotek>(),
       22,
       "Cotek",
       "Cotek",
       "cotek",
       3,
       15,
       1,
       10,
       1,
       10,
       "7",
       "7",
       {{0x0403, 0x6001}},
       {"CTK-C"},
       {"CTK-C"},
       {"CDV_VrimDeviceCotek"},
       "CTK-C",
       0.0},
  };
  return rows;
}

class CotekCatalogue : public ::testing::Test
{
protected:
  void TearDown() override { SetCutterPrefsFolder(CDV_Path()); }

  cuttertest::RecordingRegistries m_Registries{{"CDV_VrimRegMarks"}, {"CDV_VrimDeviceCotek"}};
};

TEST_F(CotekCatalogue, TheFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
  // The one record is the Cotek record for every index.
  CDV_VrimCutter_Cotek family;
  for (int64_t index : {0, 1, -1})
  {
    family.SetSubModelIndex(index);
    EXPECT_TRUE(typeid(*family.GetCurrentSettings()) == typeid(CDV_VrimCutterSettings_Cotek)) << index;
  }
  family.SetSubModelIndex(0);
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
}

TEST(CotekRecord, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  using namespace brandtest;
  RegisterRecordingMarks();
  // clang-format off
  const ModelRow row = {M(Cotek), "CTK-C", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4};
  // clang-format on
  ExpectModelRow(row);
  ClearRegMarksClasses();
}

#undef M

TEST(CotekRecord, ItsBladePresetHasNoOffsetOrOvercut)
{
  brandtest::RegisterRecordingMarks();
  auto cotek = brandtest::Registered<CDV_VrimCutterSettings_Cotek>("CTK-C");
  EXPECT_EQ(cotek->m_nDefaultBladeOffset, 0);
  EXPECT_EQ(cotek->m_nDefaultOvercut, 0);
  cotek->FillAllDefaultBladePresets();
  ASSERT_GE(cotek->m_BladePresetsOwn.GetBuiltInCount(), 1);
  EXPECT_STREQ(cotek->m_BladePresetsOwn.GetBuiltInPreset(0)->GetName(), "Blade");
  EXPECT_EQ(cotek->m_BladePresetsOwn.GetBuiltInPreset(0)->m_nBladeOffset, 0);
  EXPECT_EQ(cotek->m_BladePresetsOwn.GetBuiltInPreset(0)->m_nOvercut, 0);
  ClearRegMarksClasses();
}

TEST_F(CotekCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  familyrows::ExpectCatalogueAddsItsFamilies({22}, Rows(), RegisterCotekCatalogue);
  // The plain traits record: the Westvale frame, the generic print-and-cut calibration and
  // wizard, no mark-reading calibration.
  ASSERT_NE(FindCutterFamilyTraits(22), nullptr);
  EXPECT_EQ(GetCutterFamilyTraits(22).m_Frame, EDV_VrimPreviewFrame::Westvale);
  EXPECT_EQ(GetCutterFamilyTraits(22).m_Calibration, EDV_VrimPrintCutCalibration::Generic);
  EXPECT_EQ(GetCutterFamilyTraits(22).m_Wizard, EDV_VrimPrintCutWizard::Generic);
  EXPECT_EQ(GetCutterFamilyTraits(22).m_AutoMark, EDV_VrimAutoMarkCalibration::None);
  EXPECT_FALSE(GetCutterFamilyTraits(22).m_bHpglAutoPrintCut);
  // A code another record already holds is refused.
  familyrows::ExpectCatalogueRefusesATakenCode(22, RegisterCotekCatalogue);
}

}  // namespace

}  // namespace cotek_catalogue_test
