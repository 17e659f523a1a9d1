// The missing-font question and the workspace's loop over the missing fonts.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimFontMissingDialog.h"
#include "text/CDV_VrimTextServices.h"

namespace font_missing_dialog_test {

namespace {

// The fonts carry names but no loaded font file, since these tests compare just names, indexes and
// pointers. The services hook hands out this fixture's list, so a dialog built from nothing but a
// missing name still finds its fonts.
class FontMissingDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Position in this array becomes the font index: Arial 0, Courier 1, Helvetica 2, Times 3.
        // The ascending order matters, because the preselection cases look for the first greater
        // name.
        for (const char* name : {"Arial", "Courier", "Helvetica", "Times"}) {
            auto* font = new CDV_VrimFont;
            font->SetNames(CDV_String(name));
            m_list.GetList(kVrimFontListAll).push_back(font);
        }
        GetTextServices().getFontLists = [this] { return &m_list; };
    }
    // The hook captures this fixture, so the services go back to their defaults before m_list is
    // destroyed.
    void TearDown() override { GetTextServices() = CDV_VrimTextServices(); }

    CDV_VrimFontList m_list;
};

TEST_F(FontMissingDialog, PreselectsTheFirstNameGreaterByteByByte)
{
    // A result of 0 has two meanings: the first font is already greater, or no font is. For
    // Bodoni, Arial is smaller and Courier greater, which gives 1; for helvetica, 'h' is above 'T'
    // in byte order, so the search runs off the end and answers 0.
    const std::pair<const char*, int64_t> cases[] = {
        {"Bodoni", 1},     // Courier
        {"Courier", 2},    // equal is not greater: Helvetica
        {"Zapf", 0},       // after every font: the first stays
        {"helvetica", 0},  // lower case sorts after every capital
        {"", 0},
    };
    for (const auto& [name, index] : cases)
        EXPECT_EQ(CDV_VrimFontMissingDialog::FindPreselection(m_list.GetList(0), CDV_String(name)), index) << name;
}

TEST_F(FontMissingDialog, EndCodesOfTheThreeButtons)
{
    {
        // A new dialog is built for each block, because an end code stays with the dialog that
        // received it.
        CDV_VrimFontMissingDialog dialog(nullptr, CDV_String("Gone"));
        EXPECT_EQ(dialog.OnCommand(DV_FourCC("bIgA"), nullptr), 0);
        EXPECT_TRUE(dialog.IsEnded());
        // This button's end code differs from its command code, whereas the "not!" command below
        // ends the dialog with its own code.
        EXPECT_EQ(dialog.GetEndCode(), 0x4E6F2121);
    }
    {
        CDV_VrimFontMissingDialog dialog(nullptr, CDV_String("Gone"));
        dialog.OnCommand(DV_FourCC("not!"), nullptr);
        EXPECT_EQ(dialog.GetEndCode(), DV_FourCC("not!"));
    }
    {
        CDV_VrimFontMissingDialog dialog(nullptr, CDV_String("Gone"));
        // Nothing selected: replace keeps the dialog open.
        dialog.OnCommand(DV_FourCC("bRep"), nullptr);
        EXPECT_FALSE(dialog.IsEnded());
        // An unknown command must not end the dialog either.
        dialog.OnCommand(DV_FourCC("xxxx"), nullptr);
        EXPECT_FALSE(dialog.IsEnded());
        // Index 4 is one past the last of the four fonts. The refused choice leaves the chosen
        // name empty.
        EXPECT_FALSE(dialog.ChooseFont(4));
        EXPECT_TRUE(dialog.GetChosenName().IsEmpty());
        EXPECT_TRUE(dialog.ChooseFont(2));
        EXPECT_STREQ(dialog.GetChosenName().GetBuffer(), "Helvetica");
    }
}

TEST_F(FontMissingDialog, InitListsEveryFontWithItsPreview)
{
    CDV_VrimFontMissingDialog dialog(nullptr, CDV_String("Gone"));
    EXPECT_TRUE(dialog.OnInitDialog());
    ASSERT_EQ(dialog.GetPreviewList().GetCount(), 4);
    // The comparison is between pointers: the preview refers to the font object in the list and
    // not to a copy of it.
    EXPECT_EQ(dialog.GetPreviewList().GetPointerAt(3)->GetFont(), m_list.GetFont(3, 0));
}

TEST_F(FontMissingDialog, LoopMapsReplacementsAndStopsAtIgnoreAll)
{
    // The first two names raise no question: one is empty and the other is in the list. That
    // leaves three missing names.
    const std::vector<CDV_String> names = {CDV_String(""), CDV_String("Arial"), CDV_String("Gone1"),
                                           CDV_String("Gone2"), CDV_String("Gone3")};
    std::vector<std::string> shown;
    std::map<std::string, std::string> mapping;
    // The callback takes the place of the user. It gets the prepared dialog and returns the code
    // the dialog would have ended with.
    int64_t count = AskForMissingFonts(names, m_list, nullptr,
                                       [&shown](CDV_VrimFontMissingDialog& d) {
                                           shown.push_back(d.GetMissingName().GetBuffer());
                                           // The name was pushed just before, so a size of 1 means
                                           // the first question.
                                           if (shown.size() == 1) {
                                               // The choice has to be made before replace is
                                               // returned, because the mapping takes its value from
                                               // the dialog's chosen name, here index 3, Times.
                                               d.ChooseFont(3);
                                               return kVrimFontMissingReplace;
                                           }
                                           return shown.size() == 2 ? kVrimFontMissingIgnore : kVrimFontMissingIgnoreAll;
                                       },
                                       mapping);
    // The count is of questions shown, including the one answered with ignore all. Only the
    // replaced name enters the mapping.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(shown, (std::vector<std::string>{"Gone1", "Gone2", "Gone3"}));
    EXPECT_EQ(mapping, (std::map<std::string, std::string>{{"Gone1", "Times"}}));

    // Ignore all on the first: nothing mapped and no further question.
    shown.clear();
    // The first run left Gone1 in the mapping, which would make the emptiness check below fail.
    mapping.clear();
    count = AskForMissingFonts(names, m_list, nullptr,
                               [&shown](CDV_VrimFontMissingDialog& d) {
                                   shown.push_back(d.GetMissingName().GetBuffer());
                                   return kVrimFontMissingIgnoreAll;
                               },
                               mapping);
    // Gone2 and Gone3 were still waiting, so a count of 1 shows that the loop stopped.
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(mapping.empty());
}

}  // namespace

}  // namespace font_missing_dialog_test
