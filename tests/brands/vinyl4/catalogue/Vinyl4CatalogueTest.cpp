// The Vinyl4 catalogue: the family's golden row (identity, the shop's label, the model list and
// its records with their classes, device, ranges, texts and the shop's own USB id), the Studio and
// Business records' rows and the marks they keep, and the catalogue's registration with the
// supported list and the traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BrandSettingsSupport.h"
#include "CutterFamilyTestSupport.h"
#include "FamilyGoldenRow.h"
#include "ModelSettingsRow.h"
#include "brands/vinyl4/internal/CDV_VrimCutter_Vinyl4.h"
#include "brands/vinyl4/internal/CDV_VrimCutterSettings_Vinyl4.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace vinyl4_catalogue_test {

namespace {

using namespace modelrow;
using brandtest::Registered;
using brandtest::RegisterRecordingMarks;
using cuttertest::FamilyGolden;
using cuttertest::Join;
using cuttertest::RecordingRegistries;
using cuttertest::Same;

const std::string T = "CDV_VrimRegMarksTerrak";
const std::string AG = "CDV_VrimRegMarks_AutoScanGaldor";
const std::string ACG = "CDV_VrimRegMarks_AutoScanCircleGaldor";

const FamilyGolden& Row()
{
  // clang-format off
  static const FamilyGolden row =
        {cuttertest::Make<CDV_VrimCutter_Vinyl4>(), 137, "Vinyl4", "vinyl4", 33, 3, 0, 200, 1, 255,
         {"V4-Generic HPGL", "V4-H720 Hobby", "V4-S720 Studio", "V4-S1350 Studio", "V4-S1750 Studio",
          "V4-B720 Business", "V4-B1350 Business", "V4-B1750 Business"},
         Join(Same<CDV_VrimCutterSettings_Vinyl4Studio>(5), Same<CDV_VrimCutterSettings_Vinyl4Business>(3)),
         "V4-Generic HPGL", {"CDV_VrimDeviceVinyl4"}, {}, "7", "7", {{0x0483, 0x5448}}};
  // clang-format on
  return row;
}

TEST(Vinyl4Family, AnswersItsRow)
{
  RecordingRegistries registries{{"CDV_VrimRegMarks", T, AG, ACG}, {"CDV_VrimDeviceVinyl4"}};
  cuttertest::ExpectFamilyAnswersRow(Row());
  ResetCutCalibrationTransform();
  ResetPageRotation();
}

const modelrow::Row kRows[] = {
    // clang-format off
    {M(Vinyl4Studio), "V4-S720 Studio", {T}, {1}, 0, 1, 0x8007, 0x102fad7f, 0x40, 2, 0, 650, -2650, 1016, 28, 33, 0, true, 13, -1, 0x6b, 0, 38400, 1, 9100, kFiveTcp, 1, false, false, true, kBase},
    {M(Vinyl4Business), "V4-B720 Business", {AG, ACG}, {1, 0}, 0, 2, 0x4008007, 0x102fad7f, 0x40, 8, 2, 650, -2650, 1016, 28, 33, 0, true, 3, -1, 0x6b, 1, 38400, 8, 9100, kFiveTcp, 1, false, true, true, kBase},
    // clang-format on
};

#undef M

class Vinyl4Records : public ::testing::TestWithParam<modelrow::Row>
{
protected:
  void SetUp() override { RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_P(Vinyl4Records, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  ExpectSettingsRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, Vinyl4Records, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<modelrow::Row>& info) {
                           return std::string(info.param.cls);
                         });

TEST_F(Vinyl4Records, StudioMarksUseTheThreeMarkLayout)
{
  auto studio = Registered<CDV_VrimCutterSettings_Vinyl4Studio>("V4-H720 Hobby");
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_EQ(Made()[0]->GetMarkType(), 13);
  EXPECT_EQ(studio->m_nLastConnection, kVrimLastUsb);
  auto business = Registered<CDV_VrimCutterSettings_Vinyl4Business>("V4-B1750 Business");
  EXPECT_EQ(business->m_nLastConnection, kVrimLastSerial);
  auto* record = dynamic_cast<CDV_VrimCutterSettings_Vinyl4Business*>(business.get());
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(Made().size(), 3u);
  EXPECT_EQ(record->GetCircleRegMarks(), Made()[2]);
  EXPECT_EQ(record->GetRegMarks(), Made()[1]);
}

TEST(Vinyl4Catalogue, RegistersTheFamilyAndItsTraits)
{
  ClearCutterFamilies();
  UnregisterCutterFamily(137);
  // The supported families without the brand's catalogue hold no Vinyl4 family.
  InstallCutterFamilies();
  SetBundleBrandNumber(0);
  CDV_VrimCutterList* without = NewCutterList(4711);
  BuildCutterList(without);
  EXPECT_EQ(FindCutterByKey(without, "vinyl4"), nullptr);
  ClearCutterList(without, true);

  ASSERT_TRUE(RegisterVinyl4Catalogue());
  CDV_VrimCutterList* list = NewCutterList(4712);
  BuildCutterList(list);
  CDV_VrimCutter* family = FindCutterByKey(list, "vinyl4");
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->GetCompanyId(), 137);
  // The traits record, as the runner and the windows read it.
  EXPECT_EQ(GetCutterFamilyTraits(137).m_AutoMark, EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(GetCutterFamilyTraits(137).m_bHpglAutoPrintCut);
  // Registering again keeps the same record.
  EXPECT_TRUE(RegisterVinyl4Catalogue());
  ClearCutterList(list, true);
  DeleteAllCutterListsForTesting();
  ClearCutterFamilies();
}

}  // namespace

}  // namespace vinyl4_catalogue_test
