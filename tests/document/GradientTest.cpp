#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>

#include "document/fills/CDV_VrimGradient.h"
#include "support/TestSupport.h"
#include "ui/CDV_Gradient.h"

namespace gradient_test {

namespace {

CDV_Color Rgb(uint32_t packed)
{
    CDV_Color c;
    c.SetFromRgbValue(packed);
    return c;
}

uint32_t Packed(const CDV_VrimGradientStop* s)
{
    CDV_Color c = s->m_color;
    return c.ToARGB() & 0xFFFFFF;
}

void ExpectPoint(const CDV_Point& p, double x, double y)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

TEST(Gradient, IdsCountUpAndCopyKeepsIdAndBuiltInFlag)
{
    std::unique_ptr<CDV_VrimGradient> a(CDV_VrimGradient::Create(true));
    std::unique_ptr<CDV_VrimGradient> b(CDV_VrimGradient::Create(false));
    std::unique_ptr<CDV_VrimGradient> c(CDV_VrimGradient::Create(false));
    EXPECT_EQ(b->m_nId, a->m_nId + 1);
    EXPECT_EQ(c->m_nId, a->m_nId + 2);
    a->SetName("Preset");
    c->CopyFrom(*a);
    EXPECT_EQ(c->m_nId, a->m_nId);
    EXPECT_EQ(c->m_bBuiltIn, 1);
    EXPECT_STREQ(c->m_strName.GetBuffer(), "Preset");
}

TEST(Gradient, AddStopAtInterpolatesTruncatedChannels)
{
    CDV_VrimGradient g;
    CDV_VrimGradientStop* s = g.AddStopAt(0.25f);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(g.m_vStops.size(), 3u);
    EXPECT_EQ(g.m_vStops[1], s);
    EXPECT_EQ(Packed(s), 0x3F3F3Fu);  // 255 × 0.25 = 63.75 → 63
    EXPECT_EQ(s->m_fOpacity, 1.0f);
    // Before the first stop: the first colour.
    g.m_vStops[0]->m_fOffset = 0.5f;
    g.InitTwoStops(Rgb(0x0000FF), Rgb(0xFFFFFF), 1.0f, 1.0f);
    g.m_vStops[0]->m_fOffset = 0.5f;
    EXPECT_EQ(Packed(g.AddStopAt(0.1f)), 0x0000FFu);
}

TEST(Gradient, AddStopAtOnEmptyListAddsNothing)
{
    CDV_VrimGradient g;
    g.ClearStops();
    EXPECT_EQ(g.AddStopAt(0.5f), nullptr);
    EXPECT_TRUE(g.m_vStops.empty());
}

TEST(Gradient, SetStopReplacesExactOffsetOnly)
{
    CDV_VrimGradient g;
    g.SetStop(Rgb(0x0000FF), 0.5f, 1.0f);
    g.SetStop(Rgb(0x00FF00), 0.5f, 0.5f);
    EXPECT_EQ(g.m_vStops.size(), 3u);
    EXPECT_EQ(Packed(g.m_vStops[1]), 0x00FF00u);
    g.SetStop(Rgb(0x00FF00), 0.50000006f, 0.5f);
    EXPECT_EQ(g.m_vStops.size(), 4u);
}

TEST(Gradient, RemoveStopKeepsTwo)
{
    CDV_VrimGradient g;
    CDV_VrimGradientStop* last = g.m_vStops[1];
    EXPECT_EQ(g.RemoveStop(last), g.m_vStops[0]);
    EXPECT_EQ(g.m_vStops.size(), 2u);
    CDV_VrimGradientStop* mid = g.AddStopAt(0.5f);
    EXPECT_EQ(g.RemoveStop(mid), g.m_vStops[0]);
    EXPECT_EQ(g.m_vStops.size(), 2u);
    g.AddStopAt(0.5f);
    EXPECT_EQ(g.RemoveStop(g.m_vStops[0]), g.m_vStops[0]);
    EXPECT_EQ(g.m_vStops[0]->m_fOffset, 0.5f);
}

TEST(Gradient, ReverseMirrorsOffsets)
{
    CDV_VrimGradient g;
    g.InitTwoStops(Rgb(0), Rgb(0x0000FF), 1.0f, 1.0f);
    g.m_vStops[1]->m_fOffset = 0.3f;
    g.Reverse();
    ASSERT_EQ(g.m_vStops.size(), 2u);
    EXPECT_EQ(Packed(g.m_vStops[0]), 0x0000FFu);
    EXPECT_FLOAT_EQ(g.m_vStops[0]->m_fOffset, 0.7f);
    EXPECT_EQ(Packed(g.m_vStops[1]), 0u);
    EXPECT_EQ(g.m_vStops[1]->m_fOffset, 1.0f);
}

TEST(Gradient, SetStopsFromOneStopLeavesNone)
{
    CDV_VrimGradient source, g;
    source.ClearStops();
    source.SetStop(Rgb(0xFF), 0.2f, 1.0f);
    g.SetStopsFrom(source);
    EXPECT_TRUE(g.m_vStops.empty());
}

TEST(Gradient, FitToRectPlacesPointsOnWholeMidline)
{
    CDV_VrimGradient g;
    g.FitToRect(0.0, 0.0, 100.0, 51.0);
    ExpectPoint(g.m_ptDraw[0], 0, 25);
    ExpectPoint(g.m_ptDraw[1], 100, 25);
    g.SetKind(1);
    DV_RECT r;
    r.right = 100;
    r.bottom = 51;
    g.FitToRect(r);
    ExpectPoint(g.m_ptOrigin[0], 50, 25);
    ExpectPoint(g.m_ptOrigin[1], 50, 25);
    ExpectPoint(g.m_ptDrawRadius[0], 50, 25);
    ExpectPoint(g.m_ptDrawRadius[1], 100, 25);
    EXPECT_EQ(g.GetStartRadius(), 0.0);
    EXPECT_EQ(g.GetEndRadius(), 50.0);
}

TEST(Gradient, RadialPointsAndRadii)
{
    CDV_Gradient g;
    g.m_nKind = 1;
    g.SetRadialPoints(10, 20, 5, 30, 40, 7);
    ExpectPoint(g.m_ptBaseRadius[0], 15, 20);
    ExpectPoint(g.m_ptDrawRadius[1], 37, 40);
    g.SetEndRadius(3);
    EXPECT_EQ(g.GetEndRadius(), 3.0);
    EXPECT_EQ(g.GetStartRadius(), 5.0);
}

TEST(Gradient, EqualityComparesStopsKindAndOriginPoints)
{
    CDV_VrimGradient a, b;
    a.SetName("x");
    EXPECT_TRUE(a == b);
    b.SetLinearPoints(0, 0, 1, 0);
    EXPECT_TRUE(a != b);
    a.SetLinearPoints(0, 0, 1, 0);
    EXPECT_TRUE(a == b);
    b.m_vStops[1]->m_fOpacity = 0.5f;
    EXPECT_FALSE(a == b);
    CDV_Gradient c, d;
    d.m_nKind = 1;
    EXPECT_TRUE(c != d);
    c.m_nKind = 1;
    c.SetEndRadius(2);
    EXPECT_TRUE(c != d);
}

TEST(Gradient, SavesSevenLinesAndLoadsBackEqual)
{
    vrimtest::TempDir dir;
    CDV_VrimGradient g;
    g.SetName("A");
    const CDV_Path path(dir.File("A.grad"));
    ASSERT_TRUE(g.SaveFile(&path));
    EXPECT_EQ(vrimtest::ReadBytes(dir.File("A.grad")),
              "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
              "<gradient name=\"A\" type=\"linear\" >\n"
              "<stop offset=\"0\" color=\"4278190080\" opacity=\"1\" />\n"
              "<stop offset=\"1\" color=\"4294967295\" opacity=\"1\" />\n"
              "</gradient>\n"
              "\n"
              "</xml>\n");
    CDV_VrimGradient back;
    back.SetKind(1);
    back.AddStopAt(0.5f);
    ASSERT_TRUE(back.LoadFile(path));
    EXPECT_TRUE(back == g);
    EXPECT_STREQ(back.m_strName.GetBuffer(), "A");
    EXPECT_EQ(back.m_pathFile.GetPathString(), dir.File("A.grad"));
}

TEST(Gradient, SaveToUncreatableFolderFails)
{
    vrimtest::TempDir dir;
    CDV_VrimGradient g;
    const CDV_Path path(dir.File("missing/x.grad"));
    EXPECT_FALSE(g.SaveFile(&path));
}

struct LoadCase
{
    const char* text;
    bool ok;
    int kind;
    size_t stops;
};

class GradientLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(GradientLoad, ReadsOrRefusesLeavingGradientUnchanged)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("g.grad"), GetParam().text));
    CDV_VrimGradient g;
    g.SetName("keep");
    g.AddStopAt(0.5f);
    EXPECT_EQ(g.LoadFile(CDV_Path(dir.File("g.grad"))), GetParam().ok);
    EXPECT_EQ(g.m_nKind, GetParam().kind);
    EXPECT_EQ(g.m_vStops.size(), GetParam().stops);
    if (!GetParam().ok)
        EXPECT_STREQ(g.m_strName.GetBuffer(), "keep");
}

INSTANTIATE_TEST_SUITE_P(
    Files, GradientLoad,
    ::testing::Values(
        LoadCase{"<xml><gradient name=\"R\" type=\"RADIAL\"><stop offset=\"0\" color=\"255\"/>"
                 "<stop offset=\"1\" color=\"4278255360\" opacity=\"0.5\"/></gradient></xml>",
                 true, 1, 2},
        // Root without children, no gradient element, one stop, not XML: refused.
        LoadCase{"<xml></xml>", false, 0, 3},
        LoadCase{"<xml><other/></xml>", false, 0, 3},
        LoadCase{"<xml><gradient><stop offset=\"0\"/></gradient></xml>", false, 0, 3},
        LoadCase{"not xml", false, 0, 3}));

TEST(Gradient, LoadedStopDefaultsAndColourMask)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("g.grad"),
                                     "<xml><gradient type=\"odd\"><stop color=\"4278255360\"/>"
                                     "<stop offset=\"1\" color=\"255\" opacity=\"0.25\"/></gradient></xml>"));
    CDV_VrimGradient g;
    ASSERT_TRUE(g.LoadFile(CDV_Path(dir.File("g.grad"))));
    EXPECT_EQ(g.m_nKind, 0);
    EXPECT_EQ(g.m_vStops[0]->m_fOffset, 0.0f);
    EXPECT_EQ(g.m_vStops[0]->m_fOpacity, 1.0f);
    EXPECT_EQ(Packed(g.m_vStops[0]), 0x00FF00u);
    EXPECT_EQ(g.m_vStops[1]->m_fOpacity, 0.25f);
}

TEST(Gradient, OversizedFilesAreRefused)
{
    vrimtest::TempDir dir;
    std::string many = "<xml><gradient>";
    for (size_t i = 0; i <= kDV_MaxGradientStops; ++i)
        many += "<stop offset=\"" + std::to_string(i) + "\"/>";
    many += "</gradient></xml>";
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("many.grad"), many));
    CDV_VrimGradient g;
    EXPECT_FALSE(g.LoadFile(CDV_Path(dir.File("many.grad"))));
    EXPECT_EQ(g.m_vStops.size(), 2u);
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("big.grad"), std::string(kDV_MaxGradientFileBytes + 1, ' ')));
    EXPECT_FALSE(g.LoadFile(CDV_Path(dir.File("big.grad"))));
}

TEST(Gradient, PreviewImageRampsAndLeavesPointsAlone)
{
    CDV_VrimGradient g;
    g.SetLinearPoints(1, 2, 3, 4);
    CDV_CGImageRef image = g.CreatePreviewImage(100, 10);
    ASSERT_TRUE(image);
    ExpectPoint(g.m_ptDraw[0], 1, 2);
    ExpectPoint(g.m_ptOrigin[1], 3, 4);
    cairo_surface_t* s = image->GetSurface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto red = [&](int x) { return data[5 * stride + x * 4 + 2]; };
    EXPECT_LT(red(2), 10);
    EXPECT_GT(red(97), 245);
    EXPECT_NEAR(red(50), 128, 4);
}

}  // namespace

}  // namespace gradient_test
