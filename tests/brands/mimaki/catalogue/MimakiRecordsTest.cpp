// The Mimaki's settings record: its row after registration (features, words, kind, command
// language, units, connections, ports, line, mark mode and set, options and presets) and the tool
// command that carries the blade offset in millimetres.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "RecordCasesTestSupport.h"
#include "RecordRowTable.h"
#include "brands/mimaki/internal/CDV_VrimCutterSettings_Mimaki.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"

namespace mimaki_records_test {

namespace {

using cuttertest::RecordingRegistries;
using recordrows::FiveTcp;
using recordrows::Make;
using recordrows::Merge;
using recordrows::Prssc;
using recordrows::Row;
using recordrows::RowName;

// The mark sets the Mimaki record asks for.
const std::vector<std::string> kMarkClasses = {"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanMimaki"};

// The rows keep their layout of a few values a line.
// clang-format off
const Row kRows[] = {
    {"Mimaki", Make<CDV_VrimCutterSettings_Mimaki>("CG-60AR"), 0x4008007, 0x162fbd7f, 0x240, 8, 2, 0, 0, 1016, 1016,
     1016, true, 0, 3, 0x6b, 0, FiveTcp, 38400, 8, 11110, 2, "CDV_VrimRegMarks_AutoScanMimaki", Merge | Prssc, 12,
     40, 20, 10, 10, 8, 1, 1},
};
// clang-format on

class MimakiRecordRows : public ::testing::TestWithParam<Row>
{
protected:
  RecordingRegistries m_registries{kMarkClasses, {}};
};

TEST_P(MimakiRecordRows, RegisteredRecordHasTheRowsValues)
{
  recordrows::ExpectRecordRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, MimakiRecordRows, ::testing::ValuesIn(kRows), RowName);

class MimakiRecordCases : public recordcases::RecordCases
{
protected:
  RecordingRegistries m_registries{kMarkClasses, {}};
};

TEST_F(MimakiRecordCases, MimakiToolCommand)
{
  auto mimaki = Registered<CDV_VrimCutterSettings_Mimaki>("CG-60SL");
  CDV_VrimCutterSettingsToolData* tool = mimaki->GetTool(0);
  ASSERT_NE(tool, nullptr);
  CDV_String command;
  tool->m_dBladeOffset = 0.0;
  mimaki->GetToolCommand(tool, command);
  EXPECT_STREQ(command.GetBuffer(), "ZO0.00;");
  tool->m_dBladeOffset = 1016.0;
  mimaki->GetToolCommand(tool, command);
  EXPECT_STREQ(command.GetBuffer(), "ZO25.40");
  tool->m_dBladeOffset = 10.0;
  mimaki->GetToolCommand(tool, command);
  EXPECT_STREQ(command.GetBuffer(), "ZO0.25");
  EXPECT_TRUE(mimaki->m_bModelSwitch);
}

}  // namespace

}  // namespace mimaki_records_test
