// The render export: picture sizes and offsets, the shadow layer and its box blur, the raster
// files written from the surface's pixels, the refusal of pictures too large for a surface, and
// the options handed to the vector exporters.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimObjectExporter.h"
#include "export/CDV_VrimRenderExport.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "image/CDV_ImageBmp.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_DrawContext.h"

namespace render_export_test {

namespace {

// A filled square without a stroke, in inches.
CDV_VrimObjectShape* NewSquare(double left, double top, double side, uint32_t rgb = 0x0000FF)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * 96.0, top * 96.0, (left + side) * 96.0, (top + side) * 96.0});
  shape->RecomputeBoundsFromPaths();
  CDV_Color color;
  color.SetFromRgbValue(rgb);
  color.fAlpha = 1.0;
  shape->SetFillType(1);
  shape->SetFillColor(color);
  shape->SetStrokeType(0);
  return shape;
}

// A 12 x 12 inch document with one page.
struct Design
{
  Design()
  {
    page = new CDV_VrimPage(&document);
    document.AddPage(page);
  }
  CDV_VrimObjectShape* Add(CDV_VrimObjectShape* shape)
  {
    page->AddObject(shape, 0, nullptr);
    return shape;
  }
  CDV_VrimDocument document{nullptr};
  CDV_VrimPage* page = nullptr;
};

CDV_VrimRenderExportOptions Options(double dpi)
{
  CDV_VrimRenderExportOptions options;
  options.m_dResolutionX = dpi;
  options.m_dResolutionY = dpi;
  options.m_bFinalDrawing = 1;
  return options;
}

// The pixel (B, G, R, A as cairo keeps it) at (x, y).
struct Pixel
{
  int b, g, r, a;
  bool operator==(const Pixel& o) const { return b == o.b && g == o.g && r == o.r && a == o.a; }
};

Pixel PixelAt(CDV_DrawContext* context, int64_t x, int64_t y)
{
  context->Flush();
  bool isCopy = false;
  const uint8_t* p = context->GetPixelData(isCopy) + y * context->GetStride() + x * 4;
  return Pixel{p[0], p[1], p[2], p[3]};
}

TEST(RenderExport, DefaultOptions)
{
  CDV_VrimRenderExportOptions o;
  EXPECT_EQ(o.m_dResolutionX, 96.0);
  EXPECT_EQ(o.m_dResolutionY, 96.0);
  EXPECT_EQ(o.m_dShadowOffsetX, 0.1);
  EXPECT_EQ(o.m_dShadowOffsetY, 0.1);
  EXPECT_EQ(o.m_dShadowOpacity, 0.5);
  EXPECT_EQ(o.m_dShadowBlur, 5.0);
  EXPECT_EQ(CDV_Color(o.m_BackgroundColor).ToARGB(), 0xFFFFFFFFu);
  EXPECT_EQ(CDV_Color(o.m_ShadowColor).ToARGB(), 0xFF000000u);
  EXPECT_EQ(o.m_nSurfaceKind, 0);
  EXPECT_EQ(o.m_pTiles, nullptr);
}

TEST(RenderExport, TheMatAtTheResolution)
{
  struct Case
  {
    double dpi;
    int64_t side;
  };
  for (const Case c : {Case{300, 3600}, Case{72, 864}, Case{96, 1152}})
  {
    Design design;
    design.Add(NewSquare(1, 1, 1));
    CDV_VrimRenderExport render;
    ASSERT_TRUE(render.Setup(&design.document, design.page, Options(c.dpi)));
    ASSERT_TRUE(render.RenderDocumentForExport());
    EXPECT_EQ(render.GetDrawContext()->GetWidth(), c.side) << c.dpi;
    EXPECT_EQ(render.GetDrawContext()->GetHeight(), c.side) << c.dpi;
  }
}

TEST(RenderExport, SetupSetsTheRenderResolutionAndTheEndPutsBack96)
{
  Design design;
  {
    CDV_VrimRenderExport render;
    EXPECT_FALSE(render.Setup(&design.document, nullptr, Options(300)));
    double x = 0, y = 0;
    GetRenderResolution(x, y);
    EXPECT_EQ(x, 96.0);
    ASSERT_TRUE(render.Setup(&design.document, design.page, Options(300)));
    GetRenderResolution(x, y);
    EXPECT_EQ(x, 300.0);
    EXPECT_EQ(y, 300.0);
  }
  double x = 0, y = 0;
  GetRenderResolution(x, y);
  EXPECT_EQ(x, 96.0);
  EXPECT_EQ(y, 96.0);
}

TEST(RenderExport, NothingToRenderWithoutDocumentOrPage)
{
  CDV_VrimRenderExport render;
  EXPECT_FALSE(render.RenderDocumentForExport());
  vrimtest::TempDir dir;
  EXPECT_FALSE(render.WritePng(CDV_Path(dir.File("x.png").c_str())));
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.png")));
  EXPECT_FALSE(render.WriteSvg(CDV_Path(dir.File("x.svg").c_str())));
}

TEST(RenderExport, ObjectsDrawAtFullOpacityAndTheDrawOpacityComesBack)
{
  Design design;
  design.Add(NewSquare(1, 1, 1));
  SetGlobalDrawOpacity(0.8);
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, Options(96)));
  ASSERT_TRUE(render.RenderDocumentForExport());
  EXPECT_EQ(GetGlobalDrawOpacity(), 0.8);
  // Red, not red over white at 0.8.
  EXPECT_EQ(PixelAt(render.GetDrawContext(), 140, 140), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(PixelAt(render.GetDrawContext(), 20, 20), (Pixel{255, 255, 255, 255}));
}

TEST(RenderExport, TransparentBackgroundAndSelectionOnly)
{
  Design design;
  CDV_VrimObjectShape* square = design.Add(NewSquare(1, 1, 1));
  CDV_VrimRenderExportOptions options = Options(96);
  options.m_bTransparentBackground = 1;
  options.m_bSelectionOnly = 1;
  {
    CDV_VrimRenderExport render;
    ASSERT_TRUE(render.Setup(&design.document, design.page, options));
    ASSERT_TRUE(render.RenderDocumentForExport());
    // Nothing selected: only the (transparent) background.
    EXPECT_EQ(PixelAt(render.GetDrawContext(), 140, 140), (Pixel{0, 0, 0, 0}));
  }
  square->SetSelected(true, true);
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, options));
  ASSERT_TRUE(render.RenderDocumentForExport());
  EXPECT_EQ(PixelAt(render.GetDrawContext(), 140, 140), (Pixel{0, 0, 255, 255}));
}

TEST(RenderExport, CroppedEmptyPageIsTwiceTheBorder)
{
  Design design;
  CDV_VrimRenderExportOptions options = Options(100);
  options.m_bCropToDesign = 1;
  options.m_dCropBorderX = 0.5;
  options.m_dCropBorderY = 0.25;
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, options));
  ASSERT_TRUE(render.RenderDocumentForExport());
  EXPECT_EQ(render.GetPixelWidth(), 100);
  EXPECT_EQ(render.GetPixelHeight(), 50);
}

TEST(RenderExport, CropToTheDesignPlacesItInsideTheBorder)
{
  Design design;
  design.Add(NewSquare(2, 3, 1));
  CDV_VrimRenderExportOptions options = Options(96);
  options.m_bCropToDesign = 1;
  options.m_dCropBorderX = 0.25;
  options.m_dCropBorderY = 0.25;
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, options));
  ASSERT_TRUE(render.RenderDocumentForExport());
  EXPECT_EQ(render.GetPixelWidth(), 144);
  EXPECT_EQ(render.GetPixelHeight(), 144);
  EXPECT_DOUBLE_EQ(render.GetOriginX(), (0.25 - 2) * 96);
  EXPECT_DOUBLE_EQ(render.GetOriginY(), (0.25 - 3) * 96);
  EXPECT_EQ(PixelAt(render.GetDrawContext(), 10, 10), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(PixelAt(render.GetDrawContext(), 72, 72), (Pixel{0, 0, 255, 255}));
}

TEST(RenderExport, ANegativeShadowOffsetGrowsThePictureAndMovesTheDesign)
{
  Design design;
  design.Add(NewSquare(2, 3, 1));
  CDV_VrimRenderExportOptions options = Options(100);
  options.m_bCropToDesign = 1;
  options.m_dCropBorderX = 0.5;
  options.m_dCropBorderY = 0.5;
  options.m_bDropShadow = 1;
  options.m_dShadowOffsetX = -0.1;
  options.m_dShadowOffsetY = 0.2;
  options.m_dShadowBlur = 5.0;
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, options));
  ASSERT_TRUE(render.RenderDocumentForExport());
  // (2 x 0.5 + 1) x 100 = 200, plus 0.1 x 100 + 5 + 2 across and 0.2 x 100 + 5 + 2 down.
  EXPECT_EQ(render.GetPixelWidth(), 200 + 10 + 7);
  EXPECT_EQ(render.GetPixelHeight(), 200 + 20 + 7);
  // The design moves right by 0.1 inch so that the shadow stays inside.
  EXPECT_DOUBLE_EQ(render.GetOriginX(), (0.5 - 2) * 96 + 0.1 * 96);
  EXPECT_DOUBLE_EQ(render.GetOriginY(), (0.5 - 3) * 96);
}

TEST(RenderExport, HorizontalMatsTurnTheDesign)
{
  Design design;
  design.document.m_nOrientation = kVrimOrientationHorizontal;
  design.Add(NewSquare(1, 1, 1));
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, Options(96)));
  ASSERT_TRUE(render.RenderDocumentForExport());
  // (x, y) lands at (W - y, x).
  EXPECT_EQ(PixelAt(render.GetDrawContext(), 1000, 150), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(PixelAt(render.GetDrawContext(), 150, 150), (Pixel{255, 255, 255, 255}));
}

TEST(RenderExport, UseAreaCoversThatRectangle)
{
  Design design;
  design.Add(NewSquare(2, 2, 1));
  CDV_VrimRenderExportOptions options = Options(96);
  options.m_bUseArea = 1;
  options.m_dAreaLeft = 1.5;
  options.m_dAreaTop = 1.5;
  options.m_dAreaRight = 3.5;
  options.m_dAreaBottom = 4.0;
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, options));
  ASSERT_TRUE(render.RenderDocumentForExport());
  EXPECT_EQ(render.GetPixelWidth(), 192);
  EXPECT_EQ(render.GetPixelHeight(), 240);
  EXPECT_EQ(PixelAt(render.GetDrawContext(), 40, 40), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(PixelAt(render.GetDrawContext(), 60, 60), (Pixel{0, 0, 255, 255}));
}

TEST(RenderExport, PicturesLargerThanASurfaceFail)
{
  Design design;
  design.Add(NewSquare(1, 1, 1));
  vrimtest::TempDir dir;
  // 12 inches at 3,334 dpi is 40,008 pixels a side.
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, Options(3334)));
  EXPECT_FALSE(render.RenderDocumentForExport());
  EXPECT_FALSE(render.WritePng(CDV_Path(dir.File("big.png").c_str())));
  EXPECT_FALSE(std::filesystem::exists(dir.File("big.png")));
  // No resolution, no picture.
  CDV_VrimRenderExport none;
  ASSERT_TRUE(none.Setup(&design.document, design.page, Options(0)));
  EXPECT_FALSE(none.RenderDocumentForExport());
  // 32,000 a side fits each side but not the pixel budget.
  CDV_VrimRenderExport budget;
  ASSERT_TRUE(budget.Setup(&design.document, design.page, Options(32000.0 / 12.0)));
  EXPECT_FALSE(budget.RenderDocumentForExport());
}

TEST(RenderExport, GaussBoxSizes)
{
  struct Case
  {
    double sigma;
    int widths[3];
  };
  for (const Case& c : {Case{5, {9, 9, 11}}, Case{0, {1, 1, 1}}, Case{1, {1, 1, 3}}, Case{20, {39, 39, 41}}})
  {
    int widths[3] = {0, 0, 0};
    ComputeGaussBoxSizes(c.sigma, 3, widths);
    EXPECT_EQ(widths[0], c.widths[0]) << c.sigma;
    EXPECT_EQ(widths[1], c.widths[1]) << c.sigma;
    EXPECT_EQ(widths[2], c.widths[2]) << c.sigma;
  }
}

TEST(RenderExport, BoxBlurMeansShrinkAtTheEdges)
{
  // Sigma 1: one 3 x 3 box. A lone white pixel in the middle spreads to 255 / 3 / 3; one in the
  // corner keeps more, the window there holding only 2 x 2 pixels.
  const int64_t w = 9, h = 9, stride = w * 4;
  std::vector<uint8_t> pixels(static_cast<size_t>(stride * h), 0);
  auto at = [&](int64_t x, int64_t y) { return &pixels[static_cast<size_t>(y * stride + x * 4)]; };
  for (int c = 0; c < 4; ++c)
  {
    at(4, 4)[c] = 255;
    at(0, 0)[c] = 255;
  }
  BoxBlurPixels(pixels.data(), w, h, stride, 1.0);
  EXPECT_EQ(at(4, 4)[3], 28);   // (255 / 3 = 85) / 3
  EXPECT_EQ(at(3, 5)[3], 28);
  EXPECT_EQ(at(2, 4)[3], 0);
  EXPECT_EQ(at(0, 0)[3], 64);   // (255 / 2 = 128) / 2
  EXPECT_EQ(at(1, 0)[0], 43);   // (255 / 3 = 85) / 2
  EXPECT_EQ(at(1, 1)[0], 28);   // 85 / 3
  // Sigma 0 changes nothing.
  std::vector<uint8_t> copy = pixels;
  BoxBlurPixels(pixels.data(), w, h, stride, 0.0);
  EXPECT_EQ(copy, pixels);
}

TEST(RenderExport, ShadowLayerOpacity)
{
  struct Case
  {
    double opacity;
    Pixel shadow;
  };
  for (const Case& c : {Case{1.0, {0, 0, 0, 255}}, Case{0.5, {0, 0, 0, 127}}, Case{0.0, {0, 0, 0, 0}}})
  {
    Design design;
    design.Add(NewSquare(1, 1, 1));
    CDV_VrimRenderExportOptions options = Options(96);
    options.m_bTransparentBackground = 1;
    options.m_bDropShadow = 1;
    options.m_dShadowOffsetX = 0.5;
    options.m_dShadowOffsetY = 0.5;
    options.m_dShadowBlur = 0.0;
    options.m_dShadowOpacity = c.opacity;
    CDV_VrimRenderExport render;
    ASSERT_TRUE(render.Setup(&design.document, design.page, options));
    ASSERT_TRUE(render.RenderDocumentForExport());
    // The square covers 96..192, its shadow 144..240.
    EXPECT_EQ(PixelAt(render.GetDrawContext(), 220, 220), c.shadow) << c.opacity;
    EXPECT_EQ(PixelAt(render.GetDrawContext(), 120, 120), (Pixel{0, 0, 255, 255})) << c.opacity;
    EXPECT_EQ(PixelAt(render.GetDrawContext(), 250, 250), (Pixel{0, 0, 0, 0})) << c.opacity;
  }
}

TEST(RenderExport, ShadowPerObjectDrawsEachShadowJustBeforeItsObject)
{
  Design design;
  design.Add(NewSquare(1, 1, 1, 0x0000FF));
  design.Add(NewSquare(1.5, 1.5, 1, 0x00FF00));
  CDV_VrimRenderExportOptions options = Options(96);
  options.m_bDropShadow = 1;
  options.m_bShadowPerObject = 1;
  options.m_dShadowOffsetX = 0.5;
  options.m_dShadowOffsetY = 0.5;
  options.m_dShadowBlur = 0.0;
  options.m_dShadowOpacity = 1.0;
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, options));
  ASSERT_TRUE(render.RenderDocumentForExport());
  // The first square's shadow (144..240) lies under the green square (144..240): green wins.
  EXPECT_EQ(PixelAt(render.GetDrawContext(), 200, 200), (Pixel{0, 255, 0, 255}));
  // The green square's own shadow (192..288) shows beside it.
  EXPECT_EQ(PixelAt(render.GetDrawContext(), 260, 260), (Pixel{0, 0, 0, 255}));
  // With one shadow for all, the red square's shadow still lies under the green square, and the
  // red square is drawn over the green one's shadow.
  options.m_bShadowPerObject = 0;
  CDV_VrimRenderExport once;
  ASSERT_TRUE(once.Setup(&design.document, design.page, options));
  ASSERT_TRUE(once.RenderDocumentForExport());
  EXPECT_EQ(PixelAt(once.GetDrawContext(), 170, 170), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(once.GetDrawContext(), 260, 260), (Pixel{0, 0, 0, 255}));
}

TEST(RenderExport, RasterFilesFromTheSurfacePixels)
{
  Design design;
  design.Add(NewSquare(1, 1, 1));
  vrimtest::TempDir dir;
  CDV_VrimRenderExportOptions options = Options(72);
  const CDV_Path png(dir.File("a.png").c_str());
  const CDV_Path bmp(dir.File("a.bmp").c_str());
  const CDV_Path jpg(dir.File("a.jpg").c_str());
  const CDV_Path tif(dir.File("a.tif").c_str());
  {
    CDV_VrimRenderExport render;
    ASSERT_TRUE(render.Setup(&design.document, design.page, options));
    ASSERT_TRUE(render.WritePng(png));
    ASSERT_TRUE(render.WriteBmp(bmp));
    ASSERT_TRUE(render.WriteJpeg(jpg));
    ASSERT_TRUE(render.WriteTiff(tif));
  }
  CDV_ImagePng readPng;
  ASSERT_TRUE(readPng.LoadFile(png));
  EXPECT_EQ(readPng.m_nWidth, 864);
  CDV_ImageBmp readBmp;
  ASSERT_TRUE(readBmp.LoadFile(bmp));
  EXPECT_EQ(readBmp.m_nWidth, 864);
  EXPECT_EQ(readBmp.m_nHeight, 864);
  const uint8_t* red = readBmp.GetPixelPtr(100, 100);
  const int step = readBmp.m_nBitsPerPixel / 8;
  ASSERT_GE(step, 3);
  EXPECT_EQ(red[0], 255);
  EXPECT_EQ(red[1], 0);
  EXPECT_EQ(red[2], 0);
  const uint8_t* white = readBmp.GetPixelPtr(10, 10);
  EXPECT_EQ(white[0], 255);
  EXPECT_EQ(white[1], 255);
  EXPECT_EQ(white[2], 255);

  std::ifstream jpegFile(dir.File("a.jpg"), std::ios::binary);
  std::string jpeg((std::istreambuf_iterator<char>(jpegFile)), std::istreambuf_iterator<char>());
  ASSERT_GT(jpeg.size(), 4u);
  EXPECT_EQ(static_cast<uint8_t>(jpeg[0]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(jpeg[1]), 0xD8);

  std::ifstream tiffFile(dir.File("a.tif"), std::ios::binary);
  std::string tiff((std::istreambuf_iterator<char>(tiffFile)), std::istreambuf_iterator<char>());
  ASSERT_GT(tiff.size(), 864u * 864u * 4u);
  EXPECT_EQ(tiff.substr(0, 4), std::string("II*\0", 4));
}

// Records what the render export hands a vector exporter.
struct Handed
{
  EDV_VrimVectorExport kind = EDV_VrimVectorExport::Svg;
  CDV_VrimExportOptions options;
  std::string path;
  int calls = 0;
};

class RecordingExporter : public CDV_VrimObjectExporter
{
public:
  RecordingExporter(Handed* handed, EDV_VrimVectorExport kind) : m_pHanded(handed), m_kind(kind) {}
  bool Export(CDV_VrimDocument*, CDV_VrimPage* page, const CDV_Path& path, CDV_VrimExportOptions* options) override
  {
    m_pHanded->kind = m_kind;
    m_pHanded->options = *options;
    m_pHanded->path = path.GetPathString();
    ++m_pHanded->calls;
    return page != nullptr;
  }

private:
  Handed* m_pHanded;
  EDV_VrimVectorExport m_kind;
};

class VectorHandOff : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CDV_VrimRenderExport::SetExporterFactory([this](EDV_VrimVectorExport kind) {
      return std::make_unique<RecordingExporter>(&m_handed, kind);
    });
  }
  void TearDown() override { CDV_VrimRenderExport::SetExporterFactory(nullptr); }
  Handed m_handed;
};

TEST_F(VectorHandOff, EachExporterGetsItsShareOfTheOptions)
{
  Design design;
  std::vector<CDV_VrimTile> tiles(2);
  CDV_VrimRenderExportOptions options = Options(150);
  options.m_bSelectionOnly = 1;
  options.m_bRegMarks = 1;
  options.m_bDesignSpaceCompatible = 1;
  options.m_bSpotColor = 1;
  options.m_bTiled = 1;
  options.m_pTiles = &tiles;
  options.m_nUnits = 3;
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, options));

  ASSERT_TRUE(render.WriteSvg(CDV_Path("/tmp/x.svg")));
  EXPECT_EQ(m_handed.kind, EDV_VrimVectorExport::Svg);
  EXPECT_EQ(m_handed.options.m_dDpi, 150.0);
  EXPECT_EQ(m_handed.options.m_bSelectionOnly, 1);
  EXPECT_EQ(m_handed.options.m_bRegMarks, 1);
  EXPECT_EQ(m_handed.options.m_bDesignSpaceCompatible, 1);
  EXPECT_EQ(m_handed.options.m_bSpotColor, 0);
  EXPECT_EQ(m_handed.options.m_bTiled, 1);
  EXPECT_EQ(m_handed.options.m_pTiles, &tiles);
  EXPECT_EQ(m_handed.options.m_nUnits, 3);
  EXPECT_EQ(m_handed.path, "/tmp/x.svg");

  ASSERT_TRUE(render.WritePdf(CDV_Path("/tmp/x.pdf")));
  EXPECT_EQ(m_handed.kind, EDV_VrimVectorExport::Pdf);
  EXPECT_EQ(m_handed.options.m_bSpotColor, 1);
  EXPECT_EQ(m_handed.options.m_bDesignSpaceCompatible, 0);
  EXPECT_EQ(m_handed.options.m_bRegMarks, 1);
  EXPECT_EQ(m_handed.options.m_bTiled, 0);
  EXPECT_EQ(m_handed.options.m_nUnits, 0);

  ASSERT_TRUE(render.WriteFcm(CDV_Path("/tmp/x.fcm")));
  EXPECT_EQ(m_handed.kind, EDV_VrimVectorExport::Fcm);
  EXPECT_EQ(m_handed.options.m_bRegMarks, 1);
  EXPECT_EQ(m_handed.options.m_bSpotColor, 0);

  ASSERT_TRUE(render.WriteEps(CDV_Path("/tmp/x.eps")));
  EXPECT_EQ(m_handed.kind, EDV_VrimVectorExport::Eps);
  EXPECT_EQ(m_handed.options.m_bSelectionOnly, 1);
  EXPECT_EQ(m_handed.options.m_bRegMarks, 0);
  EXPECT_EQ(m_handed.calls, 4);
}

TEST_F(VectorHandOff, UnitsFromFourOnAreNotHandedOn)
{
  Design design;
  CDV_VrimRenderExportOptions options = Options(72);
  options.m_nUnits = 4;
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, options));
  ASSERT_TRUE(render.WriteSvg(CDV_Path("/tmp/x.svg")));
  EXPECT_EQ(m_handed.options.m_nUnits, 0);
}

TEST(RenderExport, SvgHandOffWritesThroughTheSvgExporter)
{
  Design design;
  design.Add(NewSquare(1, 1, 1));
  vrimtest::TempDir dir;
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, Options(72)));
  ASSERT_TRUE(render.WriteSvg(CDV_Path(dir.File("a.svg").c_str())));
  std::ifstream in(dir.File("a.svg"));
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("<path"), std::string::npos);
}

TEST(RenderExport, EpsHandOffWritesThroughTheEpsExporter)
{
  Design design;
  design.Add(NewSquare(1, 1, 1));
  vrimtest::TempDir dir;
  CDV_VrimRenderExport render;
  ASSERT_TRUE(render.Setup(&design.document, design.page, Options(72)));
  ASSERT_TRUE(render.WriteEps(CDV_Path(dir.File("a.eps").c_str())));
  std::ifstream in(dir.File("a.eps"));
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first.rfind("%!PS-Adobe", 0), 0u) << first;
  EXPECT_NE(first.find("EPSF"), std::string::npos) << first;
}

}  // namespace

}  // namespace render_export_test
