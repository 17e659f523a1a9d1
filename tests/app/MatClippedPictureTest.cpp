// The mat draws a clipped picture of an imported SVG file as rsvg-convert draws it: File > Import
// of a file with a picture clipped to a circle and a shape reaching past the page (so that the
// import holds the page's clip group around the picture's clip group), then the mat's colour at
// points well inside the circle against rsvg-convert's picture of the same file. Right after the
// import, and after Object > Ungroup has taken the page's clip group apart.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ArtworkCutFixture.h"
#include "UiTestSupport.h"
#include "foundation/CDV_Crypto.h"
#include "support/oracle/OracleRenderers.h"
#include "ui/CDV_DrawContext.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace mat_clipped_picture_test {

namespace {

using namespace vrimoracle;

// The picture: 64 x 64 opaque pixels, dark enough that the mat's light ground showing through
// any part of it moves every channel by far more than the tolerance. Red rises across, green
// down, blue stays.
std::string DarkPicturePng()
{
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 64);
  uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  cairo_surface_flush(surface);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
    {
      uint8_t* p = data + y * stride + x * 4;
      p[0] = 90;                            // blue
      p[1] = static_cast<uint8_t>(20 + y);  // green
      p[2] = static_cast<uint8_t>(40 + x);  // red
      p[3] = 255;
    }
  cairo_surface_mark_dirty(surface);
  const std::string bytes = PngBytesOf(surface);
  cairo_surface_destroy(surface);
  return bytes;
}

// A 3 x 2 inch page of 100 units an inch: the picture at (150, 20) 120 units square, clipped to
// a circle of radius 50 at its centre, and a rectangle reaching past the page's right edge.
constexpr double kPictureX = 150, kPictureY = 20, kPictureSide = 120;
constexpr double kCircleX = 210, kCircleY = 80, kCircleR = 50;

std::string ClippedPictureSvg()
{
  const std::string png = DarkPicturePng();
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"3in\" "
         "height=\"2in\" viewBox=\"0 0 300 200\">"
      << "<defs><clipPath id=\"c\"><circle cx=\"" << kCircleX << "\" cy=\"" << kCircleY << "\" r=\"" << kCircleR
      << "\"/></clipPath></defs>"
      << "<rect x=\"20\" y=\"20\" width=\"100\" height=\"80\" fill=\"#e0a000\"/>"
      << "<image x=\"" << kPictureX << "\" y=\"" << kPictureY << "\" width=\"" << kPictureSide << "\" height=\""
      << kPictureSide << "\" clip-path=\"url(#c)\" xlink:href=\"data:image/png;base64,"
      << Base64EncodeToString(png.data(), png.size()) << "\"/>"
      << "<rect x=\"220\" y=\"150\" width=\"150\" height=\"30\" fill=\"blue\"/></svg>";
  return svg.str();
}

// The first clip group under the object (the page's clip group of an import).
CDV_VrimObject* FindClipGroup(CDV_VrimObject* object)
{
  int clip = 0;
  if (object->GetChildCount() > 0 && object->GetClip(clip) == 0 && clip == 1)
    return object;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (CDV_VrimObject* found = FindClipGroup(object->GetChild(i)))
      return found;
  return nullptr;
}

CDV_VrimObject* FindPicture(CDV_VrimObject* object)
{
  if (object->m_nKind == kVrimKindImage)
    return object;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (CDV_VrimObject* found = FindPicture(object->GetChild(i)))
      return found;
  return nullptr;
}

// Whether a clip group holds another clip group (the page's clip around the picture's).
bool HoldsNestedClips(CDV_VrimObject* object, int depth = 0)
{
  int clip = 0;
  const bool clips = object->GetChildCount() > 0 && object->GetClip(clip) == 0 && clip == 1;
  if (clips && depth == 1)
    return true;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (HoldsNestedClips(object->GetChild(i), clips ? depth + 1 : depth))
      return true;
  return false;
}

class MatClippedPicture : public apptest::ArtworkCutFixture
{
protected:
  CDV_VrimControlMatUI* Mat() { return Workspace()->GetMatView(); }

  // The points of a grid 5 units apart within 0.7 of the circle's radius, in the file's units.
  static std::vector<std::pair<double, double>> Samples()
  {
    std::vector<std::pair<double, double>> out;
    for (double v = kCircleY - kCircleR; v <= kCircleY + kCircleR; v += 5)
      for (double u = kCircleX - kCircleR; u <= kCircleX + kCircleR; u += 5)
        if (std::hypot(u - kCircleX, v - kCircleY) <= 0.7 * kCircleR)
          out.emplace_back(u + 0.5, v + 0.5);
    return out;
  }

  // How many of the samples the mat shows more than `tolerance` off rsvg-convert's colour in any
  // channel; the worst sample is described in `worst`.
  int64_t Mismatches(const SDV_OracleColours& reference, int tolerance, std::string& worst)
  {
    CDV_VrimObject* picture = FindPicture(Page()->GetRoot());
    if (!picture)
      return -1;
    const CDV_Box2d box = picture->GetBounds();
    const double upi = GetUnitsPerInch();
    // At twice the size, the picture in the middle of the view.
    Page()->GetSelection()->DeselectAll();
    Mat()->ZoomAt(2.0, (box.minX + box.maxX) / 2 / upi, (box.minY + box.maxY) / 2 / upi);
    Mat()->Redraw(0);
    uitest::Flush();
    CDV_DrawContext& scene = Mat()->GetBuffer(kDV_MatBufferScene);
    scene.Flush();
    DV_SURFACEPIXELS pixels;
    if (!scene.GetSurfacePixels(pixels))
      return -1;
    int64_t bad = 0;
    int worstDelta = -1;
    for (const auto& [u, v] : Samples())
    {
      const double docX = (box.minX + (u - kPictureX) / kPictureSide * (box.maxX - box.minX)) / upi;
      const double docY = (box.minY + (v - kPictureY) / kPictureSide * (box.maxY - box.minY)) / upi;
      double px = 0, py = 0;
      Mat()->DocToView(px, py, docX, docY);
      const int64_t mx = static_cast<int64_t>(std::floor(px)), my = static_cast<int64_t>(std::floor(py));
      if (mx < 0 || my < 0 || mx >= pixels.width || my >= pixels.height)
        return -1;
      const uint8_t* m = pixels.data + my * pixels.stride + mx * 4;  // blue, green, red
      const int mat[3] = {m[2], m[1], m[0]};
      const size_t r = static_cast<size_t>((static_cast<int64_t>(v) * reference.width + static_cast<int64_t>(u)) * 3);
      int delta = 0;
      for (int c = 0; c < 3; ++c)
        delta = std::max(delta, std::abs(mat[c] - static_cast<int>(reference.rgb[r + static_cast<size_t>(c)])));
      bad += delta > tolerance ? 1 : 0;
      if (delta > worstDelta)
      {
        worstDelta = delta;
        std::ostringstream text;
        text << "at (" << u << ", " << v << ") the mat shows " << mat[0] << "," << mat[1] << "," << mat[2]
             << " where rsvg-convert draws " << int(reference.rgb[r]) << "," << int(reference.rgb[r + 1]) << ","
             << int(reference.rgb[r + 2]);
        worst = text.str();
      }
    }
    return bad;
  }
};

}  // namespace

TEST_F(MatClippedPicture, ThePictureInThePagesClipShowsAsTheRendererDrawsItBeforeAndAfterUngroup)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("clipped-picture.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(file, ClippedPictureSvg()));
  const std::string png = dir.File("clipped-picture.png");
  VRIM_ORACLE_REQUIRE(RenderSvgToPng(file, png, 100.0), "rsvg-convert");
  SDV_OracleColours reference;
  std::string error;
  ASSERT_TRUE(LoadPngOverWhite(png, reference, &error)) << error;
  ASSERT_EQ(reference.width, 300);
  ASSERT_EQ(reference.height, 200);
  // The renderer's own colour at the circle's centre: the picture's pixel (32, 32) there.
  const size_t centre = static_cast<size_t>((80 * 300 + 210) * 3);
  EXPECT_NEAR(reference.rgb[centre], 40 + 32, 3);
  EXPECT_NEAR(reference.rgb[centre + 1], 20 + 32, 3);
  EXPECT_NEAR(reference.rgb[centre + 2], 90, 3);

  CDV_VrimObject* design = Import(file);
  ASSERT_NE(design, nullptr);
  ASSERT_TRUE(HoldsNestedClips(Page()->GetRoot())) << "the import holds the page's clip around the picture's";
  constexpr int kTolerance = 12;
  const int64_t samples = static_cast<int64_t>(Samples().size());
  ASSERT_GT(samples, 100);
  std::string worst;
  EXPECT_EQ(Mismatches(reference, kTolerance, worst), 0) << "after the import, of " << samples << ": " << worst;

  // Object > Ungroup takes the page's clip apart; the picture's clip group stays.
  CDV_VrimObject* pageClip = FindClipGroup(design);
  ASSERT_NE(pageClip, nullptr);
  Select({pageClip});
  ASSERT_TRUE(Choose("mObu"));
  uitest::Flush();
  ASSERT_FALSE(HoldsNestedClips(Page()->GetRoot()));
  ASSERT_NE(FindPicture(Page()->GetRoot()), nullptr);
  EXPECT_EQ(Mismatches(reference, kTolerance, worst), 0) << "after Ungroup, of " << samples << ": " << worst;
}

}  // namespace mat_clipped_picture_test
