// Tool records and the line configuration: the records of each tool and which one a tool uses,
// rebuilding that keeps what exists, presets turned into values and back, and the copy rule of the
// line configuration.
#include <gtest/gtest.h>

#include <memory>

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "transport/CDV_VrimLineConfiguration.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace tool_data_test {

namespace {

using ToolData = CDV_VrimCutterSettingsToolData;

// The settings object is a fixture member, so each test starts with a fresh one, and it outlives
// the managers and records the test bodies create with a pointer to it. It has no cutter behind
// it.
class ToolDataTest : public ::testing::Test
{
protected:
    CDV_VrimCutterSettings m_settings{nullptr, "Model"};
};

TEST_F(ToolDataTest, TwoToolsGetACutAndADrawRecordEachAndTheSecondUsesItsDrawRecord)
{
    // The tool count alone creates nothing. The records come into being in RebuildToolData, so
    // until that call both lookups below give null, even for tool 0.
    m_settings.m_nToolCount = 2;
    CDV_VrimCutterSettingsToolDataManager tools(&m_settings);
    EXPECT_EQ(tools.GetCutTool(0), nullptr);
    EXPECT_EQ(tools.GetActiveTool(0), nullptr);
    tools.RebuildToolData();
    ASSERT_EQ(tools.GetToolCount(), 2);
    EXPECT_EQ(tools.GetToolSelector(0), 0);
    EXPECT_EQ(tools.GetToolSelector(1), 1);
    // The selector decides which of a tool's two records GetActiveTool returns: 0 is the cut
    // record, 1 the draw record. Tool 0 starts on 0 and tool 1 on 1.
    EXPECT_EQ(tools.GetActiveTool(0), tools.GetCutTool(0));
    EXPECT_EQ(tools.GetActiveTool(1), tools.GetDrawTool(1));
    EXPECT_EQ(tools.GetActiveTool(-1), nullptr);
    EXPECT_EQ(tools.GetActiveTool(2), nullptr);
    // GetActiveTool gives null for an index outside the tools, but GetCutTool falls back to tool
    // 0's record. A caller therefore can't use a null check on GetCutTool to find out whether a
    // tool exists.
    EXPECT_EQ(tools.GetCutTool(5), tools.GetCutTool(0));
    EXPECT_EQ(tools.GetDrawTool(1)->m_nToolIndex, 1);
    EXPECT_EQ(tools.GetDrawTool(1)->GetKind(), kVrimToolDraw);
    EXPECT_EQ(tools.GetCutTool(1)->GetKind(), kVrimToolCut);
    EXPECT_EQ(tools.GetCutTool(1)->GetOwner(), &m_settings);

    // A second rebuild keeps the records, their values and the selectors as they are.
    ToolData* cut1 = tools.GetCutTool(1);
    // Values that a fresh record would not have, and a selector moved off its start value, so that
    // a rebuild that made new records or reset the old ones would show.
    cut1->m_nSpeed = 33;
    // Choosing a record for a tool also leaves that tool as the current one, which the next line
    // checks.
    tools.SetToolSelector(1, 0);
    EXPECT_EQ(tools.GetCurrentTool(), 1);
    tools.RebuildToolData();
    EXPECT_EQ(tools.GetToolCount(), 2);
    EXPECT_EQ(tools.GetCutTool(1), cut1);
    EXPECT_EQ(cut1->m_nSpeed, 33);
    EXPECT_EQ(tools.GetToolSelector(1), 0);

    tools.SetToolSelector(7, 1);  // no such tool: nothing
    EXPECT_EQ(tools.GetCurrentTool(), 1);
    // Lowering the count makes the rebuild drop the surplus tool, and its active record can no
    // longer be reached. A pointer kept to such a record, like cut1 here, must not be used after
    // this.
    m_settings.m_nToolCount = 1;
    tools.RebuildToolData();
    EXPECT_EQ(tools.GetToolCount(), 1);
    EXPECT_EQ(tools.GetActiveTool(1), nullptr);
    // Clearing removes tool 0's records as well, so nothing is left to return.
    tools.ClearToolData();
    EXPECT_EQ(tools.GetDrawTool(0), nullptr);
}

TEST_F(ToolDataTest, ApplyingAMaterialPresetTakesOnlyItsPresentValues)
{
    ToolData tool(&m_settings, 0, kVrimToolCut);
    CDV_VrimCutMaterialPreset preset("Vinyl", 20, 10, 0);
    preset.SetBladeOffset(12, true);
    preset.SetOvercut(40, true);
    preset.SetBladeOffsetIndex(5, true);  // the value form wins
    preset.SetPasses(3, true);
    // The false flag stores the number 4 but marks it as not present, so applying the preset must
    // leave the tool's second pressure at 0.
    preset.SetSecondPressure(4, false);
    preset.SetStartDepth(7, true);
    tool.SetMaterialPreset(&preset);
    EXPECT_EQ(tool.GetMaterialPreset(), &preset);
    EXPECT_DOUBLE_EQ(tool.m_dBladeOffset, 12.0);
    EXPECT_DOUBLE_EQ(tool.m_dOvercut, 40.0);
    EXPECT_EQ(tool.m_nBladeOffsetIndex, 0);
    EXPECT_EQ(tool.m_nSpeed, 20);
    EXPECT_EQ(tool.m_nPressure, 10);
    // No up speed was set on the preset, and the tool ends with 20, the same as the speed.
    EXPECT_EQ(tool.m_nUpSpeed, 20);
    EXPECT_EQ(tool.m_nPasses, 3);
    EXPECT_EQ(tool.m_nSecondPressure, 0);
    EXPECT_EQ(tool.m_nDepth0, 7);
    EXPECT_EQ(tool.m_nPlungeSpeed, 0);
    EXPECT_EQ(tool.GetBladePreset(), nullptr);  // no h: the blade preset stays

    // This preset has the index forms only. Applying it on top of the first one shows that absent
    // values are not reset: the offset of 12 stays beside the new offset index 2.
    CDV_VrimCutMaterialPreset indexes("Idx", 1, 1, 0);
    indexes.SetBladeOffsetIndex(2, true);
    indexes.SetOvercutIndex(3, true);
    indexes.SetBladeDepth(4, true);
    tool.ApplyMaterialPreset(&indexes);
    EXPECT_EQ(tool.m_nBladeOffsetIndex, 2);
    EXPECT_EQ(tool.m_nOvercutIndex, 3);
    EXPECT_EQ(tool.m_nBladeDepth, 4);
    EXPECT_DOUBLE_EQ(tool.m_dBladeOffset, 12.0);
    // A null preset is accepted. Nothing is checked afterwards; the call only has to return.
    tool.ApplyMaterialPreset(nullptr);
}

TEST_F(ToolDataTest, StoringValuesIntoAPreset)
{
    ToolData tool(&m_settings, 0, kVrimToolCut);
    // The fractions show how values become whole numbers: the part after the point is cut off, so
    // 12.9 gives 12 and -3.7 gives -3, where rounding would give 13 and -4.
    tool.m_dBladeOffset = 12.9;
    tool.m_dOvercut = -3.7;
    tool.m_nBladeOffsetIndex = 6;
    tool.m_nOvercutIndex = 5;
    tool.m_nSpeed = 15;
    tool.m_nLiftSpeed = 9;
    CDV_VrimCutMaterialPreset preset("P", 1, 2, 0);
    // The presence bits of the target steer the store. Here the offset is present as a value and
    // the overcut as an index, so the first store writes 12 and 5 and leaves the overcut value at
    // 0.
    preset.SetBladeOffset(0, true);
    preset.SetOvercutIndex(0, true);
    tool.StoreToMaterialPreset(&preset, false);
    EXPECT_EQ(preset.m_nBladeOffset, 12);
    EXPECT_EQ(preset.m_nOvercut, 0);        // not present
    EXPECT_EQ(preset.m_nOvercutIndex, 5);   // from bl_ovi
    EXPECT_EQ(preset.m_nSpeed, 15);
    EXPECT_EQ(preset.m_nLiftSpeed, 1);      // not present: left alone
    // Taken before the second store, because that store writes absent fields too and must still
    // not mark them as present.
    const uint64_t mask = preset.m_nPresenceMask;
    tool.m_nOvercutIndex = 6;
    // With true, absent fields are filled as well: the overcut becomes -3 and the lift speed 9.
    tool.StoreToMaterialPreset(&preset, true);
    EXPECT_EQ(preset.m_nPresenceMask, mask);
    EXPECT_EQ(preset.m_nOvercut, -3);
    EXPECT_EQ(preset.m_nOvercutIndex, 6);  // its value form is absent: the index form too
    EXPECT_EQ(preset.m_nLiftSpeed, 9);
    EXPECT_EQ(preset.m_nBladeOffsetIndex, 0);  // the value form is written instead
}

TEST_F(ToolDataTest, BladePresetsIntoValuesAndBack)
{
    ToolData tool(&m_settings, 0, kVrimToolCut);
    struct Case
    {
        // Every row has 0x3 set, which makes 25 and 30 plain values. On top of that 0x40 turns on
        // the auto blade, and 0x80, 0x100 and 0x200 give the kinds 1, 2 and 3. In 0x383 all three
        // kind bits are set and the lowest one decides, so the kind is 1.
        uint64_t flags;
        int32_t kind;
        bool autoBlade;
    } const cases[] = {{0x3, 0, false}, {0x43, 0, true}, {0x83, 1, false}, {0x103, 2, false},
                       {0x203, 3, false}, {0x383, 1, false}};
    for (const Case& c : cases) {
        CDV_VrimBladePreset blade("B", 25, 30, c.flags, 1);
        tool.SetBladePreset(&blade);
        EXPECT_EQ(tool.m_nBladeKind, c.kind) << c.flags;
        EXPECT_EQ(tool.m_bAutoBlade, c.autoBlade) << c.flags;
        EXPECT_EQ(tool.GetKind(), 1);
        EXPECT_DOUBLE_EQ(tool.m_dBladeOffset, 25.0);
        EXPECT_DOUBLE_EQ(tool.m_dOvercut, 30.0);
    }
    // With 0xC in place of 0x3 the numbers 4 and 5 are indexes and go into the index fields. The
    // type 7 is there to test the kind.
    CDV_VrimBladePreset indexes("I", 4, 5, 0xC, 7);
    tool.ApplyBladePreset(&indexes);
    EXPECT_EQ(tool.GetKind(), 1);  // a type other than 0 and 1 leaves the kind
    EXPECT_EQ(tool.m_nBladeOffsetIndex, 4);
    EXPECT_EQ(tool.m_nOvercutIndex, 5);

    tool.SetKind(0);
    tool.m_dBladeOffset = 8.8;
    tool.m_nOvercutIndex = 2;
    // Flags 0x9 ask for the offset as a value (0x1) and the overcut as an index (0x8). Storing
    // follows the target's flags, so 8.8 is written as 8 and the overcut index as 2, while the
    // flags stay as they were.
    CDV_VrimBladePreset target("T", 0, 0, 0x9, 1);
    tool.StoreToBladePreset(&target);
    EXPECT_EQ(target.m_nType, 0);
    EXPECT_EQ(target.m_nBladeOffset, 8);
    EXPECT_EQ(target.m_nOvercutIndex, 2);
    EXPECT_EQ(target.m_nFlags, 0x9u);
}

TEST_F(ToolDataTest, MillimetresGoThroughTheOwnersConversion)
{
    ToolData tool(&m_settings, 0, kVrimToolCut);
    // The owner works with 1016 units per inch, which is 40 per millimetre: 0.3 mm gives 12 units
    // and 25.4 mm gives 1016.
    tool.SetBladeOffsetMm(0.3);
    EXPECT_NEAR(tool.m_dBladeOffset, 12.0, 1e-9);
    EXPECT_NEAR(tool.GetBladeOffsetMm(), 0.3, 1e-12);
    tool.SetOvercutMm(25.4);
    EXPECT_NEAR(tool.m_dOvercut, 1016.0, 1e-9);
    EXPECT_NEAR(tool.GetOvercutMm(), 25.4, 1e-12);
    EXPECT_EQ(tool.GetBladeOffsetIndexMm(), 0.0);
    EXPECT_EQ(tool.GetOvercutIndexMm(), 0.0);
}

TEST_F(ToolDataTest, CopyAndClone)
{
    CDV_VrimCutterSettingsToolDataManager tools(&m_settings);
    // This record never belonged to the manager, which has not been rebuilt either. CloneToolData
    // works from the record it is handed.
    ToolData tool(&m_settings, 3, kVrimToolDraw);
    CDV_VrimCutMaterialPreset preset("P", 4, 5, 1);
    CDV_VrimBladePreset blade("B", 1, 2, 3, 1);
    tool.SetMaterialPreset(&preset);
    tool.SetBladePreset(&blade);
    // Set after the presets, since setting a preset writes values into the record.
    tool.m_bBladePrompt = true;
    tool.m_nDepth1 = 17;
    // The clone is handed over as a plain pointer and the caller has to delete it, hence the
    // unique_ptr.
    std::unique_ptr<ToolData> copy(tools.CloneToolData(tool));
    EXPECT_EQ(copy->GetOwner(), &m_settings);
    EXPECT_EQ(copy->m_nToolIndex, 3);
    EXPECT_EQ(copy->GetKind(), kVrimToolDraw);
    // Both records point at the same preset objects. A record does not own its presets; these two
    // live on the stack.
    EXPECT_EQ(copy->GetMaterialPreset(), &preset);
    EXPECT_EQ(copy->GetBladePreset(), &blade);
    EXPECT_TRUE(copy->m_bBladePrompt);
    EXPECT_EQ(copy->m_nDepth1, 17);
    EXPECT_EQ(copy->m_nSpeed, 4);
}

TEST_F(ToolDataTest, TheHolderNamesTheBladePresetSuitedToThePresetsType)
{
    m_settings.CreateDefaultBladePresets();  // "Blade" (cut, default) and "Pen" (draw)
    CDV_VrimBladePresetManager* blades = m_settings.GetBladePresets(0);
    ASSERT_EQ(blades->GetBuiltInCount(), 2);
    CDV_VrimBladePreset* blade = blades->GetBuiltInPreset(0);
    CDV_VrimBladePreset* pen = blades->GetBuiltInPreset(1);
    ToolData tool(&m_settings, 0, kVrimToolCut);

    // A cut preset whose h names the draw preset "Pen" gets the default cut blade preset.
    CDV_VrimCutMaterialPreset cut("Vinyl", 5, 6, 0);
    cut.SetHolder(pen, true);
    tool.ApplyMaterialPreset(&cut);
    EXPECT_EQ(tool.GetBladePreset(), blade);
    EXPECT_DOUBLE_EQ(tool.m_dBladeOffset, 12.0);
    EXPECT_DOUBLE_EQ(tool.m_dOvercut, 40.0);
    EXPECT_EQ(tool.GetKind(), kVrimToolCut);
    // The position is the index in the built-in list, where "Blade" is 0 and "Pen" is 1.
    EXPECT_EQ(tool.FindBladePresetPosition(), 0);

    // A draw preset naming "Pen" gets it; a name no built-in has is found by the values.
    CDV_VrimCutMaterialPreset draw("Sketch", 5, 6, 1);
    draw.SetHolder(pen, true);
    tool.ApplyMaterialPreset(&draw);
    EXPECT_EQ(tool.GetBladePreset(), pen);
    EXPECT_EQ(tool.GetKind(), kVrimToolDraw);
    CDV_VrimCutMaterialPreset byValues("Card", 5, 6, 0);
    // SetHolder takes a preset object, and none is called "Gone", so the name and its presence bit
    // are written directly. The search then goes by the offset 12 and overcut 40 of "Blade". The
    // tool held "Pen" until now, so getting "Blade" shows that the search took place.
    byValues.m_strHolder = "Gone";
    byValues.m_nPresenceMask |= kVrimPresetHolder;
    byValues.SetBladeOffset(12, true);
    byValues.SetOvercut(40, true);
    tool.ApplyMaterialPreset(&byValues);
    EXPECT_EQ(tool.GetBladePreset(), blade);

    // The material preset's position: names must match.
    m_settings.CreateDefaultMaterialPresets();
    m_settings.GetMaterialPresetManager()->SetListKind(0);
    tool.SetMaterialPreset(m_settings.GetMaterialPresetManager()->GetBuiltInPreset(0));
    EXPECT_EQ(tool.FindMaterialPresetPosition(), 0);
    CDV_VrimCutMaterialPreset renamed("Other", 20, 10, 0);
    tool.SetMaterialPreset(&renamed);
    EXPECT_EQ(tool.FindMaterialPresetPosition(), -1);
}

TEST_F(ToolDataTest, ASecondToolsValuesSurviveLoadingThePresets)
{
    m_settings.m_nToolCount = 2;
    m_settings.RebuildToolData();  // at registration
    CDV_VrimCutterSettingsToolData* cut1 = m_settings.GetCutTool(1);
    ASSERT_NE(cut1, nullptr);
    EXPECT_DOUBLE_EQ(cut1->m_dBladeOffset, 12.0);  // reset by the record
    // The order matters: the records must exist before saved values can be read into them, and the
    // later rebuild must keep the same object with those values.
    cut1->m_nSpeed = 77;  // as read from the per-cutter file
    cut1->m_dBladeOffset = 3.5;
    m_settings.RebuildToolData();  // after the presets are loaded
    EXPECT_EQ(m_settings.GetCutTool(1), cut1);
    EXPECT_EQ(cut1->m_nSpeed, 77);
    EXPECT_DOUBLE_EQ(cut1->m_dBladeOffset, 3.5);
    EXPECT_EQ(m_settings.GetDrawTool(2), nullptr);
    // The draw record starts with an offset of 0, unlike the cut record's 12.
    EXPECT_DOUBLE_EQ(m_settings.GetDrawTool(1)->m_dBladeOffset, 0.0);
}

TEST(LineConfiguration, DefaultsAndThePackedFormatWord)
{
    CDV_VrimLineConfiguration line;
    EXPECT_EQ(line.m_nBaudRate, 38400);
    EXPECT_EQ(line.m_nParity, 0);
    EXPECT_EQ(line.m_nBi, 1);
    EXPECT_EQ(line.m_nReadTimeout, 500);
    EXPECT_EQ(line.m_nWriteTimeout, 0);
    // The word packs four bytes, lowest first: data bits 8, stop bits 0, Xon 0x11 and Xoff 0x13.
    EXPECT_EQ(line.m_nFormat, 0x13110008u);
    EXPECT_EQ(line.GetDataBits(), 8);
    EXPECT_EQ(line.GetStopBits(), 0);
    EXPECT_EQ(line.GetXon(), 0x11);
    EXPECT_EQ(line.GetXoff(), 0x13);
    EXPECT_TRUE(line.m_bTailFlag1);
    EXPECT_FALSE(line.m_bTailFlag2);
    // 7, then 2 shifted by 8, 0x11 by 16 and 0x13 by 24 make 0x13110207.
    line.SetFormat(7, 2, 0x11, 0x13);
    EXPECT_EQ(line.m_nFormat, 0x13110207u);
}

TEST(LineConfiguration, ACopyKeepsItsSecondTextAndItsFirstTwoFurtherValues)
{
    CDV_VrimLineConfiguration source;
    source.m_nBaudRate = 115200;
    source.m_nFlowControl = 4;
    source.m_nTcpPort = 9100;
    source.m_nKept[0] = 11;
    source.m_nKept[1] = 12;
    source.m_nFurther[2] = 13;
    source.m_strAddress = "10.0.0.2";
    source.m_strSecond = "theirs";
    source.m_strLineIds[3] = "id";
    CDV_VrimLineConfiguration target;
    // The target gets its own values in the fields that assignment must skip, different from the
    // source's, so that both a copy and a reset would be noticed.
    target.m_nKept[0] = 1;
    target.m_nKept[1] = 2;
    target.m_strSecond = "mine";
    target = source;
    EXPECT_EQ(target.m_nBaudRate, 115200);
    EXPECT_EQ(target.m_nFlowControl, 4);
    EXPECT_EQ(target.m_nTcpPort, 9100);
    EXPECT_EQ(target.m_nFurther[2], 13);
    EXPECT_STREQ(target.m_strAddress.GetBuffer(), "10.0.0.2");
    EXPECT_STREQ(target.m_strLineIds[3].GetBuffer(), "id");
    EXPECT_STREQ(target.m_strSecond.GetBuffer(), "mine");
    EXPECT_EQ(target.m_nKept[0], 1);
    EXPECT_EQ(target.m_nKept[1], 2);
    // Copy construction skips the same fields. A new object has nothing of its own to keep, so
    // they hold their defaults: an empty text and 0, not "theirs" and 11.
    CDV_VrimLineConfiguration made(source);
    EXPECT_STREQ(made.m_strSecond.GetBuffer(), "");
    EXPECT_EQ(made.m_nKept[0], 0);
}

}  // namespace

}  // namespace tool_data_test
