// The Hefei Kaxing brand's catalogue: the family's golden row (identity, device, corner, logo,
// ranges, texts, USB ids, the one name its model list shows and the record of each index), the
// GC-ABJ record's values with its offset and job groups, and the catalogue's registration with the
// supported list and the traits (refused where the code holds another record). Devices and mark
// sets are asked for through the cutter tests' recording registries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrandSettingsRow.h"
#include "BrandSettingsSupport.h"
#include "CutterFamilyTestSupport.h"
#include "FamilyIndexRows.h"
#include "FamilyListRows.h"
#include "brands/hefeikaxing/internal/CDV_VrimCutterSettings_HefeiKaxing.h"
#include "brands/hefeikaxing/internal/CDV_VrimCutter_HefeiKaxing.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace hefeikaxing_catalogue_test {

namespace {

using indexrows::FamilyGolden;

constexpr int32_t kHefeiKaxing = 51;

const FamilyGolden& Row()
{
  static const FamilyGolden row = {indexrows::Make<CDV_VrimCutter_HefeiKaxing>,
                                   51,
                                   "HefeiKaxing.dat",
                                   "HefeiKaxing",
                                   "hefeikaxing",
                                   "CDV_VrimDeviceHefeiKaxing",
                                   3,
                                   44,
                                   1,
                                   12,
                                   1,
                                   160,
                                   "7",
                                   "7",
                                   {{0x0403, 0x6001}},
                                   {"GC-ABJ"},
                                   "GC-ABJ",
                                   {{0, "GC-ABJ", 0}, {1, "GC-ABJ", 1}}};
  return row;
}

class HefeiKaxingCatalogue : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  cuttertest::RecordingRegistries m_Registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanHefeiKaxing"},
                                               {"CDV_VrimDeviceHefeiKaxing"}};
};

TEST_F(HefeiKaxingCatalogue, TheFamilyAnswersItsRow)
{
  indexrows::ExpectFamilyRow(Row());
}

TEST_F(HefeiKaxingCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  UnregisterCutterFamily(kHefeiKaxing);
  EXPECT_EQ(FindCutterFamilyTraits(kHefeiKaxing), nullptr);
  familyrows::FamilyGolden listed{};
  listed.key = "hefeikaxing";
  listed.fileName = "HefeiKaxing";
  familyrows::ExpectCatalogueAddsItsFamilies({kHefeiKaxing}, {listed}, RegisterHefeiKaxingCatalogue);
  // The traits record: the auto-mark offset editor of the Pelliton key and the HP-GL automatic
  // print and cut, with the generic print-and-cut calibration and wizard.
  ASSERT_NE(FindCutterFamilyTraits(kHefeiKaxing), nullptr);
  const TDV_VrimFamilyTraits& traits = GetCutterFamilyTraits(kHefeiKaxing);
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  EXPECT_FALSE(traits.m_bFeedsFromFar);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::Generic);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::Generic);
}

TEST_F(HefeiKaxingCatalogue, TheCatalogueRefusesACodeThatHoldsAnotherRecord)
{
  familyrows::ExpectCatalogueRefusesATakenCode(kHefeiKaxing, RegisterHefeiKaxingCatalogue);
}

using namespace brandtest;

const ModelRow kRows[] = {
    // clang-format off
    {M(HefeiKaxing), "GC-ABJ", {HK}, {1}, 0, 2, 0x808007, 0x162fbd7f, 0x220, 8, 0, 0, 0, 1016, 28, 33, 0, false, 1, 0x43, 1, 38400, 12, 0, kFiveTcp, 4},
    // clang-format on
};

#undef M

class HefeiKaxingRecords : public ::testing::TestWithParam<ModelRow>
{
protected:
  void SetUp() override { RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_P(HefeiKaxingRecords, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  ExpectModelRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Models, HefeiKaxingRecords, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ModelRow>& info) { return std::string(info.param.cls); });

class HefeiKaxingRecord : public ::testing::Test
{
protected:
  void SetUp() override { RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_F(HefeiKaxingRecord, TheOffsetAndJobGroupsResetTheirOwnFields)
{
  auto s = Registered<CDV_VrimCutterSettings_HefeiKaxing>("GC-ABJ");
  s->m_nPositionShiftX = s->m_nPositionShiftY = 5;
  s->m_nAfterCut = 3;
  s->m_dAfterCutAdvance = 4.5;
  s->m_bMirrorH = s->m_bSelectionOnly = true;
  s->m_bUseSoftwareSpeed = true;
  s->SetDefaults(kVrimDefaultsOriginOffset);
  EXPECT_EQ(s->m_nPositionShiftX, 0);
  EXPECT_EQ(s->m_nPositionShiftY, 0);
  EXPECT_EQ(s->m_nAfterCut, 3);
  s->SetDefaults(kVrimDefaultsJob);
  EXPECT_EQ(s->m_nAfterCut, 1);
  EXPECT_DOUBLE_EQ(s->m_dAfterCutAdvance, 1.0);
  EXPECT_FALSE(s->m_bMirrorH);
  EXPECT_FALSE(s->m_bSelectionOnly);
  EXPECT_FALSE(s->m_bUseSoftwareSpeed);
}

}  // namespace

}  // namespace hefeikaxing_catalogue_test
