// Colours that records nearly always leave at one default: they read as the default, take
// storage only for a different colour (every component counts, not only those of the model) and
// copies keep their own values.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/CDV_Color.h"
#include "geometry/CDV_VrimColorSlot.h"
#include "geometry/CDV_VrimSubpath.h"

namespace color_slot_test {

CDV_Color FromRgb(uint32_t packed)
{
    CDV_Color c;
    c.SetFromRgbValue(packed);
    return c;
}

TEST(ColorSlot, ReadsAsTheDefaultWithoutStorage)
{
    CDV_VrimColorSlot<0xFFFFFF> white;
    EXPECT_FALSE(white.HasStorage());
    EXPECT_TRUE(white->IsWhite());
    EXPECT_EQ(white->fAlpha, 1.0);
    EXPECT_EQ(white->nColorMode, kDV_ColorModelRGB);

    white = FromRgb(0xFFFFFF);  // the default again: still nothing stored
    EXPECT_FALSE(white.HasStorage());

    CDV_VrimColorSlot<0> black;
    EXPECT_EQ(black->fRed, 0.0);
    EXPECT_EQ(black->fBlack, 0.0);  // CMYK 0, as a colour made from the packed value 0
    EXPECT_EQ(black->nColorMode, kDV_ColorModelRGB);
    black = CDV_Color();
    EXPECT_FALSE(black.HasStorage());
}

TEST(ColorSlot, StoresEveryDifferentColour)
{
    CDV_VrimColorSlot<0> slot;
    slot = FromRgb(0x0000FF);
    ASSERT_TRUE(slot.HasStorage());
    EXPECT_EQ(slot->fRed, 1.0);
    EXPECT_EQ(slot->fBlue, 0.0);

    // Equal to black by the colour's own comparison (RGB model), yet a different record.
    CDV_VrimColorSlot<0> cmyk;
    CDV_Color odd;
    odd.fCyan = 0.5;
    ASSERT_TRUE(odd == CDV_Color());
    cmyk = odd;
    ASSERT_TRUE(cmyk.HasStorage());
    EXPECT_EQ(cmyk->fCyan, 0.5);

    // Once stored, storing the default keeps the storage and reads the default.
    slot = FromRgb(0);
    EXPECT_TRUE(slot.HasStorage());
    EXPECT_EQ(slot->fRed, 0.0);
    slot.Reset();
    EXPECT_FALSE(slot.HasStorage());
}

TEST(ColorSlot, CopiesKeepTheirOwnValues)
{
    CDV_VrimColorSlot<0xFFFFFF> a;
    a.Edit().SetFromRgbValue(0x00FF00);
    CDV_VrimColorSlot<0xFFFFFF> b(a);
    a.Edit().SetFromRgbValue(0x000000);
    EXPECT_EQ(b->fGreen, 1.0);
    EXPECT_EQ(b->fRed, 0.0);
    EXPECT_EQ(a->fGreen, 0.0);

    CDV_VrimColorSlot<0xFFFFFF> plain;
    b = plain;
    EXPECT_FALSE(b.HasStorage());
    EXPECT_TRUE(b->IsWhite());
}

// A subpath carries white without storage; a set colour travels with the clone at base.
TEST(ColorSlot, SubpathColour)
{
    CDV_VrimSubpath s(0);
    s.MoveTo(0, 0);
    s.LineTo(5, 0);
    EXPECT_FALSE(s.m_clrColor.HasStorage());
    EXPECT_TRUE(s.m_clrColor->IsWhite());
    s.m_clrColor = FromRgb(0x0000FF);
    std::unique_ptr<CDV_VrimSubpath> copy(s.CloneAtBase());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_clrColor->fRed, 1.0);
    EXPECT_EQ(copy->m_clrColor->fGreen, 0.0);
}

}  // namespace color_slot_test
