// The mat draws an imported stroke at its width, as a renderer draws it: the pixels a 2 mm line
// of an SVG file (File > Import) inks on the mat are those cairo inks stroking the same path at
// 2 mm, at several zooms; a stroke thinner than one pixel of the screen is a one-pixel hairline.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ui/CDV_DrawContext.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace mat_stroke_width_test {

namespace {

// The scene's pixels as darkness per pixel (255 minus the lowest channel), row by row.
std::vector<int> Darkness(CDV_DrawContext& scene, int64_t& width, int64_t& height)
{
  scene.Flush();
  DV_SURFACEPIXELS pixels;
  std::vector<int> out;
  if (!scene.GetSurfacePixels(pixels))
    return out;
  width = pixels.width;
  height = pixels.height;
  out.resize(static_cast<size_t>(width * height));
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x)
    {
      const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
      out[static_cast<size_t>(y * width + x)] = 255 - std::min({p[0], p[1], p[2]});
    }
  return out;
}

class MatStrokeWidth : public apptest::DesignFixture
{
protected:
  CDV_VrimControlMatUI* Mat() { return Workspace()->GetMatView(); }

  // The line of an SVG file imported through File > Import's way in: the imported shape.
  CDV_VrimObject* ImportLine(double widthMillimetres)
  {
    const std::string file = m_dir.File("line.svg");
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='60mm' viewBox='0 0 100 60'>"
        "<path d='M10 20 L90 20 L60 50' fill='none' stroke='#000' stroke-width='" +
        std::to_string(widthMillimetres) + "' stroke-linecap='butt' stroke-linejoin='miter'/></svg>";
    EXPECT_TRUE(vrimtest::WriteBytes(file, svg));
    const int64_t before = Page()->GetRoot()->GetChildCount();
    EXPECT_TRUE(Workspace()->ImportByExtension(CDV_Path(file)));
    uitest::Flush();
    if (Page()->GetRoot()->GetChildCount() != before + 1)
      return nullptr;
    CDV_VrimObject* shape = Top();
    while (shape->GetChildCount() > 0)
      shape = shape->GetChild(0);
    Page()->GetSelection()->DeselectAll();
    return shape;
  }

  // The darkness of the scene as the mat renders it at the zoom.
  std::vector<int> Render(double zoom, int64_t& width, int64_t& height)
  {
    Mat()->ZoomAt(zoom, 0, 0);
    Mat()->Redraw(0);
    uitest::Flush();
    return Darkness(Mat()->GetBuffer(kDV_MatBufferScene), width, height);
  }

  // Cairo's own stroke of the shape's path (its points through the mat's view), black on white,
  // at a width of `widthPixels`, miter joins and butt caps: the darkness of each pixel.
  std::vector<int> CairoStroke(CDV_VrimObject* shape, double widthPixels, int64_t width, int64_t height)
  {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const double unitsPerInch = GetUnitsPerInch();
    for (const CDV_VrimSubpath* subpath : shape->GetOwnPathList().m_vecSubpaths)
      for (size_t i = 0; i < subpath->m_vecPoints.size(); ++i)
      {
        double x = 0, y = 0;
        Mat()->DocToView(x, y, subpath->m_vecPoints[i]->m_dX / unitsPerInch,
                         subpath->m_vecPoints[i]->m_dY / unitsPerInch);
        if (i == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
      }
    cairo_set_line_width(cr, widthPixels);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
    cairo_surface_flush(surface);
    std::vector<int> out(static_cast<size_t>(width * height));
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int64_t y = 0; y < height; ++y)
      for (int64_t x = 0; x < width; ++x)
        out[static_cast<size_t>(y * width + x)] = 255 - data[y * stride + x * 4];
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return out;
  }

  vrimtest::TempDir m_dir;
};

}  // namespace

TEST_F(MatStrokeWidth, A2MillimetreStrokeInksThePixelsCairosOwnStrokeInks)
{
  // The mat without the line, at each zoom: what the line adds is measured against it.
  const double zooms[] = {0.5, 1.0, 2.0, 4.0};
  std::vector<std::vector<int>> empty;
  int64_t width = 0, height = 0;
  for (double zoom : zooms)
    empty.push_back(Render(zoom, width, height));
  CDV_VrimObject* shape = ImportLine(2.0);
  ASSERT_NE(shape, nullptr);
  double held = 0.0;
  shape->GetStrokeWidth(held);
  EXPECT_NEAR(held, 2.0 * 96.0 / 25.4, 1e-9);
  for (size_t z = 0; z < std::size(zooms); ++z)
  {
    SCOPED_TRACE(zooms[z]);
    const std::vector<int> drawn = Render(zooms[z], width, height);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Mat()->DocToView(x0, y0, 0, 0);
    Mat()->DocToView(x1, y1, 1, 0);
    const double pixelsPerInch = x1 - x0;
    const std::vector<int> reference = CairoStroke(shape, 2.0 / 25.4 * pixelsPerInch, width, height);
    ASSERT_EQ(drawn.size(), reference.size());
    ASSERT_EQ(empty[z].size(), drawn.size());
    // Inked: at least half dark. The mat's own marks (grid, rulers) are left out by taking only
    // what the line made darker.
    int64_t both = 0, either = 0, inkedByCairo = 0;
    for (size_t i = 0; i < drawn.size(); ++i)
    {
      const bool mat = drawn[i] - empty[z][i] >= 128;
      const bool cairo = reference[i] >= 128;
      both += mat && cairo ? 1 : 0;
      either += mat || cairo ? 1 : 0;
      inkedByCairo += cairo ? 1 : 0;
    }
    ASSERT_GT(inkedByCairo, 500);
    // Where the whole line is in sight: the 80 mm and 42 mm legs at 2 mm ink some 244 mm².
    const CDV_Box2d box = shape->GetBounds();
    double left = 0, top = 0, right = 0, bottom = 0;
    Mat()->DocToView(left, top, box.minX / GetUnitsPerInch(), box.minY / GetUnitsPerInch());
    Mat()->DocToView(right, bottom, box.maxX / GetUnitsPerInch(), box.maxY / GetUnitsPerInch());
    if (left > 10 && top > 10 && right < static_cast<double>(width) - 10 && bottom < static_cast<double>(height) - 10)
      EXPECT_NEAR(static_cast<double>(inkedByCairo), 244.0 / 645.16 * pixelsPerInch * pixelsPerInch,
                  0.1 * 244.0 / 645.16 * pixelsPerInch * pixelsPerInch);
    EXPECT_GE(static_cast<double>(both) / static_cast<double>(either), 0.9)
        << both << " of " << either << " pixels inked by both";
  }
}

// A stroke of 0.05 mm (a fifth of a pixel at zoom 1) is drawn a pixel wide: across the line's
// horizontal leg each column holds one pixel's worth of ink (a full pixel, or two halves where the
// line falls between two rows), where the stroke's own width would leave a fifth of it.
TEST_F(MatStrokeWidth, AStrokeThinnerThanAPixelIsAOnePixelHairline)
{
  int64_t width = 0, height = 0;
  const std::vector<int> empty = Render(1.0, width, height);
  CDV_VrimObject* shape = ImportLine(0.05);
  ASSERT_NE(shape, nullptr);
  const std::vector<int> drawn = Render(1.0, width, height);
  const CDV_VrimSubpath* path = shape->GetOwnPathList().GetSubpath(0);
  double xa = 0, ya = 0, xb = 0, yb = 0;
  Mat()->DocToView(xa, ya, path->m_vecPoints[0]->m_dX / GetUnitsPerInch(),
                   path->m_vecPoints[0]->m_dY / GetUnitsPerInch());
  Mat()->DocToView(xb, yb, path->m_vecPoints[1]->m_dX / GetUnitsPerInch(),
                   path->m_vecPoints[1]->m_dY / GetUnitsPerInch());
  int64_t columns = 0;
  for (int64_t x = static_cast<int64_t>(xa) + 5; x < static_cast<int64_t>(xb) - 5; ++x)
  {
    int ink = 0;
    for (int64_t y = static_cast<int64_t>(ya) - 3; y <= static_cast<int64_t>(ya) + 3; ++y)
    {
      const size_t i = static_cast<size_t>(y * width + x);
      ink += std::max(0, drawn[i] - empty[i]);
    }
    EXPECT_GE(ink, 150) << x;  // less only where a grid line of the mat was dark already
    EXPECT_LE(ink, 300) << x;
    ++columns;
  }
  EXPECT_GT(columns, 100);
}

}  // namespace mat_stroke_width_test
