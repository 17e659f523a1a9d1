// The Helo brand's catalogue: the family's golden row (identity, device, corner, logo, ranges,
// texts, USB ids, the one name its model list shows and the record of each index), the Helo and
// HSP records' values, and the catalogue's registration with the supported list and the traits
// (refused where the code holds another record). Devices and mark sets are asked for through the
// cutter tests' recording registries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrandSettingsRow.h"
#include "BrandSettingsSupport.h"
#include "CutterFamilyTestSupport.h"
#include "FamilyIndexRows.h"
#include "FamilyListRows.h"
#include "brands/helo/internal/CDV_VrimCutterSettings_Helo.h"
#include "brands/helo/internal/CDV_VrimCutter_Helo.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace helo_catalogue_test {

namespace {

using indexrows::FamilyGolden;

constexpr int32_t kHelo = 52;

const FamilyGolden& Row()
{
  static const FamilyGolden row = {indexrows::Make<CDV_VrimCutter_Helo>,
                                   52,
                                   "Helo.dat",
                                   "Helo",
                                   "helo",
                                   "CDV_VrimDeviceHelo",
                                   3,
                                   76,
                                   1,
                                   10,
                                   1,
                                   10,
                                   "7",
                                   "7",
                                   {{0x0403, 0x6001}},
                                   {"HSP"},
                                   "HSP",
                                   {{0, "HSP", 0}, {3, "HSP", 3}}};
  return row;
}

class HeloCatalogue : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  cuttertest::RecordingRegistries m_Registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak"}, {"CDV_VrimDeviceHelo"}};
};

TEST_F(HeloCatalogue, TheFamilyAnswersItsRow)
{
  indexrows::ExpectFamilyRow(Row());
}

TEST_F(HeloCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  UnregisterCutterFamily(kHelo);
  EXPECT_EQ(FindCutterFamilyTraits(kHelo), nullptr);
  familyrows::FamilyGolden listed{};
  listed.key = "helo";
  listed.fileName = "Helo";
  familyrows::ExpectCatalogueAddsItsFamilies({kHelo}, {listed}, RegisterHeloCatalogue);
  // The traits record is the plain one: the generic print-and-cut calibration and wizard, no
  // auto-mark offset editor, the HP-GL print and cut not through the marks' wizard.
  ASSERT_NE(FindCutterFamilyTraits(kHelo), nullptr);
  const TDV_VrimFamilyTraits& traits = GetCutterFamilyTraits(kHelo);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::Generic);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::Generic);
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::None);
  EXPECT_FALSE(traits.m_bHpglAutoPrintCut);
  EXPECT_FALSE(traits.m_bFeedsFromFar);
}

TEST_F(HeloCatalogue, TheCatalogueRefusesACodeThatHoldsAnotherRecord)
{
  familyrows::ExpectCatalogueRefusesATakenCode(kHelo, RegisterHeloCatalogue);
}

using namespace brandtest;

const ModelRow kRows[] = {
    // clang-format off
    {M(Helo), "Helo", {T}, {1}, 0, 1, 0x8003, 0x100fad7b, 0, 2, 0, 445, 445, 1016, 28, 33, 0, false, 1, 0x41, 0, 9600, 4, 0, kFive, 4},
    {M(Helo_Hsp), "HSP", {T}, {1}, 0, 1, 0x8003, 0x100fad7b, 0, 2, 0, 445, 445, 1016, 28, 33, 0, false, 1, 0x41, 0, 9600, 4, 0, kFive, 4},
    // clang-format on
};

#undef M

class HeloRecords : public ::testing::TestWithParam<ModelRow>
{
protected:
  void SetUp() override { RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_P(HeloRecords, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  ExpectModelRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Models, HeloRecords, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ModelRow>& info) { return std::string(info.param.cls); });

}  // namespace

}  // namespace helo_catalogue_test
