// Font samples in lists and the font menu.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "TextTestFonts.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/internal/CDV_VrimFontMenu.h"
#include "text/CDV_VrimFontPreview.h"
#include "text/CDV_VrimTextServices.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"

namespace font_preview_test {

namespace {

// A surface of the size filled with one colour.
std::unique_ptr<CDV_DrawContext> Surface(int64_t w, int64_t h, uint32_t fill)
{
    // The check on Create is an EXPECT because ASSERT macros return without a value and can't be
    // used in a function that returns a pointer.
    auto ctx = std::make_unique<CDV_DrawContext>();
    EXPECT_TRUE(ctx->Create(w, h, 1));
    ctx->FillAll(fill);
    return ctx;
}

// The pixel at (x, y) as 0xRRGGBB.
uint32_t Pixel(CDV_DrawContext& ctx, int64_t x, int64_t y)
{
    bool copy = false;
    // Bytes are stored blue, green, red, so they are reassembled with p[2] on top. There is no
    // bounds check; callers must stay within the surface.
    const uint8_t* p = ctx.GetPixelData(copy) + y * ctx.GetStride() + x * 4;
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

// The rows and columns that hold a pixel other than the background: top, bottom, left, right
// (-1 when none).
struct Ink
{
    // All four are inclusive pixel positions, so the height of the ink is bottom - top + 1.
    int64_t top = -1, bottom = -1, left = -1, right = -1;
};

// The background must be the exact fill colour of the surface. Any other value counts as ink,
// including the blended pixels at the edges of glyphs.
Ink InkOf(CDV_DrawContext& ctx, int64_t w, int64_t h, uint32_t background)
{
    Ink ink;
    for (int64_t y = 0; y < h; ++y)
        for (int64_t x = 0; x < w; ++x)
            if (Pixel(ctx, x, y) != background) {
                // Rows are scanned downwards, so the first hit fixes the top and the latest one is
                // the bottom. Left and right need comparisons, because a later row may reach
                // further out.
                if (ink.top < 0)
                    ink.top = y;
                ink.bottom = y;
                if (ink.left < 0 || x < ink.left)
                    ink.left = x;
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

// A font menu that records the items it makes.
class RecordingFontMenu : public CDV_VrimFontMenu
{
public:
    RecordingFontMenu() : CDV_VrimFontMenu(nullptr) {}
    // Fill calls this override for its items, which lets a test read ids, titles and flags without
    // a real menu.
    bool AddFontItem(int64_t id, const char* title, bool custom) override
    {
        // The title is copied into a std::string, so the record does not depend on how long the
        // caller's buffer lives.
        m_Items.emplace_back(id, title, custom);
        return true;
    }
    std::vector<std::tuple<int64_t, std::string, bool>> m_Items;
};

// Two fonts are loaded from files and one is set by its installed name, because the previews draw
// these kinds differently: a line of text for the installed font, a filled sample for a file font.
class FontPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        ASSERT_TRUE(m_file.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSans.ttf"))));
        ASSERT_TRUE(m_serif.LoadFromFile(CDV_Path(vrimtest::TextTestFontFile("DejaVuSerif.ttf"))));
        ASSERT_TRUE(m_system.SetSystemFontByName("DejaVuSans"));
        // This confirms that the name led to a platform font, which the installed-font tests rely
        // on.
        ASSERT_NE(m_system.GetPlatformFont(), nullptr);
    }
    // Tests install hooks that capture their own locals, so the defaults must be back before the
    // next test starts.
    void TearDown() override { GetTextServices() = CDV_VrimTextServices(); }

    CDV_VrimFont m_file, m_serif, m_system;
    CDV_Color m_black;
};

TEST_F(FontPreview, InstalledFontLineIsSixTenthsOfTheRowOrFullHeightInRows)
{
    CDV_VrimFontPreviewList list;
    // The same font is listed twice on purpose: the sample size belongs to the item, so the two
    // entries can differ.
    ASSERT_TRUE(list.Rebuild({&m_system, &m_system}));
    auto ctx = Surface(300, 40, 0xFFFFFF);
    ASSERT_TRUE(list.GetPointerAt(0)->Draw(*ctx, DV_RECT{0, 0, 300, 20}, m_black, kVrimPreviewClip, nullptr));
    // 0.6 of the 20-pixel row is 12.
    EXPECT_DOUBLE_EQ(list.GetPointerAt(0)->GetSampleSize(), 12.0);
    ASSERT_TRUE(list.GetPointerAt(1)->Draw(*ctx, DV_RECT{0, 20, 300, 40}, m_black, kVrimPreviewRowLayout, nullptr));
    // With the row layout flag the whole row height of 20 is used.
    EXPECT_DOUBLE_EQ(list.GetPointerAt(1)->GetSampleSize(), 20.0);
    // The size stays with the item whatever the next rectangle.
    ASSERT_TRUE(list.GetPointerAt(0)->Draw(*ctx, DV_RECT{0, 0, 300, 30}, m_black, 0, nullptr));
    // A fresh item would take 0.6 * 30 = 18 here; the size fixed by the first draw remains.
    EXPECT_DOUBLE_EQ(list.GetPointerAt(0)->GetSampleSize(), 12.0);
}

TEST_F(FontPreview, InstalledFontLineStandsFourAboveTheBottomAndIsClipped)
{
    CDV_VrimFontPreviewList list;
    list.Rebuild({&m_system});
    auto ctx = Surface(200, 60, 0xFFFFFF);
    // The surface is larger than the rectangle on all sides, so ink that escapes it would be
    // found.
    ASSERT_TRUE(list.GetPointerAt(0)->Draw(*ctx, DV_RECT{10, 20, 60, 40}, m_black, kVrimPreviewClip, nullptr));
    const Ink ink = InkOf(*ctx, 200, 60, 0xFFFFFF);
    // This also fails when nothing was drawn, since the top is then -1.
    ASSERT_GE(ink.top, 20);
    EXPECT_LE(ink.bottom, 36);
    // The line stands at 40 - 4 = 36. The lower bound of 34 leaves room for how the glyph edges
    // are rendered.
    EXPECT_GE(ink.bottom, 34);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 59);  // clipped at the rectangle's right edge
    // A 12-pixel sample of capitals is about 9 pixels high.
    EXPECT_GE(ink.bottom - ink.top, 7);
    EXPECT_LE(ink.bottom - ink.top, 11);
}

TEST_F(FontPreview, FileFontSampleIsBlackOnWhiteOrWhiteOnDarkGrey)
{
    for (bool dark : {false, true}) {
        // The flag is captured by value, so the hook keeps its own copy for this round.
        GetTextServices().isDarkMode = [dark] { return dark; };
        CDV_VrimFontPreviewList list;
        list.Rebuild({&m_file});
        auto ctx = Surface(220, 50, 0x00FF00);  // green: what the sample does not cover
        ASSERT_TRUE(list.GetPointerAt(0)->Draw(*ctx, DV_RECT{0, 0, 200, 40}, m_black, kVrimPreviewRowLayout, nullptr));
        // With the row layout the sample starts 8 pixels in and 1 pixel down.
        EXPECT_EQ(Pixel(*ctx, 7, 20), 0x00FF00u);
        EXPECT_EQ(Pixel(*ctx, 8, 0), 0x00FF00u);
        EXPECT_EQ(Pixel(*ctx, 199, 39), dark ? 0x222222u : 0xFFFFFFu);
        // Being shifted down by one, the 40-pixel sample covers rows 1 to 40. Row 40 is therefore
        // painted although the rectangle ends at 39, and row 41 keeps the green.
        EXPECT_EQ(Pixel(*ctx, 199, 40), dark ? 0x222222u : 0xFFFFFFu);
        EXPECT_EQ(Pixel(*ctx, 199, 41), 0x00FF00u);
        // Ink of the opposite colour, only in the upper 0.7 of the sample.
        bool inked = false;
        for (int64_t y = 1; y < 41; ++y)
            for (int64_t x = 8; x < 200; ++x)
                if (Pixel(*ctx, x, y) == (dark ? 0xFFFFFFu : 0x000000u)) {
                    inked = true;
                    // 0.7 of 40 pixels is 28, so ink is expected down to about row 29, and the
                    // bound of 30 leaves a little tolerance. Only pixels of the full ink colour
                    // are tested; blended edges are ignored.
                    EXPECT_LE(y, 1 + 29) << x;
                }
        EXPECT_TRUE(inked) << dark;
        // The list is new in each round, so the single cached face comes from this round's one
        // file font.
        EXPECT_EQ(list.GetFaceCache().GetCount(), 1u);
    }
}

TEST_F(FontPreview, ContentFontWithoutPictureShowsNothingAndDoesNotFallBack)
{
    CDV_VrimFont content;
    vrimtest::TempDir dir;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // SetContentFont gets its path.
    std::ofstream(dir.File("a.vrimfont")) << "x";
    content.SetContentFont(CDV_Path(dir.File("a.vrimfont")));
    ASSERT_EQ(content.GetKind(), kVrimFontKindContent);
    int asked = 0;
    // The hook counts its calls and answers null, the case of a content font that has no picture.
    GetTextServices().loadContentFontPreview = [&asked](const CDV_VrimFont&, const CDV_ContentKey*) {
        ++asked;
        return static_cast<CDV_Image*>(nullptr);
    };
    CDV_VrimFontPreviewList list;
    list.Rebuild({&content});
    auto ctx = Surface(100, 30, 0x00FF00);
    // Draw still reports success, so a missing picture is not a failure for the caller.
    EXPECT_TRUE(list.GetPointerAt(0)->Draw(*ctx, DV_RECT{0, 0, 100, 30}, m_black, 0, nullptr));
    EXPECT_EQ(asked, 1);
    // A top of -1 means the whole surface is still green: neither a background nor another kind of
    // sample was drawn.
    EXPECT_EQ(InkOf(*ctx, 100, 30, 0x00FF00).top, -1);
}

TEST_F(FontPreview, ContentPictureIsDrawnGreyAtTheRowHeight)
{
    CDV_VrimFont content;
    vrimtest::TempDir dir;
    std::ofstream(dir.File("c.vrimfont")) << "x";
    content.SetContentFont(CDV_Path(dir.File("c.vrimfont")));
    ASSERT_EQ(content.GetKind(), kVrimFontKindContent);
    GetTextServices().loadContentFontPreview = [](const CDV_VrimFont&, const CDV_ContentKey*) {
        auto* image = new CDV_Image;
        // Four by two pixels at three bytes each. Just one channel is filled, so a grey result
        // proves that this channel was spread over all three.
        std::vector<uint8_t> px(4 * 2 * 3, 0);
        for (size_t i = 0; i < px.size(); i += 3)
            px[i] = 0x40;  // first channel only
        image->Create(4, 2, 24, px.data(), true);
        return image;
    };
    CDV_VrimFontPreviewList list;
    list.Rebuild({&content});
    auto ctx = Surface(100, 20, 0x00FF00);
    // The picture is scaled to the row height: 10 / 2 = 5, so 4 x 2 becomes 20 x 10 and covers
    // columns 12 to 31.
    EXPECT_TRUE(list.GetPointerAt(0)->Draw(*ctx, DV_RECT{0, 0, 100, 10}, m_black, kVrimPreviewRowLayout, nullptr));
    EXPECT_EQ(Pixel(*ctx, 11, 5), 0x00FF00u);
    EXPECT_EQ(Pixel(*ctx, 12, 5), 0x404040u);  // 20 x 10 after the resize
    EXPECT_EQ(Pixel(*ctx, 31, 9), 0x404040u);
    EXPECT_EQ(Pixel(*ctx, 32, 5), 0xFFFFFFu);  // the rest of the row stays white
    // Unlike the file font's sample, the picture is not shifted down, so the row below the
    // rectangle is untouched.
    EXPECT_EQ(Pixel(*ctx, 12, 10), 0x00FF00u);
}

TEST_F(FontPreview, ListRemovesAndAnswersNullOutside)
{
    CDV_VrimFontPreviewList list;
    list.Rebuild({&m_file, &m_serif, &m_system});
    // With three items, index 3 is one past the end. Refused removals leave the list as it was.
    EXPECT_FALSE(list.RemoveItem(3));
    EXPECT_FALSE(list.RemoveItem(-1));
    EXPECT_TRUE(list.RemoveItem(1));
    ASSERT_EQ(list.GetCount(), 2);
    // Removing the middle item closes the gap, so the installed font moves from index 2 to 1.
    EXPECT_EQ(list.GetPointerAt(1)->GetFont(), &m_system);
    EXPECT_EQ(list.GetPointerAt(2), nullptr);
    auto ctx = Surface(10, 10, 0);
    // The free function accepts the null that an outside index yields and answers false, so
    // callers can pass a lookup straight on.
    EXPECT_FALSE(DrawFontPreview(list.GetPointerAt(2), *ctx, DV_RECT{0, 0, 10, 10}, m_black, 2, nullptr));
}

TEST_F(FontPreview, MenuIdsStartAt7000InListOrder)
{
    for (bool sample : {false, true}) {
        // The hook is set before Fill, since that is when the items receive their flag.
        GetTextServices().showFontMenuSample = [sample] { return sample; };
        RecordingFontMenu menu;
        RecordingFontMenu* peer = &menu;
        menu.Fill({&m_serif, &m_file, &m_system});
        EXPECT_EQ(menu.GetFirstCommand(), 7000);
        ASSERT_EQ(peer->m_Items.size(), 3u);
        // The id is 7000 plus the position in the list, and the last value follows the hook.
        EXPECT_EQ(peer->m_Items[0], std::make_tuple(int64_t(7000), std::string(m_serif.GetName().GetBuffer()), sample));
        EXPECT_EQ(peer->m_Items[1], std::make_tuple(int64_t(7001), std::string(m_file.GetName().GetBuffer()), sample));
        EXPECT_EQ(peer->m_Items[2], std::make_tuple(int64_t(7002), std::string(m_system.GetName().GetBuffer()), sample));
        // Previews are built for the whole list even when the menu shows no samples.
        EXPECT_EQ(menu.GetPreviewList().GetCount(), 3);
    }
}

TEST_F(FontPreview, MenuRowShowsNameThenSample)
{
    CDV_VrimFontMenu menu(nullptr);
    menu.Fill({&m_file});
    auto ctx = Surface(300, 30, 0xFFFFFF);
    // The menu has one font, so row 1 is outside: it answers false and must leave the surface
    // blank.
    EXPECT_FALSE(menu.DrawRow(*ctx, 1, DV_RECT{0, 0, 300, 30}, 0));
    EXPECT_EQ(InkOf(*ctx, 300, 30, 0xFFFFFF).top, -1);
    ASSERT_TRUE(menu.DrawRow(*ctx, 0, DV_RECT{0, 0, 300, 30}, 0));
    const Ink ink = InkOf(*ctx, 300, 30, 0xFFFFFF);
    // The name starts 8 pixels in; the range up to 10 allows for the blank space before its first
    // letter.
    EXPECT_GE(ink.left, 8);
    EXPECT_LE(ink.left, 10);
    // Ink beyond the middle of the 300-pixel row shows that a sample follows the name.
    EXPECT_GT(ink.right, 150);
}

TEST_F(FontPreview, HighlightedRowNameIsWhite)
{
    CDV_VrimFontPreviewList list;
    list.Rebuild({&m_system});
    for (int state : {0, 1}) {
        // Mid grey is neither of the two colours looked for, so the background can't satisfy
        // either check.
        auto ctx = Surface(300, 30, 0x808080);
        ASSERT_TRUE(DrawFontListRow(list, *ctx, 0, DV_RECT{0, 0, 300, 30}, state));
        bool white = false, black = false;
        for (int64_t y = 0; y < 30; ++y)
            for (int64_t x = 8; x < 40; ++x) {
                // The scan covers columns 8 to 39, the start of the name. One pixel of the full
                // colour is enough to set a flag.
                white |= Pixel(*ctx, x, y) == 0xFFFFFFu;
                black |= Pixel(*ctx, x, y) == 0x000000u;
            }
        // Both flags are checked in both states, so a name drawn in the two colours at once would
        // fail as well.
        EXPECT_EQ(white, state == 1) << state;
        EXPECT_EQ(black, state == 0) << state;
    }
}

}  // namespace

}  // namespace font_preview_test
