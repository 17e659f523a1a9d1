/*
 * Exercises the blade and material presets of a cutter's settings and the tool entries that refer
 * to them by name. Presets are loaded from a folder first, then shown through drop lists, looked
 * up, or linked from tool attributes in a model element. The tests work on the single record of a
 * family with one model, and where the folder is empty only the built-in presets appear. Further
 * tests check the tool and connection text that a record writes, and that a snapshot also covers
 * the tools and the serial line.
 */
#include <gtest/gtest.h>

#include "CutterTestSupport.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "support/TestSupport.h"
#include "ui/CDV_ControlDropList.h"

namespace cutter_settings_presets_test {

using cuttertest::FakeFamily;
using cuttertest::ParsedXml;
using cuttertest::WriteToString;

namespace {

// The result of WriteXml is not checked here, so a failed write shows up only through missing
// text.
std::string ModelElement(CDV_VrimCutterSettings& settings)
{
    return WriteToString([&](CDV_XmlWriter& writer) { settings.WriteXml(writer); });
}

void ReadModel(CDV_VrimCutterSettings& settings, const std::string& modelText)
{
    // The extra root gives First a parent to search for the model element.
    ParsedXml xml("<xml>" + modelText + "</xml>");
    ASSERT_TRUE(xml.Ok());
    ASSERT_TRUE(settings.ReadXml(xml.First("model")));
}

}  // namespace

TEST(CutterSettingsPresets, DefaultBladePresetLabel)
{
    FakeFamily family("Fake", "fake", {"X"});
    CDV_VrimCutterSettings& s = *family.m_records[0];
    vrimtest::TempDir folder;
    // The folder is empty, yet the load succeeds: a missing preset file is no error, and the
    // built-in presets are there regardless.
    ASSERT_TRUE(s.LoadBladePresets(CDV_Path(folder.Str())));
    CDV_ControlDropListDummy list;
    s.FillBladePresetList(&list);
    // Stops the test before the indexing below could read past a short list.
    ASSERT_GE(list.GetItems().size(), 3u);
    EXPECT_EQ(list.GetItems()[0], "Blade (0.30 mm, 1.00 mm)");
    EXPECT_EQ(list.GetItems()[1], "Pen (0.00 mm, 0.00 mm)");
    EXPECT_EQ(list.GetItems()[2], "< Custom Cut Preset >");
    // With both flags off the entries shrink to bare names and the custom entry goes. The list
    // object is reused, so the exact comparison also shows that filling replaces what was there.
    s.m_bShowBladeValues = false;
    s.m_bListUserBladePresets = false;
    family.FillBladePresetDropList(&list);
    EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"Blade", "Pen"}));
}

TEST(CutterSettingsPresets, MaterialListAndSecondLoadAddsNothingAgain)
{
    FakeFamily family("Fake", "fake", {"X"});
    CDV_VrimCutterSettings& s = *family.m_records[0];
    vrimtest::TempDir folder;
    // "Cut" is also the name of a built-in preset, while "Card" is new.
    ASSERT_TRUE(vrimtest::WriteBytes(folder.File("Cut_X.xml"),
                                     "<xml version=\"1.0\" encoding=\"UTF-8\">\n<cut_material_presets name=\"X\">\n"
                                     "<preset name=\"Card\" speed=\"3\" pressure=\"4\" type=\"cut\" />\n"
                                     "<preset name=\"Cut\" speed=\"5\" pressure=\"6\" type=\"cut\" />\n"
                                     "</cut_material_presets>\n</xml>\n"));
    const CDV_Path path(folder.Str());
    ASSERT_TRUE(family.LoadPresets(path, true));
    CDV_ControlDropListDummy first;
    s.FillMaterialPresetList(&first);
    // The built-in presets and the two custom entries come first, then those of the file. The
    // file's "Cut" meets a built-in of the same name and is listed as "Cut *"; "Card" keeps its
    // name.
    EXPECT_EQ(first.GetItems(), (std::vector<std::string>{"Cut", "Pen", "< Custom Cut Preset >",
                                                          "< Custom Draw Preset >", "Card", "Cut *"}));
    // Reading the same file again would list "Card" and "Cut *" twice; a load with false must
    // leave the list as it is.
    ASSERT_TRUE(family.LoadPresets(path, false));
    CDV_ControlDropListDummy second;
    s.FillMaterialPresetList(&second);
    EXPECT_EQ(second.GetItems(), first.GetItems());
    EXPECT_EQ(family.GetCutCustomPreset()->m_nSpeed, 20);
    EXPECT_EQ(family.GetCutCustomPreset()->m_nPressure, 10);
    EXPECT_EQ(family.GetDrawCustomPreset()->m_nSpeed, 10);
    EXPECT_EQ(family.FindMaterialPresetIndex(nullptr), -1);
    // Indexes count the custom entries too: Cut 0, Pen 1, the two custom presets 2 and 3, then
    // Card 4.
    EXPECT_STREQ(family.GetMaterialPreset(4)->GetName(), "Card");
    EXPECT_EQ(family.FindBladePresetIndex("Blade", true), 0);
    EXPECT_EQ(family.FindBladePresetIndex("Nope", true), -1);
}

TEST(CutterSettingsPresets, BaudAndToolsInTheModelElement)
{
    FakeFamily family("Fake", "fake", {"X"});
    CDV_VrimCutterSettings& s = *family.m_records[0];
    const std::string text = ModelElement(s);
    EXPECT_NE(text.find("<connection baud=\"9600\" last=\"usb\""), std::string::npos) << text;
    EXPECT_NE(text.find("<tool i=\"0\" holder=\"b\" bl_off=\"12\" bl_offi=\"0\" bl_ov=\"40\""), std::string::npos)
        << text;
    // The draw tool follows the cut tool on the same line, with no line break between them.
    EXPECT_NE(text.find(" />"
                        "<tool_draw i=\"0\" holder=\"p\" bl_off=\"0\""),
              std::string::npos)
        << text;
}

TEST(CutterSettingsPresets, ToolElementReadingRules)
{
    FakeFamily family("Fake", "fake", {"X"});
    CDV_VrimCutterSettings& s = *family.m_records[0];
    vrimtest::TempDir folder;
    // The tool element refers to presets by name, so both lists are loaded before it is read.
    s.LoadBladePresets(CDV_Path(folder.Str()));
    s.LoadMaterialPresets(CDV_Path(folder.Str()));
    CDV_VrimCutMaterialPreset* custom = s.GetMaterialPresets(0)->GetCutCustomPreset();
    ASSERT_NE(custom, nullptr);
    // Index 4 names no tool of this record. Its element is skipped without failing the read, and
    // the connection after it is still taken.
    ReadModel(s, "<model><settings><tool i=\"0\" spc=\"0\" prs=\"7\" bl_off=\"12.5\" multic=\"3\" "
                 "preset_m=\"Cut\" preset_m_lk=\"true\" preset_h=\"Pen\" preset_h_lk=\"true\" />"
                 "<tool i=\"4\" spc=\"9\" /><connection baud=\"38400\" /></settings></model>");
    CDV_VrimCutterSettingsToolData* tool = s.GetCutTool(0);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->m_nSpeed, 20);  // 0 takes the custom preset's speed
    EXPECT_EQ(tool->m_nPressure, 7);
    EXPECT_EQ(custom->m_nPressure, 7);  // and the custom preset keeps what the tool got
    EXPECT_DOUBLE_EQ(tool->m_dBladeOffset, 12.5);
    EXPECT_EQ(tool->m_nPasses, 3);
    ASSERT_NE(tool->m_pMaterialPreset, nullptr);
    EXPECT_STREQ(tool->m_pMaterialPreset->GetName(), "Cut");
    ASSERT_NE(tool->m_pBladePreset, nullptr);
    EXPECT_STREQ(tool->m_pBladePreset->GetName(), "Pen");
    EXPECT_EQ(s.m_SerialLine.m_nBaudRate, 38400);
    // This record has one cut tool, index 0. Another index gives null or a refused selection; it
    // is not clamped to a valid one.
    EXPECT_EQ(s.GetCutTool(4), nullptr);
    EXPECT_FALSE(s.SetCurrentTool(1));
    EXPECT_TRUE(s.SetCurrentTool(0));

    // The written tool names its presets and reads back.
    const std::string text = ModelElement(s);
    EXPECT_NE(text.find(" preset_m=\"Cut\" preset_m_lk=\"true\" preset_h=\"Pen\" preset_h_lk=\"true\" />"),
              std::string::npos)
        << text;
}

TEST(CutterSettingsPresets, SnapshotCoversToolsAndLine)
{
    FakeFamily family("Fake", "fake", {"X"});
    CDV_VrimCutterSettings& s = *family.m_records[0];
    // The snapshot must be taken before the changes: it holds offset 12 and baud rate 9600, which
    // come back in place of 99 and 115200.
    s.SaveState();
    s.GetCutTool(0)->m_dBladeOffset = 99.0;
    s.m_SerialLine.m_nBaudRate = 115200;
    s.RestoreState();
    EXPECT_DOUBLE_EQ(s.GetCutTool(0)->m_dBladeOffset, 12.0);
    EXPECT_EQ(s.m_SerialLine.m_nBaudRate, 9600);
}

}  // namespace cutter_settings_presets_test
