// The in-memory tracer: an 8-bit pixel buffer becomes one shape object without a file on the
// way. The colour-layer tracer derives from it.
#pragma once

#include <cstdint>
#include <functional>

#include "trace/CDV_TraceBitmap.h"

class CDV_Image;
class CDV_Path;
class CDV_TraceOptions;
class CDV_VrimObjectShape;

class CDV_TraceBitmap4
{
public:
  // The curve holders are those of the file tracer.
  using CURVE_TYPE = CDV_TraceBitmap::CURVE_TYPE;
  using PRIVATE_CURVE_TYPE = CDV_TraceBitmap::PRIVATE_CURVE_TYPE;

  CDV_TraceBitmap4() = default;
  // Does not delete the result: the caller adopts it or deletes it.
  virtual ~CDV_TraceBitmap4() = default;

  // Traces the buffer (one byte a pixel read, rows rowBytes apart) into a shape left in
  // m_pResult. 0 on success (also for a null buffer, which makes no result), -1 when potrace
  // fails, 4 when the SVG file was asked for and cannot be created.
  virtual int64_t TraceBuffer(const uint8_t* pixels, int64_t width, int64_t height,
                              int64_t bitsPerPixel, int64_t rowBytes, const CDV_Path& svgPath,
                              const CDV_TraceOptions& options);
  // TraceBuffer over the image's own pixels; no copy of them is made. An 8-bit picture that
  // carries its bits (CDV_Image::GetBitPlane) is traced from them when the options read its
  // black as black and its white as white (no mask reading): TraceBits.
  virtual int64_t TraceImage(const CDV_Image& image, const CDV_Path& svgPath,
                             const CDV_TraceOptions& options);

  // Traces the plane (set bits black) inside the options' crop area as TraceBuffer traces the
  // same picture at 8 bits: a crop of the whole plane hands potrace the plane's own words, any
  // other crop copies that part of the bits.
  virtual int64_t TraceBits(const CDV_BitPlane& plane, const CDV_Path& svgPath, const CDV_TraceOptions& options);

  CDV_TraceSvgState m_Writer;
  CDV_VrimObjectShape* m_pResult = nullptr;

private:
  // Runs potrace over the bitmap and leaves the shape (and the SVG file when asked for).
  int64_t TraceBitmap(const potrace_bitmap_t* bitmap, const CDV_Path& svgPath, const CDV_TraceOptions& options);
};

// Removes doubled lines from a traced shape with a tolerance; filled at start-up by the
// library that owns the utility. Without it the tolerance is ignored.
using CDV_TraceDoubleLineRemover = std::function<void(CDV_VrimObjectShape& shape, double tolerance)>;
void SetTraceDoubleLineRemover(CDV_TraceDoubleLineRemover remover);

// Fills the bitmap from the plane's bits inside the options' crop area, as
// BuildTraceBitmapFromPixels fills it from the plane's 8-bit picture (a crop that is empty or
// leaves the plane gives an empty bitmap). Row 0 is the top row.
void BuildTraceBitmapFromBits(CDV_PotraceBitmap& bitmap, const CDV_BitPlane& plane, const CDV_TraceOptions& options);
// Fills the bitmap from the buffer inside the options' crop area ((0, 0, width, height) is the
// whole buffer; a crop that is empty or leaves the buffer gives an empty bitmap). Row 0 is the
// top row. Without the options' mask reading a byte below 128 is black; with it a byte that is
// not the background (0 for 8-bit buffers, 255 otherwise) is black.
void BuildTraceBitmapFromPixels(CDV_PotraceBitmap& bitmap, const uint8_t* pixels, int64_t width,
                                int64_t height, int64_t bitsPerPixel, int64_t rowBytes,
                                const CDV_TraceOptions& options);
// A new shape with one closed subpath per traced curve, scaled by resolution / 72.
CDV_VrimObjectShape* BuildShapeFromTracedPaths(const CDV_TraceSvgState& tracer,
                                               const potrace_path_t* pathTree, int64_t width,
                                               int64_t height);
// Writes the tree as SVG without flipping it. 0, or 4 when the file cannot be created.
int64_t WriteTracedPathsSvgUnflipped(CDV_TraceSvgState& tracer, const CDV_Path& svgPath,
                                     const potrace_path_t* pathTree, int64_t width,
                                     int64_t height);
// Leaves in m_pResult a shape outlining every zero byte of the whole buffer, or nothing when
// the outline has fewer than two points.
void TracePointOutline(CDV_TraceBitmap4& tracer, const uint8_t* pixels, int64_t width,
                       int64_t height, int64_t bitsPerPixel, int64_t rowBytes);
