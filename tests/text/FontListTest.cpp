/*
 * Exercises the font list: filling it from folders, files and the system, sorting it, looking
 * fonts up, and keeping the favourite, recent and document lists apart from the main one. Small
 * named records made by Named stand in for real fonts wherever only the name matters, and NamesOf
 * turns a list into strings so that content and order are checked together. Return values carry
 * much of the contract: an index on success, -1 or null when nothing was found or added. The face
 * cache and the glyph hook are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TextTestFonts.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontFaceCache.h"
#include "text/CDV_VrimFontHooks.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimPlatformFont.h"

namespace font_list_test {

namespace {

using vrimtest::TextTestFontFile;

// The order of the list is kept, so comparing the result checks the sorting too.
std::vector<std::string> NamesOf(const CDV_VrimFontList& list, int kind)
{
    std::vector<std::string> names;
    for (const CDV_VrimFont* font : list.GetList(kind))
        names.push_back(font->GetName().GetBuffer());
    return names;
}

// The font comes from new. Tests pass it straight to AppendFont without deleting it, or hold it in
// a unique_ptr where the list makes a copy of its own.
CDV_VrimFont* Named(const char* name, const char* creationName = nullptr)
{
    auto* font = new CDV_VrimFont();
    font->SetNames(name);
    if (creationName) {
        // The creation name of an enumerated font: its PostScript name.
        const CDV_String display = font->GetName();
        font->SetNames(creationName);
        (void)display;
    }
    return font;
}

class FontListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        CDV_VrimFontFaceCache::GetInstance().Init();
    }
    void TearDown() override
    {
        // This is the one hook set in these tests, and its lambda refers to a map local to the
        // test body, which no longer exists here.
        GetFontHooks().getGlyphFont = nullptr;
        CDV_VrimFontFaceCache::GetInstance().Init();
    }
    vrimtest::TempDir m_dir;
};

TEST_F(FontListTest, TheFixtureFolderGivesItsFontsSortedOncePerFamilyAndStyle)
{
    // The fixture's three fonts, a second copy of one of them, a single-line file and files that
    // are no fonts.
    const std::filesystem::path folder = m_dir.Path();
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf"})
        std::filesystem::copy_file(TextTestFontFile(name), folder / name);
    // Family and style are those of DejaVuSans.ttf, so under its other file name it must not
    // appear a second time.
    std::filesystem::copy_file(TextTestFontFile("DejaVuSans.ttf"), folder / "again.TTF");
    ASSERT_TRUE(vrimtest::WriteBytes((folder / "notes.txt").string(), "no font"));
    // The ending is that of a font, so only the content can give this file away.
    ASSERT_TRUE(vrimtest::WriteBytes((folder / "broken.otf").string(), "no font either"));

    CDV_VrimFontList list;
    // Loading without appending has to drop this record; it is absent from the names expected
    // below.
    list.AppendFont(Named("Left over"));
    EXPECT_TRUE(list.LoadFolder(CDV_Path(folder.string()), nullptr, false));
    // Loading a folder also makes this list the current one for CDV_VrimFont.
    EXPECT_EQ(CDV_VrimFont::GetCurrentFontList(), &list);
    EXPECT_EQ(NamesOf(list, kVrimFontListAll),
              (std::vector<std::string>{"DejaVu Sans Bold", "DejaVu Sans Book", "DejaVu Serif Book"}));
    // Appending keeps what is there; a folder that does not exist adds nothing.
    EXPECT_TRUE(list.LoadFolder(CDV_Path(m_dir.File("absent")), nullptr, true));
    // The missing folder still returns true, so success does not mean that fonts were added.
    EXPECT_EQ(list.GetCount(kVrimFontListAll), 3);
}

TEST_F(FontListTest, TheSystemEnumerationUnderTheTestConfigurationListsTheFixture)
{
    CDV_VrimFontList list;
    list.AppendFont(Named("From a folder"));
    EXPECT_TRUE(list.LoadSystemFonts(true));
    EXPECT_TRUE(list.SortAndRemoveDuplicates());
    // The regular style goes unnamed here: the system gives "DejaVu Sans" where a font read from
    // its file is called "DejaVu Sans Book". The record appended by hand survives because the
    // fonts were loaded with appending on.
    EXPECT_EQ(NamesOf(list, kVrimFontListAll),
              (std::vector<std::string>{"DejaVu Sans", "DejaVu Sans Bold", "DejaVu Serif", "From a folder"}));
    CDV_VrimFont* bold = list.FindFont("DejaVu Sans Bold", kVrimFontListAll);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->GetKind(), kVrimFontKindSystem);
    // The creation name is the PostScript name, a different string from the display name used for
    // the lookup.
    EXPECT_STREQ(bold->GetCreationName().GetBuffer(), "DejaVuSans-Bold");
    // Without Arial or Helvetica the default is the sans-serif font, DejaVu Sans.
    ASSERT_NE(list.GetDefaultFont(kVrimFontListAll), nullptr);
    EXPECT_STREQ(list.GetDefaultFont(kVrimFontListAll)->GetName().GetBuffer(), "DejaVu Sans");
    // Replacing drops the other fonts.
    EXPECT_TRUE(list.LoadSystemFonts(false));
    EXPECT_EQ(list.GetCount(kVrimFontListAll), 3);
}

TEST_F(FontListTest, SortingRemovesRepeatedNamesCaseSensitively)
{
    CDV_VrimFontList list;
    // Six records become four: the second "Alpha" and the second "beta" go, while "alpha" differs
    // in case and counts as a name of its own.
    for (const char* name : {"beta", "Alpha", "alpha", "Alpha", "beta", "Gamma"})
        list.AppendFont(Named(name));
    EXPECT_TRUE(list.SortAndRemoveDuplicates());
    // "Alpha" and "alpha" sort together (the sort ignores case) and both stay, once each.
    EXPECT_EQ(NamesOf(list, kVrimFontListAll), (std::vector<std::string>{"Alpha", "alpha", "beta", "Gamma"}));

    // The smallest case: the list consists of nothing but one repeated name, and one record must
    // remain.
    CDV_VrimFontList pair;
    pair.AppendFont(Named("Same"));
    pair.AppendFont(Named("Same"));
    pair.SortAndRemoveDuplicates();
    EXPECT_EQ(pair.GetCount(kVrimFontListAll), 1);
}

// A reload appends every font again; the records already listed are the ones that stay, in
// their order, so that whoever holds one (the text panel, the font collection) still reads it.
TEST_F(FontListTest, AReloadKeepsTheRecordsAlreadyListed)
{
    CDV_VrimFontList list;
    char name[8];
    // The names go in backwards, so the sort has to move them. Forty records also matter because
    // an unstable sort may put equal names in either order, which very short lists tend to hide.
    for (int i = 39; i >= 0; --i) {
        std::snprintf(name, sizeof name, "F%02d", i);
        list.AppendFont(Named(name));
    }
    ASSERT_TRUE(list.SortAndRemoveDuplicates());
    // A copy of the pointers, independent of the list, against which the later rounds are
    // compared.
    const std::vector<CDV_VrimFont*> held = list.GetList(kVrimFontListAll);
    ASSERT_EQ(held.size(), 40u);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 40; ++i) {
            // 7 and 40 have no common factor, so each round appends every name exactly once in a
            // scattered order: round 0 gives 0, 7, 14, 21, 28, 35, 2 and so on.
            std::snprintf(name, sizeof name, "F%02d", (i * 7 + round) % 40);
            list.AppendFont(Named(name));
        }
        ASSERT_TRUE(list.SortAndRemoveDuplicates());
        // This compares pointers, not names: of each equal pair the older record has to stay and
        // the new one has to go.
        EXPECT_EQ(list.GetList(kVrimFontListAll), held) << "round " << round;
    }
    for (size_t i = 0; i < held.size(); ++i) {
        std::snprintf(name, sizeof name, "F%02zu", i);
        // Reading the name through the held pointer also shows, in a sanitizer build, that the
        // record was not freed.
        EXPECT_STREQ(held[i]->GetName().GetBuffer(), name);
    }

    // Font files read again: the records of the first reading stay.
    const std::vector<CDV_Path> files = {CDV_Path(TextTestFontFile("DejaVuSerif.ttf").c_str()),
                                         CDV_Path(TextTestFontFile("DejaVuSans.ttf").c_str()),
                                         CDV_Path(TextTestFontFile("DejaVuSans-Bold.ttf").c_str())};
    CDV_VrimFontList fonts;
    ASSERT_TRUE(fonts.LoadFiles(files, false));
    // The files are given with the serif font first, yet this order must equal the sorted one
    // below, so LoadFiles already leaves the list sorted.
    const std::vector<CDV_VrimFont*> first = fonts.GetList(kVrimFontListAll);
    ASSERT_EQ(first.size(), 3u);
    std::vector<std::string> firstNames;
    for (const CDV_VrimFont* font : first)
        firstNames.push_back(font->GetName().GetBuffer());
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(fonts.LoadFiles(files, true));
        ASSERT_TRUE(fonts.SortAndRemoveDuplicates());
        EXPECT_EQ(fonts.GetList(kVrimFontListAll), first);
    }
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i]->GetName().GetBuffer(), firstNames[i]);
}

TEST_F(FontListTest, LookupsReportAbsenceWithNullOrMinusOne)
{
    CDV_VrimFontList list;
    EXPECT_EQ(list.GetDefaultFont(kVrimFontListAll), nullptr);
    for (const char* name : {"Courier", "Helvetica", "arial", "Zapf"})
        list.AppendFont(Named(name));
    // The default is looked up by exact name: "arial" in small letters does not count, so
    // Helvetica is taken.
    EXPECT_STREQ(list.GetDefaultFont(kVrimFontListAll)->GetName().GetBuffer(), "Helvetica");
    list.AppendFont(Named("Arial"));
    // Arial comes before Helvetica by preference and not by position, since it was appended last.
    EXPECT_STREQ(list.GetDefaultFont(kVrimFontListAll)->GetName().GetBuffer(), "Arial");
    EXPECT_EQ(list.FindFont("ARIAL", kVrimFontListAll), nullptr);
    // FindIndexByName ignores case where FindFont does not. Both "arial" at 2 and "Arial" at 4
    // match, and the first one is returned.
    EXPECT_EQ(list.FindIndexByName("ARIAL", kVrimFontListAll), 2);
    EXPECT_EQ(list.FindIndexByName("Times", kVrimFontListAll), -1);
    EXPECT_EQ(list.FindFirstByInitial('Z', kVrimFontListAll), 3);
    EXPECT_EQ(list.FindFirstByInitial('q', kVrimFontListAll), -1);
    EXPECT_EQ(list.GetFont(-1, kVrimFontListAll), nullptr);
    // The list holds five fonts, so 5 is the first index past its end.
    EXPECT_EQ(list.GetFont(5, kVrimFontListAll), nullptr);
    EXPECT_STREQ(list.GetFont(4, 99)->GetName().GetBuffer(), "Arial");  // other kinds: all fonts
    EXPECT_EQ(list.FindIndex(*list.GetFont(1, kVrimFontListAll), kVrimFontListAll), 1);
    EXPECT_EQ(list.GetCount(kVrimFontListFavourites), 0);

    // Neither Arial nor Helvetica nor a DejaVu font: the first one.
    CDV_VrimFontList other;
    other.AppendFont(Named("Zed"));
    other.AppendFont(Named("Abc"));
    // First means first in list order: this list was never sorted, so "Zed" comes before "Abc".
    EXPECT_STREQ(other.GetDefaultFont(kVrimFontListAll)->GetName().GetBuffer(), "Zed");
}

TEST_F(FontListTest, PostScriptNamesFallBackToTheFamilyPrefix)
{
    CDV_VrimFontList list;
    list.AppendFont(Named("Other", "OtherSans"));
    list.AppendFont(Named("Prefix Sans", "MyPrefixSans"));
    list.AppendFont(Named("Prefix Bold", "Prefix-Bold"));
    struct Case { const char* name; const char* found; int style; };
    // An exact name wins. Otherwise the part before the hyphen is searched for inside the creation
    // names, in list order, so "Prefix-BOLD" finds "MyPrefixSans", the first to contain "Prefix".
    // The style is read from the suffix without regard to case: 1 for bold, 2 for italic, 0 for an
    // unknown one such as "Boldx". "Prefix" has no hyphen, so there is no fallback and nothing is
    // found.
    for (const Case& c : {Case{"Prefix-Bold", "Prefix-Bold", 1}, Case{"Prefix-BOLD", "MyPrefixSans", 1},
                          Case{"Prefix-Italic", "MyPrefixSans", 2}, Case{"Prefix-Boldx", "MyPrefixSans", 0},
                          Case{"OtherSans", "OtherSans", 0}, Case{"Prefix", nullptr, 0},
                          Case{"Absent-Bold", nullptr, 0}}) {
        // Starting at -1 makes it visible that the lookup writes the style itself, including the 0
        // it leaves when no font is found.
        int style = -1;
        CDV_VrimFont* font = list.FindFontByPostScriptName(c.name, &style, kVrimFontListAll);
        if (!c.found) {
            EXPECT_EQ(font, nullptr) << c.name;
            EXPECT_EQ(style, 0) << c.name;
            continue;
        }
        ASSERT_NE(font, nullptr) << c.name;
        EXPECT_STREQ(font->GetCreationName().GetBuffer(), c.found) << c.name;
        EXPECT_EQ(style, c.style) << c.name;
    }
}

TEST_F(FontListTest, FavouritesAndRecentFonts)
{
    CDV_VrimFontList list;
    std::unique_ptr<CDV_VrimFont> b(Named("b")), a(Named("A")), c(Named("c"));
    EXPECT_EQ(list.AddFavourite(nullptr), -1);
    EXPECT_EQ(list.AddFavourite(b.get()), 0);
    EXPECT_EQ(list.AddFavourite(c.get()), 1);
    // Favourites are inserted in sorted place and the index is returned, so "A" goes in at 0,
    // before "b" and "c".
    EXPECT_EQ(list.AddFavourite(a.get()), 0);
    EXPECT_EQ(list.AddFavourite(a.get()), -1);
    EXPECT_EQ(NamesOf(list, kVrimFontListFavourites), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_NE(list.GetFont(0, kVrimFontListFavourites), a.get());  // a copy
    // The result is the index the font had: "b" stood second in A, b, c.
    EXPECT_EQ(list.RemoveFavourite(b.get()), 1);
    EXPECT_EQ(list.RemoveFavourite(b.get()), -1);

    // Recent fonts: at most 20, newest first, an existing one does not move.
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<CDV_VrimFont> font(Named(("Font " + std::to_string(i)).c_str()));
        // The value returned is the last index of the list after the addition, not the place of
        // the new font, which goes to the front.
        EXPECT_EQ(list.AddRecent(font.get()), i);
    }
    EXPECT_EQ(list.GetCount(kVrimFontListRecent), 20);
    std::unique_ptr<CDV_VrimFont> again(Named("Font 5"));
    // A font already listed gives -1 and stays where it is, even when it is used again.
    EXPECT_EQ(list.AddRecent(again.get()), -1);
    std::unique_ptr<CDV_VrimFont> newest(Named("Newest"));
    // The list is full, so the oldest entry, "Font 0", drops out. The count stays at 20, the
    // result is 19 again, and "Font 1" becomes the last.
    EXPECT_EQ(list.AddRecent(newest.get()), 19);
    EXPECT_EQ(list.GetCount(kVrimFontListRecent), 20);
    EXPECT_STREQ(list.GetFont(0, kVrimFontListRecent)->GetName().GetBuffer(), "Newest");
    EXPECT_STREQ(list.GetFont(19, kVrimFontListRecent)->GetName().GetBuffer(), "Font 1");
    EXPECT_EQ(list.FindIndexByName("Font 0", kVrimFontListRecent), -1);
    EXPECT_EQ(list.GetRecentLimit(), 20u);
}

TEST_F(FontListTest, DocumentFontsCountTheirUses)
{
    CDV_VrimFontList list;
    std::unique_ptr<CDV_VrimFont> font(Named("Used"));
    std::unique_ptr<CDV_VrimFont> absent(Named("Absent"));
    EXPECT_EQ(list.AddDocumentFont(font.get()), 0);
    // Taking the flag also clears it, so each change is reported once and the next call answers
    // false.
    EXPECT_TRUE(list.TakeDocumentFontsChanged());
    EXPECT_FALSE(list.TakeDocumentFontsChanged());
    // A font already present gives -1, but the use is still counted: the count rises to 2 while
    // the list, and so the flag, does not change.
    EXPECT_EQ(list.AddDocumentFont(font.get()), -1);
    EXPECT_EQ(list.GetCount(kVrimFontListDocument), 1);
    EXPECT_EQ(list.GetUseCount("Used"), 2);
    EXPECT_FALSE(list.TakeDocumentFontsChanged());
    EXPECT_EQ(list.RemoveDocumentFont(absent.get()), -1);
    // The count falls from 2 to 1 and the font stays listed. The index is returned all the same,
    // so 0 does not mean that the entry is gone.
    EXPECT_EQ(list.RemoveDocumentFont(font.get()), 0);
    EXPECT_EQ(list.GetCount(kVrimFontListDocument), 1);
    EXPECT_FALSE(list.TakeDocumentFontsChanged());
    // The last use takes the entry out, and only now is the change flag set again.
    EXPECT_EQ(list.RemoveDocumentFont(font.get()), 0);
    EXPECT_EQ(list.GetCount(kVrimFontListDocument), 0);
    EXPECT_EQ(list.GetUseCount("Used"), 0);
    EXPECT_TRUE(list.TakeDocumentFontsChanged());
    list.AddDocumentFont(font.get());
    // The flag raised by the addition is taken here, so the true below can only come from clearing
    // the list.
    list.TakeDocumentFontsChanged();
    list.ClearDocumentFonts();
    EXPECT_TRUE(list.TakeDocumentFontsChanged());
}

TEST_F(FontListTest, TheTreeOperationsCountOneUsePerGlyphOfEveryText)
{
    std::map<const CDV_VrimObject*, const CDV_VrimFont*> fontOf;
    // Shapes do not know a font here, so the map plays that part; a shape missing from it has
    // none.
    GetFontHooks().getGlyphFont = [&](const CDV_VrimObject* glyph) -> const CDV_VrimFont* {
        auto it = fontOf.find(glyph);
        return it == fontOf.end() ? nullptr : it->second;
    };
    std::unique_ptr<CDV_VrimFont> one(Named("One")), two(Named("Two"));
    auto* root = new CDV_VrimObjectGroup();
    auto* text = new CDV_VrimObjectGroup();
    // The kind marks this group as a text, whose children are then counted as its glyphs.
    text->m_nKind = kVrimKindText;
    for (const CDV_VrimFont* font : {one.get(), one.get(), two.get()}) {
        CDV_VrimObject* glyph = CDV_VrimObjectShape::Create();
        fontOf[glyph] = font;
        text->AddChild(glyph);
    }
    auto* inner = new CDV_VrimObjectGroup();
    inner->AddChild(text);
    root->AddChild(inner);
    // A shape outside any text and without a font must not add an entry.
    root->AddChild(CDV_VrimObjectShape::Create());

    CDV_VrimFontList list;
    list.AddDocumentFontsOfTree(root);
    list.AddDocumentFontsOfTree(nullptr);
    // The text lies two levels below the root and is still found. Its three glyphs give two
    // entries, because "One" is used twice.
    EXPECT_EQ(NamesOf(list, kVrimFontListDocument), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(list.GetUseCount("One"), 2);
    EXPECT_EQ(list.GetUseCount("Two"), 1);
    // Removal may start at the text itself. It takes back one use per glyph, two of "One" and one
    // of "Two", which empties the list.
    list.RemoveDocumentFontsOfTree(text);
    EXPECT_EQ(list.GetCount(kVrimFontListDocument), 0);
    delete root;
}

}  // namespace

}  // namespace font_list_test
