// The material preset record: construction with values, the preset element written and read
// byte for byte, the asymmetric comparison, copying by presence mask and the preference keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "support/TestSupport.h"

namespace cut_material_preset_test {

namespace {

// The bytes WriteXml produces, without the file frame.
std::string ElementText(const CDV_VrimCutMaterialPreset& preset)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("p.xml");
    CDV_FileTypeInfo options;
    InitFileTypeInfo(options);
    options.m_bHeader = false;
    CDV_XmlWriter writer;
    EXPECT_TRUE(writer.Open(path.c_str(), options, true));
    preset.WriteXml(writer);
    EXPECT_TRUE(writer.Close());
    std::string text = vrimtest::ReadBytes(path);
    // The closing text of a headerless file is one line feed.
    if (!text.empty() && text.back() == '\n' && text.size() >= 2 && text[text.size() - 2] == '\n')
        text.pop_back();
    return text;
}

// Reads the first element of an XML text into a default-constructed preset.
std::unique_ptr<CDV_VrimCutMaterialPreset> ReadElement(const std::string& element)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("p.xml");
    vrimtest::WriteBytes(path, element);
    CDV_XmlReader reader;
    CDV_XmlNode root;
    EXPECT_TRUE(reader.OpenFile(path.c_str()));
    EXPECT_TRUE(reader.GetRootElement(root));
    auto preset = std::make_unique<CDV_VrimCutMaterialPreset>();
    EXPECT_TRUE(preset->ReadXml(root));
    return preset;
}

TEST(CutMaterialPreset, ConstructionWithValues)
{
    CDV_VrimCutMaterialPreset cut("Cut", 20, 10, 0);
    EXPECT_STREQ(cut.GetName(), "Cut");
    EXPECT_EQ(cut.m_nPresenceMask, 0x1003u);
    EXPECT_EQ(cut.m_nSecondPressure, 6);
    EXPECT_EQ(cut.m_nMoveSpeed, 20);
    EXPECT_EQ(cut.m_nPlungeSpeed, 20);
    EXPECT_EQ(cut.m_nLiftSpeed, 20);
    EXPECT_EQ(cut.m_nPasses, 1);
    EXPECT_EQ(cut.m_nBladeDepth, 1);
    EXPECT_EQ(CDV_VrimCutMaterialPreset("x", 1, 7, 0).m_nSecondPressure, 4);  // 4.2 truncated
    EXPECT_EQ(CDV_VrimCutMaterialPreset("x", 1, -7, 0).m_nSecondPressure, -4);
    EXPECT_STREQ(CDV_VrimCutMaterialPreset(nullptr, 1, 2, 1).GetName(), "");

    CDV_VrimCutMaterialPreset empty;
    EXPECT_EQ(empty.m_nPresenceMask, 0u);
    EXPECT_TRUE(empty.m_bBuiltIn);
    EXPECT_TRUE(empty.m_bHolderBuiltIn);
    EXPECT_FALSE(empty.m_bPseudo);
    EXPECT_EQ(empty.m_nPasses, 1);
}

TEST(CutMaterialPreset, WritesFiveAttributesForTheValuesConstruction)
{
    CDV_VrimCutMaterialPreset cut("Cut", 20, 10, 0);
    EXPECT_EQ(ElementText(cut), "<preset name=\"Cut\" speed=\"20\" pressure=\"10\" type=\"cut\" msp=\"20\" />\n");
}

TEST(CutMaterialPreset, WritesEveryPresentValueInItsOrder)
{
    CDV_VrimCutMaterialPreset p("A&B", 3, 4, 1);
    p.SetSpeed(0, false);
    p.m_strHolder = "Pen \"x\"";
    p.m_nPresenceMask |= kVrimPresetHolder;
    p.SetCreasing(true, true);
    p.SetLiftSpeed(15, true);
    p.SetPlungeSpeed(14, true);
    p.SetSecondPressure(-2, true);
    p.SetEndDepth(12, true);
    p.SetStartDepth(11, true);
    p.SetToolOption(false, true);
    p.SetPasses(3, true);
    p.SetQualityIndex(9, true);
    p.SetOvercutIndex(8, true);
    p.SetOvercut(7, true);
    p.SetBladeOffsetIndex(6, true);
    p.SetBladeOffset(5, true);
    p.SetBladeDepth(2, true);
    EXPECT_EQ(ElementText(p),
              "<preset name=\"A&amp;B\" pressure=\"4\" type=\"draw\" h=\"Pen &quot;x&quot;\" bd=\"2\" bo=\"5\" "
              "boi=\"6\" ov=\"7\" ovi=\"8\" qi=\"9\" mc=\"3\" abt=\"false\" szd=\"11\" ezd=\"12\" msp=\"3\" "
              "prssc=\"-2\" plsp=\"14\" lfsp=\"15\" crs=\"true\" />\n");
    p.m_nType = 5;
    p.m_nPresenceMask = 0;
    EXPECT_EQ(ElementText(p), "<preset name=\"A&amp;B\" type=\"\" />\n");
}

TEST(CutMaterialPreset, SetterWithoutEnableOnlyClearsTheBit)
{
    CDV_VrimCutMaterialPreset p("x", 5, 6, 0);
    p.SetBladeOffset(12, true);
    EXPECT_TRUE(p.Has(kVrimPresetBladeOffset));
    p.SetBladeOffset(99, false);
    EXPECT_FALSE(p.Has(kVrimPresetBladeOffset));
    EXPECT_EQ(p.m_nBladeOffset, 12);
}

TEST(CutMaterialPreset, ReadingTypeAndNumbers)
{
    auto draw = ReadElement("<preset name=\"Only\" type=\"DRAW\" />");
    EXPECT_STREQ(draw->GetName(), "Only");
    EXPECT_EQ(draw->m_nType, 0);
    EXPECT_EQ(draw->m_nPresenceMask, 0u);

    struct Case
    {
        const char* text;
        int64_t value;
    } const cases[] = {{"0x10", 16}, {"010", 8}, {"-5", -5}, {"abc", 0}, {"12px", 12}};
    for (const Case& c : cases) {
        auto p = ReadElement(std::string("<preset speed=\"") + c.text + "\" />");
        EXPECT_EQ(p->m_nSpeed, c.value) << c.text;
        EXPECT_EQ(p->m_nPresenceMask, static_cast<uint64_t>(kVrimPresetSpeed)) << c.text;
    }

    auto full = ReadElement(
        "<preset name=\"N\" type=\"draw\" h=\"Blade\" bd=\"3\" bo=\"12\" ovi=\"2\" abt=\"TRUE\" crs=\"no\" "
        "prssc=\"7\" other=\"1\" />");
    EXPECT_EQ(full->m_nType, 1);
    EXPECT_STREQ(full->m_strHolder.GetBuffer(), "Blade");
    EXPECT_EQ(full->m_nBladeDepth, 3);
    EXPECT_EQ(full->m_nBladeOffset, 12);
    EXPECT_EQ(full->m_nOvercutIndex, 2);
    EXPECT_TRUE(full->m_bToolOption);
    EXPECT_FALSE(full->m_bCreasing);
    EXPECT_EQ(full->m_nSecondPressure, 7);
    EXPECT_EQ(full->m_nPresenceMask, static_cast<uint64_t>(kVrimPresetHolder | kVrimPresetBladeDepth |
                                                           kVrimPresetBladeOffset | kVrimPresetOvercutIndex |
                                                           kVrimPresetToolOption | kVrimPresetCreasing |
                                                           kVrimPresetSecondPressure));
    EXPECT_TRUE(full->m_bBuiltIn);  // reading leaves the built-in flag to the manager

    CDV_VrimCutMaterialPreset p;
    EXPECT_FALSE(p.ReadXml(CDV_XmlNode()));
}

TEST(CutMaterialPreset, NonAsciiNameReadsBackExactly)
{
    const char* name = "Vinyl \xC3\xA9t\xC3\xA9 \xE2\x9C\x82 \xF0\x9F\x98\x80";
    CDV_VrimCutMaterialPreset p(name, 1, 2, 0);
    const std::string text = ElementText(p);
    for (unsigned char c : text)
        EXPECT_LT(c, 0x80);
    auto back = ReadElement(text);
    EXPECT_STREQ(back->GetName(), name);
}

TEST(CutMaterialPreset, IsEqualComparesThePresentValuesOfThisPresetOnly)
{
    CDV_VrimCutMaterialPreset poor("P", 10, 20, 0);
    poor.m_nPresenceMask = kVrimPresetSpeed | kVrimPresetPressure;
    poor.m_nBladeOffset = 1;
    CDV_VrimCutMaterialPreset rich("P", 10, 20, 0);
    rich.SetBladeOffset(12, true);
    EXPECT_TRUE(poor.IsEqual(rich, false));
    EXPECT_FALSE(rich.IsEqual(poor, false));
    rich.m_bBuiltIn = false;
    EXPECT_TRUE(poor.IsEqual(rich, false));
    EXPECT_FALSE(poor.IsEqual(rich, true));

    CDV_VrimCutMaterialPreset drawn("P", 10, 20, 1);
    drawn.m_nPresenceMask = poor.m_nPresenceMask;
    EXPECT_FALSE(poor.IsEqual(drawn, false));
    EXPECT_TRUE(poor.IsEqualValues(drawn));
    EXPECT_FALSE(poor.IsEqualValues(CDV_VrimCutMaterialPreset("p", 10, 20, 0)));
    EXPECT_TRUE(poor.IsSameNameAndType(rich));
    EXPECT_FALSE(poor.IsSameNameAndType(drawn));
    EXPECT_TRUE(poor == rich);
}

TEST(CutMaterialPreset, CopyFromTakesOnlyThePresentValues)
{
    CDV_VrimCutMaterialPreset target("T", 1, 2, 1);
    target.m_strHolder = "Old";
    target.m_nPresenceMask |= kVrimPresetHolder;
    target.SetBladeOffset(33, true);
    target.m_bPseudo = true;
    target.m_bHolderBuiltIn = false;
    CDV_VrimCutMaterialPreset source("S", 20, 10, 0);
    source.m_strHolder = "New";
    source.m_bBuiltIn = false;
    EXPECT_EQ(target.CopyFrom(source), &target);
    EXPECT_STREQ(target.GetName(), "S");
    EXPECT_EQ(target.m_nType, 0);
    EXPECT_EQ(target.m_nSpeed, 20);
    EXPECT_EQ(target.m_nMoveSpeed, 20);
    EXPECT_EQ(target.m_nPresenceMask, 0x1003u);
    EXPECT_STREQ(target.m_strHolder.GetBuffer(), "Old");
    EXPECT_EQ(target.m_nBladeOffset, 33);
    EXPECT_FALSE(target.m_bBuiltIn);
    EXPECT_TRUE(target.m_bPseudo);
    EXPECT_FALSE(target.m_bHolderBuiltIn);
}

TEST(CutMaterialPreset, CloneCopiesEveryField)
{
    CDV_VrimCutMaterialPreset p("C", 4, 5, 1, 77);
    p.SetBladeOffset(3, true);
    p.SetBladeOffset(0, false);
    p.m_nOfferedMask = 0x48;
    p.m_bPseudo = true;
    p.m_bBuiltIn = false;
    p.m_bHolderBuiltIn = false;
    p.m_strHolder = "H";
    std::unique_ptr<CDV_VrimCutMaterialPreset> c(p.Clone());
    EXPECT_TRUE(c->IsEqual(p, true));
    EXPECT_EQ(c->m_nBladeOffset, 3);  // absent values travel too
    EXPECT_EQ(c->m_nPresenceMask, p.m_nPresenceMask);
    EXPECT_EQ(c->m_nOfferedMask, 0x48u);
    EXPECT_TRUE(c->m_bPseudo);
    EXPECT_FALSE(c->m_bHolderBuiltIn);
    EXPECT_STREQ(c->m_strHolder.GetBuffer(), "H");
    EXPECT_EQ(c->m_nNumber, 0);
}

TEST(CutMaterialPreset, PreferenceKeys)
{
    // The preferences live in a configuration folder of the test's own.
    vrimtest::TempDir config;
    vrimtest::ScopedEnv configHome("XDG_CONFIG_HOME", config.Str());
    CDV_PrefsManager::ResetAllForTesting();
    std::unique_ptr<CDV_PrefsManager> holder = std::make_unique<CDV_PrefsManager>("test.presets.material");
    CDV_PrefsManager& store = *holder;
    CDV_VrimCutMaterialPreset p("Paper", 11, 22, 1);
    p.WritePrefs(store, "m0");
    std::string text;
    int64_t number = 0;
    EXPECT_TRUE(store.GetString("m0_name", text));
    EXPECT_EQ(text, "Paper");
    EXPECT_TRUE(store.GetLong("m0_pressure", number));
    EXPECT_EQ(number, 22);
    EXPECT_TRUE(store.GetLong("m0_speed", number));
    EXPECT_EQ(number, 11);
    EXPECT_TRUE(store.GetString("m0_type", text));
    EXPECT_EQ(text, "draw");

    CDV_VrimCutMaterialPreset back("x", 0, 0, 1);
    back.m_nPresenceMask = 0;
    back.ReadPrefs(store, "m0");
    EXPECT_STREQ(back.GetName(), "Paper");
    EXPECT_EQ(back.m_nSpeed, 11);
    EXPECT_EQ(back.m_nPressure, 22);
    EXPECT_EQ(back.m_nType, 1);  // "draw" leaves the type as it was
    EXPECT_EQ(back.m_nPresenceMask, 0u);
    store.SetString("m0_type", "cut");
    back.ReadPrefs(store, "m0");
    EXPECT_EQ(back.m_nType, 0);

    CDV_VrimCutMaterialPreset odd("Odd", 1, 1, 4);
    odd.WritePrefs(store, "m1");
    EXPECT_FALSE(store.HasKey("m1_type"));
    holder.reset();
    CDV_PrefsManager::ResetAllForTesting();
}

}  // namespace

}  // namespace cut_material_preset_test
