// The Pelliton brand's catalogue: the family's golden row (identity, device, corner, logo, ranges,
// texts, USB ids, its four models and the record of each index, OQX answering every other), the
// sub-model records' rows and the mark sets the sensor models and the TC take, and the
// catalogue's registration with the supported list and the traits (refused where the code holds
// another record). Devices and mark sets are asked for through the cutter tests' recording
// registries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrandSettingsRow.h"
#include "BrandSettingsSupport.h"
#include "CutterFamilyTestSupport.h"
#include "FamilyIndexRows.h"
#include "FamilyListRows.h"
#include "brands/pelliton/internal/CDV_VrimCutterSettings_Pelliton.h"
#include "brands/pelliton/internal/CDV_VrimCutter_Pelliton.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace pelliton_catalogue_test {

namespace {

using indexrows::FamilyGolden;

constexpr int32_t kPelliton = 54;

const FamilyGolden& Row()
{
  static const FamilyGolden row = {indexrows::Make<CDV_VrimCutter_Pelliton>,
                                   54,
                                   "Pelliton.dat",
                                   "Pelliton",
                                   "pelliton",
                                   "CDV_VrimDevicePelliton",
                                   3,
                                   47,
                                   1,
                                   10,
                                   1,
                                   10,
                                   "7",
                                   "7",
                                   {{0x0403, 0x6001}},
                                   {"OQX", "UQD720", "UQD720S", "TC"},
                                   "OQX",
                                   {{0, "OQX", 0},
                                    {1, "UQD720", 1},
                                    {2, "UQD720S", 2},
                                    {3, "TC", 3},
                                    {4, "OQX", 4},
                                    {40, "OQX", 40},
                                    {-1, "OQX", -1},
                                    {7, "OQX", 7}}};
  return row;
}

class PellitonCatalogue : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  cuttertest::RecordingRegistries m_Registries{
      {"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScan", "CDV_VrimRegMarks_AutoScanLumaTip3"},
      {"CDV_VrimDevicePelliton"}};
};

TEST_F(PellitonCatalogue, TheFamilyAnswersItsRow)
{
  indexrows::ExpectFamilyRow(Row());
}

TEST_F(PellitonCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  UnregisterCutterFamily(kPelliton);
  EXPECT_EQ(FindCutterFamilyTraits(kPelliton), nullptr);
  familyrows::FamilyGolden listed{};
  listed.key = "pelliton";
  listed.fileName = "Pelliton";
  familyrows::ExpectCatalogueAddsItsFamilies({kPelliton}, {listed}, RegisterPellitonCatalogue);
  // The traits record: fed from the far end, the auto-mark offset editor of the Pelliton key and
  // the HP-GL automatic print and cut, with the generic print-and-cut calibration and wizard.
  ASSERT_NE(FindCutterFamilyTraits(kPelliton), nullptr);
  const TDV_VrimFamilyTraits& traits = GetCutterFamilyTraits(kPelliton);
  EXPECT_TRUE(traits.m_bFeedsFromFar);
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::Generic);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::Generic);
}

TEST_F(PellitonCatalogue, TheCatalogueRefusesACodeThatHoldsAnotherRecord)
{
  familyrows::ExpectCatalogueRefusesATakenCode(kPelliton, RegisterPellitonCatalogue);
}

using namespace brandtest;

const ModelRow kRows[] = {
    // clang-format off
    {M(PellitonOqx), "OQX", {P, AS}, {1, 0}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 2, 0, 0, 1016, 28, 33, 1, false, 1, 0xB, 1, 9600, 8, 0, kSix, 4},
    {M(PellitonUqd720), "UQD720", {P, AS}, {1, 1}, 1, 2, 0x8007, 0x100f2d7f, 0x40, 2, 2, 0, 0, 800, 28, 33, 1, false, 3, 0xB, 1, 38400, 8, 0, kSix, 4},
    {M(PellitonUqd720s), "UQD720S", {P, AS}, {1, 1}, 1, 2, 0x8007, 0x100f2d7f, 0x40, 2, 2, 0, 0, 800, 28, 33, 1, false, 3, 0xB, 1, 38400, 8, 0, kSix, 4},
    {M(PellitonTc), "TC", {P, AS, L3}, {1, 0, 1}, 2, 2, 0x8007, 0x100f2d7f, 0x40, 8, 2, 0, 0, 1016, 28, 33, 1, false, 1, 0xB, 1, 9600, 8, 0, kSix, 4},
    // clang-format on
};

#undef M

class PellitonRecords : public ::testing::TestWithParam<ModelRow>
{
protected:
  void SetUp() override { RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_P(PellitonRecords, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  ExpectModelRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Models, PellitonRecords, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ModelRow>& info) { return std::string(info.param.cls); });

class PellitonRecord : public ::testing::Test
{
protected:
  void SetUp() override { RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_F(PellitonRecord, SensorModelsUseTheAutoScanSet)
{
  auto uqd = Registered<CDV_VrimCutterSettings_PellitonUqd720>("UQD720");
  EXPECT_EQ(uqd->GetRegMarks(), Made()[1]);
  EXPECT_TRUE(uqd->m_bScanAnyLayout);
  auto oqx = Registered<CDV_VrimCutterSettings_PellitonOqx>("OQX");
  EXPECT_FALSE(oqx->m_bScanAnyLayout);
  EXPECT_EQ(oqx->m_nDefaultBladeOffset, 15);
  EXPECT_EQ(oqx->m_nDefaultOvercut, 51);
  EXPECT_EQ(uqd->m_nDefaultBladeOffset, 12);

  Made().clear();
  auto tc = Registered<CDV_VrimCutterSettings_PellitonTc>("TC");
  ASSERT_EQ(Made().size(), 3u);
  EXPECT_EQ(Made()[2]->m_nDefaultsCalls, 1);
  tc->SetDefaults(0);  // the third set's defaults on every call
  EXPECT_EQ(Made()[2]->m_nDefaultsCalls, 2);
  EXPECT_EQ(Made()[1]->m_nDefaultsCalls, 0);
}

}  // namespace

}  // namespace pelliton_catalogue_test
