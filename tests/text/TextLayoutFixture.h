// The fixture of the texts whose glyphs follow a path or an arc: glyphs of the fixture font, the
// real text registration and the geometry a placed glyph shows (baseline origin, direction and
// the middle of its ink), read from its highlight box.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/CDV_VrimHighlightBox.h"
#include "foundation/CDV_Path.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
#include "text/CDV_VrimTextRegistration.h"
#include "TextTestFonts.h"

namespace vrimtest {

struct GlyphPlace
{
    double ox = 0, oy = 0;  // baseline origin
    double dx = 1, dy = 0;  // unit direction of the baseline
    double mx = 0, my = 0;  // baseline point under the middle of the ink
    double Angle() const { return std::atan2(dy, dx) * 57.29577951308232; }
};

class TextLayoutFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(UseTextTestFonts().empty());
        RegisterTextClasses();
        ASSERT_TRUE(m_font.LoadFromFile(CDV_Path(TextTestFontFile("DejaVuSans.ttf"))));
    }

    CDV_VrimObjectGlyph* Build(char16_t character, double size = 1.0)
    {
        auto* g = new CDV_VrimObjectGlyph();
        CDV_VrimGlyphParams p;
        p.m_nCharacter = character;
        p.m_pFont = &m_font;
        p.m_dSize = size;
        EXPECT_TRUE(g->SetGlyph(p));
        return g;
    }

    // Types the characters; answers how many the text took.
    int Type(CDV_VrimObjectGroupText& text, const std::u16string& characters, double size = 1.0)
    {
        int taken = 0;
        for (char16_t c : characters) {
            CDV_VrimObjectGlyph* g = Build(c, size);
            if (!text.TypeGlyph(g, nullptr)) {
                delete g;
                continue;
            }
            text.ApplyRequestedSize(g);
            ++taken;
        }
        return taken;
    }

    // The distance from a glyph's origin to the middle of its ink (internal units).
    static double InkMiddle(const CDV_VrimObjectGlyph* g)
    {
        const double l = std::fabs(g->m_dLeftBearing), r = std::fabs(g->m_dRightBearing);
        return 96.0 * (l + (g->m_dAdvanceWidth - l - r) * 0.5);
    }

    static GlyphPlace Place(CDV_VrimObjectGlyph* g)
    {
        double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0, tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0;
        g->GetHiliteBox()->GetLeftEdge(&lx1, &ly1, &lx2, &ly2);
        g->GetHiliteBox()->GetTopEdge(&tx1, &ty1, &tx2, &ty2);
        GlyphPlace p;
        const double tl = std::hypot(tx2 - tx1, ty2 - ty1);
        p.dx = (tx2 - tx1) / tl;
        p.dy = (ty2 - ty1) / tl;
        // Down the left edge from the top by the ascent: the baseline origin.
        const double ll = std::hypot(lx2 - lx1, ly2 - ly1);
        const double a = g->m_dAscent * 96.0;
        p.ox = lx1 + (lx2 - lx1) / ll * a;
        p.oy = ly1 + (ly2 - ly1) / ll * a;
        const double c = InkMiddle(g);
        p.mx = p.ox + p.dx * c;
        p.my = p.oy + p.dy * c;
        return p;
    }

    CDV_VrimFont m_font;
};

}  // namespace vrimtest
