// The Vzk settings records: blade-offset, overcut and quality lists with their "TO" and "AS"
// commands, the quality scale, connections and mark set of each model, the groups SetDefaults
// resets, the two-tool model and the i-Drell record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkDorviVI.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkDorviIII.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkIDrell.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkKarvexIV.h"
#include "cutters/models/CDV_VrimCutterSettings_VzkKarvexV.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkKarvexVI.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTirrelII.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTirrelIICr.h"
#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTolvarProII.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace vzk_settings_test {

namespace {

using cuttertest::RecordingMarks;
using cuttertest::RecordingRegistries;

// The buffer must not be null, because std::string is built straight from it; the empty quality
// names below rely on an empty string having a buffer.
std::string Text(const CDV_String& s) { return s.GetBuffer(); }

// Sets the index on cut tool 0 and leaves it there, so a caller can go on to ask the same tool for
// its millimetres. The record needs its tools first, which is why the tests call RebuildToolData
// before this.
std::string OffsetCommand(CDV_VrimCutterSettings& s, int64_t index)
{
    CDV_VrimCutterSettingsToolData* tool = s.GetCutTool(0);
    tool->m_nBladeOffsetIndex = index;
    CDV_String out;
    s.GetToolOffsetCommand(tool, out);
    return Text(out);
}

// Returns the command and the display name for one index, in that order. They are asked for
// separately because they part ways outside the scale, where a command is still sent but the name
// is empty.
std::pair<std::string, std::string> Quality(CDV_VrimCutterSettings& s, int64_t index)
{
    CDV_VrimCutterSettingsToolData* tool = s.GetCutTool(0);
    tool->m_nQualityIndex = index;
    CDV_String command, name;
    s.GetToolQualityCommand(tool, command);
    s.GetToolQualityText(tool, name);
    return {Text(command), Text(name)};
}

// Takes the list to fill as a pointer to a base-class method, so one helper serves blade offsets,
// overcuts, qualities and carriages while the record passed in decides the labels.
std::vector<std::string> Labels(void (CDV_VrimCutterSettings::*fill)(CDV_ControlDropList*), CDV_VrimCutterSettings& s)
{
    CDV_ControlDropListDummy list;
    // The leftover entry shows that a fill method clears the list first; if it only appended,
    // "stale" would lead the labels and the comparisons would fail.
    list.AddString("stale");
    (s.*fill)(&list);
    return list.GetItems();
}

class VzkSettings : public ::testing::Test
{
protected:
    // The second list, the device classes, is empty because these tests work on records and their
    // mark sets and create no device.
    RecordingRegistries m_Registries{
        {"CDV_VrimRegMarks_AutoScanVzk", "CDV_VrimRegMarks_AutoScanVzk2", "CDV_VrimRegMarks_AutoScanVzkIDrell"}, {}};
};

TEST_F(VzkSettings, BladeOffsetIndexGivesCommandAndMillimetres)
{
    CDV_VrimCutterSettings_VzkKarvexIV s(nullptr, "Karvex IV");
    s.RebuildToolData();
    const struct
    {
        int64_t index;
        const char* command;
        // The command carries the millimetres with three decimals, so index 3 gives 0.275 and
        // "TO0.275;". The valid indexes are 0 to 7; 8 and -1 lie just outside and give zero, not
        // the nearest entry.
        double mm;
    } cases[] = {{0, "TO0.000;", 0.0},   {1, "TO0.175;", 0.175}, {2, "TO0.250;", 0.25}, {3, "TO0.275;", 0.275},
                 {4, "TO0.300;", 0.3},   {5, "TO0.500;", 0.5},   {6, "TO0.750;", 0.75}, {7, "TO1.000;", 1.0},
                 {8, "TO0.000;", 0.0},   {-1, "TO0.000;", 0.0}};
    for (const auto& c : cases) {
        // This call stores the index in the tool that the next line reads, so the order of the two
        // checks matters.
        EXPECT_EQ(OffsetCommand(s, c.index), c.command) << c.index;
        EXPECT_DOUBLE_EQ(s.GetToolBladeOffsetMm(s.GetCutTool(0)), c.mm) << c.index;
    }
}

TEST_F(VzkSettings, OvercutIndexGivesMillimetresAndDeviceUnits)
{
    CDV_VrimCutterSettings_VzkKarvexIV s(nullptr, "Karvex IV");
    s.RebuildToolData();
    CDV_VrimCutterSettingsToolData* tool = s.GetCutTool(0);
    // The indexes step by 0.25 mm and the device counts 40 units to the millimetre: index 4 is 1.0
    // mm or 40 units, and index 1 is 0.25 mm or 10 units.
    tool->m_nOvercutIndex = 4;
    EXPECT_DOUBLE_EQ(s.GetToolOvercutMm(tool), 1.0);
    EXPECT_EQ(s.GetToolOvercutDevice(tool), 40);
    EXPECT_TRUE(s.HasToolOvercut(tool));
    tool->m_nOvercutIndex = 1;
    EXPECT_EQ(s.GetToolOvercutDevice(tool), 10);
    tool->m_nOvercutIndex = 12;
    EXPECT_DOUBLE_EQ(s.GetToolOvercutMm(tool), 3.0);
    // Index 0 means no overcut, and 13 is one past the last entry, 12 for 3.0 mm; both have to
    // answer zero in millimetres and in device units alike.
    for (int64_t index : {0, 13}) {
        tool->m_nOvercutIndex = index;
        tool->m_dOvercut = 40.0;  // the stored value does not count
        EXPECT_DOUBLE_EQ(s.GetToolOvercutMm(tool), 0.0);
        EXPECT_EQ(s.GetToolOvercutDevice(tool), 0);
        EXPECT_FALSE(s.HasToolOvercut(tool));
    }
}

TEST_F(VzkSettings, QualityScalesOfTheModels)
{
    CDV_VrimCutterSettings_VzkKarvexIV five(nullptr, "Karvex IV");
    CDV_VrimCutterSettings_VzkDorviVI four(nullptr, "Karvex V SE");
    CDV_VrimCutterSettings_VzkTolvarProII two(nullptr, "Dorvi IV");
    // The casts give the braced list one common pointer type, which the compiler cannot deduce
    // from three different classes.
    for (CDV_VrimCutterSettings* s : {static_cast<CDV_VrimCutterSettings*>(&five),
                                      static_cast<CDV_VrimCutterSettings*>(&four), static_cast<CDV_VrimCutterSettings*>(&two)})
        s->RebuildToolData();
    // The same index means different things on different scales: 2 is "Fair" on the four-step
    // scale but "Normal" on the five-step one. An index one past the end, 4 of four or 2 of two,
    // falls back to "AS0.2;" with no name.
    EXPECT_EQ(Quality(five, 4), std::make_pair(std::string("AS4.2;"), std::string("Draft")));
    EXPECT_EQ(Quality(five, 0), std::make_pair(std::string("AS0.2;"), std::string("Small Letter")));
    EXPECT_EQ(Quality(four, 4), std::make_pair(std::string("AS0.2;"), std::string("")));
    EXPECT_EQ(Quality(four, 2), std::make_pair(std::string("AS1.4;"), std::string("Fair")));
    EXPECT_EQ(Quality(two, 2), std::make_pair(std::string("AS0.2;"), std::string("")));
    EXPECT_EQ(Quality(two, 1), std::make_pair(std::string("AS0.7;"), std::string("Draft")));
    EXPECT_EQ(Labels(&CDV_VrimCutterSettings::FillQualityList, two), (std::vector<std::string>{"Fine", "Draft"}));
    EXPECT_EQ(Labels(&CDV_VrimCutterSettings::FillQualityList, four),
              (std::vector<std::string>{"Fine", "Normal", "Fair", "Draft"}));
    EXPECT_EQ(Labels(&CDV_VrimCutterSettings::FillQualityList, five),
              (std::vector<std::string>{"Small Letter", "Fine", "Normal", "Fair", "Draft"}));
}

TEST_F(VzkSettings, ListLabels)
{
    CDV_VrimCutterSettings_VzkKarvexIV s(nullptr, "Karvex IV");
    EXPECT_EQ(Labels(&CDV_VrimCutterSettings::FillBladeOffsetList, s),
              (std::vector<std::string>{"0.0 (None)", "0.175", "0.25", "0.275", "0.3", "0.5", "0.75", "1.0"}));
    const auto overcut = Labels(&CDV_VrimCutterSettings::FillOvercutList, s);
    // Thirteen labels match overcut indexes 0 to 12. The count is asserted first because the lines
    // below index into the vector.
    ASSERT_EQ(overcut.size(), 13u);
    EXPECT_EQ(overcut[0], "0.0 (None)");
    EXPECT_EQ(overcut[2], "0.50");
    EXPECT_EQ(overcut[12], "3.0");
    CDV_VrimCutterSettings_VzkIDrell i(nullptr, "i-Drell");
    // The i-Drell adds the unit to its labels, except to the "None" entry, which stays as on the
    // other models.
    EXPECT_EQ(Labels(&CDV_VrimCutterSettings::FillBladeOffsetList, i)[1], "0.175 mm");
    EXPECT_EQ(Labels(&CDV_VrimCutterSettings::FillBladeOffsetList, i)[0], "0.0 (None)");
    EXPECT_EQ(Labels(&CDV_VrimCutterSettings::FillOvercutList, i)[12], "3.0 mm");
}

TEST_F(VzkSettings, ConnectionsAndMarkSetPerModel)
{
    CDV_VrimCutterSettings_VzkKarvexIV base(nullptr, "Karvex IV");
    CDV_VrimCutterSettings_VzkKarvexV tcp(nullptr, "Karvex V");
    CDV_VrimCutterSettings_VzkDorviVI second(nullptr, "Karvex V SE");
    std::vector<int64_t> types;
    base.GetConnectionTypeList(types);
    EXPECT_EQ(types, (std::vector<int64_t>{9, 0, 1, 2, 3, 4, 5}));
    // The same vector is passed again, still holding seven types. Getting exactly eight shows that
    // the call replaces the contents and does not append to them.
    tcp.GetConnectionTypeList(types);
    EXPECT_EQ(types, (std::vector<int64_t>{9, 0, 1, 2, 3, 4, 5, 7}));
    ASSERT_NE(base.GetRegMarks(), nullptr);
    // The cast relies on the fixture's registries handing out recording mark sets for the class
    // names listed there; a model that asks for another class needs its name added to that list.
    EXPECT_EQ(static_cast<RecordingMarks*>(base.GetRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanVzk");
    EXPECT_EQ(static_cast<RecordingMarks*>(tcp.GetRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanVzk");
    EXPECT_EQ(static_cast<RecordingMarks*>(second.GetRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanVzk2");
    EXPECT_EQ(base.GetRegMarkMode(), 2);
}

// These values come from the constructors alone, with no defaults reset or tools built in between.
// The barcode kind is read from the mark set, so it also shows that a model configures the marks
// it owns: 1 for "Karvex VI", 2 for "RX II".
TEST_F(VzkSettings, ModelConstructorsSetTheirBits)
{
    CDV_VrimCutterSettings_VzkKarvexVI six(nullptr, "Karvex VI");
    EXPECT_EQ(six.m_nDialogFeatures, 0x28000004u);
    EXPECT_EQ(six.m_nDialogFeaturesEx, 0x7u);
    EXPECT_EQ(six.GetRegMarks()->GetBarcodeKind(), 1);
    CDV_VrimCutterSettings_VzkTirrelII rx2(nullptr, "RX II");
    EXPECT_EQ(rx2.m_nCapabilities, 0x17ef717bu | 0x10000u);
    EXPECT_EQ(rx2.GetRegMarks()->GetBarcodeKind(), 2);
    CDV_VrimCutterSettings_VzkKarvexIV four(nullptr, "Karvex IV");
    EXPECT_EQ(four.m_nDialogFeatures, 0x8000004u);
    EXPECT_EQ(four.m_nModelFlags, 8u);
    EXPECT_TRUE(four.m_bOneJobPerTool);
    EXPECT_EQ(four.m_nRegMarkScanFlags, 1u);
}

TEST_F(VzkSettings, SetDefaultsResetsOnlyTheGroupsAsked)
{
    CDV_VrimCutterSettings_VzkKarvexIV s(nullptr, "Karvex IV");
    EXPECT_EQ(s.m_nConnectionKinds, 0x63u);
    EXPECT_TRUE(s.m_bUseSoftwareSpeed);
    EXPECT_EQ(s.m_SerialLine.m_nTcpPort, 9100);
    // Fields of several groups are moved off their defaults first, so that after a partial reset a
    // changed field and an untouched one can be told apart.
    s.m_nLaserOffsetX = 11;
    s.m_nLaserOffsetY = 12;
    s.m_nUnitsPerInchX = 500;
    s.m_nBladeCompWidth = 3;
    s.m_nLastConnection = 5;
    s.m_SerialLine.m_nBaudRate = 38400;
    s.m_bUseSoftwareSpeed = false;
    // Only the laser offset (and the values every call writes).
    s.SetDefaults(0x10);
    EXPECT_EQ(s.m_nLaserOffsetX, 0);
    EXPECT_EQ(s.m_nLaserOffsetY, 0);
    EXPECT_EQ(s.m_nUnitsPerInchX, 500);
    EXPECT_EQ(s.m_nBladeCompWidth, 3);
    EXPECT_EQ(s.m_SerialLine.m_nBaudRate, 38400);
    EXPECT_FALSE(s.m_bUseSoftwareSpeed);
    // Written whatever the mask: the 5 set above becomes 0 although 0x10 names just the laser
    // offset.
    EXPECT_EQ(s.m_nLastConnection, 0);
    EXPECT_EQ(s.m_nModelOption, 1);
    // Units only.
    s.SetDefaults(0x1);
    // 1016 units per inch is 40 per millimetre (1016 / 25.4), the same scale as the overcut's
    // device units. The blade width beside it keeps its 3, since its bit was not given.
    EXPECT_EQ(s.m_nUnitsPerInchX, 1016);
    EXPECT_EQ(s.m_nBladeCompWidth, 3);
    // Every group.
    s.SetDefaults(0xfffff);
    EXPECT_EQ(s.m_nBladeCompWidth, 28);
    EXPECT_EQ(s.m_nBladeCompMinAngle, 33);
    EXPECT_EQ(s.m_SerialLine.m_nBaudRate, 9600);
    EXPECT_EQ(s.m_SerialLine.m_nFlowControl, 4);
    EXPECT_TRUE(s.m_bUseSoftwareSpeed);
}

TEST_F(VzkSettings, CutToolStartsWithTheQuarterMillimetreBlade)
{
    CDV_VrimCutterSettings_VzkKarvexIV s(nullptr, "Karvex IV");
    CDV_VrimCutterSettingsToolData tool(&s, 0, kVrimToolCut);
    // A quality other than the default goes in beforehand, so the 0 below shows that
    // InitCutToolData resets it.
    tool.m_nQualityIndex = 3;
    s.InitCutToolData(&tool);
    EXPECT_DOUBLE_EQ(tool.m_dBladeOffset, 12.0);
    EXPECT_DOUBLE_EQ(tool.m_dOvercut, 40.0);
    // Index 2 is the 0.25 mm entry of the blade-offset table, and the offset command is formed
    // from this index.
    EXPECT_EQ(tool.m_nBladeOffsetIndex, 2);
    EXPECT_EQ(tool.m_nQualityIndex, 0);
    EXPECT_EQ(tool.m_nPasses, 1);
}

TEST_F(VzkSettings, DefaultPresets)
{
    CDV_VrimCutterSettings_VzkKarvexIV s(nullptr, "Karvex IV");
    // This pointer says which preset list is in use. It is set by hand because the test selects no
    // tool; on the two-tool model SetCurrentTool moves it.
    s.m_pMaterialPresets = &s.m_MaterialPresetsOwn;
    s.CreateDefaultBladePresets();
    ASSERT_EQ(s.m_BladePresetsOwn.GetBuiltInCount(), 3);
    // The first two blades are 0.25 mm (index 2) and 0.5 mm (index 5); the third is for drawing,
    // not cutting.
    EXPECT_EQ(s.m_BladePresetsOwn.GetBuiltInPreset(0)->m_nBladeOffsetIndex, 2);
    EXPECT_EQ(s.m_BladePresetsOwn.GetBuiltInPreset(1)->m_nBladeOffsetIndex, 5);
    EXPECT_EQ(s.m_BladePresetsOwn.GetBuiltInPreset(2)->m_nType, kVrimToolDraw);
    s.CreateDefaultMaterialPresets();
    ASSERT_EQ(s.m_MaterialPresetsOwn.GetBuiltInCount(), 10);
    s.m_MaterialPresetsOwn.SetListKind(0);  // every preset in the order added
    const CDV_VrimCutMaterialPreset* third = s.m_MaterialPresetsOwn.GetBuiltInPreset(2);
    EXPECT_EQ(third->m_nSpeed, 3);
    EXPECT_EQ(third->m_nPressure, 45);
    EXPECT_EQ(third->m_nBladeOffsetIndex, 5);
    // The preset does not carry a number of passes, which Has reports apart from the values it
    // does carry.
    EXPECT_FALSE(third->Has(kVrimPresetPasses));
    const CDV_VrimCutMaterialPreset* pen = s.m_MaterialPresetsOwn.GetBuiltInPreset(9);
    EXPECT_STREQ(pen->GetName(), "Pen");
    EXPECT_EQ(pen->m_nPressure, 30);
    EXPECT_EQ(pen->m_nType, kVrimToolDraw);
}

TEST_F(VzkSettings, TwoToolModelSwitchesPresetLists)
{
    CDV_VrimCutterSettings_VzkTirrelIICr s(nullptr, "RX II-CR");
    EXPECT_EQ(s.m_nToolCount, 2);
    s.RebuildToolData();
    EXPECT_EQ(Labels(&CDV_VrimCutterSettings::FillCarriageList, s),
              (std::vector<std::string>{"1 (right)", "2 (left-Creasing)"}));
    // Choosing a tool moves both preset pointers to that tool's lists, so code that reads presets
    // through them follows the tool in use.
    ASSERT_TRUE(s.SetCurrentTool(1));
    EXPECT_EQ(s.m_pMaterialPresets, &s.m_MaterialPresetsTool1);
    EXPECT_EQ(s.m_pBladePresets, &s.m_BladePresetsTool1);
    // With two tools the valid numbers are 0 and 1. A refused number must leave the lists as they
    // were, here still those of tool 1.
    EXPECT_FALSE(s.SetCurrentTool(2));
    EXPECT_EQ(s.m_pMaterialPresets, &s.m_MaterialPresetsTool1);
    ASSERT_TRUE(s.SetCurrentTool(0));
    EXPECT_EQ(s.m_pMaterialPresets, &s.m_MaterialPresetsOwn);
    CDV_VrimCutterSettingsToolData tool(&s, 0, kVrimToolCut);
    s.InitCutToolData(&tool);
    // This model starts a cut tool without blade offset or overcut, where "Karvex IV" starts at
    // index 2 with 40.0.
    EXPECT_EQ(tool.m_nBladeOffsetIndex, 0);
    EXPECT_DOUBLE_EQ(tool.m_dOvercut, 0.0);
}

TEST_F(VzkSettings, IDrellRecord)
{
    CDV_VrimCutterSettings_VzkIDrell s(nullptr, "i-Drell");
    s.RebuildToolData();
    EXPECT_EQ(s.m_nConnectionKinds, 0x81u);
    EXPECT_FALSE(s.m_bOneJobPerTool);
    EXPECT_EQ(s.m_nCapabilities, 0x17fe317bu);
    EXPECT_EQ(static_cast<RecordingMarks*>(s.GetRegMarks())->m_strClass, "CDV_VrimRegMarks_AutoScanVzkIDrell");
    EXPECT_EQ(OffsetCommand(s, 5), "TO0.500;");
    CDV_VrimCutterSettingsToolData* pen = s.GetDrawTool(0);
    // The kind decides before the index does: index 5 gives "TO0.500;" on the cut tool just above,
    // but a drawing tool answers zero offset with the same index.
    pen->m_nKind = kVrimToolDraw;
    pen->m_nBladeOffsetIndex = 5;
    CDV_String out;
    s.GetToolOffsetCommand(pen, out);
    EXPECT_EQ(Text(out), "TO0.000;");
    EXPECT_EQ(Quality(s, 1).first, "AS0.7;");
}

TEST_F(VzkSettings, TwoToolModelPresetsPerTool)
{
    CDV_VrimCutterSettings_VzkTirrelIICr s(nullptr, "RX II-CR");
    // Although the pointer names the first tool's list, creating the defaults fills both lists:
    // ten presets for the first tool and eleven for the second.
    s.m_pMaterialPresets = &s.m_MaterialPresetsOwn;
    s.CreateDefaultBladePresets();
    s.CreateDefaultMaterialPresets();
    EXPECT_EQ(s.m_MaterialPresetsOwn.GetBuiltInCount(), 10);
    ASSERT_EQ(s.m_MaterialPresetsTool1.GetBuiltInCount(), 11);
    s.m_MaterialPresetsTool1.SetListKind(0);
    // The extra preset is the last one added, at position 10. It counts as a drawing tool by type,
    // and the creasing flag is what tells it from a pen.
    const CDV_VrimCutMaterialPreset* creasing = s.m_MaterialPresetsTool1.GetBuiltInPreset(10);
    ASSERT_NE(creasing, nullptr);
    EXPECT_STREQ(creasing->GetName(), "Creasing");
    EXPECT_EQ(creasing->m_nSpeed, 10);
    EXPECT_EQ(creasing->m_nPressure, 40);
    EXPECT_EQ(creasing->m_nType, kVrimToolDraw);
    EXPECT_TRUE(creasing->m_bCreasing);
    EXPECT_FALSE(creasing->Has(kVrimPresetPasses));
}

}  // namespace

}  // namespace vzk_settings_test
