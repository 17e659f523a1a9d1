// The monogram generator over the fixture fonts and designs made by the test.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "MonogramTestSupport.h"
#include "TextTestFonts.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimMonogram.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimTextServices.h"

namespace monogram_generator_test {

namespace {

using vrimtest::Design;
using vrimtest::FakeMonogramEntry;
using vrimtest::NamedRect;

// Builds monograms from small in-memory designs, whose rectangles are named by layout codes, and
// checks the object tree, letter geometry and counters that come out. A test points m_settings at
// a fake entry, calls BuildMonogram with m_state and owns the returned group through a unique_ptr.
// gtest makes a new fixture object for each test, so settings and state start fresh. The
// outlineStroke hook lives in GetTextServices(), outside the fixture, so it has to be reset after
// a test.
class MonogramGenerator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp makes gtest skip the test body, so a missing font stops here
        // and does not show up later as null letters.
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        ASSERT_TRUE(m_font.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
        // The settings hold a plain pointer to the fixture's own font, which stays valid for the
        // whole test body.
        m_settings.m_pFont = &m_font;
    }
    // One test installs a lambda that captures a local vector by reference. Left in place, a later
    // build could call it after that vector is gone.
    void TearDown() override { GetTextServices().outlineStroke = nullptr; }

    // Every object of the tree with that name.
    static int CountNamed(CDV_VrimObject* object, const char* name)
    {
        // The object itself counts too, not just its descendants. The comparison is exact, so "L1"
        // does not match "L1T".
        int n = std::strcmp(object->m_strName.GetBuffer(), name) == 0 ? 1 : 0;
        for (int64_t i = 0; i < object->GetChildCount(); ++i)
            n += CountNamed(object->GetChild(i), name);
        return n;
    }

    CDV_VrimFont m_font;
    CDV_VrimMonogramSettings m_settings;
    CDV_VrimMonogramBuildState m_state;
};

double CentreX(CDV_VrimObject* o)
{
    return o->GetLeft() + o->GetWidth() / 2.0;
}

TEST_F(MonogramGenerator, NeitherEntryGivesNoGroup)
{
    EXPECT_EQ(BuildMonogram(m_state, m_settings), nullptr);
}

TEST_F(MonogramGenerator, SlotCountsOfLayoutCodes)
{
    // The digits decide the count and trailing letters do not change it: L2B gives 2, and V2H1
    // gives 2 + 1 = 3. Spacer codes and lower-case codes give 0.
    const std::pair<const char*, int64_t> cases[] = {{"L1", 1}, {"L1T", 1}, {"L2B", 2}, {"L3", 3},  {"LG3M", 3},
                                                     {"LG4V", 4}, {"V2H1", 3}, {"S1", 0}, {"l1", 0}, {"TEXT", 0}};
    for (const auto& [code, slots] : cases)
        EXPECT_EQ(MonogramSlotsOfCode(code), slots) << code;
}

TEST_F(MonogramGenerator, LayoutsCountTheSlotsOfTheirCodes)
{
    EXPECT_EQ(CountMonogramLetterSlots(nullptr), 0);
    std::unique_ptr<CDV_VrimObject> none(Design({NamedRect("deco", 0, 0, 9, 9), NamedRect("S1", 0, 0, 9, 9)}));
    EXPECT_EQ(CountMonogramLetterSlots(none.get()), 0);
    // A design needs as many letters as its highest code asks for, not the sum: L1T gives 1 and
    // L2B gives 2, so the result is 2 and not 3.
    std::unique_ptr<CDV_VrimObject> top(Design({NamedRect("L1T", 0, 0, 9, 9), NamedRect("L2B", 0, 0, 9, 9)}));
    EXPECT_EQ(CountMonogramLetterSlots(top.get()), 2);
    std::unique_ptr<CDV_VrimObject> column(Design({NamedRect("L1", 0, 0, 9, 9), NamedRect("LG4V", 0, 0, 9, 9)}));
    EXPECT_EQ(CountMonogramLetterSlots(column.get()), 4);
}

TEST_F(MonogramGenerator, PlaceholdersAndSpacersNeverAppearAndLettersTakeTheirPlace)
{
    FakeMonogramEntry text(kVrimMonogramEntryText, "HG3",
                           Design({NamedRect("L1", 0, 0, 96, 96), NamedRect("S1", 100, 0, 110, 96),
                                   NamedRect("deco", 0, 100, 300, 110), NamedRect("L2", 200, 0, 296, 96),
                                   NamedRect("S4", 300, 0, 310, 20)}));
    // Just the address matters. The fake entry stores the context it was given, so the test can
    // tell that the pointer arrived unchanged.
    int context = 0;
    m_settings.m_pTextEntry = &text;
    m_settings.m_pLoadContext = &context;
    std::unique_ptr<CDV_VrimObjectGroup> group(BuildMonogram(m_state, m_settings));
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(group->m_strName.GetBuffer(), "Monogram");
    EXPECT_EQ(text.m_pLastContext, &context);
    // With a text entry and no frame entry the group holds a single part, and the letters and
    // decoration sit one level below it.
    ASSERT_EQ(group->GetChildCount(), 1);
    for (const char* code : {"L1", "L2", "S1", "S4"})
        EXPECT_EQ(CountNamed(group.get(), code), 0) << code;
    EXPECT_EQ(CountNamed(group.get(), "deco"), 1);
    // The decoration and the two letter shapes.
    EXPECT_EQ(group->GetChild(0)->GetChildCount(), 3);
    // Two letter placeholders in two passes make 2 * 2 = 4. The two spacers add nothing.
    EXPECT_EQ(m_state.m_nHeightMatched, 4);  // both passes count
}

TEST_F(MonogramGenerator, PlaceholdersGoEvenWithoutFont)
{
    m_settings.m_pFont = nullptr;
    FakeMonogramEntry text(kVrimMonogramEntryText, "L", Design({NamedRect("L1", 0, 0, 96, 96), NamedRect("keep", 0, 100, 96, 110)}));
    m_settings.m_pTextEntry = &text;
    std::unique_ptr<CDV_VrimObjectGroup> group(BuildMonogram(m_state, m_settings));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(CountNamed(group.get(), "L1"), 0);
    // No letter shape can be made without a font, yet the placeholder is still removed, which
    // leaves "keep" alone in the part.
    EXPECT_EQ(group->GetChild(0)->GetChildCount(), 1);
    EXPECT_EQ(m_state.m_nHeightMatched, 0);
}

TEST_F(MonogramGenerator, HeightMatchedFirstGivesCommonHeight)
{
    m_settings.m_nLetters[0] = 'g';
    m_settings.m_nLetters[1] = 'W';
    // The slots are 96, 200 and 300 units high and the letters mix a descender with a capital, so
    // equal heights can't come from the input by chance.
    FakeMonogramEntry text(kVrimMonogramEntryText, "T",
                           Design({NamedRect("L1", 0, 0, 192, 96), NamedRect("L2", 200, 0, 400, 200),
                                   NamedRect("L1T", 0, 200, 96, 500)}));
    m_settings.m_pTextEntry = &text;
    std::unique_ptr<CDV_VrimObjectGroup> group(BuildMonogram(m_state, m_settings));
    ASSERT_NE(group, nullptr);
    CDV_VrimObject* part = group->GetChild(0);
    ASSERT_EQ(part->GetChildCount(), 3);
    const double h0 = part->GetChild(0)->GetHeight();
    // Guards the two comparisons below, which would also hold if the letters had collapsed to zero
    // height.
    EXPECT_GT(h0, 0.1);
    EXPECT_NEAR(part->GetChild(1)->GetHeight(), h0, 1e-9);
    EXPECT_NEAR(part->GetChild(2)->GetHeight(), h0, 1e-9);
}

TEST_F(MonogramGenerator, CharacterHeightAloneMakesEveryLetterAsWideAsItsOldHeight)
{
    m_settings.m_dCharHeight = 1.2;
    std::unique_ptr<CDV_VrimObject> letter(MakeMonogramLetter('O', m_settings, true, 1.0));
    ASSERT_NE(letter, nullptr);
    // Taken before the stretch, because StretchMonogramLetter changes the letter in place and the
    // expected sizes depend on the old height.
    const double h = letter->GetHeight();
    StretchMonogramLetter(letter.get(), m_settings);
    // The old height becomes the width, and the new height is 1.2 times that. A letter 1 in high
    // ends up 1 in wide and 1.2 in high, whatever its width was.
    EXPECT_NEAR(letter->GetWidth(), h, 1e-9);
    EXPECT_NEAR(letter->GetHeight(), 1.2 * h, 1e-9);
    EXPECT_TRUE(letter->GetKeepAspectRatio());
}

TEST_F(MonogramGenerator, LettersAreCodePoints)
{
    std::unique_ptr<CDV_VrimObject> accented(MakeMonogramLetter(0xE9, m_settings, false, 1.0));
    ASSERT_NE(accented, nullptr);
    auto* glyph = dynamic_cast<CDV_VrimObjectGlyph*>(accented.get());
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->GetCharacter(), 0xE9);
    // A code point above 0xFFFF gives no letter, and neither does 0, so callers must expect null.
    EXPECT_EQ(MakeMonogramLetter(0x1F600, m_settings, false, 1.0), nullptr);
    EXPECT_EQ(MakeMonogramLetter(0, m_settings, false, 1.0), nullptr);
}

TEST_F(MonogramGenerator, BigMiddleOuterLettersTakeTheWiderSlot)
{
    m_settings.m_nLetters[0] = 'I';
    m_settings.m_nLetters[1] = 'B';
    m_settings.m_nLetters[2] = 'W';
    // One LG3M slot takes three letters, so the part has one child, a group with the left, middle
    // and right letter in that order.
    FakeMonogramEntry text(kVrimMonogramEntryText, "M", Design({NamedRect("LG3M", 0, 0, 960, 96)}));
    m_settings.m_pTextEntry = &text;
    std::unique_ptr<CDV_VrimObjectGroup> group(BuildMonogram(m_state, m_settings));
    ASSERT_NE(group, nullptr);
    CDV_VrimObject* part = group->GetChild(0);
    ASSERT_EQ(part->GetChildCount(), 1);
    CDV_VrimObject* letters = part->GetChild(0);
    ASSERT_EQ(letters->GetChildCount(), 3);
    CDV_VrimObject* l = letters->GetChild(0);
    CDV_VrimObject* m = letters->GetChild(1);
    CDV_VrimObject* r = letters->GetChild(2);
    ASSERT_LT(l->GetWidth(), r->GetWidth());
    // Symmetric about the middle letter although the outer letters differ.
    EXPECT_NEAR(CentreX(m) - CentreX(l), CentreX(r) - CentreX(m), 1e-9);
    EXPECT_GT(m->GetHeight(), r->GetHeight());
}

TEST_F(MonogramGenerator, FrameTakesTheSizeAndItsStrokesAreOutlinedScaled)
{
    std::vector<std::pair<CDV_VrimObject*, double>> outlined;
    // Stands in for the real outlining: it notes the object and its stroke width at the moment of
    // the call and leaves the object as it is.
    GetTextServices().outlineStroke = [&outlined](CDV_VrimObject* o) {
        double w = 0;
        o->GetStrokeWidth(w);
        outlined.emplace_back(o, w);
        return true;
    };
    FakeMonogramEntry frame(kVrimMonogramEntryFrame, "Square",
                            Design({NamedRect("ring", 0, 0, 192, 96, true), NamedRect("TEXT", 48, 24, 144, 72, true),
                                    NamedRect("fill", 10, 10, 20, 20)}));
    m_settings.m_pFrameEntry = &frame;
    m_settings.m_dFrameThickness = 2.0;
    m_settings.m_dWidth = 4.0;
    m_settings.m_dHeight = 3.0;
    std::unique_ptr<CDV_VrimObjectGroup> group(BuildMonogram(m_state, m_settings));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(outlined.size(), 1u);  // neither "TEXT" nor the filled one
    // The stored stroke of 0.02 times the frame thickness of 2.0 gives 0.04, so the width is
    // already scaled when the hook runs.
    EXPECT_NEAR(outlined[0].second, 0.04, 1e-12);
    CDV_VrimObject* part = group->GetChild(0);
    EXPECT_NEAR(part->GetWidth(), 4.0, 1e-9);
    EXPECT_NEAR(part->GetHeight(), 3.0, 1e-9);
    EXPECT_EQ(CountNamed(group.get(), "TEXT"), 0);
    // The text box is the "TEXT" object after the resize: a quarter from each side.
    EXPECT_NEAR(m_state.m_TextBox[0], 96.0, 1e-9);
    // The bottom edge of "TEXT" lies at 72 / 96 = 0.75 of the design's height, and 0.75 * 3 in *
    // 96 = 216.
    EXPECT_NEAR(m_state.m_TextBox[3], 216.0, 1e-9);
    // This box keeps the design's own right edge of 192, where the resized part would give 4 * 96
    // = 384.
    EXPECT_NEAR(m_state.m_FrameBox[2], 192.0, 1e-9);

    // The preview keeps the larger stored side (2 in) with the requested proportions.
    m_settings.m_bPreview = 1;
    outlined.clear();
    std::unique_ptr<CDV_VrimObjectGroup> preview(BuildMonogram(m_state, m_settings));
    ASSERT_NE(preview, nullptr);
    EXPECT_NEAR(preview->GetChild(0)->GetWidth(), 2.0, 1e-9);
    // The design is 192 by 96 units, or 2 by 1 in. Proportions of 4 to 3 on a larger side of 2
    // give 2 * 3 / 4 = 1.5.
    EXPECT_NEAR(preview->GetChild(0)->GetHeight(), 1.5, 1e-9);
}

}  // namespace

}  // namespace monogram_generator_test
