// The Mutoh sub-models' settings records: the Kona's and the SC's rows after their registration,
// the base presets they keep, and the "VC", a Vzk Karvex IV record that answers the second of its
// mark sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "RecordCasesTestSupport.h"
#include "RecordRowTable.h"
#include "brands/mutoh/internal/CDV_VrimCutterSettings_Mutoh.h"
#include "brands/mutoh/internal/CDV_VrimCutterSettings_MutohValueCut.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace mutoh_records_test {

namespace {

using cuttertest::AsRecording;
using cuttertest::RecordingRegistries;
using recordcases::ExpectPresets;
using recordrows::Five;
using recordrows::Make;
using recordrows::None;
using recordrows::Row;
using recordrows::RowName;

// The mark sets the Mutoh records ask for.
const std::vector<std::string> kMarkClasses = {"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanMutoh",
                                               "CDV_VrimRegMarks_AutoScanVzk", "CDV_VrimRegMarks_AutoScanVzk2"};

// The rows keep their layout of a few values a line.
// clang-format off
const Row kRows[] = {
    // label, make, features, word1, word2, kind, cmd_lang, laser x, y, uid, uix, uiy, softsp,
    // cutmode, p2c, kinds, last, ports, bd, fl, tcp, mark mode, marks, options, bo, ov,
    // cut speed, pressure, pen speed, pressure, tools, force-scan word
    {"MutohKona", Make<CDV_VrimCutterSettings_MutohKona>("Kona"), 0x8007, 0x102fad7f, 0x40, 8, 2, 0, 0, 1016, 1016,
     1016, true, 0, 3, 0x43, 0, Five, 9600, 8, -1, 2, "CDV_VrimRegMarks_AutoScanMutoh", None, 12, 40, 20, 10, 10, 8,
     1, 1},
    {"MutohSC", Make<CDV_VrimCutterSettings_MutohSC>("SC"), 0x8007, 0x102fad7f, 0x40, 8, 2, 0, 0, 1016, 1016, 1016,
     true, 0, 3, 0x43, 0, Five, 9600, 12, -1, 2, "CDV_VrimRegMarks_AutoScanMutoh", None, 12, 40, 20, 10, 10, 8, 1, 1},
};
// clang-format on

class MutohRecordRows : public ::testing::TestWithParam<Row>
{
protected:
  RecordingRegistries m_registries{kMarkClasses, {}};
};

TEST_P(MutohRecordRows, RegisteredRecordHasTheRowsValues)
{
  recordrows::ExpectRecordRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, MutohRecordRows, ::testing::ValuesIn(kRows), RowName);

class MutohRecordCases : public recordcases::RecordCases
{
protected:
  RecordingRegistries m_registries{kMarkClasses, {}};
};

TEST_F(MutohRecordCases, RecordsWithoutAListKeepTheBasePresets)
{
  auto mutoh = WithPresets<CDV_VrimCutterSettings_MutohSC>("SC");
  ExpectPresets(mutoh->m_MaterialPresetsOwn, {{"Cut", 0, 20, 10}, {"Pen", 1, 10, 8}});
}

TEST_F(MutohRecordCases, TheValueCutIsAVzkRecordWithTheSecondMarkSet)
{
  auto vc = Registered<CDV_VrimCutterSettings_MutohValueCut>("VC");
  EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_VzkKarvexIV*>(vc.get()), nullptr);
  ASSERT_NE(AsRecording(vc->GetFirstRegMarks()), nullptr);
  EXPECT_EQ(AsRecording(vc->GetFirstRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanVzk");
  ASSERT_NE(AsRecording(vc->GetRegMarks()), nullptr);
  EXPECT_EQ(AsRecording(vc->GetRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanVzk2");
  EXPECT_EQ(AsRecording(vc->GetRegMarks())->m_nDefaultsCalls, 1);
  EXPECT_EQ(vc->m_nDialogFeatures & 0x8000004, 0x8000004u);
  EXPECT_EQ(vc->m_nDialogFeaturesEx & 0x6, 0x6u);
  EXPECT_EQ(vc->m_nCapabilities, 0x17ef717bu);
  EXPECT_EQ(vc->m_nCapabilitiesEx, 0x240u);
  EXPECT_EQ(vc->m_nModelFlags, 8u);
  EXPECT_EQ(vc->m_nRegMarkScanFlags, 1u);
  EXPECT_TRUE(vc->m_bOneJobPerTool && vc->m_bHolderFlag && vc->m_bNoToolSelect && vc->m_bAllowNegativeCoords &&
              vc->m_bCustomScorePressure);
  EXPECT_EQ(vc->m_BladePresetsOwn.GetFieldMask(), 12u);
  const uint64_t mask = vc->m_MaterialPresetsOwn.GetFieldMask();
  EXPECT_EQ(mask & 0x178, 0x150u);  // boi, ovi and qi; neither bo nor ov
}

}  // namespace

}  // namespace mutoh_records_test
