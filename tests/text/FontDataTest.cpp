/*
 * Checks where a font record gets its bytes and what it carries along: content fonts read through
 * hooks, the single-line flag, and the glyph set built from a face. The tests put lambdas into the
 * global font hooks that note each request in a local list, then compare the notes with what the
 * font or list returned. Hooks and face cache are shared by the whole process, so the fixture sets
 * them up again around each test. The real glyph data comes from the DejaVu files of the test
 * fonts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "TextTestFonts.h"
#include "document/objects/CDV_VrimObject.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontCharList.h"
#include "text/CDV_VrimFontFaceCache.h"
#include "text/internal/CDV_VrimFontGlyphSet.h"
#include "text/CDV_VrimFontHooks.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimObjectGlyph.h"

namespace font_data_test {

namespace {

using vrimtest::TextTestFontFile;

// Stands in for the content key of the design files.
const CDV_ContentKey* FakeKey()
{
    // Only the address matters: the hooks compare the pointer and do not read through it.
    static int s_key = 0;
    return reinterpret_cast<const CDV_ContentKey*>(&s_key);
}

class FontDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so no test goes on without its
        // fonts.
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        CDV_VrimFontFaceCache::GetInstance().Init();
    }
    void TearDown() override
    {
        // The lambdas refer to locals of a test body that has already ended, so they must be gone
        // before anything can call them again.
        GetFontHooks() = CDV_VrimFontHooks();
        CDV_VrimFontFaceCache::GetInstance().Init();
    }
    vrimtest::TempDir m_dir;
};

// The file on disk holds no font at all; a DejaVu Serif face can therefore only come from the
// bytes the hook supplies.
TEST_F(FontDataTest, ContentFontsGetTheirBytesThroughTheHookWithTheKey)
{
    const std::string file = m_dir.File("Fancy.vrimfont");
    ASSERT_TRUE(vrimtest::WriteBytes(file, "sealed content"));
    std::vector<std::string> asked;
    GetFontHooks().loadContentFontData = [&](const CDV_Path& path, const CDV_ContentKey* key,
                                             std::vector<uint8_t>& data) {
        asked.push_back(path.GetPathString());
        EXPECT_EQ(key, FakeKey());
        const std::string bytes = vrimtest::ReadBytes(TextTestFontFile("DejaVuSerif.ttf"));
        data.assign(bytes.begin(), bytes.end());
        return true;
    };
    CDV_VrimFont font;
    // A missing file is refused when it is assigned, whereas the content of an existing one is not
    // asked for until GetFace is called with a key.
    EXPECT_FALSE(font.SetContentFont(CDV_Path(m_dir.File("absent.vrimfont"))));
    EXPECT_TRUE(font.SetContentFont(CDV_Path(file)));
    EXPECT_EQ(font.GetKind(), kVrimFontKindContent);
    EXPECT_TRUE(font.UsesFontData());
    CDV_VrimFontFaceLock lock;
    // Without a key the content cannot be opened.
    EXPECT_EQ(font.GetFace(nullptr), nullptr);
    // The empty list shows that the missing key was noticed before the hook was called.
    EXPECT_TRUE(asked.empty());
    FT_Face face = font.GetFace(FakeKey());
    ASSERT_NE(face, nullptr);
    EXPECT_STREQ(face->family_name, "DejaVu Serif");
    EXPECT_EQ(asked, std::vector<std::string>{file});
    EXPECT_EQ(font.GetHeldEntry()->GetKind(), kVrimFontKindContent);
    // Shared like any face: no second read.
    CDV_VrimFont copy;
    copy = font;
    // The copy must return the very same face pointer, and the request count staying at 1 shows
    // that the bytes were not fetched again.
    EXPECT_EQ(copy.GetFace(FakeKey()), face);
    EXPECT_EQ(asked.size(), 1u);

    // Content bytes beyond the size cap are refused as well.
    CDV_VrimFontFaceCache::GetInstance().Init();
    // The next font uses the same path and key, so a face still cached from above could answer in
    // place of the new hook.
    GetFontHooks().loadContentFontData = [](const CDV_Path&, const CDV_ContentKey*, std::vector<uint8_t>& data) {
        // One byte more than the limit, and the hook still reports success, so the refusal has to
        // come from the font's side.
        data.assign(kVrimFontFileMaxSize + 1, 0);
        return true;
    };
    CDV_VrimFont big;
    ASSERT_TRUE(big.SetContentFont(CDV_Path(file)));
    EXPECT_EQ(big.GetFace(FakeKey()), nullptr);
}

TEST_F(FontDataTest, AFolderTakesContentFontsThroughTheDesignFileHook)
{
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("One.vrimfont"), "x"));
    // The capitals show that the ending is matched without regard to case, since this file is
    // expected among the requests too.
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("Two.VRIMFONT"), "y"));
    std::filesystem::copy_file(TextTestFontFile("DejaVuSans.ttf"), m_dir.Path() / "sans.ttf");
    std::vector<std::string> asked;
    GetFontHooks().createContentFontRecord = [&](const CDV_Path& path, const CDV_ContentKey* key) -> CDV_VrimFont* {
        EXPECT_EQ(key, FakeKey());
        asked.push_back(path.GetFileName());
        if (path.GetFileName() == "Two.VRIMFONT")
            return nullptr;  // unreadable: skipped
        // The record is handed over to the loader, and the test does not delete it.
        auto* font = new CDV_VrimFont();
        font->SetContentFont(path);
        font->SetNames("Content One");
        return font;
    };
    CDV_VrimFontList list;
    list.LoadFolder(CDV_Path(m_dir.Str()), FakeKey(), false);
    // A folder is read in no particular order, so the requests are sorted before they are
    // compared.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"One.vrimfont", "Two.VRIMFONT"}));
    // Three files give two records: the one the hook answered with null leaves no gap, and the
    // .ttf file is loaded without the hook being asked.
    ASSERT_EQ(list.GetCount(kVrimFontListAll), 2);
    EXPECT_STREQ(list.GetFont(0, kVrimFontListAll)->GetName().GetBuffer(), "Content One");
    EXPECT_EQ(list.GetFont(0, kVrimFontListAll)->GetKind(), kVrimFontKindContent);
    EXPECT_STREQ(list.GetFont(1, kVrimFontListAll)->GetName().GetBuffer(), "DejaVu Sans Book");
}

TEST_F(FontDataTest, TheSingleLineFlagFollowsTheFontAssigned)
{
    const std::string opf = m_dir.File("stroke.opf");
    // The bytes are those of the plain font used below, so the .opf ending alone makes this one
    // single-line.
    std::filesystem::copy_file(TextTestFontFile("DejaVuSans.ttf"), opf);
    CDV_VrimFont single;
    ASSERT_TRUE(single.LoadFromFile(CDV_Path(opf)));
    ASSERT_TRUE(single.IsSingleLine());
    CDV_VrimFont plain;
    ASSERT_TRUE(plain.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSans.ttf"))));
    CDV_VrimFont record;
    record = single;
    EXPECT_TRUE(record.IsSingleLine());
    // The flag must be cleared as well as set: a record that held a single-line font and then
    // takes a plain one may not keep the old value.
    record = plain;
    EXPECT_FALSE(record.IsSingleLine());
    ASSERT_TRUE(record.LoadFromFile(CDV_Path(opf)));
    ASSERT_TRUE(record.IsSingleLine());
    EXPECT_TRUE(record.SetSystemFontByName("DejaVuSans"));
    EXPECT_FALSE(record.IsSingleLine());
    CDV_VrimFont system;
    system.AssignWithSize(single, 0);
    EXPECT_TRUE(system.IsSingleLine());
    // By now the record holds the system font, so this assignment has to take the flag away again.
    system.AssignWithSize(record, 0);
    EXPECT_FALSE(system.IsSingleLine());
}

TEST_F(FontDataTest, TheGlyphSetBuildsGlyphsOnRequestAndSkipsTheStandInShape)
{
    CDV_VrimFont font;
    ASSERT_TRUE(font.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSans.ttf"))));
    EXPECT_TRUE(font.CreateGlyphSet(nullptr, false));
    CDV_VrimFontGlyphSet* set = font.GetGlyphSet();
    ASSERT_NE(set, nullptr);
    // A second request succeeds but neither replaces nor extends the set, although it asks for all
    // characters: the pointer and the count of 255 stay.
    EXPECT_TRUE(font.CreateGlyphSet(nullptr, true));  // there is one already
    EXPECT_EQ(font.GetGlyphSet(), set);
    EXPECT_EQ(set->GetCount(), 255);
    EXPECT_EQ(set->GetCode(65), 65u);
    // With 255 entries the last index is 254, so 255 is already outside and gives code 0.
    EXPECT_EQ(set->GetCode(255), 0u);
    // The glyphs are the font's own: 'A' with its outline, built once.
    auto* a = dynamic_cast<CDV_VrimObjectGlyph*>(set->GetGlyph(65));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetCharacter(), 65u);
    EXPECT_GT(a->GetOwnPathList().GetSubpathCount(), 0);
    // The same pointer comes back, so a glyph is built on the first request and then kept.
    EXPECT_EQ(set->GetGlyph(65), a);
    auto* b = dynamic_cast<CDV_VrimObjectGlyph*>(set->GetGlyph(66));
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->HasSameOutline(a));
    // A control character is drawn with the stand-in shape of the first character: left out.
    EXPECT_EQ(set->GetGlyph(7), nullptr);
    // Index 0 is the first character itself and keeps its shape; only later characters that repeat
    // it are left out.
    EXPECT_NE(set->GetGlyph(0), nullptr);
    EXPECT_EQ(set->GetGlyph(-1), nullptr);
    EXPECT_EQ(set->GetGlyph(255), nullptr);
    // The old set has to go first, because CreateGlyphSet leaves an existing one as it is.
    EXPECT_TRUE(font.DeleteGlyphSet());
    EXPECT_EQ(font.GetGlyphSet(), nullptr);

    // All characters: the face's character map.
    EXPECT_TRUE(font.CreateGlyphSet(nullptr, true));
    EXPECT_EQ(font.GetGlyphSet()->GetCount(), font.GetCharList()->GetCount());
    EXPECT_GT(font.GetGlyphSet()->GetCount(), 3000);
    // Entries now follow the character map, which starts at the space, so an index is no longer
    // the character code.
    EXPECT_EQ(font.GetGlyphSet()->GetCode(0), 0x20u);
}

}  // namespace

}  // namespace font_data_test
