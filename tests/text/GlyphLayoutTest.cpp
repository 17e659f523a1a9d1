// The layout attributes of a glyph: size with the baseline kept, size modes, width, tracking,
// vertical offset, rotation and skew, and the alignment and justification offsets.
#include <gtest/gtest.h>

#include <memory>

#include "document/CDV_VrimHighlightBox.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "TextTestFonts.h"

namespace glyph_layout_test {

namespace {

// Gives each test freshly built glyphs of one font. Boxes are in units of 96 to the inch with y
// growing downwards, while the glyph's setters take inches or plain factors, so 96 recurs in the
// expected values.
class GlyphLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        ASSERT_TRUE(m_font.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
    }

    std::unique_ptr<CDV_VrimObjectGlyph> Build(uint16_t character, int type = kVrimGlyphHorizontal)
    {
        auto g = std::make_unique<CDV_VrimObjectGlyph>();
        CDV_VrimGlyphParams p;
        p.m_nCharacter = character;
        p.m_pFont = &m_font;
        p.m_nGlyphType = type;
        EXPECT_TRUE(g->SetGlyph(p));
        return g;
    }

    CDV_VrimFont m_font;
};

CDV_Box2d BoundsOf(CDV_VrimObject& object)
{
    // Returned by value, so a box saved as "before" does not change along with the glyph.
    return object.GetBoundsInternal();
}

void ExpectBox(const CDV_Box2d& a, const CDV_Box2d& b, double tolerance = 1e-6)
{
    EXPECT_NEAR(a.minX, b.minX, tolerance);
    EXPECT_NEAR(a.minY, b.minY, tolerance);
    EXPECT_NEAR(a.maxX, b.maxX, tolerance);
    EXPECT_NEAR(a.maxY, b.maxY, tolerance);
}

TEST_F(GlyphLayout, DoublingTheSizeKeepsTheBaselineAndDoublesTheAdvance)
{
    auto g = Build('H');
    const CDV_Box2d before = BoundsOf(*g);
    const CDV_Box2d cellBefore = g->GetHiliteBox()->GetBoundsInternal();
    const double advance = g->m_dAdvanceWidth, ascent = g->m_dAscent;
    ASSERT_TRUE(g->SetFontSize(false, 0, 2.0));
    const CDV_Box2d after = BoundsOf(*g);
    EXPECT_EQ(g->m_dFontSize, 2.0);
    EXPECT_DOUBLE_EQ(g->m_dAdvanceWidth, 2.0 * advance);
    EXPECT_DOUBLE_EQ(g->m_dAscent, 2.0 * ascent);
    // 'H' stands on the baseline: its bottom stays; it grows about the origin.
    EXPECT_NEAR(after.maxY, before.maxY, 1e-6);
    EXPECT_NEAR(after.maxY - after.minY, 2.0 * (before.maxY - before.minY), 1e-6);
    // The left edge is the side bearing measured from the origin, so it doubles too instead of
    // staying in place.
    EXPECT_NEAR(after.minX, 2.0 * before.minX, 1e-6);
    EXPECT_NEAR(after.maxX, 2.0 * before.maxX, 1e-6);
    // The cell follows: twice as wide, the same baseline (its bottom is the descent below it).
    const CDV_Box2d cell = g->GetHiliteBox()->GetBoundsInternal();
    EXPECT_NEAR(cell.maxX - cell.minX, 2.0 * (cellBefore.maxX - cellBefore.minX), 1e-6);
    // The descent is read after the change and is already doubled, so half of it is what was
    // added. A descent of 0.25 inch would become 0.5 and move the bottom down by 0.25 * 96 = 24.
    EXPECT_NEAR(cell.maxY, cellBefore.maxY + g->m_dDescent / 2.0 * 96.0, 1e-6);
    // The same size again changes nothing; back to 1 restores the outline.
    const int64_t count = GetChangeCount();
    g->SetFontSize(false, 0, 2.0);
    EXPECT_EQ(GetChangeCount(), count);
    g->SetFontSize(false, 0, 1.0);
    ExpectBox(BoundsOf(*g), before);
}

TEST_F(GlyphLayout, VerticalOffsetRaisesHorizontalAndMovesVerticalGlyphsRight)
{
    auto h = Build('H');
    const CDV_Box2d before = BoundsOf(*h);
    ASSERT_TRUE(h->SetVerticalOffset(true, 0.1));
    // 0.1 inch is 9.6 units, subtracted because raising the glyph means a smaller y.
    EXPECT_NEAR(BoundsOf(*h).minY, before.minY - 9.6, 1e-9);
    EXPECT_NEAR(BoundsOf(*h).maxY, before.maxY - 9.6, 1e-9);
    EXPECT_NEAR(BoundsOf(*h).minX, before.minX, 1e-9);
    EXPECT_EQ(h->m_dVerticalOffset, 0.1);

    auto v = Build('H', kVrimGlyphVertical);
    const CDV_Box2d vb = BoundsOf(*v);
    v->SetVerticalOffset(true, 0.1);
    EXPECT_NEAR(BoundsOf(*v).minX, vb.minX + 9.6, 1e-9);
    EXPECT_NEAR(BoundsOf(*v).minY, vb.minY, 1e-9);

    // On a path the offset waits for the layout unless applied.
    auto p = Build('H', kVrimGlyphOnPath);
    const CDV_Box2d pb = BoundsOf(*p);
    // With false the offset is only stored, so the outline must not move yet.
    p->SetVerticalOffset(false, 0.1);
    ExpectBox(BoundsOf(*p), pb);
    EXPECT_EQ(p->m_dVerticalOffset, 0.1);
}

TEST_F(GlyphLayout, TrackingChangesOnlyTheAdvance)
{
    auto g = Build('H');
    const CDV_Box2d before = BoundsOf(*g);
    const double advance = g->m_dAdvanceWidth;
    g->SetTracking(1.5);
    // Tracking is a factor on the advance. Setting it back to 1 has to give the original advance,
    // so the factors must not pile up.
    EXPECT_DOUBLE_EQ(g->m_dAdvanceWidth, 1.5 * advance);
    // A tolerance of 0 asks for identical boxes: the outline must not be touched at all.
    ExpectBox(BoundsOf(*g), before, 0.0);
    g->SetTracking(1.0);
    EXPECT_DOUBLE_EQ(g->m_dAdvanceWidth, advance);
}

TEST_F(GlyphLayout, WidthFactorScalesAboutTheLeftEdge)
{
    auto g = Build('H');
    const CDV_Box2d before = BoundsOf(*g);
    ASSERT_TRUE(g->SetFontWidth(true, 2.0));
    const CDV_Box2d after = BoundsOf(*g);
    EXPECT_NEAR(after.minX, before.minX, 1e-6);
    EXPECT_NEAR(after.maxX - after.minX, 2.0 * (before.maxX - before.minX), 1e-6);
    EXPECT_NEAR(after.maxY, before.maxY, 1e-9);
    // Without applying, only the factor is stored.
    auto h = Build('H');
    h->SetFontWidth(false, 3.0);
    EXPECT_EQ(h->m_dWidthFactor, 3.0);
    ExpectBox(BoundsOf(*h), before);
}

TEST_F(GlyphLayout, SizeModeFitsTheInkAndModeNoneRestoresIt)
{
    auto g = Build('o');
    const CDV_Box2d before = BoundsOf(*g);
    const double ink = (before.maxY - before.minY) / 96.0;
    // Makes sure that the ink is clearly smaller than the em, so fitting it really has to enlarge
    // the glyph.
    ASSERT_GT(ink, 0.3);
    ASSERT_LT(ink, 0.7);
    const double advance = g->m_dAdvanceWidth;
    ASSERT_TRUE(g->SetSizeMode(kVrimSizeModeProportional, false));
    CDV_Box2d fit = BoundsOf(*g);
    // The ink fills the em in both directions, keeping its left edge and lowest point.
    EXPECT_NEAR(fit.maxY - fit.minY, 96.0, 1e-6);
    EXPECT_NEAR(fit.maxX - fit.minX, (before.maxX - before.minX) / ink, 1e-6);
    EXPECT_NEAR(fit.minX, before.minX, 1e-6);
    EXPECT_NEAR(fit.maxY, before.maxY, 1e-6);
    // The scale is the em divided by the ink height. With an ink of 0.5 inch the factor would be
    // 2, and outline width and advance would both double.
    EXPECT_NEAR(g->m_dAdvanceWidth, advance / ink, 1e-9);
    EXPECT_NEAR(g->m_dFixScaleY, 1.0 / ink, 1e-12);

    // Applying the same size again keeps the glyph fitted.
    g->SetFontSize(true, 1, 1.0);
    fit = BoundsOf(*g);
    EXPECT_NEAR(fit.maxY - fit.minY, 96.0, 1e-6);
    EXPECT_NEAR(g->m_dAdvanceWidth, advance / ink, 1e-9);

    // Fit height stretches only vertically.
    g->SetSizeMode(kVrimSizeModeFitHeight, false);
    fit = BoundsOf(*g);
    EXPECT_NEAR(fit.maxY - fit.minY, 96.0, 1e-6);
    EXPECT_NEAR(fit.maxX - fit.minX, before.maxX - before.minX, 1e-6);

    g->SetSizeMode(kVrimSizeModeNone, false);
    ExpectBox(BoundsOf(*g), before);
    EXPECT_NEAR(g->m_dAdvanceWidth, advance, 1e-12);
    EXPECT_EQ(g->m_dFixScaleX, 1.0);
}

TEST_F(GlyphLayout, SizeModesLeaveSpacesAndLineBreaksAlone)
{
    // A space and a line feed (10) have no ink height to fit, so the mode must leave their scale
    // and advance alone.
    for (uint16_t c : {uint16_t(' '), uint16_t(10)}) {
        auto g = Build(c);
        const double advance = g->m_dAdvanceWidth;
        g->SetSizeMode(kVrimSizeModeProportional, false);
        EXPECT_EQ(g->m_dFixScaleX, 1.0);
        EXPECT_EQ(g->m_dAdvanceWidth, advance);
    }
}

TEST_F(GlyphLayout, RotationWithLinkZeroAlsoSkewsAndLinkOneOnlyRotates)
{
    auto g = Build('H');
    g->SetRotation(30.0);
    EXPECT_EQ(g->m_dRotation, 30.0);
    EXPECT_EQ(g->m_dSkew, 30.0);
    const int64_t count = GetChangeCount();
    g->SetRotation(30.0);
    EXPECT_EQ(GetChangeCount(), count);

    auto h = Build('H');
    // The link has to be set before the rotation, as with link 0 the skew would already have
    // followed it.
    h->SetAngleLink(1);
    h->SetRotation(30.0);
    EXPECT_EQ(h->m_dRotation, 30.0);
    EXPECT_EQ(h->m_dSkew, 0.0);
    // Link 0 again: the skew follows the rotation.
    h->SetAngleLink(0);
    // Setting the link brings the skew to 30 at once, without another call of SetRotation.
    EXPECT_EQ(h->m_dSkew, 30.0);
}

TEST_F(GlyphLayout, RotationTurnsTheOutlineAboutItsCentreAndBackToZeroRestoresIt)
{
    // A tall, narrow letter, so swapped width and height cannot be mistaken for an unchanged box.
    auto g = Build('I');
    const CDV_Box2d before = BoundsOf(*g);
    g->SetRotation(90.0);
    const CDV_Box2d turned = BoundsOf(*g);
    // A quarter turn swaps width and height about the same centre.
    EXPECT_NEAR(turned.maxX - turned.minX, before.maxY - before.minY, 1e-6);
    EXPECT_NEAR(turned.maxY - turned.minY, before.maxX - before.minX, 1e-6);
    EXPECT_NEAR((turned.minX + turned.maxX) / 2, (before.minX + before.maxX) / 2, 1e-6);
    EXPECT_NEAR((turned.minY + turned.maxY) / 2, (before.minY + before.maxY) / 2, 1e-6);
    // Moving keeps the turn.
    g->Translate(5, 1.0, 0.0);
    EXPECT_NEAR(BoundsOf(*g).minX, turned.minX + 96.0, 1e-6);
    EXPECT_NEAR(BoundsOf(*g).maxY - BoundsOf(*g).minY, turned.maxY - turned.minY, 1e-6);
    // Moved back before the turn is removed, so the result can be compared with the box from the
    // beginning.
    g->Translate(5, -1.0, 0.0);
    g->SetRotation(0.0);
    ExpectBox(BoundsOf(*g), before);
}

TEST_F(GlyphLayout, JustificationOffsetStoresTheRequestedOffset)
{
    auto g = Build('H');
    const CDV_Box2d before = BoundsOf(*g);
    g->SetJustifyOffset(0.5, 0.0);
    EXPECT_NEAR(BoundsOf(*g).minX, before.minX + 48.0, 1e-9);
    EXPECT_NEAR(g->m_dJustifyX, 48.0, 1e-12);
    // Asking for the same offset again leaves the glyph where it is.
    g->SetJustifyOffset(0.5, 0.0);
    EXPECT_NEAR(BoundsOf(*g).minX, before.minX + 48.0, 1e-9);
    // The new offset replaces the old one, so the glyph moves only by the difference: from 48 to
    // 24 units, 24 to the left.
    g->SetJustifyOffset(0.25, 0.0);
    EXPECT_NEAR(BoundsOf(*g).minX, before.minX + 24.0, 1e-9);
    // An alignment pass replaces both offsets.
    g->SetAlignOffset(1.0, 0.0);
    // The 24 units of justification are taken back first, so the glyph ends at 96 and not at 120.
    EXPECT_NEAR(BoundsOf(*g).minX, before.minX + 96.0, 1e-9);
    EXPECT_EQ(g->m_dJustifyX, 0.0);
    EXPECT_NEAR(g->m_dAlignX, 96.0, 1e-12);
}

TEST_F(GlyphLayout, OffsetsAreInInchesAtTheGlyphsSize)
{
    auto g = Build('H');
    g->SetFontSize(false, 0, 2.0);
    const CDV_Box2d before = BoundsOf(*g);
    g->SetAlignOffset(1.0, 0.0);
    // The font size does not scale the offset: 1 inch stays 96 units at size 2 and does not become
    // 192.
    EXPECT_NEAR(BoundsOf(*g).minX, before.minX + 96.0, 1e-9);
    // The justification comes second because SetAlignOffset would reset it. In this order they add
    // up to 96 + 48 = 144.
    g->SetJustifyOffset(0.5, 0.0);
    EXPECT_NEAR(BoundsOf(*g).minX, before.minX + 96.0 + 48.0, 1e-9);
}

TEST_F(GlyphLayout, GlyphParametersApplyTheirAttributes)
{
    auto plain = Build('H');
    auto g = std::make_unique<CDV_VrimObjectGlyph>();
    CDV_VrimGlyphParams p;
    p.m_nCharacter = 'H';
    p.m_pFont = &m_font;
    p.m_dSize = 3.0;
    p.m_dTracking = 2.0;
    p.m_dVerticalOffset = 0.1;
    p.m_dWidthFactor = 2.0;
    ASSERT_TRUE(g->SetGlyph(p));
    EXPECT_EQ(g->m_dRequestedSize, 3.0);
    // The size in the parameters is only recorded as the requested size. The glyph is still built
    // at size 1, so the checks below contain no factor of 3.
    EXPECT_EQ(g->m_dFontSize, 1.0);
    // The factor 2 comes from the tracking alone. The width factor widens the outline but not the
    // advance, which would otherwise be four times as large.
    EXPECT_DOUBLE_EQ(g->m_dAdvanceWidth, 2.0 * plain->m_dAdvanceWidth);
    EXPECT_NEAR(BoundsOf(*g).maxY, BoundsOf(*plain).maxY - 9.6, 1e-9);
    EXPECT_NEAR(BoundsOf(*g).maxX - BoundsOf(*g).minX, 2.0 * (BoundsOf(*plain).maxX - BoundsOf(*plain).minX), 1e-6);
}

}  // namespace

}  // namespace glyph_layout_test
