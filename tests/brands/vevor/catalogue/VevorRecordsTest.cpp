// The Vevor records of the brand's catalogue (the Vevor line and the Vevor Smart line): one row
// per record with the mark sets it asks the registry for, its constructor values and what
// registration (SetDefaults with every bit) gives it, then the cases single records are known by.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrandSettingsSupport.h"
#include "ModelSettingsRow.h"
#include "brands/vevor/internal/CDV_VrimCutterSettings_Vevor.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "support/RegMarksClassNames.h"

namespace vevor_records_test {

namespace {

using namespace brandtest;
using namespace modelrow;

using S = CDV_VrimCutterSettings;

const std::string VC = "CDV_VrimRegMarksVevorCircle";
const std::string VS = "CDV_VrimRegMarks_AutoScanVevorSmart";

// A recording factory for every set these records name (and the ones the shared support knows).
void RegisterAllRecordingMarks()
{
  // The shared sets come first, then the two that only these records need. Each factory notes the
  // set it makes in Made(), which shows what sets a record asked for.
  RegisterRecordingMarks();
  for (const std::string& name : {VC, VS})
  {
    // The name is captured by value because the factory is called later, when a record asks for
    // its set, and the loop variable is gone by then.
    EXPECT_TRUE(vrimtest::RegisterRegMarksClassNamed(name, [name](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* {
      auto* marks = new RecordingMarks(cutter, name);
      Made().push_back(marks);
      return marks;
    })) << name;
  }
}

// Differences between rows are the quickest way to read the table. 375 and 1350 match in all but
// the model name, and KI-CS differs from them only in 115200 for 9600. The two records that ask
// for a mark set, TT and Smart1, have mode 2 and laser offsets of 0 instead of 445. The two with
// two tools, SK and Smart1, both carry 0x400000 in the features.
const Row kRows[] = {
    // clang-format off
    // cls, model, marks, defaults, answered, mode, features, word 1, word 2, kind, cmd, laser x, y, units, cbw, cma,
    // cutmode, softsp, p2c, crv, kinds, last, bd, fl, tcp, ports, tools, prssc, force scan, device option, presets
    {M(Vevor), "375", {}, {}, -1, 0, 0x8203, 0x100f0d7b, 0, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x3, 0, 9600, 12, -1, kFive, 1, false, false, false, kBase},
    {M(Vevor), "1350", {}, {}, -1, 0, 0x8203, 0x100f0d7b, 0, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x3, 0, 9600, 12, -1, kFive, 1, false, false, false, kBase},
    {M(VevorKICS), "KI-CS", {}, {}, -1, 0, 0x8203, 0x100f0d7b, 0, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x3, 0, 115200, 12, -1, kFive, 1, false, false, false, kBase},
    {M(VevorTT), "TT", {VC}, {1}, 0, 2, 0x8207, 0x100f2d7b, 0x40, 0x10000, 0, 0, 0, 1016, 28, 33, 0, false, 3, -1, 0x3, 0, 9600, 12, -1, kFive, 1, false, true, false, kBase},
    {M(VevorSk), "SK", {}, {}, -1, 0, 0x408203, 0x100f0d7b, 0, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x3, 0, 9600, 12, -1, kFive, 2, false, false, false, kBase},
    {M(VevorSmart), "Smart1", {VS}, {1}, 0, 2, 0x408005, 0x160f2d7b, 0x1240, 8, 0, 0, 0, 1016, 28, 33, 0, true, -1, -1, 0x41, 0, 9600, 12, -1, kFive, 2, true, true, false, {30, 18, 30, 15, 12, 40}},
    // clang-format on
};

#undef M

// The factories must be registered before a record is built, since the record asks the registry
// for its mark sets. Clearing them afterwards keeps recording sets out of later tests.
class VevorRecords : public ::testing::TestWithParam<Row>
{
protected:
  void SetUp() override { RegisterAllRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_P(VevorRecords, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  ExpectSettingsRow(GetParam());
}

// Makes one test for each row, named by RowName, so a failure points at the record concerned.
INSTANTIATE_TEST_SUITE_P(EveryRecord, VevorRecords, ::testing::ValuesIn(kRows), RowName);

// ---------------------------------------------------------------- single records

class VevorRecordCases : public ::testing::Test
{
protected:
  void SetUp() override { RegisterAllRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

// The order counts as well as the content: style 9 comes first, then 0 to 5.
TEST_F(VevorRecordCases, VevorRecordsOfferTheLineStylesWithoutTheFlexCutStyle)
{
  std::vector<int64_t> styles;
  Registered<CDV_VrimCutterSettings_Vevor>("375")->GetLineStyles(styles);
  EXPECT_EQ(styles, (std::vector<int64_t>{9, 0, 1, 2, 3, 4, 5}));
}

TEST_F(VevorRecordCases, VevorSkFillsBothToolsPresets)
{
  auto sk = Registered<CDV_VrimCutterSettings_VevorSk>("SK");
  EXPECT_EQ(ToolNames(*sk), (std::vector<std::string>{"1 (right)", "2 (left)"}));
  sk->CreateDefaultBladePresets();
  sk->CreateDefaultMaterialPresets();
  // Both tools get the same two presets with the same values, but each from a manager of its own,
  // as the last check shows. A change to one tool's presets therefore stays with that tool.
  for (int64_t tool : {0, 1})
  {
    CDV_VrimCutMaterialPresetManager* manager = sk->GetMaterialPresetManagerForTool(tool);
    EXPECT_EQ(BuiltInNames(manager), (std::vector<std::string>{"Cut", "Pen"})) << tool;
    ASSERT_NE(manager->GetBuiltInPreset(0), nullptr) << tool;
    EXPECT_EQ(manager->GetBuiltInPreset(0)->m_nSpeed, 20) << tool;
    EXPECT_EQ(manager->GetBuiltInPreset(0)->m_nPressure, 10) << tool;
  }
  EXPECT_NE(sk->GetMaterialPresetManagerForTool(0), sk->GetMaterialPresetManagerForTool(1));
}

// The first and third identifiers are the same on purpose of the check; only the second and fourth
// differ from them.
TEST_F(VevorRecordCases, VevorSmartLineIdentifiersOnlyWithTheLineGroup)
{
  auto smart = Registered<CDV_VrimCutterSettings_VevorSmart>("Smart2");
  const char* const ids[] = {"00010203-0405-0607-0809-0A0B0C0DFFE0", "00010203-0405-0607-0809-0A0B0C0DFFE2",
                             "00010203-0405-0607-0809-0A0B0C0DFFE0", "00010203-0405-0607-0809-0A0B0C0DFFE1"};
  for (int i = 0; i < 4; ++i)
    EXPECT_STREQ(smart->m_SerialLine.m_strLineIds[i].GetBuffer(), ids[i]) << i;
  EXPECT_EQ(smart->m_SerialLine.m_nReadTimeout, 0);
  EXPECT_EQ(smart->m_SerialLine.m_nWriteTimeout, 0);
  EXPECT_TRUE(smart->m_bOneJobPerTool);

  // Overwrites the identifiers and the read timeout with values that no default gives, so that it
  // shows whether SetDefaults touched them.
  for (CDV_String& id : smart->m_SerialLine.m_strLineIds)
    id.Assign("kept");
  smart->m_SerialLine.m_nReadTimeout = 300;
  // Asks for the low 20 bits except the line group, which must leave the line settings alone. The
  // call below with the line bit by itself must then bring back the identifiers and the timeout of
  // 0.
  smart->SetDefaults(0xfffff & ~static_cast<uint64_t>(kVrimDefaultsLine));
  for (int i = 0; i < 4; ++i)
    EXPECT_STREQ(smart->m_SerialLine.m_strLineIds[i].GetBuffer(), "kept") << i;
  EXPECT_EQ(smart->m_SerialLine.m_nReadTimeout, 300);
  smart->SetDefaults(kVrimDefaultsLine);
  for (int i = 0; i < 4; ++i)
    EXPECT_STREQ(smart->m_SerialLine.m_strLineIds[i].GetBuffer(), ids[i]) << i;
  EXPECT_EQ(smart->m_SerialLine.m_nReadTimeout, 0);
}

TEST_F(VevorRecordCases, VevorSmartBuiltInMaterials)
{
  auto smart = Registered<CDV_VrimCutterSettings_VevorSmart>("Smart1");
  smart->CreateDefaultBladePresets();
  smart->CreateDefaultMaterialPresets();

  struct Material
  {
    const char* name;
    int64_t speed, pressure, prssc, msp;
  };
  // The rows stand in the order of the built-in list and are compared by index, so a new material
  // has to go in at its own place. Names are compared exactly, including the blank at the end of
  // "Vinyl - Flash Heat Transfer ".
  const Material expected[] = {
      {"Cardstock (100g)", 15, 18, 12, 25},
      {"Cardstock (150g)", 15, 20, 12, 25},
      {"Cardstock (250g)", 10, 26, 12, 25},
      {"Copy Paper", 30, 18, 8, 5},
      {"Gloss Photo Paper (210g)", 15, 22, 18, 25},
      {"Gloss Photo Paper (230g)", 10, 25, 18, 25},
      {"Sticker Paper", 10, 24, 18, 25},
      {"Transfer Sheet", 10, 24, 18, 25},
      {"Vinyl", 30, 18, 18, 25},
      {"Vinyl - Black Heat Transfer", 25, 18, 18, 25},
      {"Vinyl - Coloured Heat Transfer", 20, 19, 19, 20},
      {"Vinyl - Gloss", 20, 20, 19, 20},
      {"Vinyl - Flash Heat Transfer ", 20, 22, 22, 20},
      {"Vinyl - Hard Plastic", 15, 26, 18, 25},
      {"Vinyl - Laser Heat Transfer", 20, 24, 24, 20},
      {"Vinyl - Matte", 30, 18, 18, 25},
      {"Vinyl - Matte Gold Heat Transfer", 30, 21, 18, 25},
      {"Vinyl - Pearlescent", 25, 19, 18, 25},
      {"Vinyl - Transfer", 30, 19, 18, 25},
  };
  // Both tools must hold the full list: 19 cut materials at 0 to 18 and the pen at 19, which makes
  // 20.
  for (int64_t tool : {0, 1})
  {
    CDV_VrimCutMaterialPresetManager* manager = smart->GetMaterialPresetManagerForTool(tool);
    // Stops the test if the count is off, because the loop and the pen check below index up to 19
    // and use the presets without a null check.
    ASSERT_EQ(manager->GetBuiltInCount(), 20) << tool;
    // With list kind 0 the view leaves nothing out, so it counts the same 20 as the whole list.
    manager->SetListKind(0);
    ASSERT_EQ(manager->GetBuiltInViewCount(), 20) << tool;
    int cut = 0;
    for (int i = 0; i < 19; ++i)
    {
      const CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
      EXPECT_STREQ(preset->GetName(), expected[i].name) << i;
      EXPECT_EQ(preset->m_nType, kVrimToolCut) << i;
      EXPECT_EQ(preset->m_nSpeed, expected[i].speed) << i;
      EXPECT_EQ(preset->m_nPressure, expected[i].pressure) << i;
      EXPECT_EQ(preset->m_nSecondPressure, expected[i].prssc) << i;
      EXPECT_EQ(preset->m_nMoveSpeed, expected[i].msp) << i;
      cut += preset->m_nType == kVrimToolCut;
    }
    EXPECT_EQ(cut, 19);
    const CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(19);
    EXPECT_STREQ(pen->GetName(), "Pen");
    EXPECT_EQ(pen->m_nType, kVrimToolDraw);
    EXPECT_EQ(pen->m_nSpeed, 25);
    EXPECT_EQ(pen->m_nPressure, 15);
    EXPECT_EQ(pen->m_nMoveSpeed, 5);
    ASSERT_NE(manager->GetDefaultCutPreset(), nullptr);
    // The default cut preset is the fourth entry, not the first, so it cannot be found by taking
    // index 0.
    EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Copy Paper");
    ASSERT_NE(manager->GetDefaultDrawPreset(), nullptr);
    EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
  }
  // The custom cut preset starts from the preset defaults with the score pressure.
  const CDV_VrimCutMaterialPreset* custom = smart->GetMaterialPresetManager()->GetCutCustomPreset();
  // The custom preset shares speed 30 and pressure 18 with Copy Paper, but its second pressure is
  // 12 where Copy Paper has 8. It is therefore not a copy of the default material; 30, 18 and 12
  // also stand among the presets of the Smart1 row.
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->m_nSpeed, 30);
  EXPECT_EQ(custom->m_nPressure, 18);
  EXPECT_EQ(custom->m_nSecondPressure, 12);
}

}  // namespace

}  // namespace vevor_records_test
