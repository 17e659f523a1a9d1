#include "support/oracle/OracleCompare.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iomanip>
#include <sstream>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "foundation/CDV_Color.h"
#include "ui/CDV_DrawContext.h"

namespace vrimoracle {

namespace {

// Pattern fills draw from their stored pictures, as printed and exported output does.
constexpr uint32_t kFillFlags = kVrimDrawFill | kVrimDrawChildren | kVrimDrawCallerFill | kVrimDrawSkipScore;
constexpr uint32_t kCutFlags = kVrimDrawCutPreview | kVrimDrawCallerStroke | kVrimDrawChildren | kVrimDrawHairline;

const CDV_Color& Black()
{
  static const CDV_Color black(0.0, 0.0, 0.0);
  return black;
}

bool HasProgramClippingChild(CDV_VrimObject* object)
{
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (object->GetChild(i)->m_nKind == kVrimKindClippingGroup)
      return true;
  return false;
}

// One object with what it holds. Clipping groups (clip mode 1) clip their other children by the
// outline of the last one, masking groups (mode 2) paint them through the last one drawn filled,
// as the mat shows them.
void DrawTree(CDV_DrawContext& ctx, CDV_VrimObject* object, EDV_OraclePicture kind)
{
  if (!object || !object->IsVisible())
    return;
  if (kind == EDV_OraclePicture::kCut && object->m_nKind == kVrimKindImage)
    return;
  // The program outlines a dashed object instead of filling it: it has no filled area.
  if (kind == EDV_OraclePicture::kFill && object->HasDashPattern())
    return;
  const uint32_t flags = kind == EDV_OraclePicture::kFill ? kFillFlags : kCutFlags;
  const int64_t count = object->GetChildCount();
  if (count > 0 && object->m_nClip == 1)
  {
    if (cairo_t* cr = ctx.GetCairo())
      cairo_new_path(cr);
    object->GetChild(count - 1)->Draw(&ctx, kVrimDrawChildren | kVrimDrawPathOnly, &Black(), &Black());
    ctx.PushClip(false);
    for (int64_t i = 0; i + 1 < count; ++i)
      DrawTree(ctx, object->GetChild(i), kind);
    ctx.Restore();
    // The shape a pattern's cells fill is their cut line.
    if (kind == EDV_OraclePicture::kCut && VrimIsCutLineClip(object->GetChild(count - 1)))
      DrawTree(ctx, object->GetChild(count - 1), kind);
    return;
  }
  if (count > 0 && object->m_nClip == 2)
  {
    ctx.PushGroup();
    object->GetChild(count - 1)->Draw(&ctx, kFillFlags | kVrimDrawMask, &Black(), &Black());
    cairo_pattern_t* mask = ctx.PopGroup();
    ctx.PushGroup();
    for (int64_t i = 0; i + 1 < count; ++i)
      DrawTree(ctx, object->GetChild(i), kind);
    ctx.PopGroupToSource();
    ctx.Mask(mask);
    ctx.DestroyPattern(mask);
    return;
  }
  if (count > 0 && object->IsGroup() && !HasProgramClippingChild(object))
  {
    for (int64_t i = 0; i < count; ++i)
      DrawTree(ctx, object->GetChild(i), kind);
    return;
  }
  object->Draw(&ctx, flags, &Black(), &Black());
}

struct PngSurface
{
  cairo_surface_t* surface = nullptr;
  ~PngSurface()
  {
    if (surface)
      cairo_surface_destroy(surface);
  }
};

bool WriteArgb(int64_t width, int64_t height, const std::string& path,
               const std::function<uint32_t(int64_t, int64_t)>& pixel);

}  // namespace

SDV_OracleRaster DrawObjectPicture(CDV_VrimObject* object, EDV_OraclePicture kind, const SDV_OracleView& view,
                                   int64_t width, int64_t height)
{
  SDV_OracleRaster out;
  out.Resize(width, height);
  if (width <= 0 || height <= 0)
    return out;
  CDV_DrawContext ctx;
  if (!ctx.Create(width, height, 1) || !ctx.GetCairo())
    return out;
  ctx.Clear();
  // Small paths keep their outline: no path is drawn as its box.
  ctx.m_fDotPathPixels = 0.0;
  const double scale = view.pixelsPerInch / 96.0;
  ctx.Scale(scale, scale);
  ctx.Translate(-view.originX * 96.0, -view.originY * 96.0);
  ctx.m_fUserFactor = scale;
  ctx.SetLineWidth(1.0 / scale);
  // Pattern tiles are rendered at the picture's resolution, as the image export has them.
  double rx = 96.0, ry = 96.0;
  GetRenderResolution(rx, ry);
  SetRenderResolution(view.pixelsPerInch, view.pixelsPerInch);
  DrawTree(ctx, object, kind);
  SetRenderResolution(rx, ry);
  ctx.Flush();
  DV_SURFACEPIXELS pixels;
  if (!ctx.GetSurfacePixels(pixels) || !pixels.data || pixels.format != kDV_PixelsARGB32)
    return out;
  for (int64_t y = 0; y < height && y < pixels.height; ++y)
  {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(pixels.data + y * pixels.stride);
    for (int64_t x = 0; x < width && x < pixels.width; ++x)
      out.At(x, y) = static_cast<uint8_t>(row[x] >> 24);
  }
  return out;
}

namespace {

// Reads a PNG through cairo: `size` gets the picture's size, `pixel` each pixel's alpha and
// premultiplied red, green and blue (an opaque format's alpha 255, an alpha-only format's colour
// black). False (and `error` says why) when it cannot be read.
bool ReadPngPixels(const std::string& path, std::string* error, const std::function<void(int, int)>& size,
                   const std::function<void(int, int, uint32_t, uint32_t, uint32_t, uint32_t)>& pixel)
{
  PngSurface png;
  png.surface = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(png.surface) != CAIRO_STATUS_SUCCESS)
  {
    if (error)
      *error = std::string("cannot read ") + path + ": " + cairo_status_to_string(cairo_surface_status(png.surface));
    return false;
  }
  cairo_surface_flush(png.surface);
  const int w = cairo_image_surface_get_width(png.surface);
  const int h = cairo_image_surface_get_height(png.surface);
  const int stride = cairo_image_surface_get_stride(png.surface);
  const cairo_format_t format = cairo_image_surface_get_format(png.surface);
  const unsigned char* data = cairo_image_surface_get_data(png.surface);
  size(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
    {
      if (format == CAIRO_FORMAT_A8)
      {
        pixel(x, y, data[y * stride + x], 0, 0, 0);
        continue;
      }
      const uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
      pixel(x, y, format == CAIRO_FORMAT_ARGB32 ? (p >> 24) : 255, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  return true;
}

}  // namespace

bool LoadPngCoverage(const std::string& path, EDV_OracleCoverage how, SDV_OracleRaster& out, std::string* error)
{
  return ReadPngPixels(
      path, error, [&](int w, int h) { out.Resize(w, h); },
      [&](int x, int y, uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
        if (how == EDV_OracleCoverage::kAlpha)
        {
          out.At(x, y) = static_cast<uint8_t>(a);
          return;
        }
        // Premultiplied: the light an opaque white background would give less what shows.
        const double light = 0.299 * r + 0.587 * g + 0.114 * b;
        out.At(x, y) = static_cast<uint8_t>(std::clamp(std::lround(double(a) - light), 0L, 255L));
      });
}

bool LoadPngOverWhite(const std::string& path, SDV_OracleColours& out, std::string* error)
{
  return ReadPngPixels(
      path, error,
      [&](int w, int h) {
        out.width = w;
        out.height = h;
        out.rgb.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 3, 0);
      },
      [&](int x, int y, uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
        // Premultiplied over white: each channel gains what the pixel leaves uncovered.
        uint8_t* p = &out.rgb[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 3];
        p[0] = static_cast<uint8_t>(std::min<uint32_t>(255, r + 255 - a));
        p[1] = static_cast<uint8_t>(std::min<uint32_t>(255, g + 255 - a));
        p[2] = static_cast<uint8_t>(std::min<uint32_t>(255, b + 255 - a));
      });
}

double ColourMismatchShare(const SDV_OracleColours& reference, const SDV_OracleColours& other, int tolerance)
{
  if (reference.width <= 0 || reference.height <= 0 || other.width < reference.width || other.height < reference.height)
    return 1.0;
  int64_t mismatched = 0;
  for (int64_t y = 0; y < reference.height; ++y)
    for (int64_t x = 0; x < reference.width; ++x)
    {
      const uint8_t* p = &reference.rgb[static_cast<size_t>((y * reference.width + x) * 3)];
      const uint8_t* q = &other.rgb[static_cast<size_t>((y * other.width + x) * 3)];
      for (int c = 0; c < 3; ++c)
        if (std::abs(int(p[c]) - int(q[c])) > tolerance)
        {
          ++mismatched;
          break;
        }
    }
  return double(mismatched) / double(reference.width * reference.height);
}

namespace {

bool WriteArgb(int64_t width, int64_t height, const std::string& path,
               const std::function<uint32_t(int64_t, int64_t)>& pixel)
{
  if (width <= 0 || height <= 0)
    return false;
  PngSurface png;
  png.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height));
  if (cairo_surface_status(png.surface) != CAIRO_STATUS_SUCCESS)
    return false;
  cairo_surface_flush(png.surface);
  unsigned char* data = cairo_image_surface_get_data(png.surface);
  const int stride = cairo_image_surface_get_stride(png.surface);
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x)
      reinterpret_cast<uint32_t*>(data + y * stride)[x] = pixel(x, y);
  cairo_surface_mark_dirty(png.surface);
  return cairo_surface_write_to_png(png.surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool SavePngCoverage(const SDV_OracleRaster& raster, const std::string& path)
{
  return WriteArgb(raster.width, raster.height, path, [&](int64_t x, int64_t y) {
    const uint32_t v = 255u - raster.At(x, y);
    return (v << 16) | (v << 8) | v;
  });
}

bool SaveComparisonPng(const SDV_OracleRaster& ours, const SDV_OracleRaster& theirs, const std::string& path)
{
  const int64_t w = std::max(ours.width, theirs.width), h = std::max(ours.height, theirs.height);
  return WriteArgb(w, h, path, [&](int64_t x, int64_t y) {
    const uint32_t a = x < ours.width && y < ours.height ? ours.At(x, y) : 0;
    const uint32_t b = x < theirs.width && y < theirs.height ? theirs.At(x, y) : 0;
    // Ours takes the green and blue away (red stays), theirs the red and green (blue stays).
    const uint32_t red = 255u - b, green = 255u - std::max(a, b), blue = 255u - a;
    return (red << 16) | (green << 8) | blue;
  });
}

double FilledIoU(const SDV_OracleRaster& a, const SDV_OracleRaster& b, uint8_t threshold)
{
  if (a.width != b.width || a.height != b.height)
    return 0.0;
  int64_t both = 0, either = 0;
  for (size_t i = 0; i < a.cover.size(); ++i)
  {
    const bool inA = a.cover[i] >= threshold, inB = b.cover[i] >= threshold;
    both += inA && inB;
    either += inA || inB;
  }
  return either == 0 ? 1.0 : double(both) / double(either);
}

double CoverageIoU(const SDV_OracleRaster& a, const SDV_OracleRaster& b)
{
  if (a.width != b.width || a.height != b.height)
    return 0.0;
  uint64_t both = 0, either = 0;
  for (size_t i = 0; i < a.cover.size(); ++i)
  {
    both += std::min(a.cover[i], b.cover[i]);
    either += std::max(a.cover[i], b.cover[i]);
  }
  return either == 0 ? 1.0 : double(both) / double(either);
}

SDV_OracleRaster LinePixels(const SDV_OracleRaster& raster, uint8_t threshold)
{
  SDV_OracleRaster out;
  out.Resize(raster.width, raster.height);
  for (size_t i = 0; i < raster.cover.size(); ++i)
    out.cover[i] = raster.cover[i] >= threshold ? 1 : 0;
  // The centre of each line: the pixels at least as far from the background as every neighbour
  // (chessboard distances, two passes). A line one or two pixels wide keeps all its pixels, a
  // wider one its middle; nothing vanishes.
  const int64_t w = out.width, h = out.height;
  std::vector<int32_t> depth(out.cover.size(), 0);
  constexpr int32_t kFar = 1 << 28;
  for (size_t i = 0; i < out.cover.size(); ++i)
    depth[i] = out.cover[i] ? kFar : 0;
  auto d = [&](int64_t x, int64_t y) -> int32_t {
    return x >= 0 && y >= 0 && x < w && y < h ? depth[static_cast<size_t>(y * w + x)] : 0;
  };
  for (int64_t y = 0; y < h; ++y)
    for (int64_t x = 0; x < w; ++x)
    {
      int32_t& v = depth[static_cast<size_t>(y * w + x)];
      if (v)
        v = std::min({v, d(x - 1, y) + 1, d(x - 1, y - 1) + 1, d(x, y - 1) + 1, d(x + 1, y - 1) + 1});
    }
  for (int64_t y = h - 1; y >= 0; --y)
    for (int64_t x = w - 1; x >= 0; --x)
    {
      int32_t& v = depth[static_cast<size_t>(y * w + x)];
      if (v)
        v = std::min({v, d(x + 1, y) + 1, d(x + 1, y + 1) + 1, d(x, y + 1) + 1, d(x - 1, y + 1) + 1});
    }
  for (int64_t y = 0; y < h; ++y)
    for (int64_t x = 0; x < w; ++x)
    {
      const int32_t v = d(x, y);
      bool ridge = v > 0;
      for (int64_t dy = -1; dy <= 1 && ridge; ++dy)
        for (int64_t dx = -1; dx <= 1 && ridge; ++dx)
          ridge = d(x + dx, y + dy) <= v;
      out.At(x, y) = ridge ? 1 : 0;
    }
  for (uint8_t& v : out.cover)
    v = v ? 255 : 0;
  return out;
}

double LineShareWithin(const SDV_OracleRaster& lines, const SDV_OracleRaster& other, double radius)
{
  const bool sameSize = lines.width == other.width && lines.height == other.height;
  int64_t total = 0, near = 0;
  const int64_t r = static_cast<int64_t>(std::floor(radius));
  const double r2 = radius * radius;
  bool otherAny = false;
  for (uint8_t v : other.cover)
    otherAny = otherAny || v != 0;
  for (int64_t y = 0; y < lines.height; ++y)
    for (int64_t x = 0; x < lines.width; ++x)
    {
      if (!lines.At(x, y))
        continue;
      ++total;
      if (!sameSize)
        continue;
      bool found = false;
      for (int64_t dy = -r; dy <= r && !found; ++dy)
        for (int64_t dx = -r; dx <= r && !found; ++dx)
        {
          const int64_t u = x + dx, v = y + dy;
          found = double(dx * dx + dy * dy) <= r2 && u >= 0 && v >= 0 && u < other.width && v < other.height &&
                  other.At(u, v) != 0;
        }
      near += found;
    }
  if (total == 0)
    return otherAny ? 0.0 : 1.0;
  return double(near) / double(total);
}

bool DrawnExtent(const SDV_OracleRaster& raster, SDV_OracleExtent& out, uint8_t threshold)
{
  std::vector<int> column(static_cast<size_t>(std::max<int64_t>(raster.width, 0)), 0);
  std::vector<int> row(static_cast<size_t>(std::max<int64_t>(raster.height, 0)), 0);
  bool any = false;
  for (int64_t y = 0; y < raster.height; ++y)
    for (int64_t x = 0; x < raster.width; ++x)
    {
      const int v = raster.At(x, y);
      any = any || v >= threshold;
      column[static_cast<size_t>(x)] = std::max(column[static_cast<size_t>(x)], v);
      row[static_cast<size_t>(y)] = std::max(row[static_cast<size_t>(y)], v);
    }
  if (!any)
    return false;
  auto edges = [threshold](const std::vector<int>& cover, double& low, double& high) {
    size_t first = 0, last = cover.size() - 1;
    while (cover[first] < threshold)
      ++first;
    while (cover[last] < threshold)
      --last;
    // The first and last pixels at the threshold count by their coverage, and so do the
    // fainter ones just outside them.
    const int before = first > 0 ? cover[first - 1] : 0;
    const int after = last + 1 < cover.size() ? cover[last + 1] : 0;
    low = double(first) + 1.0 - cover[first] / 255.0 - before / 255.0;
    high = double(last) + cover[last] / 255.0 + after / 255.0;
  };
  edges(column, out.left, out.right);
  edges(row, out.top, out.bottom);
  return true;
}

bool WithinShare(double value, double reference, double tolerance)
{
  return std::fabs(value - reference) <= tolerance * std::fabs(reference);
}

bool SDV_OracleScores::Passes() const
{
  return fillIoU >= kOracleMinFillIoU && oursNearTheirs >= kOracleMinLineShare &&
         theirsNearOurs >= kOracleMinLineShare && sizeRight;
}

std::string SDV_OracleScores::Describe() const
{
  std::ostringstream text;
  text << std::fixed << std::setprecision(4) << "fill IoU " << fillIoU << ", cut lines near: ours " << oursNearTheirs
       << " theirs " << theirsNearOurs << std::setprecision(2);
  if (haveExtent)
    text << ", extent ours " << ourExtent.Width() << " x " << ourExtent.Height() << " at (" << ourExtent.left << ", "
         << ourExtent.top << "), theirs " << theirExtent.Width() << " x " << theirExtent.Height() << " at ("
         << theirExtent.left << ", " << theirExtent.top << ")";
  else
    text << ", no extent on one side";
  text << (sizeRight ? "" : " (size differs)");
  return text.str();
}

SDV_OracleScores CompareOraclePictures(const SDV_OracleRaster& ourFill, const SDV_OracleRaster& theirFill,
                                       const SDV_OracleRaster& ourCut, const SDV_OracleRaster& theirCut)
{
  SDV_OracleScores scores;
  scores.fillIoU = FilledIoU(ourFill, theirFill);
  const SDV_OracleRaster ourLines = LinePixels(ourCut), theirLines = LinePixels(theirCut);
  scores.oursNearTheirs = LineShareWithin(ourLines, theirLines);
  scores.theirsNearOurs = LineShareWithin(theirLines, ourLines);
  SDV_OracleExtent a, b;
  // A filled edge lies where the coverage passes one half; hairlines count from a quarter.
  bool fill = DrawnExtent(ourFill, a, 128) && DrawnExtent(theirFill, b, 128);
  if (!fill)
    fill = DrawnExtent(ourCut, a, 64) && DrawnExtent(theirCut, b, 64);
  scores.haveExtent = fill;
  scores.ourExtent = a;
  scores.theirExtent = b;
  scores.sizeRight = fill && WithinShare(a.Width(), b.Width()) && WithinShare(a.Height(), b.Height());
  return scores;
}

std::string PngBytesOf(cairo_surface_t* surface)
{
  std::string bytes;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  return bytes;
}

std::string OraclePictureFolder()
{
  const char* folder = std::getenv("VRIM_ORACLE_PICTURES");
  return folder ? folder : "";
}

}  // namespace vrimoracle
