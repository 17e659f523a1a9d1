// The material preset manager: the positions of the combined list and its views, unique names of
// loaded presets, the user order, the current preset per type, matching, the mirror and the
// material preset file byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace material_preset_manager_test {

namespace {

using Preset = CDV_VrimCutMaterialPreset;
using Manager = CDV_VrimCutMaterialPresetManager;

// The tests do not delete a preset once a manager has accepted it. Type 0 is a cut preset and 1 a
// draw preset.
Preset* Make(const char* name, int64_t speed, int64_t pressure, int32_t type = 0)
{
    return new Preset(name, speed, pressure, type);
}

// Reads the combined list up to the first null, which GetPreset returns one past the end.
std::vector<std::string> Names(Manager& m)
{
    std::vector<std::string> names;
    for (int i = 0; m.GetPreset(i); ++i)
        names.push_back(m.GetPreset(i)->GetName());
    return names;
}

// Two built-in presets (a cut one made default and a draw one) and three user presets.
void Fill(Manager& m)
{
    m.AddBuiltInPreset(Make("Cut", 20, 10), true);
    m.AddBuiltInPreset(Make("Pen", 10, 8, 1), false);
    // The user presets go in unsorted on purpose. The list must bring them out as Alpha, alpha,
    // beta, without regard to the order of adding.
    m.AddUserPreset(Make("beta", 1, 1), 0);
    m.AddUserPreset(Make("Alpha", 2, 2, 1), 0);
    m.AddUserPreset(Make("alpha", 3, 3), 0);
    // Adding does not rebuild the views; this call does. Without it the positions the tests rely
    // on would not exist yet.
    m.SetListKind(0);
}

TEST(MaterialPresetManager, NewManagerListsTheTwoPseudoPresets)
{
    Manager m;
    EXPECT_EQ(Names(m), (std::vector<std::string>{"< Custom Cut Preset >", "< Custom Draw Preset >"}));
    int position = -1;
    EXPECT_EQ(m.GetCurrentPreset(&position), m.GetCutCustomPreset());
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(m.GetCutCustomPreset()->m_bPseudo);
    EXPECT_EQ(m.GetCutCustomPreset()->m_nPresenceMask, 0x182AFu);
    EXPECT_EQ(m.GetDrawCustomPreset()->m_nType, 1);
    EXPECT_EQ(m.GetFieldMask(), 0x182AFu);
    // The operators bind as (0x182AF & ~0x178) | 0x150. Clearing gives 0x18287 and adding 0x150
    // gives 0x183D7, which the pseudo preset takes over from the manager.
    m.SetFieldMask(0x182AF & ~0x178 | 0x150);
    EXPECT_EQ(m.GetDrawCustomPreset()->m_nPresenceMask, 0x183D7u);
    EXPECT_EQ(m.GetReserved(), 0);
}

TEST(MaterialPresetManager, PositionsOfTheCombinedList)
{
    Manager m;
    Fill(m);
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Cut", "Pen", "< Custom Cut Preset >", "< Custom Draw Preset >",
                                                  "Alpha", "alpha", "beta"}));
    // The list has three parts in fixed order: built-in presets at 0 and 1, the two pseudo presets
    // at 2 and 3, user presets from 4 to 6.
    EXPECT_EQ(m.GetCutCustomIndex(), 2);
    EXPECT_EQ(m.GetDrawCustomIndex(), 3);
    EXPECT_EQ(m.GetFirstUserIndex(), 4);
    EXPECT_EQ(m.GetPreset(7), nullptr);
    EXPECT_EQ(m.GetPreset(-1), nullptr);
    // Out of range, selecting falls back to the custom cut preset, whereas GetPreset returns null
    // for the same position.
    EXPECT_EQ(m.SelectByIndex(7), m.GetCutCustomPreset());
    EXPECT_EQ(m.SelectByIndex(-3), m.GetCutCustomPreset());
    EXPECT_STREQ(m.SelectByIndex(6)->GetName(), "beta");
    int position = -1;
    EXPECT_STREQ(m.GetCurrentPreset(&position)->GetName(), "beta");
    EXPECT_EQ(position, 6);
    EXPECT_EQ(m.GetIndexOf(m.GetDrawCustomPreset()), 3);
    EXPECT_STREQ(m.GetBuiltInPreset(1)->GetName(), "Pen");
    // Counts within the user part, so index 0 here is position 4 of the combined list.
    EXPECT_STREQ(m.GetUserPreset(0)->GetName(), "Alpha");
    EXPECT_EQ(m.GetUserPreset(3), nullptr);
    EXPECT_STREQ(m.GetFirstDrawPreset(&position)->GetName(), "Pen");
    EXPECT_EQ(position, 1);
}

TEST(MaterialPresetManager, DefaultPresetsGiveThePseudoPresetsTheirValues)
{
    Manager m;
    m.AddBuiltInPreset(Make("Cut", 20, 10), true);
    m.AddBuiltInPreset(Make("Pen", 12, 8, 1), true);
    EXPECT_EQ(m.GetCutCustomPreset()->m_nSpeed, 20);
    // The pseudo preset takes its move speed from the default preset too, not just speed and
    // pressure.
    EXPECT_EQ(m.GetCutCustomPreset()->m_nMoveSpeed, 20);
    EXPECT_EQ(m.GetCutCustomPreset()->m_nPressure, 10);
    EXPECT_EQ(m.GetDrawCustomPreset()->m_nSpeed, 12);
    EXPECT_EQ(m.GetDrawCustomPreset()->m_nPressure, 8);
    EXPECT_STREQ(m.GetDefaultCutPreset()->GetName(), "Cut");
    EXPECT_STREQ(m.GetDefaultDrawPreset()->GetName(), "Pen");
    EXPECT_EQ(m.GetCurrentPreset(), nullptr);  // the views are rebuilt by the caller
    EXPECT_EQ(m.GetBuiltInPreset(0), nullptr);
    m.SetListKind(0);
    // The default added last is the current one, even though the cut preset stands first in the
    // list.
    EXPECT_STREQ(m.GetCurrentPreset()->GetName(), "Pen");
    EXPECT_TRUE(m.GetBuiltInPreset(0)->m_bBuiltIn);
    EXPECT_FALSE(m.AddBuiltInPreset(nullptr, true));
}

TEST(MaterialPresetManager, ListKindsAndTheCurrentPresetPerType)
{
    Manager m;
    Fill(m);
    Preset* alphaDraw = m.GetUserPreset(0);
    m.SetCurrentPreset(alphaDraw);
    EXPECT_EQ(m.GetCurrentDrawPreset(), alphaDraw);
    m.SelectByIndex(5);  // "alpha", a cut preset
    EXPECT_STREQ(m.GetCurrentCutPreset()->GetName(), "alpha");

    m.SetListKind(1);
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Cut", "< Custom Cut Preset >", "< Custom Draw Preset >", "alpha",
                                                  "beta"}));
    // Kind 1 keeps cut presets and both pseudo presets. The draw preset still exists but has no
    // position, hence -1.
    EXPECT_EQ(m.GetIndexOf(alphaDraw), -1);
    EXPECT_STREQ(m.GetCurrentPreset()->GetName(), "alpha");

    m.SetListKind(2);
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Pen", "< Custom Cut Preset >", "< Custom Draw Preset >", "Alpha"}));
    // The current preset "alpha" is a cut preset and drops out under kind 2, so the draw preset
    // selected earlier becomes current again.
    EXPECT_EQ(m.GetCurrentPreset(), alphaDraw);

    // A preset outside the views falls back to the pseudo preset of its type.
    Preset stranger("x", 1, 1, 0);
    m.SetCurrentPreset(&stranger);
    EXPECT_EQ(m.GetCurrentPreset(), m.GetCutCustomPreset());
    // An unknown kind is stored but builds nothing, so the four entries of kind 2 remain.
    m.SetListKind(7);
    EXPECT_EQ(m.GetListKind(), 7);
    EXPECT_EQ(Names(m).size(), 4u);  // views untouched
}

TEST(MaterialPresetManager, UniqueNamesAndRefusedPseudoNames)
{
    Manager m;
    m.AddBuiltInPreset(Make("N", 1, 1), false);
    Preset* second = Make("N", 2, 2);
    ASSERT_TRUE(m.AddUserPreset(second, kVrimPresetMakeUnique));
    // The first clash appends a space and a star, the next one just another star.
    EXPECT_STREQ(second->GetName(), "N *");
    Preset* third = Make("N", 3, 3);
    ASSERT_TRUE(m.AddUserPreset(third, kVrimPresetMakeUnique));
    EXPECT_STREQ(third->GetName(), "N **");
    EXPECT_EQ(m.GetLastAdded(), third);
    EXPECT_FALSE(m.IsModified());

    // A refused preset stays with the caller, so the test holds it in a unique_ptr. The name is
    // refused even though making names unique was asked for.
    std::unique_ptr<Preset> pseudo(Make("< Custom Draw Preset >", 1, 1, 1));
    EXPECT_FALSE(m.AddUserPreset(pseudo.get(), kVrimPresetMakeUnique));
    EXPECT_FALSE(m.AddUserPreset(nullptr, 0));
    EXPECT_EQ(m.FindByName("N **", kVrimFindInBuiltIn), nullptr);
    EXPECT_EQ(m.FindByName("N **", kVrimFindInUser), third);
    EXPECT_EQ(m.FindByName("< Custom Cut Preset >", kVrimFindInPseudo), m.GetCutCustomPreset());
}

TEST(MaterialPresetManager, RemovingTheCurrentUserPreset)
{
    Manager m;
    Fill(m);
    m.SelectByIndex(4);  // "Alpha", a draw preset
    // With three user presets the valid indices are 0 to 2, so 3 removes nothing.
    EXPECT_FALSE(m.RemoveUserPreset(3, 0));
    EXPECT_TRUE(m.RemoveUserPreset(0, 0));
    // The removed preset was a draw preset, so the current one becomes the custom draw preset and
    // not the cut one.
    EXPECT_EQ(m.GetCurrentPreset(), m.GetDrawCustomPreset());
    EXPECT_EQ(m.GetCurrentDrawPreset(), m.GetDrawCustomPreset());
    EXPECT_EQ(m.GetUserViewCount(), 2);
    EXPECT_EQ(m.GetUserCount(), 2);
    EXPECT_FALSE(m.IsModified());
    EXPECT_TRUE(m.RemoveUserPreset(0, kVrimPresetMarkModified));
    EXPECT_TRUE(m.IsModified());
}

TEST(MaterialPresetManager, Matching)
{
    Manager m;
    Fill(m);
    Preset probe("", 3, 3, 0);
    // The mask decides which fields of the probe are compared. Just "alpha" has speed 3 and
    // pressure 3.
    probe.m_nPresenceMask = kVrimPresetSpeed | kVrimPresetPressure;
    int position = -1;
    EXPECT_STREQ(m.FindMatchingPreset(&probe, 0, &position)->GetName(), "alpha");
    EXPECT_EQ(position, 5);
    // With the same-name flag the probe's empty name matches nothing, and the result is null and
    // not a pseudo preset.
    EXPECT_EQ(m.FindMatchingPreset(&probe, kVrimFindSameName, &position), nullptr);
    probe.m_strName = "alpha";
    EXPECT_STREQ(m.FindMatchingPreset(&probe, kVrimFindSameName, nullptr)->GetName(), "alpha");

    // Blade offset as bo, else boi; h only for user presets.
    Preset* user = m.GetUserPreset(2);  // beta, speed 1
    user->SetBladeOffsetIndex(4, true);
    user->m_strHolder = "Deep";
    // Assigning the holder does not mark it as present, so its bit is set by hand here and in the
    // probe.
    user->m_nPresenceMask |= kVrimPresetHolder;
    Preset bladeProbe("", 1, 1, 0);
    bladeProbe.m_nPresenceMask = kVrimPresetSpeed | kVrimPresetBladeOffsetIndex | kVrimPresetHolder;
    bladeProbe.m_nBladeOffsetIndex = 4;
    bladeProbe.m_strHolder = "Deep";
    EXPECT_EQ(m.FindMatchingListed(&bladeProbe, 0, &position), user);
    EXPECT_EQ(position, 6);
    bladeProbe.m_strHolder = "Other";
    EXPECT_EQ(m.FindMatchingUser(&bladeProbe, 0, nullptr), nullptr);
    // No match: the pseudo preset of the probe's type.
    bladeProbe.m_nType = 1;
    EXPECT_EQ(m.FindMatchingPreset(&bladeProbe, 0, &position), m.GetDrawCustomPreset());
    EXPECT_EQ(position, 3);

    Preset empty;
    // A probe with no fields present matches the first preset it meets, unless the flag below
    // rules such probes out.
    EXPECT_STREQ(m.FindMatchingBuiltIn(&empty, 0, &position)->GetName(), "Cut");
    EXPECT_EQ(m.FindMatchingBuiltIn(&empty, kVrimFindSkipEmptyProbe, nullptr), nullptr);
    EXPECT_EQ(m.FindMatchingPreset(nullptr, 0, nullptr), nullptr);

    EXPECT_STREQ(m.FindByValues(10, 8, nullptr)->GetName(), "Pen");
    // Pen has these values but is of type 1, so asking for type 0 finds nothing.
    EXPECT_EQ(m.FindByValuesAndType(10, 8, nullptr, 0), nullptr);
    EXPECT_EQ(m.FindBuiltInByValues(2, 2, "Alpha", nullptr), nullptr);
    EXPECT_STREQ(m.FindUserByValues(2, 2, "ALPHA", &position)->GetName(), "Alpha");
    // This position counts within the user part, while FindUserByName below reports the place in
    // the combined list, 6 for beta. Both ignore upper and lower case.
    EXPECT_EQ(position, 0);
    EXPECT_STREQ(m.FindUserByName("BETA", &position)->GetName(), "beta");
    EXPECT_EQ(position, 6);
    EXPECT_EQ(m.FindBuiltInByName("< Custom Draw Preset >", &position), m.GetDrawCustomPreset());
    EXPECT_EQ(position, 3);
}

TEST(MaterialPresetManager, MirrorsReceiveCopiesOfTheUserPresets)
{
    Manager owner;
    // The mirror is declared after its owner and so is destroyed before it.
    CDV_VrimCutMaterialPresetManagerRef mirror("", &owner);
    EXPECT_EQ(mirror.GetOwner(), &owner);
    Preset* p = Make("Card", 5, 6);
    ASSERT_TRUE(owner.AddUserPreset(p, kVrimPresetRepeatOnMirrors | kVrimPresetMarkModified));
    owner.RefreshLists();
    ASSERT_EQ(mirror.GetUserViewCount(), 1);
    // The mirror holds a preset of its own with equal contents, not the owner's pointer.
    EXPECT_NE(mirror.GetUserPreset(0), p);
    EXPECT_TRUE(mirror.GetUserPreset(0)->IsEqual(*p, true));
    EXPECT_TRUE(mirror.IsModified());
    EXPECT_EQ(mirror.GetLastAdded(), mirror.GetUserPreset(0));
    owner.SetListKind(2);
    EXPECT_EQ(mirror.GetListKind(), 2);
    // Card is a cut preset and hidden under kind 2, so the full list is restored before the
    // removal.
    owner.SetListKind(0);
    EXPECT_TRUE(owner.RemoveUserPreset(0, kVrimPresetRepeatOnMirrors));
    EXPECT_EQ(mirror.GetUserCount(), 0);
}

class MaterialPresetFileTest : public ::testing::Test
{
protected:
    CDV_Path PathOf(const char* name) { return CDV_Path(m_dir.File(name)); }
    // The fixture is built anew for each test, so each has a directory of its own.
    vrimtest::TempDir m_dir;
};

TEST_F(MaterialPresetFileTest, SavesOnlyTheUserPresetsInTheFileFrame)
{
    Manager m;
    Fill(m);
    const CDV_Path path = PathOf("Cut_M.xml");
    // Fill does not mark the manager as modified, so this save succeeds without writing a file.
    // Passing true forces the write.
    EXPECT_TRUE(m.Save(path, false));
    EXPECT_FALSE(path.FileExists());
    EXPECT_TRUE(m.Save(path, true));
    EXPECT_EQ(vrimtest::ReadBytes(path.GetPathString()),
              "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
              "<cut_material_presets name=\"\" >\n"
              "<preset name=\"Alpha\" speed=\"2\" pressure=\"2\" type=\"draw\" msp=\"2\" />\n"
              "<preset name=\"alpha\" speed=\"3\" pressure=\"3\" type=\"cut\" msp=\"3\" />\n"
              "<preset name=\"beta\" speed=\"1\" pressure=\"1\" type=\"cut\" msp=\"1\" />\n"
              "</cut_material_presets>\n"
              "</xml>\n");
    // The folder "no" does not exist, and the save reports failure.
    EXPECT_FALSE(m.Save(PathOf("no/Cut_M.xml"), true));
}

TEST_F(MaterialPresetFileTest, LoadingMakesNamesUniqueAndDropsPseudoNames)
{
    const CDV_Path path = PathOf("Cut_M.xml");
    vrimtest::WriteBytes(path.GetPathString(),
                         "<xml version=\"1.0\" encoding=\"UTF-8\">\n<cut_material_presets name=\"Mine\" lock=\"1\">\n"
                         "<preset name=\"N\" speed=\"5\" type=\"cut\" />\n"
                         "<preset name=\"N\" speed=\"6\" type=\"cut\" />\n"
                         "<preset name=\"&lt; Custom Draw Preset &gt;\" type=\"draw\" />\n"
                         "<other name=\"x\" />\n"
                         "</cut_material_presets>\n<unknown/></xml>\n");
    Manager m;
    // Attached before the load, so that the loaded presets must reach the mirror as well.
    CDV_VrimCutMaterialPresetManagerRef mirror("", &m);
    m.AddBuiltInPreset(Make("N", 1, 1), true);
    EXPECT_FALSE(m.Load(PathOf("missing.xml"), true));
    ASSERT_TRUE(m.Load(path, false));
    m.SetListKind(0);
    EXPECT_STREQ(m.GetName().GetBuffer(), "Mine");
    // The built-in preset already holds "N", so both loaded ones are renamed. The pseudo name and
    // the unknown element leave no entry.
    EXPECT_EQ(Names(m), (std::vector<std::string>{"N", "< Custom Cut Preset >", "< Custom Draw Preset >", "N *",
                                                  "N **"}));
    EXPECT_FALSE(m.GetUserPreset(0)->m_bBuiltIn);
    EXPECT_FALSE(m.IsModified());
    ASSERT_EQ(mirror.GetUserViewCount(), 2);
    EXPECT_STREQ(mirror.GetUserPreset(1)->GetName(), "N **");

    // With true the load replaces what was there: the built-in preset is gone and two user presets
    // remain, not four.
    ASSERT_TRUE(m.Load(path, true));
    EXPECT_EQ(m.GetBuiltInCount(), 0);
    EXPECT_EQ(m.GetUserCount(), 2);

    // No xml root, a root without presets, and a broken tag: each load must fail and leave no user
    // presets.
    for (const char* text : {"<cut_material_presets><preset name=\"x\"/></cut_material_presets>", "<xml/>", "<xml"}) {
        vrimtest::WriteBytes(path.GetPathString(), text);
        Manager other;
        EXPECT_FALSE(other.Load(path, false)) << text;
        EXPECT_EQ(other.GetUserCount(), 0) << text;
    }
}

TEST_F(MaterialPresetFileTest, SaveAndLoadGiveTheSamePresetsBack)
{
    Manager m("Sch\xC3\xB6n");
    Preset* p = Make("\xE2\x9C\x82 Vinyl", 7, 9, 1);
    p->SetBladeOffset(-12, true);
    p->SetCreasing(true, true);
    p->m_strHolder = "Pen & Co";
    p->m_nPresenceMask |= kVrimPresetHolder;
    // The modified mark is what makes the unforced save below write the file.
    m.AddUserPreset(p, kVrimPresetMarkModified);
    const CDV_Path path = PathOf("Cut_R.xml");
    ASSERT_TRUE(m.Save(path, false));
    Manager back;
    ASSERT_TRUE(back.Load(path, false));
    back.SetListKind(0);
    EXPECT_STREQ(back.GetName().GetBuffer(), "Sch\xC3\xB6n");
    ASSERT_EQ(back.GetUserViewCount(), 1);
    // Covers text outside ASCII, a negative blade offset and an ampersand, which has to survive
    // being written as an XML attribute.
    EXPECT_TRUE(back.GetUserPreset(0)->IsEqual(*p, true));
    EXPECT_EQ(back.GetUserPreset(0)->m_nPresenceMask, p->m_nPresenceMask);
}

}  // namespace

}  // namespace material_preset_manager_test
