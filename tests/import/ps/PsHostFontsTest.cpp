// The system's fonts behind PostScript text: names find their metric-compatible designs, and
// glyphs come by name or character with their widths in ems.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "import/ps/internal/CDV_PsHostFonts.h"

namespace ps_host_fonts_test {

std::string FileName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

TEST(PsHostFonts, StandardNamesFindTheirDesigns)
{
    const struct
    {
        const char* name;
        const char* file;  // the start of the file's name
    } cases[] = {
        {"Helvetica", "NimbusSans-Regular"},
        {"Helvetica-Bold", "NimbusSans-Bold"},
        {"Helvetica-Oblique", "NimbusSans-Italic"},
        {"Times-Roman", "NimbusRoman-Regular"},
        {"Times-BoldItalic", "NimbusRoman-BoldItalic"},
        {"Courier", "NimbusMonoPS-Regular"},
        {"NimbusSans-Bold", "NimbusSans-Bold"},
    };
    CDV_PsHostFonts fonts;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int64_t font = fonts.FindFont(c.name);
        ASSERT_GT(font, 0);
        EXPECT_EQ(FileName(fonts.GetFontFile(font)).rfind(c.file, 0), 0u) << fonts.GetFontFile(font);
        // Asked again, the same handle.
        EXPECT_EQ(fonts.FindFont(c.name), font);
    }
    // A name the system lacks still gets a design.
    EXPECT_GT(fonts.FindFont("NoSuchFont-Regular"), 0);
    EXPECT_EQ(fonts.FindFont(""), 0);
}

TEST(PsHostFonts, GlyphsComeByNameOrCharacter)
{
    CDV_PsHostFonts fonts;
    const int64_t font = fonts.FindFont("Helvetica");
    ASSERT_GT(font, 0);
    std::vector<CDV_PostscriptGlyphSegment> outline;
    double advance = 0.0;
    // "H": one contour of twelve corners, 722 of 1000 units wide.
    ASSERT_TRUE(fonts.GetGlyph(font, "H", 'H', outline, advance));
    EXPECT_NEAR(advance, 0.722, 1e-12);
    ASSERT_FALSE(outline.empty());
    EXPECT_EQ(outline.front().kind, CDV_PostscriptGlyphSegment::kMove);
    double minX = 1, maxX = 0, maxY = 0;
    for (const auto& s : outline)
    {
        const int last = s.kind == CDV_PostscriptGlyphSegment::kCurve ? 4 : 0;
        minX = std::min(minX, s.points[last]);
        maxX = std::max(maxX, s.points[last]);
        maxY = std::max(maxY, s.points[last + 1]);
    }
    EXPECT_NEAR(minX, 0.083, 1e-12);
    EXPECT_NEAR(maxX, 0.644, 1e-12);
    EXPECT_NEAR(maxY, 0.729, 1e-12);
    // By the character when the name is not the font's.
    ASSERT_TRUE(fonts.GetGlyph(font, "uniNotAName", 0xE9, outline, advance));
    EXPECT_NEAR(advance, 0.556, 1e-12);
    // The space: a width, no outline.
    ASSERT_TRUE(fonts.GetGlyph(font, "space", ' ', outline, advance));
    EXPECT_NEAR(advance, 0.278, 1e-12);
    EXPECT_TRUE(outline.empty());
    EXPECT_FALSE(fonts.GetGlyph(font, "", 0, outline, advance));
    EXPECT_FALSE(fonts.GetGlyph(font + 100, "H", 'H', outline, advance));
}

}  // namespace ps_host_fonts_test
