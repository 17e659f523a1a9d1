// The Galdro-DIY's record: its row (the mark sets it asks the registry for, its constructor values
// and what registration, SetDefaults with every bit, gives it) and its two tools, the second of
// which takes the first one's presets as their mirror.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrandSettingsSupport.h"
#include "ModelSettingsRow.h"
#include "brands/galdor/internal/CDV_VrimCutterSettings_GaldorCraft.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace galdor_records_test {

namespace {

using namespace brandtest;
using namespace modelrow;

const std::string AG = "CDV_VrimRegMarks_AutoScanGaldor";

const Row kRows[] = {
    // clang-format off
    // cls, model, marks, defaults, answered, mode, features, word 1, word 2, kind, cmd, laser x, y, units, cbw, cma,
    // cutmode, softsp, p2c, crv, kinds, last, bd, fl, tcp, ports, tools, prssc, force scan, device option, presets
    {M(GaldorCraft), "DIY", {AG}, {1}, 0, 2, 0x8007, 0x502fad7f, 0x440, 8, 1, 0, 0, 1016, 28, 33, 0, true, 3, -1, 0x6b, 0, 9600, 5, 9100, kFiveTcp, 2, false, false, false, kBase},
    // clang-format on
};

#undef M

class GaldorRecords : public ::testing::TestWithParam<Row>
{
protected:
  void SetUp() override { RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_P(GaldorRecords, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  ExpectSettingsRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, GaldorRecords, ::testing::ValuesIn(kRows), RowName);

class GaldorRecordCases : public ::testing::Test
{
protected:
  void SetUp() override { RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_F(GaldorRecordCases, GaldorCraftSecondToolUsesTheMirrors)
{
  auto craft = Registered<CDV_VrimCutterSettings_GaldorCraft>("DIY");
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_EQ(Made()[0]->GetMarkType(), 3);
  EXPECT_EQ(ToolNames(*craft), (std::vector<std::string>{"1 (L)", "2 (R)"}));

  CDV_VrimCutMaterialPresetManager* first = craft->GetMaterialPresetManagerForTool(0);
  CDV_VrimBladePresetManager* firstBlades = craft->GetBladePresetManagerForTool(0);
  CDV_VrimCutMaterialPresetManager* second = craft->GetMaterialPresetManagerForTool(1);
  CDV_VrimBladePresetManager* secondBlades = craft->GetBladePresetManagerForTool(1);
  ASSERT_NE(first, second);
  ASSERT_NE(firstBlades, secondBlades);
  EXPECT_EQ(second->GetOwner(), first);

  ASSERT_TRUE(craft->SetCurrentTool(1));
  EXPECT_EQ(craft->GetMaterialPresetManager(), second);
  EXPECT_EQ(craft->GetBladePresetManager(), secondBlades);
  EXPECT_FALSE(craft->SetCurrentTool(2));
  EXPECT_EQ(craft->GetCurrentTool(), 1);
  EXPECT_EQ(craft->GetMaterialPresetManager(), second);
  ASSERT_TRUE(craft->SetCurrentTool(0));
  EXPECT_EQ(craft->GetMaterialPresetManager(), first);
  EXPECT_EQ(craft->GetBladePresetManager(), firstBlades);

  // Its built-in presets go to the record's own manager only.
  craft->CreateDefaultBladePresets();
  craft->CreateDefaultMaterialPresets();
  EXPECT_EQ(BuiltInNames(first), (std::vector<std::string>{"Cut", "Pen"}));
  EXPECT_EQ(second->GetBuiltInCount(), 0);
}

}  // namespace

}  // namespace galdor_records_test
