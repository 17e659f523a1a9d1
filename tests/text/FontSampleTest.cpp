// The font sample picture of the content files' font entries.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_Point.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontSample.h"
#include "text/CDV_VrimTextObjectRegistration.h"
#include "image/CDV_ImagePng.h"
#include "TextTestFonts.h"

namespace font_sample_test {

TEST(FontSample, DrawsTheTenCharactersBlackOnWhiteAtTheTextsSize)
{
    ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
    CDV_VrimFont font;
    ASSERT_TRUE(font.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));

    // Builds the same ten characters at the same size as the sample, so the expected picture size
    // comes from the layout and not from fixed numbers.
    std::unique_ptr<CDV_VrimObject> text(NewVrimTextInFont("abcdeABCDE", font, 1.0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetChildCount(), 10);
    const CDV_Box2d bounds = text->GetBounds();

    std::vector<uint8_t> png;
    ASSERT_TRUE(DrawVrimFontSamplePng(font, png));
    ASSERT_GT(png.size(), 8u);
    // A PNG signature has the letters PNG from its second byte on.
    EXPECT_EQ(png[1], 'P');
    CDV_ImagePng picture;
    ASSERT_TRUE(picture.LoadFromMemory(png.data(), png.size(), 24));
    // Fractions round up so that the last partly covered pixel is kept: a width of 400.2 would
    // give 401 pixels.
    EXPECT_EQ(picture.GetWidth(), static_cast<int64_t>(std::ceil(bounds.maxX - bounds.minX)));
    EXPECT_EQ(picture.GetHeight(), static_cast<int64_t>(std::ceil(bounds.maxY - bounds.minY)));
    // One-inch glyphs at 96 pixels an inch: ten of them are several inches wide.
    EXPECT_GT(picture.GetWidth(), 4 * 96);
    EXPECT_GT(picture.GetHeight(), 48);

    int64_t dark = 0, light = 0;
    for (int64_t y = 0; y < picture.GetHeight(); ++y)
        for (int64_t x = 0; x < picture.GetWidth(); ++x) {
            const uint8_t* p = picture.GetPixelPtr(x, y);
            const int r = p[0], g = p[1], b = p[2];
            // Grey edge pixels from smoothing fall between the two limits and count as neither.
            // All three channels are tested alike, so their order in the pixel does not matter.
            if (r < 64 && g < 64 && b < 64)
                ++dark;
            else if (r > 192 && g > 192 && b > 192)
                ++light;
        }
    const int64_t all = picture.GetWidth() * picture.GetHeight();
    EXPECT_GT(dark, all / 10);
    EXPECT_GT(light, all / 4);
}

TEST(FontSample, NoCharactersNoText)
{
    CDV_VrimFont font;
    // For this record, which has no font loaded, an empty text and a size of 0 both give null and
    // not an empty object, so callers have to check the result.
    EXPECT_EQ(NewVrimTextInFont("", font, 1.0), nullptr);
    EXPECT_EQ(NewVrimTextInFont("abc", font, 0.0), nullptr);
}

}  // namespace font_sample_test
