// The polygon kernel's plain 32-bit pixel buffer and its run painters.
//
// Pixels are 0xAARRGGBB words, not premultiplied; an alpha byte of 0 marks an empty pixel.
// A run painter writes one horizontal run of a pixel row whose coverage goes linearly from a
// start value to an end value, through one of four paint modes: a solid colour, a linear
// gradient, a radial gradient, or a solid colour with caller hooks.
#pragma once

#include <cstdint>
#include <vector>

class Shape;
class LineRaster;

// What a run painter writes into: one pixel row of a buffer. All x values are drawing-plane
// coordinates; `pixels` points at the pixel of column firstX.
struct PixelRow
{
    int32_t firstX = 0;
    int32_t endX = 0; // exclusive
    int32_t firstXAgain = 0; // carried along, not read by the painters
    int32_t y = 0;
    uint32_t* pixels = nullptr;
};

struct SolidPaint
{
    uint32_t packed = 0; // written as is where a pixel is fully covered at full opacity
    uint16_t unused = 0;
    uint16_t red = 0; // 0..255
    uint16_t green = 0;
    uint16_t blue = 0;
    double opacity = 1.0; // 0..1
};

struct GradientStop
{
    double position = 0.0;
    double alpha = 0.0; // 0..255
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double factor = 0.0; // 1 / (next stop's position - this position)
};

enum GradientSpread : int32_t
{
    kSpreadPad = 0,
    kSpreadRepeat = 1,
    kSpreadReflect = 2,
};

// The parameter of pixel (x, y) is y * yFactor + x * xFactor + offset.
struct LinearGradientPaint
{
    int32_t spread = kSpreadPad;
    double xFactor = 0.0;
    double yFactor = 0.0;
    double offset = 0.0;
    int32_t stopCount = 0;
    std::vector<GradientStop> stops;
};

// With dx = x - centreX and dy = y - centreY, the parameter of pixel (x, y) is the length of
// (a dx + b dy, c dx + d dy).
struct RadialGradientPaint
{
    int32_t spread = kSpreadPad;
    double centreX = 0.0;
    double centreY = 0.0;
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    int32_t stopCount = 0;
    std::vector<GradientStop> stops;
};

// A solid colour whose painter reports to the caller. Coverage times alphaScale gives the
// alpha (255 is opaque).
struct HookPaint
{
    double alphaScale = 255.0;
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    // Before the first row: the first column and first row of the pass.
    void (*passStart)(HookPaint* paint, int firstX, int firstRow) = nullptr;
    // After each pixel: the alpha used times 256 (0xFF00 for a blended pixel), the word written.
    void (*afterPixel)(HookPaint* paint, int alpha256, uint32_t pixel) = nullptr;
    // Never called.
    void (*reserved)(HookPaint* paint) = nullptr;
    // Before each run: its offset from the row's first x, its start and end coverage.
    void (*runStart)(HookPaint* paint, int offset, double startCoverage, double endCoverage) = nullptr;
    // Before each row: the row's index within the pass.
    int (*rowValue)(HookPaint* paint, int rowIndex) = nullptr;
    void* user = nullptr; // free for the caller
};

class PixelBuffer
{
public:
    // Allocates width x height pixels (not cleared); a buffer that cannot be allocated, with
    // a size that is not positive, or of more than 2^30 pixels, is empty (width and height 0).
    PixelBuffer(int width, int height);
    // Wraps caller memory (not owned); `stride` is in bytes.
    PixelBuffer(uint32_t* pixels, int stride, int width, int height);
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    void SetOrigin(int x, int y)
    {
        m_xOrigin = x;
        m_yOrigin = y;
    }

    // -1 sets every byte of stride x height to 0xFF, 0 clears them; any other value is
    // written into every pixel of every row.
    void Fill(uint32_t value);
    // Every pixel that is not opaque is composed over white and made opaque.
    void FlattenOnWhite();
    // Over the overlap in drawing-plane coordinates: mode 0 copies, mode 1 composites over;
    // other modes do nothing.
    void CopyFrom(const PixelBuffer& source, int mode);
    // As CopyFrom with the source's top-left pixel placed at (x, y).
    void CopyFromAt(const PixelBuffer& source, int x, int y, int mode);
    // Nearest-neighbour scaling of the whole source into the rectangle (drawing-plane
    // coordinates), clipped to this buffer.
    void CopyResizedFrom(const PixelBuffer& source, int x, int y, int width, int height, int mode);

    // ---- rasterising shapes ----
    //
    // Each draws a filled shape (its edges keeping the inside on their left, as a clean shape
    // does) row by row over the pixels its bounds cover, with anti-aliasing, and answers the
    // buffer's right edge (x origin + width). The shape's points are put in scan order. With
    // `quick` the shape's quick scan is used instead of the tree scan. A hook paint gets its
    // pass start before the first row and its row value before each row.

    // Exact coverage through ramp lines.
    int PaintShape(Shape* shape, const SolidPaint& paint, bool quick = false);
    int PaintShape(Shape* shape, const LinearGradientPaint& paint, bool quick = false);
    int PaintShape(Shape* shape, const RadialGradientPaint& paint, bool quick = false);
    int PaintShape(Shape* shape, HookPaint& paint, bool quick = false);
    // Exact coverage through area steps.
    int PaintShapeAlpha(Shape* shape, const SolidPaint& paint, bool quick = false);
    int PaintShapeAlpha(Shape* shape, const LinearGradientPaint& paint, bool quick = false);
    int PaintShapeAlpha(Shape* shape, const RadialGradientPaint& paint, bool quick = false);
    int PaintShapeAlpha(Shape* shape, HookPaint& paint, bool quick = false);
    // 4 x 4 sub-pixel samples; `fillKind` is the bit scan's (0 parity, 1 non-zero, 2 positive).
    int PaintShapeSampled(Shape* shape, const SolidPaint& paint, int fillKind, bool quick = false);
    int PaintShapeSampled(Shape* shape, const LinearGradientPaint& paint, int fillKind,
                          bool quick = false);
    int PaintShapeSampled(Shape* shape, const RadialGradientPaint& paint, int fillKind,
                          bool quick = false);
    int PaintShapeSampled(Shape* shape, HookPaint& paint, int fillKind, bool quick = false);
    // Shape a's coverage less shape b's.
    int PaintShapeMinusShape(Shape* a, Shape* b, const SolidPaint& paint);
    // The shape's coverage times the raster's, over the raster's rows. The raster's lines are
    // read as runs (LineRaster::SweepAll).
    int PaintShapeMasked(Shape* shape, const LineRaster* raster, const SolidPaint& paint);
    int PaintShapeMasked(Shape* shape, const LineRaster* raster, const LinearGradientPaint& paint);
    int PaintShapeMasked(Shape* shape, const LineRaster* raster, const RadialGradientPaint& paint);
    int PaintShapeMasked(Shape* shape, const LineRaster* raster, HookPaint& paint);
    // The raster's coverage (its lines read as runs) over the buffer's full width; answers the
    // end of the pixel rows the raster touches.
    int PaintLineRaster(const LineRaster* raster, const SolidPaint& paint);
    int PaintLineRaster(const LineRaster* raster, const LinearGradientPaint& paint);
    int PaintLineRaster(const LineRaster* raster, const RadialGradientPaint& paint);
    int PaintLineRaster(const LineRaster* raster, HookPaint& paint);

    // A row record for row y (drawing plane) over columns [firstX, endX) of this buffer; the
    // columns are clipped to the buffer. The row pointer is null when y is outside.
    PixelRow Row(int y, int firstX, int endX) const;

    uint32_t* Pixels() const { return m_pixels; }
    int Stride() const { return m_stride; }
    bool OwnsPixels() const { return m_ownsPixels; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int XOrigin() const { return m_xOrigin; }
    int YOrigin() const { return m_yOrigin; }
    // Pixel (x, y) counted from the top-left pixel; 0 outside.
    uint32_t PixelAt(int x, int y) const;
    void SetPixelAt(int x, int y, uint32_t value);

private:
    uint32_t* RowPointer(int row) const
    {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(m_pixels) +
                                           static_cast<int64_t>(row) * m_stride);
    }

    uint32_t* m_pixels = nullptr;
    int32_t m_stride = 0;
    bool m_ownsPixels = false;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_xOrigin = 0;
    int32_t m_yOrigin = 0;
    std::vector<uint32_t> m_storage;
};

// Source pixel s composed over destination pixel d.
uint32_t CompositeOver(uint32_t s, uint32_t d);

// Run painters: (row, paint, first x, end x, coverage at start, coverage at end).
void PaintSolidRun(const PixelRow& row, const SolidPaint& paint, int firstX, int endX,
                   double startCoverage, double endCoverage);
void PaintLinearGradientRun(const PixelRow& row, const LinearGradientPaint& paint, int firstX,
                            int endX, double startCoverage, double endCoverage);
void PaintRadialGradientRun(const PixelRow& row, const RadialGradientPaint& paint, int firstX,
                            int endX, double startCoverage, double endCoverage);
void PaintHookRun(const PixelRow& row, HookPaint& paint, int firstX, int endX,
                  double startCoverage, double endCoverage);

// Builds the shared square-root table (16385 entries) and the shuffled table (1024 entries)
// once; the radial painter calls it itself.
void BuildPaintTables();
// Entry i of the square-root table: sqrt(i / 16384).
double PaintSqrtTable(int i);
// Entry i of the shuffled table.
double PaintShuffleTable(int i);
