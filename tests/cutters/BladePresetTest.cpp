// Blade presets and their manager: the preset element, the positions of the combined list, the
// descending user order, matching by values and tool kind, the pseudo presets, the mirror over the
// owner's lists and the blade preset file byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterTestSupport.h"
#include "cutters/CDV_VrimBladePresetManager.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"

namespace blade_preset_test {

namespace {

// The flags tell which values are present: 1 offset, 2 overcut, 4 offset index, 8 overcut index.
// 0x40 marks an auto blade and 0x80 a rotary one. Type 0 cuts and 1 draws.
CDV_VrimBladePreset* Blade(const char* name, int64_t offset, int64_t overcut, uint64_t flags, int32_t type = 0)
{
    return new CDV_VrimBladePreset(name, offset, overcut, flags, type);
}

std::vector<std::string> UserNames(CDV_VrimBladePresetManager& m)
{
    std::vector<std::string> names;
    // GetUserPreset returns null past the end, which ends the loop.
    for (int i = 0; m.GetUserPreset(i); ++i)
        names.push_back(m.GetUserPreset(i)->GetName());
    return names;
}

TEST(BladePreset, ConstructionPutsValuesIntoTheirForms)
{
    // The two numbers have no fixed meaning; the flags decide. With 3 they are offset and overcut,
    // with 12 they are the two indexes, and the form not chosen stays 0.
    CDV_VrimBladePreset values("Blade", 12, 40, 3, 0);
    EXPECT_EQ(values.m_nBladeOffset, 12);
    EXPECT_EQ(values.m_nOvercut, 40);
    EXPECT_EQ(values.m_nBladeOffsetIndex, 0);
    CDV_VrimBladePreset indexes("Idx", 2, 5, 12, 1);
    EXPECT_EQ(indexes.m_nBladeOffsetIndex, 2);
    EXPECT_EQ(indexes.m_nOvercutIndex, 5);
    EXPECT_EQ(indexes.m_nBladeOffset, 0);
    EXPECT_EQ(indexes.m_nFlags, 12u);
    EXPECT_TRUE(indexes.m_bBuiltIn);
    CDV_VrimBladePreset empty;
    EXPECT_EQ(empty.m_nFlags, 0u);
    EXPECT_TRUE(empty.m_bBuiltIn);
}

TEST(BladePreset, IsEqualAndCopy)
{
    CDV_VrimBladePreset rotary("R", 12, 40, 0x83);
    CDV_VrimBladePreset plain("R", 12, 40, 0x3);
    EXPECT_FALSE(rotary.IsEqual(plain));  // the rotary bit must be in the other too
    // The test goes one way only: the caller's rotary bit must be in the argument, but a rotary
    // argument does not disturb a plain caller. Swapping the two sides changes the result.
    EXPECT_TRUE(plain.IsEqual(rotary));
    // Overcut 99 against 40 does not matter, because 0x41 lacks the overcut bit.
    CDV_VrimBladePreset autoBlade("R", 12, 99, 0x41, 1);
    EXPECT_TRUE(autoBlade.IsEqual(plain));  // only bo is present; type and 0x40 are not compared
    // Names are compared with case.
    EXPECT_FALSE(CDV_VrimBladePreset("r", 12, 40, 3).IsEqual(plain));

    // Each field differs from the source below, so whatever the copy leaves alone shows up.
    CDV_VrimBladePreset target("T", 7, 8, 3, 1);
    target.m_bBuiltIn = false;
    CDV_VrimBladePreset source("S", 5, 6, 0x5, 0);  // bo, boi; overcut 6 stored as ov but absent
    target.CopyFrom(source);
    EXPECT_STREQ(target.GetName(), "S");
    // The flags are replaced, not merged: the target's 3 becomes 5.
    EXPECT_EQ(target.m_nFlags, 5u);
    EXPECT_EQ(target.m_nBladeOffsetIndex, 5);
    EXPECT_EQ(target.m_nOvercut, 8);  // absent in the source
    EXPECT_EQ(target.m_nType, 0);
    // The built-in mark is copied as well; the source has it from its constructor.
    EXPECT_TRUE(target.m_bBuiltIn);
}

TEST(BladePreset, PreferenceKeys)
{
    cuttertest::ScopedPrefs prefs("test.presets.blade");
    CDV_PrefsManager& store = *prefs;
    CDV_VrimBladePreset p("Deep", 30, 50, 3, 0);
    // The prefix is joined to each key with an underscore, as in b0_name, so several presets can
    // share one store.
    p.WritePrefs(store, "b0");
    std::string text;
    int64_t number = 0;
    EXPECT_TRUE(store.GetString("b0_name", text));
    EXPECT_EQ(text, "Deep");
    EXPECT_TRUE(store.GetLong("b0_offset", number));
    EXPECT_EQ(number, 30);
    EXPECT_TRUE(store.GetString("b0_type", text));
    EXPECT_EQ(text, "cut");
    // Built with another name, offset and type, so a value that was not read would be noticed.
    CDV_VrimBladePreset back("x", 0, 0, 3, 1);
    back.ReadPrefs(store, "b0");
    EXPECT_STREQ(back.GetName(), "Deep");
    EXPECT_EQ(back.m_nBladeOffset, 30);
    // The overcut of 50 does not come back; the field keeps the 0 it was built with.
    EXPECT_EQ(back.m_nOvercut, 0);
    EXPECT_EQ(back.m_nType, 0);
}

TEST(BladePresetManager, NewManager)
{
    CDV_VrimBladePresetManager m;
    int position = -1;
    EXPECT_EQ(m.GetCurrentPreset(&position), m.GetCutCustomPreset());
    // The combined list is built-ins, then the custom cut preset, then user presets. With both
    // lists empty the custom one stands at 0.
    EXPECT_EQ(position, 0);
    EXPECT_STREQ(m.GetCutCustomPreset()->GetName(), "< Custom Cut Preset >");
    EXPECT_STREQ(m.GetDrawCustomPreset()->GetName(), "< Custom Draw Preset >");
    EXPECT_EQ(m.GetCutCustomPreset()->m_nFlags, 3u);
    EXPECT_EQ(m.GetDrawCustomPreset()->m_nType, 1);
    // With no default chosen, the pseudo presets stand in, one for each tool kind.
    EXPECT_EQ(m.GetDefaultDrawPreset(), m.GetDrawCustomPreset());
    EXPECT_EQ(m.GetDefaultCutPreset(), m.GetCutCustomPreset());
    // The mask replaces the flags of both pseudo presets.
    m.SetFieldMask(12);
    EXPECT_EQ(m.GetCutCustomPreset()->m_nFlags, 12u);
    EXPECT_EQ(m.GetDrawCustomPreset()->m_nFlags, 12u);
}

TEST(BladePresetManager, UserPresetsDescendAndPositionsFollowTheBuiltIns)
{
    CDV_VrimBladePresetManager m;
    // The true makes Blade the default cut preset and also the current one, as the checks further
    // down show.
    ASSERT_TRUE(m.AddBuiltInPreset(Blade("Blade", 12, 40, 3), true));
    ASSERT_TRUE(m.AddBuiltInPreset(Blade("Pen", 0, 0, 3, 1), false));
    EXPECT_FALSE(m.AddBuiltInPreset(nullptr, false));
    for (const char* name : {"b", "a", "c"}) {
        CDV_VrimBladePreset* p = Blade(name, 1, 2, 3);
        // The flag is set on purpose: adding a preset to the user list must clear it.
        p->m_bBuiltIn = true;
        ASSERT_TRUE(m.AddUserPreset(p));
        EXPECT_FALSE(p->m_bBuiltIn);
    }
    EXPECT_EQ(UserNames(m), (std::vector<std::string>{"c", "b", "a"}));
    m.AddUserPreset(Blade("B", 0, 0, 3));
    EXPECT_EQ(UserNames(m), (std::vector<std::string>{"c", "b", "B", "a"}));  // after equal names
    // Two built-ins take 0 and 1, the custom cut preset 2, and the users follow from 3: c 3, b 4,
    // B 5, a 6.
    EXPECT_EQ(m.GetPreset(2), m.GetCutCustomPreset());
    EXPECT_STREQ(m.GetPreset(3)->GetName(), "c");
    // A position outside the list gives the custom cut preset, never null, at either end.
    EXPECT_EQ(m.GetPreset(99), m.GetCutCustomPreset());
    EXPECT_EQ(m.GetPreset(-1), m.GetCutCustomPreset());
    EXPECT_EQ(m.GetIndexOf(m.GetDrawCustomPreset()), -1);
    EXPECT_EQ(m.GetIndexOf(m.GetUserPreset(3)), 6);
    EXPECT_EQ(m.GetCutCustomIndex(), 2);
    // The custom draw preset has no place of its own, so GetIndexOf gives -1 while this call
    // answers with the place of the custom cut preset.
    EXPECT_EQ(m.GetDrawCustomIndex(), 2);
    EXPECT_EQ(m.GetDefaultCutIndex(), 0);
    EXPECT_EQ(m.GetDefaultDrawIndex(), 1);
    EXPECT_STREQ(m.GetCurrentPreset()->GetName(), "Blade");

    int position = -1;
    // User names are found without regard to case, built-in names only with exact case, so "blade"
    // finds nothing below.
    EXPECT_STREQ(m.FindUserByName("C", &position)->GetName(), "c");
    EXPECT_EQ(position, 3);
    EXPECT_EQ(m.FindBuiltInByName("blade", nullptr), nullptr);
    EXPECT_EQ(m.FindBuiltInByName("< Custom Draw Preset >", &position), m.GetDrawCustomPreset());
    // For the custom draw preset this search reports built-in count + 1 = 3, which in the combined
    // list is user preset c. The position should not be fed back into GetPreset.
    EXPECT_EQ(position, 3);
    EXPECT_STREQ(m.SelectByIndex(4)->GetName(), "b");
    EXPECT_STREQ(m.GetCurrentPreset()->GetName(), "b");
}

TEST(BladePresetManager, MatchingByValuesAndToolKind)
{
    CDV_VrimBladePresetManager m;
    m.AddBuiltInPreset(Blade("Blade", 12, 0, 1), true);
    // 65 is 0x41 and 131 is 0x83: one offset shared by three tools, so only the tool bits can tell
    // these presets apart.
    m.AddBuiltInPreset(Blade("Auto Blade", 12, 0, 65), false);
    m.AddBuiltInPreset(Blade("Rotary Blade", 12, 40, 131), false);
    m.AddUserPreset(Blade("Mine", 25, 50, 3));
    CDV_VrimBladePreset autoProbe("", 12, 0, 0x41);
    int index = -1;
    // Blade comes first and has the same offset but no auto bit, so the search goes on to index 1.
    EXPECT_STREQ(m.FindMatchingBuiltIn(&autoProbe, &index)->GetName(), "Auto Blade");
    EXPECT_EQ(index, 1);
    CDV_VrimBladePreset plainProbe("", 12, 0, 0x1);
    EXPECT_STREQ(m.FindMatchingListed(&plainProbe, nullptr)->GetName(), "Blade");
    CDV_VrimBladePreset userProbe("", 25, 50, 0x3);
    int position = -1;
    EXPECT_STREQ(m.FindMatchingListed(&userProbe, &position)->GetName(), "Mine");
    // Three built-ins at 0 to 2, the custom cut preset at 3, then Mine at 4.
    EXPECT_EQ(position, 4);
    CDV_VrimBladePreset drawProbe("", 12, 0, 0x1, 1);
    // Offset 12 fits three presets, but all of them cut and the probe draws.
    EXPECT_EQ(m.FindMatchingListed(&drawProbe, nullptr), nullptr);
    CDV_VrimBladePreset noFlags("", 12, 0, 0);
    // A probe without flags has nothing to compare and matches nothing, not everything.
    EXPECT_EQ(m.FindMatchingBuiltIn(&noFlags, nullptr), nullptr);

    // Falling back: a draw probe gets the default draw preset (here the custom one).
    EXPECT_EQ(m.FindMatchingPreset(&drawProbe, 0, &position), m.GetDrawCustomPreset());
    EXPECT_EQ(position, -1);
    // With 0x10000 passed there is no fallback, and the same probe gives null.
    EXPECT_EQ(m.FindMatchingPreset(&drawProbe, 0x10000, nullptr), nullptr);
    CDV_VrimBladePreset named("< Custom Cut Preset >", 99, 0, 0x1);
    // The name alone is enough to find the pseudo preset; its offset is not 99.
    EXPECT_EQ(m.FindMatchingPreset(&named, 0x10000, &position), m.GetCutCustomPreset());
    EXPECT_EQ(position, 3);
}

TEST(BladePresetManager, RemovingTheCurrentUserPresetHandsItsValuesToThePseudoPreset)
{
    CDV_VrimBladePresetManager m;
    m.AddBuiltInPreset(Blade("Blade", 12, 40, 3), true);
    CDV_VrimBladePreset* pen = Blade("MyPen", 7, 9, 3, 1);
    m.AddUserPreset(pen);
    m.SetCurrentPreset(pen);
    EXPECT_EQ(m.GetCurrentPreset(), pen);
    // Index 1 is past the single user preset, so the call fails and leaves the list alone.
    EXPECT_FALSE(m.RemoveUserPreset(1));
    EXPECT_TRUE(m.RemoveUserPreset(0));
    EXPECT_EQ(m.GetUserCount(), 0);
    EXPECT_EQ(m.GetCurrentPreset(), nullptr);  // the custom draw preset has no position
    // The preset drew, so its 7 and 9 go to the custom draw preset, which keeps its own name. The
    // current settings thus outlive the removal.
    EXPECT_EQ(m.GetDrawCustomPreset()->m_nBladeOffset, 7);
    EXPECT_EQ(m.GetDrawCustomPreset()->m_nOvercut, 9);
    EXPECT_STREQ(m.GetDrawCustomPreset()->GetName(), "< Custom Draw Preset >");

    CDV_VrimBladePreset stranger("x", 0, 0, 3);
    // Removing a preset that is in neither list still reports success.
    EXPECT_TRUE(m.RemovePreset(&stranger));
    // Another draw preset makes this manager's default draw preset (none here) current.
    m.SetCurrentPreset(m.GetDrawCustomPreset());
    EXPECT_EQ(m.GetCurrentPreset(), nullptr);
    m.SetCurrentPreset(&stranger);
    // The stranger cuts and is in no list, so the custom cut preset becomes current, even though
    // Blade is the default.
    EXPECT_EQ(m.GetCurrentPreset(), m.GetCutCustomPreset());
}

TEST(BladePresetManager, MirrorUsesTheOwnersLists)
{
    // The owner is declared first so that it outlives the mirror, which works on its lists.
    CDV_VrimBladePresetManager owner;
    CDV_VrimBladePresetManagerRef mirror("", &owner);
    EXPECT_EQ(mirror.GetOwner(), &owner);
    EXPECT_EQ(owner.GetOwner(), &owner);
    mirror.AddBuiltInPreset(Blade("Blade", 12, 40, 3), true);
    mirror.AddUserPreset(Blade("U", 1, 1, 3));
    EXPECT_EQ(owner.GetBuiltInCount(), 1);
    EXPECT_EQ(owner.GetUserCount(), 1);
    EXPECT_EQ(mirror.GetCurrentPreset(), owner.GetBuiltInPreset(0));
    EXPECT_EQ(owner.GetCurrentPreset(), owner.GetCutCustomPreset());  // each keeps its own current
    // The defaults are read from the owner.
    EXPECT_EQ(mirror.GetDefaultCutPreset(), mirror.GetCutCustomPreset());
    owner.AddBuiltInPreset(Blade("Other", 3, 3, 3), true);
    EXPECT_STREQ(mirror.GetDefaultCutPreset()->GetName(), "Other");
    // A preset removed through the owner is forgotten by the mirror.
    mirror.SetCurrentPreset(mirror.GetUserPreset(0));
    owner.RemoveUserPreset(0);
    // The mirror falls back to its own custom cut preset, so it keeps no pointer to the removed
    // one.
    EXPECT_EQ(mirror.GetCurrentPreset(), mirror.GetCutCustomPreset());

    vrimtest::TempDir dir;
    CDV_Path path(dir.File("Blade_M.xml"));
    // A mirror reports success without writing, even when the save is forced; the file belongs to
    // the owner.
    EXPECT_TRUE(mirror.Save(path, true));
    EXPECT_FALSE(path.FileExists());
}

class BladePresetFileTest : public ::testing::Test
{
protected:
    CDV_Path PathOf(const char* name) { return CDV_Path(m_dir.File(name)); }
    vrimtest::TempDir m_dir;
};

TEST_F(BladePresetFileTest, SavesTheUserPresetsInTheFileFrame)
{
    CDV_VrimBladePresetManager m;
    m.AddBuiltInPreset(Blade("Blade", 12, 40, 3), true);
    // 0x43 is written as offset and overcut only. The auto bit 0x40 has no attribute in the file.
    m.AddUserPreset(Blade("Fine", 8, 20, 0x43));
    m.AddUserPreset(Blade("Index & Co", 2, 3, 0xC, 1));
    const CDV_Path path = PathOf("Blade_M.xml");
    // Adding presets does not mark the manager as modified, so an unforced save succeeds and
    // writes nothing.
    EXPECT_TRUE(m.Save(path, false));
    EXPECT_FALSE(path.FileExists());
    m.SetModified(true);
    EXPECT_TRUE(m.Save(path, false));
    // Saving leaves the modified mark set; it is not cleared here.
    EXPECT_TRUE(m.IsModified());
    // The first line is an element named xml, closed at the end, and not an XML declaration. Only
    // user presets are written, in list order, and the ampersand is escaped.
    EXPECT_EQ(vrimtest::ReadBytes(path.GetPathString()),
              "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
              "<blade_presets name=\"\" >\n"
              "<preset name=\"Index &amp; Co\" boi=\"2\" ovi=\"3\" type=\"draw\" />\n"
              "<preset name=\"Fine\" bo=\"8\" ov=\"20\" type=\"cut\" />\n"
              "</blade_presets>\n"
              "</xml>\n");
    // A folder that does not exist is not created, and the save fails.
    EXPECT_FALSE(m.Save(PathOf("missing/Blade_M.xml"), true));
}

TEST_F(BladePresetFileTest, LoadsUserPresetsAndKeepsTheBuiltIns)
{
    const CDV_Path path = PathOf("Blade_M.xml");
    // The elements "other" and "skip" must be passed over without stopping the load. The values
    // also try a hexadecimal number and a type with a capital letter.
    vrimtest::WriteBytes(path.GetPathString(),
                         "<xml><other/><blade_presets name=\"Set\" lock=\"true\">"
                         "<preset name=\"a\" bo=\"0x10\" type=\"cut\"/><skip name=\"no\"/>"
                         "<preset name=\"a\" ovi=\"4\" type=\"Draw\"/></blade_presets></xml>");
    CDV_VrimBladePresetManager m;
    m.AddBuiltInPreset(Blade("Blade", 12, 40, 3), true);
    EXPECT_FALSE(m.Load(PathOf("none.xml"), true));
    // The second argument chooses whether the built-ins are dropped: false keeps them here, true
    // empties them further down.
    EXPECT_TRUE(m.Load(path, false));
    EXPECT_STREQ(m.GetName().GetBuffer(), "Set");
    EXPECT_EQ(m.GetBuiltInCount(), 1);
    ASSERT_EQ(m.GetUserCount(), 2);  // duplicate names stay
    // The flags follow from the attributes found: bo alone gives 1, ovi alone 8.
    EXPECT_EQ(m.GetUserPreset(0)->m_nFlags, 1u);
    EXPECT_EQ(m.GetUserPreset(0)->m_nBladeOffset, 16);
    EXPECT_FALSE(m.GetUserPreset(0)->m_bBuiltIn);
    EXPECT_EQ(m.GetUserPreset(1)->m_nFlags, 8u);
    // "Draw" is not "draw", so the type falls back to cut.
    EXPECT_EQ(m.GetUserPreset(1)->m_nType, 0);
    EXPECT_TRUE(m.Load(path, true));
    EXPECT_EQ(m.GetBuiltInCount(), 0);
    // Two again, not four: a load replaces the user list.
    EXPECT_EQ(m.GetUserCount(), 2);

    struct Case
    {
        // In turn: no outer xml element, no preset list inside it, and text that breaks off.
        const char* text;
    } const refused[] = {{"<blade_presets><preset name=\"x\"/></blade_presets>"}, {"<xml/>"}, {"<xml><pre"}};
    for (const Case& c : refused) {
        vrimtest::WriteBytes(path.GetPathString(), c.text);
        CDV_VrimBladePresetManager other;
        EXPECT_FALSE(other.Load(path, false)) << c.text;
        EXPECT_EQ(other.GetUserCount(), 0) << c.text;
    }
}

TEST_F(BladePresetFileTest, SaveAndLoadGiveTheSamePresetsBack)
{
    CDV_VrimBladePresetManager m("Named \xE2\x9C\x82");
    // The literal is split because a hexadecimal escape takes every hex digit that follows, and
    // the b and e of "ber" would be read as part of it.
    m.AddUserPreset(Blade("\xC3\x9C" "ber", -3, 7, 0x3));
    // Flags 0x9 mix the two forms, an offset value with an overcut index.
    m.AddUserPreset(Blade("Dot", 1, 2, 0x9, 1));
    const CDV_Path path = PathOf("Blade_R.xml");
    // Forced, as nothing has marked this manager as modified.
    ASSERT_TRUE(m.Save(path, true));
    CDV_VrimBladePresetManager back;
    ASSERT_TRUE(back.Load(path, false));
    EXPECT_STREQ(back.GetName().GetBuffer(), "Named \xE2\x9C\x82");
    ASSERT_EQ(back.GetUserCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(back.GetUserPreset(i)->IsEqual(*m.GetUserPreset(i))) << i;
        // IsEqual does not look at the type, so it is compared separately.
        EXPECT_EQ(back.GetUserPreset(i)->m_nType, m.GetUserPreset(i)->m_nType) << i;
    }
}

TEST(BladePresetHolder, SetHolderTakesNameAndBuiltInFlag)
{
    CDV_VrimCutMaterialPreset p("P", 1, 2, 0);
    CDV_VrimBladePreset blade("Blade", 12, 40, 3);
    // The constructor sets this flag, so it is cleared to show that SetHolder copies it from the
    // blade.
    blade.m_bBuiltIn = false;
    p.SetHolder(&blade, true);
    EXPECT_STREQ(p.m_strHolder.GetBuffer(), "Blade");
    EXPECT_FALSE(p.m_bHolderBuiltIn);
    EXPECT_TRUE(p.Has(kVrimPresetHolder));
    // With true and no blade the holder still counts as present; a null holder is a value, not an
    // absence.
    p.SetHolder(nullptr, true);
    EXPECT_TRUE(p.Has(kVrimPresetHolder));
    p.SetHolder(&blade, false);
    // False clears only the presence flag. The name stays in the field, so readers must ask Has
    // before using it.
    EXPECT_FALSE(p.Has(kVrimPresetHolder));
    EXPECT_STREQ(p.m_strHolder.GetBuffer(), "Blade");
}

}  // namespace

}  // namespace blade_preset_test
