// The Zumbra brand's sub-model records, the CM1 and the iDrell: each row (what the constructor
// sets, what SetDefaults writes and leaves alone, the ports reset, the mark set asked of the
// registry and the constant answers), then the single cases: the CM1's switch to the mirrors of
// its second tool, the force conversion, the machine names, the mark set by layout, the line
// values and the built-in materials.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "CutterTestSupport.h"
#include "RecordCasesTestSupport.h"
#include "RecordRowTable.h"
#include "brands/zumbra/internal/CDV_VrimCutterSettings_Zumbra.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"

namespace zumbra_records_test {

namespace {

using cuttertest::AsRecording;
using cuttertest::RecordingRegistries;

using recordcases::ExpectPresets;
using recordcases::PresetRow;
using recordrows::Make;
using recordrows::Merge;
using recordrows::Prssc;
using recordrows::Row;
using recordrows::RowName;
using recordrows::Zumbra;

// The mark sets the records ask for.
const std::vector<std::string> kZumbraMarkClasses = {"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanZumbra",
                                                     "CDV_VrimRegMarks_AutoScanZumbra4",
                                                     "CDV_VrimRegMarks_AutoScanZumbraiDrell"};

// The rows keep their layout of a few values a line.
// clang-format off
const Row kRows[] = {
    // label, make, features, word1, word2, kind, cmd_lang, laser x, y, uid, uix, uiy, softsp,
    // cutmode, p2c, kinds, last, ports, bd, fl, tcp, mark mode, marks, options, bo, ov,
    // cut speed, pressure, pen speed, pressure, tools, force-scan word
    {"ZumbraCM1", Make<CDV_VrimCutterSettings_Zumbra>("CM1"), 0x400009, 0x160fbd7b, 0x240, 9, 0, 0, 0, 1016, 1016,
     1016, true, 0, 3, 0x3, 0, Zumbra, 115200, 0, 11110, 2, "CDV_VrimRegMarks_AutoScanZumbra4", Merge | Prssc, 12,
     40, 5, 50, 5, 45, 2, 11},
    {"ZumbraiDrell", Make<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell"), 0x400009, 0x160fbd7b, 0x240, 8, 0, 0, 0,
     1016, 1016, 1016, true, 0, 3, 0x3, 0, Zumbra, 115200, 0, 11110, 2, "CDV_VrimRegMarks_AutoScanZumbraiDrell",
     Merge | Prssc, 12, 40, 5, 50, 5, 45, 1, 11},
};
// clang-format on

class ZumbraRecordRows : public ::testing::TestWithParam<Row>
{
protected:
  // Constructed before the test body and destroyed after it, so the mark class names are in place
  // for as long as a row's record is being checked. The second list is empty because these rows
  // check records only and ask for no device class.
  RecordingRegistries m_registries{kZumbraMarkClasses, {}};
};

// Runs once for each entry of kRows, with a new fixture each time, so nothing one record registers
// or changes reaches the other.
TEST_P(ZumbraRecordRows, RegisteredRecordHasTheRowsValues)
{
  recordrows::ExpectRecordRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, ZumbraRecordRows, ::testing::ValuesIn(kRows), RowName);

class ZumbraRecordCases : public recordcases::RecordCases
{
protected:
  // The records made in a test body are its locals and die before this member does, so the mark
  // sets they ask for are registered throughout their life.
  RecordingRegistries m_registries{kZumbraMarkClasses, {}};
};

// Tool indexes count from zero: index 1 is the second tool. The CM1 has it, as the 2 in its row
// says, while the iDrell must refuse the switch.
TEST_F(ZumbraRecordCases, TheCm1SwitchesToTheMirrorsAndTheIDrellHasOneTool)
{
  auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
  recordcases::ExpectSecondToolMirrors(cm1.get());
  auto idrell = Registered<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell");
  EXPECT_FALSE(idrell->SetCurrentTool(1));
}

TEST_F(ZumbraRecordCases, ZumbraForceConversion)
{
  auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
  // From 11 up the values agree with force * 80 / 110 rounded down: 12 gives 8.7 and is sent as 8,
  // 13 gives 9.5 and is sent as 9, and 110 gives 80. Forces 1 and 10 both send 10, so the sent
  // value drops from 10 to 8 between 10 and 11. The pairs sit on both sides of that step to hold
  // it in place.
  const std::pair<int64_t, int64_t> cases[] = {{1, 10}, {10, 10}, {11, 8}, {12, 8}, {13, 9}, {14, 10}, {110, 80}};
  for (const auto& [force, sent] : cases)
    EXPECT_EQ(cm1->ForceToDeviceValue(force), sent) << force;
  auto idrell = Registered<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell");
  // The iDrell multiplies by ten over the whole range, with none of the CM1's step at the low end.
  EXPECT_EQ(idrell->ForceToDeviceValue(110), 1100);
  EXPECT_EQ(idrell->ForceToDeviceValue(1), 10);
}

TEST_F(ZumbraRecordCases, ZumbraRecognisesItsMachineByName)
{
  auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
  auto idrell = Registered<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell");
  EXPECT_TRUE(cm1->MatchesDeviceName("RT_GA01"));
  // The model's text may stand anywhere in the reported name, with other words before and after
  // it.
  EXPECT_TRUE(cm1->MatchesDeviceName("Zumbra RT_GA01 #2"));
  EXPECT_FALSE(cm1->MatchesDeviceName("RT_GA02"));
  EXPECT_FALSE(cm1->MatchesDeviceName("ZB_iDrell"));
  // A missing name is an ordinary answer of false, so the null check has to come before any search
  // in the text.
  EXPECT_FALSE(cm1->MatchesDeviceName(nullptr));
  EXPECT_TRUE(idrell->MatchesDeviceName("my ZB_iDrell"));
  EXPECT_FALSE(idrell->MatchesDeviceName("RT_GA01"));
  EXPECT_FALSE(idrell->MatchesDeviceName(""));
}

TEST_F(ZumbraRecordCases, ZumbraMarkSetByLayout)
{
  auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
  // The recording registry keeps the class name each mark set was asked for under, which is how
  // the two layouts are told apart here.
  EXPECT_EQ(AsRecording(cm1->GetTwoMarkSet())->m_strClass, "CDV_VrimRegMarks_AutoScanZumbra");
  EXPECT_EQ(AsRecording(cm1->GetFourMarkSet())->m_strClass, "CDV_VrimRegMarks_AutoScanZumbra4");
  cm1->m_nRegMarkType = 0;
  // This compares pointers: GetRegMarks must hand out the very set the layout's getter returns,
  // not an equal copy.
  EXPECT_EQ(cm1->GetRegMarks(), cm1->GetTwoMarkSet());
  cm1->m_nRegMarkType = 3;
  EXPECT_EQ(cm1->GetRegMarks(), cm1->GetFourMarkSet());
  // The mark mode stays at the row's value 2 with the four-mark layout selected; the layout picks
  // the set and not the mode.
  EXPECT_EQ(cm1->GetRegMarkMode(), 2);
}

TEST_F(ZumbraRecordCases, ZumbraLineValuesAndPresetDefaults)
{
  auto cm1 = Registered<CDV_VrimCutterSettings_Zumbra>("CM1");
  const CDV_VrimLineConfiguration& line = cm1->m_SerialLine;
  EXPECT_EQ(line.m_nReadTimeout, 50);
  // The order of the ids matters: they differ only in the last digit, and entries 0 and 2 are the
  // same, so each place is checked by itself.
  EXPECT_STREQ(line.m_strLineIds[0].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE0");
  EXPECT_STREQ(line.m_strLineIds[1].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE2");
  EXPECT_STREQ(line.m_strLineIds[2].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE0");
  EXPECT_STREQ(line.m_strLineIds[3].GetBuffer(), "00010203-0405-0607-0809-0A0B0C0DFFE1");
  EXPECT_EQ(cm1->m_nRotaryToolOffsetX, 1092);
  EXPECT_EQ(cm1->m_nRotaryToolOffsetY, 0);
  EXPECT_EQ(cm1->m_nDefaultScorePressure, 35);

  // The line values only under the line group.
  cm1->m_SerialLine.m_nReadTimeout = 7;
  // The mask holds the low twenty bits with the line group taken out. The 7 set above differs from
  // the default of 50, so it survives only if SetDefaults really skips that group.
  cm1->SetDefaults(0xfffff & ~static_cast<uint64_t>(kVrimDefaultsLine));
  EXPECT_EQ(cm1->m_SerialLine.m_nReadTimeout, 7);

  CDV_ControlDropListDummy heads;
  cm1->FillToolHeadDropList(&heads);
  EXPECT_EQ(heads.GetItems(), (std::vector<std::string>{"1 (right)", "2 (left)"}));
}

TEST_F(ZumbraRecordCases, ZumbraMaterialsOnBothRecords)
{
  // Each entry is a name with its pressure and second pressure, in the order the manager lists
  // them. That order is not alphabetical: "Copy Paper" comes before "Cardstock". Names are
  // compared letter for letter.
  const std::vector<std::pair<const char*, std::pair<int64_t, int64_t>>> rows = {
      {"Basic Heat Transfer Vinyl", {60, 40}},
      {"Chameleon Heat Transfer Vinyl", {60, 40}},
      {"Chameleon Permanent Adhesive Vinyl", {60, 40}},
      {"Cold Color-changing Permanent Adhesive Vinyl", {60, 40}},
      {"Copy Paper", {40, 30}},
      {"Cardstock", {50, 35}},
      {"Flocked Heat Transfer Vinyl", {60, 40}},
      {"Glitter Cardstock", {60, 40}},
      {"Glitter Heat Transfer Vinyl", {60, 40}},
      {"Glossy Permanent Adhesive Vinyl", {35, 20}},
      {"Glossy Self-adhesive Vinyl", {77, 40}},
      {"Holographic Heat Transfer Vinyl", {60, 40}},
      {"Holographic Permanent Adhesive Vinyl", {60, 40}},
      {"Hot Color-changing Permanent Adhesive Vinyl", {35, 20}},
      {"Matte Metallic Permanent Adhesive Vinyl", {60, 40}},
      {"Matte Permanent Adhesive Vinyl", {110, 40}},
      {"Matte Self-adhesive Vinyl", {90, 40}},
      {"Mesh Hole Heat Transfer Vinyl", {60, 40}},
      {"Metallic Heat Trasnfer Vinyl", {60, 40}},
      {"Metallic Permanent Adhesive Vinyl", {77, 40}},
      {"Pattern Heat Transfer Vinyl", {60, 40}},
      {"Reflective Heat Transfer Vinyl", {43, 20}},
      {"Shimmer Permanent Adhesive Vinyl", {60, 40}},
      {"Soft Metallic Permanent Adhesive Vinyl", {60, 40}},
      {"Sublimation Paper (105g)", {60, 40}},
      {"Sublimation Paper (120g)", {39, 20}},
  };
  auto cm1 = WithPresets<CDV_VrimCutterSettings_Zumbra>("CM1");
  auto idrell = WithPresets<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell");
  // Both tools of the CM1 and the single tool of the iDrell must offer the same list.
  for (CDV_VrimCutMaterialPresetManager* manager :
       {cm1->GetMaterialPresetManagerForTool(0), cm1->GetMaterialPresetManagerForTool(1),
        idrell->GetMaterialPresetManagerForTool(0)})
  {
    // The 26 materials above plus the pen. A new material changes this count, the loop's limit and
    // the pen's index together. The assertion ends the test on a wrong count, before the indexes
    // below are used.
    ASSERT_EQ(manager->GetBuiltInCount(), 27);
    for (int i = 0; i < 26; ++i)
    {
      CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
      EXPECT_STREQ(preset->GetName(), rows[i].first);
      EXPECT_EQ(preset->m_nType, 0) << rows[i].first;
      EXPECT_EQ(preset->m_nSpeed, 5) << rows[i].first;
      EXPECT_EQ(preset->m_nMoveSpeed, 5) << rows[i].first;
      EXPECT_EQ(preset->m_nPressure, rows[i].second.first) << rows[i].first;
      EXPECT_EQ(preset->m_nSecondPressure, rows[i].second.second) << rows[i].first;
    }
    CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(26);
    EXPECT_STREQ(pen->GetName(), "Pen");
    EXPECT_EQ(pen->m_nType, 1);
    EXPECT_EQ(pen->m_nPressure, 45);
    // Whether a preset has a second pressure is a flag of its own, which the pen leaves unset.
    EXPECT_FALSE(pen->Has(kVrimPresetSecondPressure));
    // The default cut preset is not the first of the list: "Copy Paper" stands at index 4.
    EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Copy Paper");
    EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
  }
  // The CM1's custom cut preset takes the preset defaults; the iDrell's keeps "Copy Paper".
  EXPECT_EQ(cm1->GetMaterialPresetManager()->GetCutCustomPreset()->m_nSpeed, 5);
  // 50 is the cut pressure of the CM1's row and 35 its default score pressure; "Copy Paper" would
  // have given 40 and 30.
  EXPECT_EQ(cm1->GetMaterialPresetManager()->GetCutCustomPreset()->m_nPressure, 50);
  EXPECT_EQ(cm1->GetMaterialPresetManager()->GetCutCustomPreset()->m_nSecondPressure, 35);
  EXPECT_EQ(idrell->GetMaterialPresetManager()->GetCutCustomPreset()->m_nPressure, 40);
  EXPECT_EQ(idrell->GetMaterialPresetManager()->GetDrawCustomPreset()->m_nPressure, 45);
}

}  // namespace

}  // namespace zumbra_records_test
