// Glyph objects built from the fixture fonts: outlines of both routes, metrics, line breaks,
// single-line glyphs, clones, highlight colours, caret and hit side.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <memory>

#include "document/CDV_VrimHighlightBox.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "geometry/CDV_VrimSubpath.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "TextTestFonts.h"

namespace glyph_object_test {

namespace {

using vrimtest::TextTestFontFile;

// FreeType's own unscaled values of a character of a font file: the oracle of the file route.
struct FaceValues
{
    // All three are in font units. The zeros stay in place when any FreeType step fails, so a
    // caller has to check unitsPerEm before dividing by it.
    double unitsPerEm = 0, advance = 0, bearing = 0;
};

// Opens a library and a face of its own, so the expected numbers do not pass through the glyph
// classes under test. Failures are not reported here but show as zeros in the result.
FaceValues ReadFace(const std::string& file, uint16_t character)
{
    FaceValues v;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return v;
    if (FT_New_Face(library, file.c_str(), 0, &face) == 0) {
        // FT_LOAD_NO_SCALE leaves the metrics in font units, so no character size has to be set
        // first. A character the font lacks gets index 0, which loads the font's missing-glyph
        // shape instead of failing.
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) == 0) {
            v.unitsPerEm = face->units_per_EM;
            v.advance = static_cast<double>(face->glyph->metrics.horiAdvance);
            v.bearing = static_cast<double>(face->glyph->metrics.horiBearingX);
        }
        // The face belongs to the library, so it is released first, and on this path only, because
        // a failed FT_New_Face leaves nothing to release.
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return v;
}

class GlyphObject : public ::testing::Test
{
protected:
    // A fatal assertion in SetUp makes GoogleTest skip the test body, so the tests can rely on
    // m_font being loaded.
    void SetUp() override
    {
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        m_file = TextTestFontFile("DejaVuSans.ttf");
        ASSERT_TRUE(m_font.LoadFromFile(CDV_Path(m_file)));
    }

    // A null font means the fixture's DejaVu Sans. The caller owns the glyph returned.
    std::unique_ptr<CDV_VrimObjectGlyph> Build(uint16_t character, CDV_VrimFont* font = nullptr, int type = 0)
    {
        auto g = std::make_unique<CDV_VrimObjectGlyph>();
        CDV_VrimGlyphParams p;
        p.m_nCharacter = character;
        p.m_pFont = font ? font : &m_font;
        p.m_nGlyphType = type;
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
        // After a failure the caller still gets a non-null glyph, just not a properly built one.
        EXPECT_TRUE(g->SetGlyph(p));
        return g;
    }

    // Kept beside the font so that ReadFace can open the very file m_font was loaded from.
    std::string m_file;
    CDV_VrimFont m_font;
};

// An empty list counts as closed, so the tests check for at least one subpath before they rely on
// this.
bool AllClosed(const CDV_VrimPathList& list)
{
    for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
        if (!list.GetSubpath(i)->m_bClosed)
            return false;
    return true;
}

// Expecting false here is stronger than expecting AllClosed to be false: it demands that each
// contour is open, not just one of them. An empty list gives false too.
bool AnyClosed(const CDV_VrimPathList& list)
{
    for (int64_t i = 0; i < list.GetSubpathCount(); ++i)
        if (list.GetSubpath(i)->m_bClosed)
            return true;
    return false;
}

TEST(GlyphObjectBasics, NewGlyphHasKindFiveAndItsDefaults)
{
    CDV_VrimObjectGlyph g;
    EXPECT_EQ(g.m_nKind, 5);
    EXPECT_EQ(g.m_dEmSize, 96.0);
    EXPECT_EQ(g.GetLine(), 1);
    EXPECT_EQ(g.m_dFontSize, 1.0);
    ASSERT_NE(g.GetHiliteBox(), nullptr);
    EXPECT_EQ(g.GetHiliteBox()->m_nKind, 6);
    EXPECT_DOUBLE_EQ(g.m_dUnitFactor, g_dUnitsPerInch / 96.0);
}

TEST(GlyphObjectBasics, NoFontBuildsNothing)
{
    CDV_VrimObjectGlyph g;
    CDV_VrimGlyphParams p;
    p.m_nCharacter = 'A';
    // Without a font both calls report failure through their result, and the path list stays empty
    // rather than half built.
    EXPECT_FALSE(g.SetGlyph(p));
    EXPECT_FALSE(g.SetFont(nullptr, nullptr));
    EXPECT_EQ(g.m_pathList.GetSubpathCount(), 0);
}

TEST_F(GlyphObject, FileFontOutlineIsClosedAndMeasuredInInchesPerEm)
{
    const FaceValues face = ReadFace(m_file, 'H');
    ASSERT_GT(face.unitsPerEm, 0);
    auto g = Build('H');
    EXPECT_EQ(g->GetCharacter(), 'H');
    EXPECT_EQ(g->m_nFtUnitsPerEm, face.unitsPerEm);
    // The scale turns font units into the 96-unit em. With 2048 units per em it would be 96 / 2048
    // = 0.046875.
    EXPECT_DOUBLE_EQ(g->m_dFtScale, 96.0 / face.unitsPerEm);
    ASSERT_GT(g->m_pathList.GetSubpathCount(), 0);
    EXPECT_TRUE(AllClosed(g->m_pathList));
    // Advance and bearing are fractions of the em, not outline units: an advance of 1540 in a
    // 2048-unit font would be stored as about 0.752. Multiplying by 96 gives outline units, as the
    // highlight box check below does.
    EXPECT_DOUBLE_EQ(g->m_dAdvanceWidth, face.advance / face.unitsPerEm);
    EXPECT_DOUBLE_EQ(g->m_dLeftBearing, face.bearing / face.unitsPerEm);
    EXPECT_EQ(g->m_dRightBearing, 0.0);
    // The descent is stored positive; ascent and descent share the em.
    EXPECT_GT(g->m_dDescent, 0.0);
    EXPECT_NEAR(g->m_dAscent + g->m_dDescent, 1.0, 1e-9);
    // 'H' stands on the baseline, which lies ascent × 96 below the top of the em.
    EXPECT_NEAR(g->GetBoundsInternal().maxY, g->m_dAscent * 96.0, 1e-6);
    EXPECT_STREQ(g->m_strName.GetBuffer(), "H");
    EXPECT_STREQ(g->m_strSourceName.GetBuffer(), m_font.GetName().GetBuffer());
    // The highlight box is the cell: advance wide, ascent + descent high.
    const CDV_Box2d& box = g->GetHiliteBox()->GetBoundsInternal();
    EXPECT_NEAR(box.maxX - box.minX, g->m_dAdvanceWidth * 96.0, 1e-9);
    EXPECT_NEAR(box.maxY - box.minY, 96.0, 1e-9);
}

TEST_F(GlyphObject, LineBreakHasNoPathNoAdvanceButAHighlightBox)
{
    // A letter first, so that the face's slot holds a glyph with an advance.
    auto letter = Build('W');
    ASSERT_GT(letter->m_dAdvanceWidth, 0.0);
    auto g = Build(10);
    EXPECT_TRUE(g->IsLineBreak());
    EXPECT_EQ(g->m_pathList.GetSubpathCount(), 0);
    EXPECT_EQ(g->m_dAdvanceWidth, 0.0);
    // The cell must exist although there is nothing to draw; its height is still the full em of
    // 96.
    EXPECT_EQ(g->GetHiliteBox()->GetSubpathCount(), 1);
    const CDV_Box2d& box = g->GetHiliteBox()->GetBoundsInternal();
    EXPECT_NEAR(box.maxY - box.minY, 96.0, 1e-9);
}

TEST_F(GlyphObject, SpaceHasAnAdvanceAndAnEmptyOutline)
{
    auto g = Build(' ');
    EXPECT_EQ(g->m_pathList.GetSubpathCount(), 0);
    EXPECT_GT(g->m_dAdvanceWidth, 0.0);
    // A space adds no step to the fingerprint, so its sums stay at the origin. Its horizontal
    // extent cannot come from ink and runs from 0 to the advance instead.
    EXPECT_EQ(g->m_nOutlineSteps, 0);
    EXPECT_EQ(g->m_ptMoveSum, CDV_Point());
    EXPECT_EQ(g->m_dEmXMin, 0.0);
    EXPECT_DOUBLE_EQ(g->m_dEmXMax, g->m_dAdvanceWidth * 96.0);
}

TEST_F(GlyphObject, SingleLineGlyphsStayOpenAndUnfilled)
{
    // A copy, so that the single-line flag does not reach m_font, which the ordinary glyph at the
    // end of this test is built from.
    CDV_VrimFont strokes = m_font;
    strokes.SetSingleLine(true);
    // 'H' is drawn with straight contours whose last point is not the first: they stay open.
    auto h = Build('H', &strokes);
    EXPECT_TRUE(h->IsSingleLine());
    ASSERT_GT(h->m_pathList.GetSubpathCount(), 0);
    EXPECT_FALSE(AnyClosed(h->m_pathList));
    EXPECT_EQ(h->m_nFillType, 0);
    // Asking a single-line glyph for a fill is ignored without an error, and the type stays 0.
    h->SetFillType(1);
    EXPECT_EQ(h->m_nFillType, 0);
    // 'o' is two curves that wrap to their start: the ends meet and the contours close.
    auto o = Build('o', &strokes);
    ASSERT_EQ(o->m_pathList.GetSubpathCount(), 2);
    EXPECT_TRUE(AllClosed(o->m_pathList));
    // An ordinary glyph takes the fill asked for.
    auto plain = Build('H');
    // Set to 0 first so that the 1 checked below must come from the second call and not from the
    // state the glyph was built with.
    plain->SetFillType(0);
    plain->SetFillType(1);
    EXPECT_EQ(plain->m_nFillType, 1);
}

TEST_F(GlyphObject, EqualCharactersHaveEqualFingerprints)
{
    auto a = Build('H'), b = Build('H'), c = Build('I');
    EXPECT_TRUE(a->HasSameOutline(b.get()));
    EXPECT_FALSE(a->HasSameOutline(c.get()));
    // Rules out a trivial match: two glyphs without any recorded steps would have equal sums and
    // counts as well.
    EXPECT_GT(a->m_nOutlineSteps, 0);
}

TEST_F(GlyphObject, SystemFontGoesThroughThePlatformRoute)
{
    CDV_VrimFont system;
    ASSERT_TRUE(system.SetSystemFontByName("DejaVuSans"));
    auto g = Build('H', &system);
    // Zero font units per em tells that the FreeType file route was not taken. The platform route
    // has its own scale from a 1024-unit em, 96 / 1024 = 0.09375.
    EXPECT_EQ(g->m_nFtUnitsPerEm, 0);
    EXPECT_DOUBLE_EQ(g->m_dPlatformScale, 96.0 / 1024.0);
    ASSERT_GT(g->m_pathList.GetSubpathCount(), 0);
    EXPECT_TRUE(AllClosed(g->m_pathList));
    // The same letter from the same face: the same advance and the same ink height.
    auto file = Build('H');
    EXPECT_NEAR(g->m_dAdvanceWidth, file->m_dAdvanceWidth, 1e-9);
    const CDV_Box2d& a = g->GetBoundsInternal();
    const CDV_Box2d& b = file->GetBoundsInternal();
    EXPECT_NEAR(a.maxY - a.minY, b.maxY - b.minY, 1e-6);
    // The ascent shift puts the baseline ascent × 96 below the top.
    EXPECT_NEAR(a.maxY, g->m_dAscent * 96.0, 1e-6);
    // The line break rules hold on this route too: no advance and no path.
    auto lineBreak = Build(10, &system);
    EXPECT_EQ(lineBreak->m_dAdvanceWidth, 0.0);
    EXPECT_EQ(lineBreak->m_pathList.GetSubpathCount(), 0);
}

// Clone takes flag bits: 1 copies the outline and 2 keeps the id. So 3 gives a full copy with the
// same id, 1 a copy with a new id, and 0 neither.
TEST_F(GlyphObject, CloneKeepsIdOnlyWithFlagTwoAndCarriesTheEmAndSingleLineFlag)
{
    CDV_VrimFont strokes = m_font;
    strokes.SetSingleLine(true);
    auto g = Build('H', &strokes);
    // Em size and line are moved off their defaults of 96 and 1; otherwise a clone that merely ran
    // the constructor would pass the checks below.
    g->m_dEmSize = 1024.0;
    g->SetLine(3);
    std::unique_ptr<CDV_VrimObject> same(g->Clone(3, 0));
    std::unique_ptr<CDV_VrimObject> other(g->Clone(1, 0));
    EXPECT_EQ(same->m_nId, g->m_nId);
    EXPECT_NE(other->m_nId, g->m_nId);
    auto* c = dynamic_cast<CDV_VrimObjectGlyph*>(same.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_dEmSize, 1024.0);
    EXPECT_TRUE(c->IsSingleLine());
    EXPECT_EQ(c->GetLine(), 3);
    EXPECT_EQ(c->GetCharacter(), 'H');
    EXPECT_EQ(c->m_dAdvanceWidth, g->m_dAdvanceWidth);
    EXPECT_EQ(c->m_pathList.GetSubpathCount(), g->m_pathList.GetSubpathCount());
    // Each glyph has a highlight box of its own. A shared one would tie the clone's cell to the
    // original's.
    EXPECT_NE(c->GetHiliteBox(), g->GetHiliteBox());
    EXPECT_TRUE(c->HasSameOutline(g.get()));
    // Without flag 1 the outline is not copied.
    std::unique_ptr<CDV_VrimObject> bare(g->Clone(0, 0));
    EXPECT_EQ(bare->m_pathList.GetSubpathCount(), 0);
}

TEST(GlyphObjectBasics, HighlightTurnsStrongerOnlyWhenEveryComponentIsAtLeast171)
{
    struct Case
    {
        int r, g, b;
        bool strong;
    };
    // The cases sit on both sides of the limit. {170, 255, 255} is bright on average yet not
    // strong, because a single component below 171 decides.
    const Case cases[] = {{0, 0, 0, false}, {171, 171, 170, false}, {170, 255, 255, false},
                          {171, 171, 171, true}, {255, 255, 255, true}};
    for (const Case& c : cases) {
        CDV_VrimObjectGlyph g;
        // Components are stored as fractions, so the limit lies between 170 / 255 = 0.667 and 171
        // / 255 = 0.671.
        g.m_clrFill = CDV_Color(c.r / 255.0, c.g / 255.0, c.b / 255.0);
        const uint32_t argb = g.GetHighlightColor().ToARGB();
        const uint32_t expected = c.strong ? 0xFFFF8932u : 0xFFFFD5B5u;  // 0xFFBBGGRR
        EXPECT_EQ(argb, expected) << c.r << "," << c.g << "," << c.b;
    }
}

TEST_F(GlyphObject, HitSideSplitsTheCellAndCaretUsesItsEdges)
{
    auto g = Build('H');
    const CDV_Box2d box = g->GetHiliteBox()->GetBoundsInternal();
    const double midY = (box.minY + box.maxY) / 2.0;
    // HitSide gives -1 for the left half, 1 for the right half and 0 outside the cell, whether the
    // point misses it sideways or, as in the last case, below.
    EXPECT_EQ(g->HitSide(box.minX + 1.0, midY), -1);
    EXPECT_EQ(g->HitSide(box.maxX - 1.0, midY), 1);
    EXPECT_EQ(g->HitSide(box.maxX + 1.0, midY), 0);
    EXPECT_EQ(g->HitSide(box.minX + 1.0, box.maxY + 1.0), 0);
    double x1, y1, x2, y2;
    // True asks for the edge before the character and false for the one after it. In horizontal
    // text both are upright lines as high as the cell.
    g->GetCaretEdge(true, &x1, &y1, &x2, &y2);
    EXPECT_DOUBLE_EQ(x1, box.minX);
    EXPECT_DOUBLE_EQ(x2, box.minX);
    EXPECT_DOUBLE_EQ(std::abs(y2 - y1), box.maxY - box.minY);
    g->GetCaretEdge(false, &x1, &y1, &x2, &y2);
    EXPECT_DOUBLE_EQ(x1, box.maxX);
    // Upside down on a path the sides swap.
    auto p = Build('H', nullptr, kVrimGlyphOnPath);
    p->m_dPathAngle = 180.0;
    EXPECT_EQ(p->HitSide(box.minX + 1.0, midY), 1);
    // A moderate tilt does not swap the sides, and neither does a negative angle as such.
    p->m_dPathAngle = -30.0;
    EXPECT_EQ(p->HitSide(box.minX + 1.0, midY), -1);
}

TEST_F(GlyphObject, NewFontRebuildsTheOutlineKeepingSizeTrackingAndBaseline)
{
    CDV_VrimFont serif;
    ASSERT_TRUE(serif.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSerif.ttf"))));
    // Built at size 1 without tracking or shift, so it supplies the plain serif values that the
    // changed glyph is measured against.
    auto reference = Build('H', &serif);
    auto g = Build('H');
    g->SetFontSize(false, 0, 2.0);
    g->SetTracking(1.5);
    g->Translate(5, 1.0, 1.0);
    // Copied by value, because SetFont rebuilds the outline and the old bounds are still needed
    // afterwards.
    const CDV_Box2d before = g->GetBoundsInternal();
    ASSERT_TRUE(g->SetFont(&serif, nullptr));
    EXPECT_STREQ(g->GetFont().GetName().GetBuffer(), serif.GetName().GetBuffer());
    EXPECT_STREQ(g->m_strSourceName.GetBuffer(), serif.GetName().GetBuffer());
    // The fingerprint matches although one glyph is twice as large and has been moved, so size and
    // translation do not enter it.
    EXPECT_TRUE(g->HasSameOutline(reference.get()));
    EXPECT_EQ(g->m_dFontSize, 2.0);
    // Tracking and size both multiply the advance: a reference advance of 0.8 would become 1.5 * 2
    // * 0.8 = 2.4. The ascent follows the size alone.
    EXPECT_DOUBLE_EQ(g->m_dAdvanceWidth, 1.5 * 2.0 * reference->m_dAdvanceWidth);
    EXPECT_DOUBLE_EQ(g->m_dAscent, 2.0 * reference->m_dAscent);
    // The serif 'H' has the sans one's baseline and is twice the reference, moved by an inch.
    const CDV_Box2d after = g->GetBoundsInternal();
    const CDV_Box2d& r = reference->GetBoundsInternal();
    // The ascent was just shown to be twice the reference, so the bracket comes to zero and the
    // feet of both letters must lie at the same height.
    EXPECT_NEAR(after.maxY, before.maxY + (reference->m_dAscent * 2.0 - g->m_dAscent) * 96.0, 1e-6);
    EXPECT_NEAR(after.maxX - after.minX, 2.0 * (r.maxX - r.minX), 1e-6);
    // The bearing doubles with the size, and the one-inch shift adds 96 units on top, so the
    // rebuild must not lose the translation.
    EXPECT_NEAR(after.minX, 2.0 * r.minX + 96.0, 1e-6);
}

TEST_F(GlyphObject, VrimInDejaVuSansGivesClosedOutlines)
{
    CDV_VrimFont system;
    ASSERT_TRUE(system.SetSystemFontByName("DejaVuSans"));
    for (char c : std::string("Vrim")) {
        auto g = Build(static_cast<uint16_t>(c), &system);
        ASSERT_GT(g->m_pathList.GetSubpathCount(), 0) << c;
        EXPECT_TRUE(AllClosed(g->m_pathList)) << c;
        EXPECT_EQ(g->m_nFillType, 1) << c;
    }
}

TEST_F(GlyphObject, VerticalCaretIsOneSizeWideAcrossTheCell)
{
    auto g = Build('H', nullptr, kVrimGlyphVertical);
    EXPECT_EQ(g->m_dAdvanceWidth, 1.0);
    const CDV_Box2d box = g->GetHiliteBox()->GetBoundsInternal();
    double x1, y1, x2, y2;
    g->GetCaretEdge(true, &x1, &y1, &x2, &y2);
    EXPECT_DOUBLE_EQ(y1, box.minY);
    EXPECT_DOUBLE_EQ(y2, box.minY);
    EXPECT_NEAR(x2 - x1, 96.0, 1e-9);
    EXPECT_NEAR((x1 + x2) / 2.0, (box.minX + box.maxX) / 2.0, 1e-9);
    g->GetCaretEdge(false, &x1, &y1, &x2, &y2);
    EXPECT_DOUBLE_EQ(y1, box.maxY);
    const double midX = (box.minX + box.maxX) / 2.0;
    // The split runs from top to bottom here: near the upper edge counts as before, near the lower
    // edge as after.
    EXPECT_EQ(g->HitSide(midX, box.minY + 1.0), -1);
    EXPECT_EQ(g->HitSide(midX, box.maxY - 1.0), 1);
}

TEST_F(GlyphObject, SizeModeFromTheParametersFitsTheNewGlyph)
{
    auto plain = Build('o');
    // Built by hand because Build has no parameter for the size mode.
    auto g = std::make_unique<CDV_VrimObjectGlyph>();
    CDV_VrimGlyphParams p;
    p.m_nCharacter = 'o';
    p.m_pFont = &m_font;
    p.m_nSizeMode = kVrimSizeModeProportional;
    ASSERT_TRUE(g->SetGlyph(p));
    EXPECT_EQ(g->m_nSizeMode, kVrimSizeModeProportional);
    EXPECT_EQ(g->m_nPrevSizeMode, kVrimSizeModeProportional);
    const CDV_Box2d& b = g->GetBoundsInternal();
    const CDV_Box2d& a = plain->GetBoundsInternal();
    // The ink itself, not the cell, is stretched to the full 96 units. It grows from its lower
    // left corner, so the foot and the left edge stay where the plain 'o' has them.
    EXPECT_NEAR(b.maxY - b.minY, 96.0, 1e-6);
    EXPECT_NEAR(b.maxY, a.maxY, 1e-6);
    EXPECT_NEAR(b.minX, a.minX, 1e-6);
}

}  // namespace

}  // namespace glyph_object_test
