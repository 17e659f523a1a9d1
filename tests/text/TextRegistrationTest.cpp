#include <gtest/gtest.h>

#include <string>

#include "TextTestFonts.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextRegistration.h"

namespace text_registration_test {

namespace {

class TextRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        RegisterTextClasses();
    }
};

TEST_F(TextRegistrationTest, TheFontEntriesOfTheDocumentAndProjectHooksAreFilled)
{
    CDV_VrimDocumentHooks& document = GetDocumentHooks();
    ASSERT_TRUE(document.newFontList && document.deleteFontList && document.releaseFonts);
    CDV_VrimFontList* fonts = document.newFontList();
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->GetCount(kVrimFontListAll), 0);
    CDV_VrimObjectGroup group;
    document.releaseFonts(fonts, &group);
    document.releaseFonts(nullptr, &group);
    document.deleteFontList(fonts);

    CDV_VrimJurnObjectHooks& jurn = GetJurnObjectHooks();
    ASSERT_TRUE(jurn.isFontInstalled && jurn.defaultFontName);
    EXPECT_TRUE(jurn.isFontInstalled("DejaVu Sans"));
    EXPECT_TRUE(jurn.isFontInstalled("DejaVuSans-Bold"));
    EXPECT_FALSE(jurn.isFontInstalled("Arial"));
    EXPECT_FALSE(jurn.isFontInstalled("Helvetica"));
    EXPECT_FALSE(jurn.isFontInstalled(""));
}

TEST_F(TextRegistrationTest, WithoutArialOrHelveticaTheDefaultIsDejaVuSans)
{
    CDV_VrimFont::SetCurrentFontList(nullptr);
    EXPECT_EQ(GetJurnObjectHooks().defaultFontName(), "DejaVu Sans");
    // With a loaded list: the list's default, the same font here.
    CDV_VrimFontList list;
    list.LoadSystemFonts(false);
    list.SortAndRemoveDuplicates();
    EXPECT_EQ(GetJurnObjectHooks().defaultFontName(), "DejaVu Sans");
    // A font file known only to the list counts as installed.
    CDV_VrimFontList files;
    files.LoadFiles({CDV_Path(vrimtest::TextTestFontFile("DejaVuSerif.ttf"))}, false);
    EXPECT_TRUE(IsVrimFontInstalled("DejaVu Serif Book"));
    EXPECT_EQ(GetVrimDefaultFontName(), "DejaVu Serif Book");
}

TEST_F(TextRegistrationTest, FontValuesGoBothWaysBetweenRecordsAndProjectFiles)
{
    CDV_VrimFontList list;
    list.LoadFolder(CDV_Path(vrimtest::UseTextTestFonts()), nullptr, false);
    CDV_VrimJurnFontValues values;
    values.source = 2;
    values.name = "DejaVu Sans Bold";
    values.bold = false;
    values.italic = true;
    CDV_VrimFont font;
    EXPECT_TRUE(font.SetFromJurnValues(values));
    EXPECT_EQ(font.GetKind(), kVrimFontKindFile);
    EXPECT_EQ(font.GetPath().GetPathString(), list.GetFont(0, kVrimFontListAll)->GetPath().GetPathString());
    CDV_VrimJurnFontValues back;
    font.GetJurnValues(back);
    EXPECT_EQ(back.source, 2);
    EXPECT_EQ(back.name, "DejaVu Sans Bold");
    EXPECT_FALSE(back.bold);
    EXPECT_TRUE(back.italic);

    // A system font name the list does not hold.
    values.source = 1;
    values.name = "DejaVuSerif";
    values.italic = false;
    EXPECT_TRUE(font.SetFromJurnValues(values));
    EXPECT_EQ(font.GetKind(), kVrimFontKindSystem);
    font.GetJurnValues(back);
    EXPECT_EQ(back.source, 1);
    EXPECT_EQ(back.name, "DejaVu Serif");
}

}  // namespace

}  // namespace text_registration_test
