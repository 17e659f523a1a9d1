// The colour-layer tracer: layers per palette colour, stacking, dropping empty layers, the
// last-layer intersection and the SVG file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "support/TestSupport.h"
#include "trace/internal/CDV_TraceBitmap4Color.h"
#include "image/CDV_Image.h"
#include "image/CDV_TraceOptions.h"

namespace trace_bitmap4_color_test {

namespace {

// The position in this table is the palette index used by the tests: red, green, blue, yellow,
// black. Layers are built from the last index down, so the order decides which colour becomes
// layer "1".
const std::array<CDV_PaletteEntry, 5> kColours = {{
    {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {255, 255, 0, 0}, {0, 0, 0, 0},
}};

// A 24-bit picture of vertical stripes 10 pixels wide and 20 high, stripe i in palette colour
// stripeColours[i]; the palette holds the first paletteSize colours of kColours.
std::unique_ptr<CDV_Image> Stripes(const std::vector<int>& stripeColours, size_t paletteSize)
{
    // The rows are packed without padding, three bytes a pixel. In a picture 50 wide, pixel (25,
    // 1) is in stripe 25 / 10 = 2 and starts at byte (1 * 50 + 25) * 3 = 225.
    const int64_t width = int64_t(stripeColours.size()) * 10, height = 20;
    std::vector<uint8_t> pixels(size_t(width * height * 3));
    for (int64_t y = 0; y < height; ++y)
        for (int64_t x = 0; x < width; ++x) {
            const CDV_PaletteEntry& c = kColours[size_t(stripeColours[size_t(x / 10)])];
            uint8_t* p = &pixels[size_t((y * width + x) * 3)];
            p[0] = c.red;
            p[1] = c.green;
            p[2] = c.blue;
        }
    auto image = std::make_unique<CDV_Image>();
    EXPECT_TRUE(image->Create(width, height, 24, pixels.data(), true));
    // The palette is passed on as a raw pointer and nothing in the tests deletes it. It may hold
    // more colours than the stripes use, which is how a test gets an empty layer; paletteSize must
    // not exceed the five colours of kColours.
    image->SetPalette(new CDV_ImagePalette(kColours.begin(), kColours.begin() + paletteSize));
    return image;
}

// The enabled list sets the palette colours from index 0 on, and colours beyond the list stay off.
// The list must not be longer than colourSelected. The crop is left alone, and this tracer then
// takes the whole picture.
CDV_TraceOptions Options(std::initializer_list<int> enabled, bool stacked, bool intersect)
{
    CDV_TraceOptions options;
    options.layerFlag = stacked;
    options.flagB = intersect;
    options.colourSelected.fill(false);
    size_t i = 0;
    for (int e : enabled)
        options.colourSelected[i++] = e != 0;
    return options;
}

// Starts with left above right, so an object without points gives a range that fails every
// comparison instead of passing as 0.
struct XRange
{
    double left = 1e300, right = -1e300;
};

XRange RangeOf(CDV_VrimObject* object)
{
    XRange r;
    for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths)
        for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
            r.left = std::min(r.left, p->m_dX);
            r.right = std::max(r.right, p->m_dX);
        }
    return r;
}

std::string NameOf(CDV_VrimObject* object) { return object->m_strName.GetBuffer(); }

// The value has red in its lowest byte and blue in the third: palette red reads as 0xFF0000FF and
// palette blue as 0xFFFF0000. The SVG file uses the usual order of red first.
uint32_t FillOf(CDV_VrimObject* object)
{
    CDV_Color c;
    object->GetFillColor(c);
    return c.ToARGB();
}

}  // namespace

TEST(TraceBitmap4Color, StackedLayersGrowToTheWholePicture)
{
    auto image = Stripes({0, 1, 2, 3, 4}, 5);
    CDV_TraceOptions options = Options({1, 1, 1, 1, 1}, true, false);
    CDV_TraceBitmap4Color tracer;
    ASSERT_EQ(tracer.TraceImage(*image, CDV_Path(), options), 0);
    // The caller owns the group and the unique_ptr frees it. The children fetched below are
    // borrowed from it and must not be deleted.
    std::unique_ptr<CDV_VrimObjectGroup> group(tracer.m_pResultGroup);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetChildCount(), 5);
    // The first child is layer "1", the last palette colour, covering every pixel.
    CDV_VrimObject* layer1 = group->GetChild(0);
    EXPECT_EQ(NameOf(layer1), "1");
    EXPECT_EQ(FillOf(layer1), 0xFF000000u);
    EXPECT_DOUBLE_EQ(RangeOf(layer1).left, 0.0);
    EXPECT_DOUBLE_EQ(RangeOf(layer1).right, 50.0);
    // Layer "5" holds only the first colour.
    CDV_VrimObject* layer5 = group->GetChild(4);
    EXPECT_EQ(NameOf(layer5), "5");
    EXPECT_EQ(FillOf(layer5), 0xFF0000FFu);
    EXPECT_DOUBLE_EQ(RangeOf(layer5).left, 0.0);
    EXPECT_DOUBLE_EQ(RangeOf(layer5).right, 10.0);
    // Each stacked layer also covers the colours of the layers after it. With five stripes the
    // right edges go 50, 40, 30, 20, 10, so child 2 holds the first three stripes.
    EXPECT_DOUBLE_EQ(RangeOf(group->GetChild(2)).right, 30.0);
}

TEST(TraceBitmap4Color, UnstackedLayersHoldTheirOwnColourOnly)
{
    auto image = Stripes({0, 1, 2}, 3);
    CDV_TraceBitmap4Color tracer;
    ASSERT_EQ(tracer.TraceImage(*image, CDV_Path(), Options({1, 1, 1}, false, false)), 0);
    std::unique_ptr<CDV_VrimObjectGroup> group(tracer.m_pResultGroup);
    ASSERT_EQ(group->GetChildCount(), 3);
    // Children run from the last palette colour to the first, so child 0 is the third stripe, from
    // 20 to 30. Without stacking it does not reach back to 0.
    EXPECT_DOUBLE_EQ(RangeOf(group->GetChild(0)).left, 20.0);
    EXPECT_DOUBLE_EQ(RangeOf(group->GetChild(1)).left, 10.0);
    EXPECT_DOUBLE_EQ(RangeOf(group->GetChild(1)).right, 20.0);
}

TEST(TraceBitmap4Color, DisabledColourMakesNoLayer)
{
    auto image = Stripes({0, 1, 2}, 3);
    CDV_TraceBitmap4Color tracer;
    ASSERT_EQ(tracer.TraceImage(*image, CDV_Path(), Options({1, 0, 1}, false, false)), 0);
    std::unique_ptr<CDV_VrimObjectGroup> group(tracer.m_pResultGroup);
    ASSERT_EQ(group->GetChildCount(), 2);
    EXPECT_EQ(FillOf(group->GetChild(0)), 0xFFFF0000u);  // third colour, blue: layer "1"
    EXPECT_EQ(FillOf(group->GetChild(1)), 0xFF0000FFu);  // first colour, red: layer "2"
    // Names count the layers that are made, not the palette entries: with the middle colour off,
    // red is "2" and not "3".
    EXPECT_EQ(NameOf(group->GetChild(1)), "2");
}

TEST(TraceBitmap4Color, EmptyMiddleLayerIsTheOneDropped)
{
    // The palette has three colours; the picture uses the first and the third only.
    auto image = Stripes({0, 2}, 3);
    CDV_TraceBitmap4Color tracer;
    ASSERT_EQ(tracer.TraceImage(*image, CDV_Path(), Options({1, 1, 1}, false, false)), 0);
    std::unique_ptr<CDV_VrimObjectGroup> group(tracer.m_pResultGroup);
    ASSERT_EQ(group->GetChildCount(), 2);
    // Checking both fills shows that the remaining layers keep their own colours; dropping the
    // wrong one, or shifting colours by one, would put green here.
    EXPECT_EQ(FillOf(group->GetChild(0)), 0xFFFF0000u);
    EXPECT_EQ(FillOf(group->GetChild(1)), 0xFF0000FFu);
}

TEST(TraceBitmap4Color, LastLayerIsCutToTheOthersUnlessTransparent)
{
    // Side by side, the last layer shares no area with the first: the intersection leaves
    // nothing and the last layer goes.
    auto image = Stripes({0, 1}, 2);
    CDV_TraceBitmap4Color tracer;
    ASSERT_EQ(tracer.TraceImage(*image, CDV_Path(), Options({1, 1}, false, true)), 0);
    std::unique_ptr<CDV_VrimObjectGroup> group(tracer.m_pResultGroup);
    ASSERT_EQ(group->GetChildCount(), 1);
    // The layer that goes is green, which would have been "1". Red remains and takes over that
    // name, so names are given after empty layers are dropped.
    EXPECT_EQ(NameOf(group->GetChild(0)), "1");
    EXPECT_EQ(FillOf(group->GetChild(0)), 0xFF0000FFu);

    // With transparency set the intersection is skipped and both layers stay. A second tracer is
    // used because the first still points to the group that the unique_ptr above owns.
    image->SetTransparency(true);
    CDV_TraceBitmap4Color clear;
    ASSERT_EQ(clear.TraceImage(*image, CDV_Path(), Options({1, 1}, false, true)), 0);
    std::unique_ptr<CDV_VrimObjectGroup> both(clear.m_pResultGroup);
    EXPECT_EQ(both->GetChildCount(), 2);
}

TEST(TraceBitmap4Color, StackedLastLayerKeepsTheOthersArea)
{
    auto image = Stripes({0, 1, 2}, 3);
    CDV_TraceBitmap4Color tracer;
    ASSERT_EQ(tracer.TraceImage(*image, CDV_Path(), Options({1, 1, 1}, true, true)), 0);
    std::unique_ptr<CDV_VrimObjectGroup> group(tracer.m_pResultGroup);
    ASSERT_EQ(group->GetChildCount(), 3);
    // Layer "1" (all three stripes) cut to the union of the others (the first two stripes).
    EXPECT_EQ(NameOf(group->GetChild(0)), "1");
    EXPECT_EQ(FillOf(group->GetChild(0)), 0xFFFF0000u);
    EXPECT_NEAR(RangeOf(group->GetChild(0)).left, 0.0, 0.01);
    // Layer "1" covers 0 to 30 and the others together 0 to 20, so the cut leaves 20. The
    // tolerance allows for small errors in computing the intersection, where the uncut layers are
    // compared exactly.
    EXPECT_NEAR(RangeOf(group->GetChild(0)).right, 20.0, 0.01);
}

TEST(TraceBitmap4Color, NoPaletteOrBadCropIsRefused)
{
    auto image = Stripes({0}, 1);
    image->SetPalette(nullptr);
    CDV_TraceBitmap4Color tracer;
    // A refused call returns a code and leaves no group, so there is nothing to free before the
    // same tracer is used again.
    EXPECT_EQ(tracer.TraceImage(*image, CDV_Path(), Options({1}, true, false)), 3);
    EXPECT_EQ(tracer.m_pResultGroup, nullptr);
    auto other = Stripes({0}, 1);
    CDV_TraceOptions options = Options({1}, true, false);
    // One column more than the width of 10 is enough for code 5; the crop is not trimmed to the
    // picture.
    options.cropRight = 11;
    options.cropBottom = 20;
    EXPECT_EQ(tracer.TraceImage(*other, CDV_Path(), options), 5);
    options.cropLeft = 2;
    options.cropRight = 8;
    ASSERT_EQ(tracer.TraceImage(*other, CDV_Path(), options), 0);
    std::unique_ptr<CDV_VrimObjectGroup> group(tracer.m_pResultGroup);
    ASSERT_EQ(group->GetChildCount(), 1);
    // Coordinates count from the corner of the crop: columns 2 to 8 come out as 0 to 6.
    EXPECT_DOUBLE_EQ(RangeOf(group->GetChild(0)).right, 6.0);
}

TEST(TraceBitmap4Color, WritesOnePathPerLayer)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("layers.svg");
    ASSERT_TRUE(vrimtest::WriteBytes(file, "old"));
    auto image = Stripes({0, 2}, 3);
    CDV_TraceOptions options = Options({1, 0, 1}, false, false);
    options.writeFile = true;
    CDV_TraceBitmap4Color tracer;
    ASSERT_EQ(tracer.TraceImage(*image, CDV_Path(file.c_str()), options), 0);
    std::unique_ptr<CDV_VrimObjectGroup> group(tracer.m_pResultGroup);
    const std::string svg = vrimtest::ReadBytes(file);
    // The file must be replaced, not appended to.
    EXPECT_EQ(svg.find("old"), std::string::npos);
    size_t paths = 0;
    // Searching on from at + 1 steps past the match just found; starting again at the same place
    // would never end.
    for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1))
        ++paths;
    EXPECT_EQ(paths, 2u);
    const size_t blue = svg.find("#0000FF"), red = svg.find("#FF0000");
    ASSERT_NE(blue, std::string::npos) << svg;
    ASSERT_NE(red, std::string::npos) << svg;
    EXPECT_LT(blue, red);  // layer "1" first
}

}  // namespace trace_bitmap4_color_test
