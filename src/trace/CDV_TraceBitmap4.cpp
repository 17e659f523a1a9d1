/*
 * Pixels or bit-plane words become a one-bit bitmap, potrace turns that into a path tree, and the
 * tree becomes one shape in m_pResult and, on request, an SVG file. The buffer and plane entries
 * meet in TraceBitmap, which owns the potrace state for the length of the call. Trace mode 3
 * leaves this road: TracePointOutline builds its shape straight from the zero bytes. Rows run top
 * to bottom throughout, so shape and SVG share the picture's orientation. The double-line remover
 * is process-wide state that has to be installed before a trace for its tolerance to count.
 */
#include "trace/CDV_TraceBitmap4.h"

#include <utility>
#include <vector>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_ConcaveOutline.h"
#include "trace/internal/CDV_TraceSvgText.h"
#include "image/CDV_BitPlane.h"
#include "image/CDV_Image.h"
#include "image/CDV_TraceOptions.h"

namespace
{
// Built on the first call, so installing the remover from another file's start-up code does not
// depend on the order of static initialisation. It is empty until then, which TraceBitmap tests
// before calling it.
CDV_TraceDoubleLineRemover& DoubleLineRemover()
{
  static CDV_TraceDoubleLineRemover remover;
  return remover;
}

// End flags of the path list's builder.
constexpr int kDV_CloseWithLine = 1;
constexpr int kDV_CloseWhereEndsMeet = 2;
}  // namespace

void SetTraceDoubleLineRemover(CDV_TraceDoubleLineRemover remover)
{
  DoubleLineRemover() = std::move(remover);
}

int64_t CDV_TraceBitmap4::TraceBuffer(const uint8_t* pixels, int64_t width, int64_t height,
                                      int64_t bitsPerPixel, int64_t rowBytes,
                                      const CDV_Path& svgPath, const CDV_TraceOptions& options)
{
  if (!pixels)
    return 0;
  // This mode reads the whole buffer: crop area, svgPath and writeFile play no part. The result is
  // 0 even when no outline was made, so a caller has to look at m_pResult as well.
  if (options.traceMode == 3)
  {
    TracePointOutline(*this, pixels, width, height, bitsPerPixel, rowBytes);
    return 0;
  }
  CDV_PotraceBitmap bitmap;
  BuildTraceBitmapFromPixels(bitmap, pixels, width, height, bitsPerPixel, rowBytes, options);
  return TraceBitmap(bitmap.GetBitmap(), svgPath, options);
}

int64_t CDV_TraceBitmap4::TraceBits(const CDV_BitPlane& plane, const CDV_Path& svgPath, const CDV_TraceOptions& options)
{
  if (plane.IsEmpty())
    return 0;
  // A crop of all zeros does not count as whole here; it goes to the copying branch and gives an
  // empty bitmap. A caller wanting the full plane must set right and bottom to its size.
  const bool whole = options.cropLeft == 0 && options.cropTop == 0 && options.cropRight == plane.GetWidth() &&
                     options.cropBottom == plane.GetHeight();
  potrace_bitmap_t over;
  if (whole && MakePotraceBitmapOverPlane(plane, false, over))
    return TraceBitmap(&over, svgPath, options);
  CDV_PotraceBitmap bitmap;
  BuildTraceBitmapFromBits(bitmap, plane, options);
  return TraceBitmap(bitmap.GetBitmap(), svgPath, options);
}

int64_t CDV_TraceBitmap4::TraceBitmap(const potrace_bitmap_t* bitmap, const CDV_Path& svgPath,
                                      const CDV_TraceOptions& options)
{
  // Set before the shape is built, because BuildShapeFromTracedPaths takes its scale from the
  // writer.
  m_Writer.m_dResolution = options.resolution;
  potrace_state_t* state = RunPotrace(bitmap, options);
  if (!state)
    return -1;

  CDV_VrimObjectShape* shape = BuildShapeFromTracedPaths(m_Writer, state->plist, bitmap->w, bitmap->h);
  // The remover changes the shape alone. The SVG below is written from potrace's tree, so it keeps
  // the lines as they were traced.
  if (shape && options.doubleLineTolerance > 0 && DoubleLineRemover())
    DoubleLineRemover()(*shape, static_cast<double>(options.doubleLineTolerance));
  // An earlier result is overwritten, not deleted, so the caller must have taken it before tracing
  // again. The new shape stays here even when writing the file then fails with 4.
  m_pResult = shape;

  int64_t result = 0;
  if (options.writeFile)
    result = WriteTracedPathsSvgUnflipped(m_Writer, svgPath, state->plist, bitmap->w, bitmap->h);
  // The path list belongs to the state, so it may be freed only after both the shape and the SVG
  // text have been made from it.
  potrace_state_free(state);
  return result;
}

int64_t CDV_TraceBitmap4::TraceImage(const CDV_Image& image, const CDV_Path& svgPath,
                                     const CDV_TraceOptions& options)
{
  // Mask reading compares bytes with a background and mode 3 needs zero bytes, so both take the
  // byte buffer. The size test keeps a crop given in picture pixels valid for the plane.
  if (const CDV_BitPlane* plane = image.GetBitPlane();
      plane && image.GetBitsPerPixel() == 8 && !options.maskMode && options.traceMode != 3 &&
      plane->GetWidth() == image.GetWidth() && plane->GetHeight() == image.GetHeight())
    return TraceBits(*plane, svgPath, options);
  return TraceBuffer(image.GetPixels(), image.GetWidth(), image.GetHeight(),
                     image.GetBitsPerPixel(), image.GetRowBytes(), svgPath, options);
}

void BuildTraceBitmapFromPixels(CDV_PotraceBitmap& bitmap, const uint8_t* pixels, int64_t width,
                                int64_t height, int64_t bitsPerPixel, int64_t rowBytes,
                                const CDV_TraceOptions& options)
{
  int64_t left = options.cropLeft, top = options.cropTop;
  int64_t right = options.cropRight, bottom = options.cropBottom;
  // A crop area must lie inside the buffer; anything else traces nothing rather than reading
  // past it.
  if (left < 0 || top < 0 || right > width || bottom > height || right < left || bottom < top)
    left = top = right = bottom = 0;
  if (!pixels || rowBytes < 0 || !bitmap.Allocate(right - left, bottom - top))
  {
    bitmap.Allocate(0, 0);
    return;
  }
  const int64_t w = right - left;
  const int64_t h = bottom - top;
  // One byte is read per pixel whatever the depth, so the last one read in a row is left + w - 1
  // and must lie within rowBytes. The buffer's length is not known here; the caller guarantees
  // height rows.
  if (w > 0 && left + w > rowBytes)
  {
    bitmap.Allocate(0, 0);
    return;
  }
  const bool mask = options.maskMode;
  const uint8_t background = bitsPerPixel == 8 ? 0 : 255;
  constexpr int kBits = static_cast<int>(8 * sizeof(potrace_word));
  for (int64_t y = 0; y < h; ++y)
  {
    const uint8_t* row = pixels + (top + y) * rowBytes + left;
    potrace_word* words = bitmap.GetRow(y);
    for (int64_t x0 = 0; x0 < w; x0 += kBits)
    {
      // With w = 70 and 64-bit words the first word takes 64 pixels and the second 6, in bits 63
      // to 58; its remaining bits stay 0, which is white.
      const int64_t end = std::min<int64_t>(w - x0, kBits);
      potrace_word word = 0;
      for (int64_t i = 0; i < end; ++i)
      {
        const uint8_t v = row[x0 + i];
        const bool black = mask ? v != background : v < 128;
        word |= static_cast<potrace_word>(black) << (kBits - 1 - i);
      }
      words[x0 / kBits] = word;
    }
  }
}

void BuildTraceBitmapFromBits(CDV_PotraceBitmap& bitmap, const CDV_BitPlane& plane, const CDV_TraceOptions& options)
{
  int64_t left = options.cropLeft, top = options.cropTop;
  int64_t right = options.cropRight, bottom = options.cropBottom;
  if (left < 0 || top < 0 || right > plane.GetWidth() || bottom > plane.GetHeight() || right < left || bottom < top)
    left = top = right = bottom = 0;
  if (plane.IsEmpty() || !bitmap.Allocate(right - left, bottom - top))
  {
    bitmap.Allocate(0, 0);
    return;
  }
  constexpr int kBits = CDV_BitPlane::kWordBits;
  const int64_t w = right - left, h = bottom - top;
  // For left = 70 and w = 100 with 64-bit words: first = 1, shift = 6, words = 2 and tail = 36.
  const int64_t first = left / kBits;
  const int shift = static_cast<int>(left % kBits);
  const int64_t words = (w + kBits - 1) / kBits;
  const int tail = static_cast<int>(w % kBits);
  for (int64_t y = 0; y < h; ++y)
  {
    const uint64_t* from = plane.GetRow(top + y) + first;
    const int64_t available = plane.GetWordsPerRow() - first;
    potrace_word* to = bitmap.GetRow(y);
    for (int64_t i = 0; i < words; ++i)
    {
      uint64_t word = from[i] << shift;
      // With shift 6 the top 58 bits come from this word and the low 6 from the next. A shift of 0
      // must skip this, as shifting a 64-bit value by 64 is undefined, and the row's last word has
      // no neighbour to read.
      if (shift != 0 && i + 1 < available)
        word |= from[i + 1] >> (kBits - shift);
      to[i] = word;
    }
    // The copied words can carry picture bits from right of the crop. For tail = 36 the mask keeps
    // the top 36 bits and clears the other 28.
    if (tail != 0)
      to[words - 1] &= ~uint64_t(0) << (kBits - tail);
  }
}

CDV_VrimObjectShape* BuildShapeFromTracedPaths(const CDV_TraceSvgState& tracer,
                                               const potrace_path_t* pathTree, int64_t width,
                                               int64_t height)
{
  (void)width;
  (void)height;
  const double scale = tracer.m_dResolution / 72.0;
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& list = shape->GetOwnPathList();
  ForEachTracedCurve(pathTree, [&](const potrace_curve_t& curve, bool) {
    if (curve.n <= 0)
      return;
    // A potrace curve is closed and stores no start point: the end of its last segment is where
    // the first begins. The check for n above keeps this index from being -1.
    const potrace_dpoint_t& start = curve.c[curve.n - 1][2];
    list.MoveTo(0, start.x * scale, start.y * scale);
    for (int i = 0; i < curve.n; ++i)
    {
      const potrace_dpoint_t* c = curve.c[i];
      if (curve.tag[i] == POTRACE_CURVETO)
        list.CurveTo(c[0].x * scale, c[0].y * scale, c[1].x * scale, c[1].y * scale,
                     c[2].x * scale, c[2].y * scale);
      else
      {
        // In a corner segment c[0] is unused; c[1] is the corner and c[2] the end point, hence two
        // lines. At resolution 144 the scale is 2, so a corner at (10, 5) lands at (20, 10).
        list.LineTo(c[1].x * scale, c[1].y * scale);
        list.LineTo(c[2].x * scale, c[2].y * scale);
      }
    }
    list.EndSubpath(kDV_CloseWithLine);
  });
  shape->RecomputeBoundsFromPaths();
  return shape;
}

int64_t WriteTracedPathsSvgUnflipped(CDV_TraceSvgState& tracer, const CDV_Path& svgPath,
                                     const potrace_path_t* pathTree, int64_t width,
                                     int64_t height)
{
  const std::string text = MakeTracedPathsSvgText(tracer, pathTree, width, height, false);
  return WriteTraceSvgFile(svgPath, text) ? 0 : 4;
}

void TracePointOutline(CDV_TraceBitmap4& tracer, const uint8_t* pixels, int64_t width,
                       int64_t height, int64_t bitsPerPixel, int64_t rowBytes)
{
  (void)bitsPerPixel;
  // Each return in this function before the last line leaves m_pResult as it was. Points are in
  // buffer pixels, without the resolution scale that traced curves get.
  if (!pixels || width <= 0 || height <= 0 || rowBytes < width)
    return;
  std::vector<CDV_Point> points;
  for (int64_t y = 0; y < height; ++y)
  {
    const uint8_t* row = pixels + y * rowBytes;
    for (int64_t x = 0; x < width; ++x)
      if (row[x] == 0)
        points.push_back(CDV_Point(static_cast<double>(x), static_cast<double>(y)));
  }
  if (points.empty())
    return;
  std::vector<CDV_Point> ring;
  BuildPointOutline(PointOutlineParams(), points, 5, ring);
  if (ring.size() < 2)
    return;
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  CDV_VrimPathList& list = shape->GetOwnPathList();
  list.MoveTo(0, ring[0].x, ring[0].y);
  for (size_t i = 1; i < ring.size(); ++i)
    list.LineTo(ring[i].x, ring[i].y);
  list.EndSubpath(kDV_CloseWhereEndsMeet);
  shape->RecomputeBoundsFromPaths();
  tracer.m_pResult = shape;
}
