// The Terrak sub-model records, one row each: the mark sets they ask the registry for, the set
// they answer, their constructor values and what registration (SetDefaults with every bit) gives
// them; the Pro's colour jobs without a preset move speed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BrandSettingsRow.h"
#include "BrandSettingsSupport.h"
#include "brands/terrak/internal/CDV_VrimCutterSettings_Terrak.h"

namespace terrak_records_test {

namespace {

using namespace brandtest;

const ModelRow kRows[] = {
    // clang-format off
    {M(Terrak), "TerrakRx", {P}, {1}, 0, 1, 0x8007, 0x60f3d7f, 0x240, 2, 0, 572, 952, 1016, 28, 33, 0, true, 1, 0x9, 0, 38400, 5, 8080, kFiveTcp, 4},
    {M(TerrakPro), "TerrakRxPro", {TS}, {1}, 0, 2, 0x800b, 0x60f3d7f, 0x240, 0, 0, 0, 0, 1016, 28, 33, 0, true, 3, 0x9, 0, 38400, 4, 8080, kFiveTcp, 4},
    // clang-format on
};

#undef M

class TerrakRecords : public ::testing::TestWithParam<ModelRow>
{
protected:
  void SetUp() override { RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_P(TerrakRecords, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  ExpectModelRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Models, TerrakRecords, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ModelRow>& info) { return std::string(info.param.cls); });

TEST(TerrakRecordSwitches, TheProMergesColourJobsWithoutAPresetMoveSpeed)
{
  RegisterRecordingMarks();
  auto terrak = Registered<CDV_VrimCutterSettings_TerrakPro>("TerrakRxPro");
  EXPECT_TRUE(terrak->m_bColorJobFlag);
  EXPECT_FALSE(terrak->m_bPresetMoveSpeed);
  ClearRegMarksClasses();
}

}  // namespace

}  // namespace terrak_records_test
