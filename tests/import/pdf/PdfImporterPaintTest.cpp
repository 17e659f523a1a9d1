// The importer's shadings (gradient rectangles in clip groups) and tiling-pattern fills.
#include <gtest/gtest.h>

#include <memory>

#include "PdfTestFiles.h"
#include "document/CDV_VrimGradient.h"
#include "document/CDV_VrimObject.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"

namespace {

std::unique_ptr<CDV_VrimObject> Import(const pdftest::Writer& w)
{
  CDV_VrimObjectImporterPdf importer;
  return std::unique_ptr<CDV_VrimObject>(importer.ImportFromMemory(w.Build(), 0, 0));
}

std::string NameOf(CDV_VrimObject* o)
{
  return o->m_strName.GetBuffer() ? o->m_strName.GetBuffer() : "";
}

TEST(PdfImporterPaint, ShadingFillsTheClipGroupWithAGradient)
{
  pdftest::Writer w = pdftest::OnePage("q 10 10 30 30 re W n /Sh0 sh Q", "<< /Shading << /Sh0 5 0 R >> >>");
  w.Object(5, "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [10 0 40 0] /Function 6 0 R >>");
  w.Object(6, "<< /FunctionType 3 /Domain [0 1] /Bounds [0.5] /Encode [0 1 0 1] /Functions [7 0 R 8 0 R] >>");
  w.Object(7, "<< /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 1 0] /N 1 >>");
  w.Object(8, "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 1] /C1 [1 1 0] /N 1 >>");
  auto page = Import(w);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetChildCount(), 1);
  CDV_VrimObject* group = page->GetChild(0);
  EXPECT_EQ(NameOf(group), "<clipped 1>");
  int clip = 0;
  group->GetClip(clip);
  EXPECT_EQ(clip, 2);  // a shaded clip becomes a mask
  ASSERT_EQ(group->GetChildCount(), 2);
  EXPECT_EQ(NameOf(group->GetChild(1)), "<ClipPath>");
  CDV_VrimObject* shape = group->GetChild(0);
  int fill = 0;
  shape->GetFillType(fill);
  EXPECT_EQ(fill, 3);
  CDV_VrimGradient* gradient = nullptr;
  shape->GetGradient(gradient);
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ(gradient->m_nKind, 0);
  ASSERT_EQ(gradient->m_vStops.size(), 3u);
  // The rectangle is the clip's box: 30 pt = 40 units.
  const CDV_Box2d b = shape->GetBounds();
  EXPECT_NEAR(b.maxX - b.minX, 40.0, 1e-6);
  EXPECT_NEAR(b.maxY - b.minY, 40.0, 1e-6);
}

TEST(PdfImporterPaint, TilingPatternPaintsCellsOverThePathBounds)
{
  pdftest::Writer w = pdftest::OnePage("/CS0 cs /P0 scn 0 0 25 15 re f",
                                       "<< /Pattern << /P0 5 0 R >> /ColorSpace << /CS0 6 0 R >> >>");
  w.Stream(5, "<< /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 10 /YStep 10 /Resources << >>",
           "0 g 0 0 2 2 re f");
  w.Object(6, "[/Pattern /DeviceRGB]");
  auto page = Import(w);
  ASSERT_TRUE(page);
  // Six cells, one small square each; the filled path itself is gone.
  ASSERT_EQ(page->GetChildCount(), 6);
  for (int64_t i = 0; i < 6; ++i)
  {
    const CDV_Box2d b = page->GetChild(i)->GetBounds();
    EXPECT_NEAR(b.maxX - b.minX, 2 * 4.0 / 3, 1e-6) << i;
  }
}

TEST(PdfImporterPaint, FormMatrixScalesItsContent)
{
  pdftest::Writer w = pdftest::OnePage("/Fm0 Do 0 0 15 15 re f", "<< /XObject << /Fm0 5 0 R >> >>");
  w.Stream(5, "<< /Type /XObject /Subtype /Form /BBox [0 0 20 20] /Matrix [2 0 0 2 0 0]", "0 0 15 15 re f");
  auto page = Import(w);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetChildCount(), 2);
  // 15 pt drawn at scale 2 is 40 units; the same square after the form is back at 20.
  const CDV_Box2d scaled = page->GetChild(0)->GetBounds();
  EXPECT_NEAR(scaled.maxX - scaled.minX, 40.0, 1e-6);
  const CDV_Box2d plain = page->GetChild(1)->GetBounds();
  EXPECT_NEAR(plain.maxX - plain.minX, 20.0, 1e-6);
}

}  // namespace
