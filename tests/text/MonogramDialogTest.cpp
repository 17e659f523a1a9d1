// The monogram dialog's pages: field edits, letter slots, default entries and OK.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MonogramTestSupport.h"
#include "TextTestFonts.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimMonogramDialog.h"
#include "text/CDV_VrimTextServices.h"

namespace monogram_dialog_test {

namespace {

using vrimtest::Design;
using vrimtest::FakeMonogramEntry;
using vrimtest::FakeMonogramFolder;
using vrimtest::NamedRect;

class MonogramDialog : public ::testing::Test
{
protected:
    // The services and both keep-ratio switches are shared by the whole process. They are reset
    // after each test, even a failed one, so that no callback holding references to a finished
    // test's locals reaches the next test.
    void TearDown() override
    {
        GetTextServices() = CDV_VrimTextServices();
        MonogramFrameKeepRatio() = false;
        MonogramTextKeepRatio() = false;
    }

    CDV_VrimMonogramDialog m_dialog{nullptr};
};

TEST_F(MonogramDialog, SettingsStartWithTheirDefaults)
{
    const CDV_VrimMonogramSettings& s = m_dialog.GetSettings();
    EXPECT_EQ(s.m_dWidth, 5.0);
    EXPECT_EQ(s.m_dHeight, 5.0);
    EXPECT_EQ(s.m_dFrameThickness, 1.0);
    EXPECT_EQ(s.m_dMiddleLetterSize, 1.3);
    EXPECT_EQ(s.m_nLetters[0], uint32_t('A'));
    EXPECT_EQ(s.m_nLetters[3], uint32_t('D'));
    EXPECT_EQ(s.m_pFrameEntry, nullptr);
}

// Thickness is typed in percent and stored as a factor. Editing holds it between 0.1 and 200, so
// 500 is stored as 2.0, while TakeValues allows up to 1000, so 500 is stored as 5.0 and 5000 as
// 10.0.
TEST_F(MonogramDialog, ThicknessIsLimitedTo200WhenEditedAnd1000WhenTaken)
{
    CDV_VrimMonogramPane_Frame& frame = m_dialog.GetFramePane();
    EXPECT_DOUBLE_EQ(frame.EditThickness(500), 200.0);
    EXPECT_DOUBLE_EQ(m_dialog.GetSettings().m_dFrameThickness, 2.0);
    EXPECT_DOUBLE_EQ(frame.EditThickness(0.01), 0.1);
    EXPECT_TRUE(frame.TakeValues(5, 5, 500));
    EXPECT_DOUBLE_EQ(m_dialog.GetSettings().m_dFrameThickness, 5.0);
    EXPECT_TRUE(frame.TakeValues(5, 5, 5000));
    EXPECT_DOUBLE_EQ(m_dialog.GetSettings().m_dFrameThickness, 10.0);
    // A width or height of 0 keeps the dialog open; typed and left, the stored value returns.
    EXPECT_FALSE(frame.TakeValues(0, 5, 100));
    EXPECT_FALSE(frame.TakeValues(5, -1, 100));
    EXPECT_DOUBLE_EQ(frame.EditWidth(0), 5.0);
    EXPECT_DOUBLE_EQ(m_dialog.GetSettings().m_dWidth, 5.0);
}

TEST_F(MonogramDialog, MillimetreDocumentsShowAndTakeMillimetres)
{
    // The service is set before DataToControls runs, after which the pane works with 25.4
    // millimetres to the inch.
    GetTextServices().getDocumentUnits = [] { return 1; };
    CDV_VrimMonogramPane_Frame& frame = m_dialog.GetFramePane();
    frame.DataToControls();
    EXPECT_DOUBLE_EQ(frame.GetUnitFactor(), 25.4);
    frame.EditWidth(127);
    EXPECT_DOUBLE_EQ(m_dialog.GetSettings().m_dWidth, 5.0);
    // No frame chosen: the natural size follows the typed size.
    frame.EditHeight(50.8);
    // Settings stay in inches whatever the document shows: 50.8 / 25.4 = 2.
    EXPECT_DOUBLE_EQ(m_dialog.GetSettings().m_dHeight, 2.0);
    EXPECT_DOUBLE_EQ(frame.GetNaturalHeight(), 2.0);
}

TEST_F(MonogramDialog, FrameKeepRatioFollowsTheChosenFrame)
{
    FakeMonogramEntry wide(kVrimMonogramEntryFrame, "Wide", Design({NamedRect("ring", 0, 0, 384, 192)}));
    CDV_VrimMonogramPane_Frame& frame = m_dialog.GetFramePane();
    frame.SelectEntry(&wide);
    // The natural size is the design's size in inches: 384 / 96 = 4 wide and 192 / 96 = 2 high.
    EXPECT_DOUBLE_EQ(frame.GetNaturalWidth(), 4.0);
    EXPECT_DOUBLE_EQ(frame.GetNaturalHeight(), 2.0);
    MonogramFrameKeepRatio() = true;
    frame.EditWidth(3.0);
    // The ratio comes from the frame's natural 4 by 2, not from the 5 by 5 in the settings. A
    // width of 3 gives a height of 1.5, and a height of 4 gives a width of 8.
    EXPECT_DOUBLE_EQ(m_dialog.GetSettings().m_dHeight, 1.5);
    frame.EditHeight(4.0);
    EXPECT_DOUBLE_EQ(m_dialog.GetSettings().m_dWidth, 8.0);
}

TEST_F(MonogramDialog, LetterSlotsDecideTheFieldsShownAndTaken)
{
    CDV_VrimMonogramPane_Text& text = m_dialog.GetTextPane();
    // Pairs of slots in the layout and letter fields shown. One to four slots show as many fields;
    // with none, or more than the four fields can hold, the name field takes over.
    const std::pair<int64_t, int64_t> cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 0}};
    for (const auto& [slots, fields] : cases) {
        FakeMonogramEntry layout(kVrimMonogramEntryText, "T", Design({NamedRect("L1", 0, 0, 96, 96)}), slots);
        text.SelectEntry(&layout);
        EXPECT_EQ(text.GetVisibleLetterFields(), fields) << slots;
        EXPECT_EQ(text.IsNameShown(), fields == 0) << slots;
        // The layout is destroyed at the end of each pass, so it is deselected while it still
        // exists.
        text.SelectEntry(nullptr);
    }
    EXPECT_TRUE(text.IsNameShown());

    FakeMonogramEntry three(kVrimMonogramEntryText, "HG3", Design({NamedRect("LG3", 0, 0, 96, 96)}), 3);
    text.SelectEntry(&three);
    // The second field starts with a two-byte UTF-8 character, so taking just its first byte would
    // give 0xC3 instead of 0xE9.
    const CDV_String fields[4] = {CDV_String("X"), CDV_String("\xC3\xA9t\xC3\xA9"), CDV_String("Z"), CDV_String("Q")};
    text.TakeLetters(fields, CDV_String("ignored"));
    // A reference, so the checks further down see what later TakeLetters calls store.
    const CDV_VrimMonogramSettings& s = m_dialog.GetSettings();
    EXPECT_EQ(s.m_nLetters[0], uint32_t('X'));
    EXPECT_EQ(s.m_nLetters[1], 0xE9u);  // the whole first character
    EXPECT_EQ(s.m_nLetters[2], uint32_t('Z'));
    EXPECT_EQ(s.m_nLetters[3], uint32_t('D'));  // the fourth field is not taken
    // While letter fields are shown the name argument is dropped. It is stored once no layout is
    // chosen, as the end of the test shows.
    EXPECT_TRUE(s.m_strName.IsEmpty());

    text.SelectEntry(nullptr);
    text.TakeLetters(fields, CDV_String("Rose"));
    EXPECT_STREQ(s.m_strName.GetBuffer(), "Rose");
}

TEST_F(MonogramDialog, TextKeepRatioCouplesWidthAndHeight)
{
    CDV_VrimMonogramPane_Text& text = m_dialog.GetTextPane();
    double other = 0;
    EXPECT_DOUBLE_EQ(text.EditPercent(DV_FourCC("eTwd"), 150, &other), 150.0);
    // With the switch off the partner value is not written, and the text height keeps its factor
    // of 1.0.
    EXPECT_EQ(other, 0.0);
    EXPECT_DOUBLE_EQ(m_dialog.GetSettings().m_dTextHeight, 1.0);
    MonogramTextKeepRatio() = true;
    EXPECT_DOUBLE_EQ(text.EditPercent(DV_FourCC("eTwd"), 150, &other), 150.0);
    EXPECT_DOUBLE_EQ(other, 150.0);
    EXPECT_DOUBLE_EQ(m_dialog.GetSettings().m_dTextWidth, 1.5);
    EXPECT_DOUBLE_EQ(m_dialog.GetSettings().m_dTextHeight, 1.5);
    // Percentages are limited to 200, so 900 is stored as 2.0. The pointer for the partner value
    // may be left out.
    EXPECT_DOUBLE_EQ(text.EditPercent(DV_FourCC("eCht"), 900), 200.0);
    EXPECT_DOUBLE_EQ(m_dialog.GetSettings().m_dCharHeight, 2.0);
}

TEST_F(MonogramDialog, OpeningChoosesSquareAndHG3OfTheClassicCategory)
{
    FakeMonogramEntry round(kVrimMonogramEntryFrame, "Round", Design({NamedRect("r", 0, 0, 96, 96)}));
    FakeMonogramEntry square(kVrimMonogramEntryFrame, "Square", Design({NamedRect("s", 0, 0, 192, 96)}));
    FakeMonogramEntry hg3(kVrimMonogramEntryText, "HG3", Design({NamedRect("LG3", 0, 0, 96, 96)}), 3);
    // The wanted frame is second in its folder, and that folder is second in the list returned
    // below. The choice therefore has to go by name, not by position.
    FakeMonogramFolder frames("Classic", {&round, &square});
    FakeMonogramFolder other("Modern", {&round});
    FakeMonogramFolder texts("Classic", {&hg3});
    // The lambda refers to folders local to this test, which is why the services must be reset
    // before another test uses them.
    GetTextServices().getMonogramFolders = [&](int kind) {
        return kind == kVrimMonogramEntryFrame ? std::vector<CDV_VrimMonogramFolder*>{&other, &frames}
                                               : std::vector<CDV_VrimMonogramFolder*>{&texts};
    };
    m_dialog.DataToControls();
    EXPECT_EQ(m_dialog.GetSettings().m_pFrameEntry, &square);
    EXPECT_DOUBLE_EQ(m_dialog.GetFramePane().GetNaturalWidth(), 2.0);
    EXPECT_EQ(m_dialog.GetSettings().m_pTextEntry, &hg3);
    EXPECT_EQ(m_dialog.GetTextPane().GetVisibleLetterFields(), 3);

    // The first category item removes the frame.
    m_dialog.GetFramePane().ShowCategory(0);
    EXPECT_EQ(m_dialog.GetSettings().m_pFrameEntry, nullptr);
}

TEST_F(MonogramDialog, OkPlacesTheFinalMonogramAndPreviewKeepsItsOwn)
{
    ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
    CDV_VrimFont font;
    ASSERT_TRUE(font.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
    FakeMonogramEntry layout(kVrimMonogramEntryText, "L", Design({NamedRect("L1", 0, 0, 96, 96)}), 1);
    // Takes ownership of each object the dialog hands over, so placed objects are freed when the
    // test ends and can be counted until then.
    std::vector<std::unique_ptr<CDV_VrimObject>> added;
    GetTextServices().addNewObject = [&added](CDV_VrimObject* o) {
        added.emplace_back(o);
        return true;
    };
    CDV_VrimMonogramSettings& s = m_dialog.GetSettings();
    s.m_pFont = &font;
    s.m_pTextEntry = &layout;
    m_dialog.BuildPreview();
    ASSERT_NE(m_dialog.GetPreviewGroup(), nullptr);
    EXPECT_EQ(s.m_bPreview, 1);
    // The preview group stays with the dialog and does not go through addNewObject.
    EXPECT_TRUE(added.empty());

    // This command builds the monogram again with the preview flag cleared, hands it to
    // addNewObject, drops the preview group and ends the dialog with the same code.
    m_dialog.OnCommand(0x6F6B2020, nullptr);
    EXPECT_EQ(m_dialog.GetEndCode(), 0x6F6B2020);
    EXPECT_EQ(s.m_bPreview, 0);
    EXPECT_EQ(m_dialog.GetPreviewGroup(), nullptr);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_STREQ(added[0]->m_strName.GetBuffer(), "Monogram");

    // Neither entry: OK places nothing.
    CDV_VrimMonogramDialog empty(nullptr);
    empty.OnCommand(0x6F6B2020, nullptr);
    EXPECT_EQ(added.size(), 1u);
    EXPECT_EQ(empty.GetEndCode(), 0x6F6B2020);
}

}  // namespace

}  // namespace monogram_dialog_test
