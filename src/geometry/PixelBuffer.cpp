// PixelBuffer: fills, copies, compositing and the four run painters.
#include "geometry/internal/PixelBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

namespace {

// One more than 16384, so that index 16384, the root of 1.0, is a valid entry too.
constexpr int kSqrtTableSize = 16385;
constexpr int kShuffleTableSize = 1024;
// An owned buffer holds at most this many pixels (4 GiB).
constexpr int64_t kMaxPixels = int64_t{1} << 30;

std::vector<double>& SqrtTable()
{
    static std::vector<double> table;
    return table;
}

std::vector<double>& ShuffleTable()
{
    static std::vector<double> table;
    return table;
}

int g_shuffleReadIndex = 0;

inline uint32_t PackPixel(int a, int r, int g, int b)
{
    return (static_cast<uint32_t>(a & 0xFF) << 24) | (static_cast<uint32_t>(r & 0xFF) << 16) |
           (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}

inline int Clamp255(double v)
{
    if (v <= 0.0)
        return 0;
    if (v >= 255.0)
        return 255;
    return static_cast<int>(v);
}

// Writes colour (r, g, b) with alpha a into *pixel (a pixel rule shared by all painters).
// Answers true when the pixel was blended rather than replaced.
inline bool PutPixel(uint32_t* pixel, int a, int r, int g, int b)
{
    const uint32_t old = *pixel;
    const int oldAlpha = static_cast<int>(old >> 24);
    // A transparent pixel has no colour to mix with, so it takes the new colour with its alpha as
    // given. A blended pixel, in contrast, gets alpha 255.
    if (oldAlpha == 0 || a >= 255) {
        *pixel = PackPixel(std::min(a, 255), r, g, b);
        return false;
    }
    auto toward = [a](int c, int target) {
        // The + 128 rounds to the nearest step: from 100 toward 200 with alpha 128 it is 12928 /
        // 256 = 50.5, floored to 50, giving 150. A plain cast instead of floor would round
        // downward steps differently from upward ones.
        return c + static_cast<int>(std::floor(((target - c) * a + 128) / 256.0));
    };
    const int oldR = static_cast<int>((old >> 16) & 0xFF);
    const int oldG = static_cast<int>((old >> 8) & 0xFF);
    const int oldB = static_cast<int>(old & 0xFF);
    *pixel = PackPixel(255, toward(oldR, r), toward(oldG, g), toward(oldB, b));
    return true;
}

// The common part of the run painters: brings the run to the row and to coverage 0..1, then
// calls put(x, coverage) for each pixel. Answers false when nothing is painted.
template <class Put>
bool WalkRun(const PixelRow& row, int x0, int x1, double v0, double v1, Put&& put,
             int* paintedFirst = nullptr, double* paintedV0 = nullptr,
             double* paintedV1 = nullptr)
{
    if (row.pixels == nullptr || x1 <= x0)
        return false;
    if (v0 < 0.0) {
        if (v1 <= 0.0)
            return false;
        // Coverage rises through zero inside the run, so the start moves to the pixel holding the
        // crossing: over ten pixels from -0.25 to 0.75 the crossing is at 2.5, ceil(-2.5) is -2,
        // and the run starts two pixels later with coverage 0.
        const double shift = std::ceil(static_cast<double>(x1 - x0) * v0 / (v1 - v0));
        x0 -= static_cast<int>(shift);
        v0 = 0.0;
    } else if (v1 < 0.0) {
        // Falling coverage loses its tail: ten pixels from 0.75 to -0.25 cross zero at 7.5, and
        // seven are kept.
        x1 = x0 + static_cast<int>(static_cast<double>(x1 - x0) * v0 / (v0 - v1));
        v1 = 0.0;
    }
    if (x1 <= x0)
        return false;
    // Clip to the row, interpolating the coverage at a cut end.
    const double length = static_cast<double>(x1 - x0);
    // Both cut ends are worked out from the same v0, v1 and length, so cutting one side doesn't
    // affect the other. A ramp from 0 to 1 over pixels 0 to 10, in a row starting at 4, begins
    // with 0.4.
    double c0 = v0;
    double c1 = v1;
    int s = x0;
    int e = x1;
    if (s < row.firstX) {
        c0 = v0 + (v1 - v0) * static_cast<double>(row.firstX - x0) / length;
        s = row.firstX;
    }
    if (e > row.endX) {
        c1 = v0 + (v1 - v0) * static_cast<double>(row.endX - x0) / length;
        e = row.endX;
    }
    if (e <= s)
        return false;
    c0 = std::clamp(c0, 0.0, 1.0);
    c1 = std::clamp(c1, 0.0, 1.0);
    if (c0 == 0.0 && c1 == 0.0)
        return false;
    // These results are stored before the first put, because PaintHookRun reads them from inside
    // its callback.
    if (paintedFirst != nullptr)
        *paintedFirst = s;
    if (paintedV0 != nullptr)
        *paintedV0 = c0;
    if (paintedV1 != nullptr)
        *paintedV1 = c1;
    const int n = e - s;
    // Nearly level coverage takes the value of the left end for the whole run; the third argument
    // tells put so, which lets PaintSolidRun store a ready pixel.
    if (n >= 2 && std::fabs(c1 - c0) < 0.01) {
        for (int x = s; x < e; x++)
            put(x, c0, true);
    } else if (n == 1) {
        put(s, 0.5 * (c0 + c1), false);
    } else {
        // Each pixel gets the ramp's value at its centre: four pixels from 0 to 1 receive 0.125,
        // 0.375, 0.625 and 0.875.
        const double step = (c1 - c0) / n;
        double c = c0 + step / 2.0;
        for (int x = s; x < e; x++, c += step)
            put(x, c, false);
    }
    return true;
}

inline uint32_t* PixelOf(const PixelRow& row, int x)
{
    return row.pixels + (x - row.firstX);
}

// The colour of gradient parameter t, brought into 0..1 by the spread mode.
bool GradientColour(const std::vector<GradientStop>& stops, int stopCount, int spread, double t,
                    double& a, double& r, double& g, double& b)
{
    const int count = std::min(stopCount, static_cast<int>(stops.size()));
    if (count <= 0)
        return false;
    if (!std::isfinite(t))
        t = 0.0;
    if (spread == kSpreadRepeat) {
        t -= std::floor(t);
    } else if (spread == kSpreadReflect) {
        // Odd periods run backwards: 1.25 has floor 1 and becomes 0.75, 2.25 becomes 0.25, and
        // -0.25 has floor -1 and becomes 0.25.
        const double f = std::floor(t);
        if (std::fmod(f, 2.0) == 0.0)
            t -= f;
        else
            t = f + 1.0 - t;
    }
    const GradientStop* from = &stops[0];
    const GradientStop* to = &stops[0];
    double w = 0.0;
    if (count == 1 || t <= stops[0].position) {
        from = to = &stops[0];
    } else if (t >= stops[static_cast<size_t>(count - 1)].position) {
        from = to = &stops[static_cast<size_t>(count - 1)];
    } else {
        // Stops must be in ascending order of position, since the search ends at the first one
        // beyond t. Where inner stops share a position, the last of them becomes from.
        int i = 0;
        while (i + 1 < count && stops[static_cast<size_t>(i + 1)].position <= t)
            i++;
        from = &stops[static_cast<size_t>(i)];
        to = &stops[static_cast<size_t>(std::min(i + 1, count - 1))];
        // factor turns the distance from the stop into a weight: at position 0.5 with factor 4, t
        // = 0.6 takes 0.4 of the next stop.
        w = std::clamp((t - from->position) * from->factor, 0.0, 1.0);
    }
    a = from->alpha * (1.0 - w) + to->alpha * w;
    r = from->red * (1.0 - w) + to->red * w;
    g = from->green * (1.0 - w) + to->green * w;
    b = from->blue * (1.0 - w) + to->blue * w;
    return true;
}

void PaintGradientPixel(uint32_t* pixel, double coverage, double a, double r, double g, double b)
{
    const int alpha = static_cast<int>(coverage * a);
    if (alpha <= 0)
        return;
    PutPixel(pixel, alpha, Clamp255(r), Clamp255(g), Clamp255(b));
}

// The radial parameter after the spread mode, from the squared length g.
double RadialParameter(double g, int spread)
{
    if (!(g >= 0.0))
        g = 0.0;
    const double root = std::sqrt(g);
    if (spread == kSpreadPad)
        return root;
    // For repeat and reflect the answer already lies in 0..1 here, so the spread step in
    // GradientColour leaves it as it is.
    const double l = std::floor(root);
    if (l == 0.0) {
        const double index = std::clamp(g * 16384.0, 0.0, 16384.0);
        return PaintSqrtTable(static_cast<int>(index));
    }
    // The odd period measured from its far end: length 1.5 gives (4 - 2.25) / 3, about 0.58.
    if (spread == kSpreadReflect && std::fmod(l, 2.0) != 0.0)
        return ((l + 1.0) * (l + 1.0) - g) / (2.0 * l + 1.0);
    // Between l and l + 1 the parameter runs linearly in g, which only approximates the root: for
    // length 2.5, g is 6.25 and l is 2, so the answer is 2.25 / 5 = 0.45.
    return (g - l * l) / (2.0 * l + 1.0);
}

} // namespace

// ---- buffer ----

PixelBuffer::PixelBuffer(int width, int height)
{
    // The width limit keeps 4 * width, the stride in bytes, within an int. A refused size or a
    // failed allocation leaves m_pixels unassigned here, and the copying and painting code tests
    // it for null.
    if (width <= 0 || height <= 0 || width > INT32_MAX / 4 ||
        static_cast<int64_t>(width) * height > kMaxPixels)
        return;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    try {
        m_storage.resize(count);
    } catch (const std::bad_alloc&) {
        return;
    } catch (const std::length_error&) {
        return;
    }
    m_pixels = m_storage.data();
    m_stride = 4 * width;
    m_ownsPixels = true;
    m_width = width;
    m_height = height;
}

// Wraps memory that the caller has to keep alive: nothing is copied and m_ownsPixels isn't set.
// stride is in bytes and may exceed 4 * width, but a shorter or negative one is refused.
PixelBuffer::PixelBuffer(uint32_t* pixels, int stride, int width, int height)
{
    if (pixels == nullptr || width <= 0 || height <= 0 || width > INT32_MAX / 4 ||
        stride < 4 * width)
        return;
    m_pixels = pixels;
    m_stride = stride;
    m_width = width;
    m_height = height;
}

PixelBuffer::~PixelBuffer()
{
    m_width = 0;
    m_height = 0;
    m_stride = 0;
    m_pixels = nullptr;
}

void PixelBuffer::Fill(uint32_t value)
{
    if (m_pixels == nullptr)
        return;
    // These two values consist of four equal bytes, which memset can write.
    if (value == 0xFFFFFFFFu || value == 0) {
        std::memset(m_pixels, value == 0 ? 0 : 0xFF,
                    static_cast<size_t>(m_stride) * static_cast<size_t>(m_height));
        return;
    }
    for (int y = 0; y < m_height; y++) {
        uint32_t* row = RowPointer(y);
        std::fill(row, row + m_width, value);
    }
}

void PixelBuffer::FlattenOnWhite()
{
    for (int y = 0; y < m_height; y++) {
        uint32_t* row = RowPointer(y);
        for (int x = 0; x < m_width; x++) {
            const uint32_t p = row[x];
            const int a = static_cast<int>(p >> 24);
            if (a == 255)
                continue;
            // White fills what the alpha leaves: alpha 128 turns a channel of 0 into 127, and
            // alpha 0 gives white whatever the colour.
            auto over = [a](int c) { return ((255 - a) * 255 + c * a) / 255; };
            row[x] = PackPixel(255, over(static_cast<int>((p >> 16) & 0xFF)),
                               over(static_cast<int>((p >> 8) & 0xFF)),
                               over(static_cast<int>(p & 0xFF)));
        }
    }
}

uint32_t CompositeOver(uint32_t s, uint32_t d)
{
    const int sa = static_cast<int>(s >> 24);
    const int da = static_cast<int>(d >> 24);
    if (da == 0 || sa == 255)
        return s;
    // m is the share left to the destination. Source alpha 128 over an opaque pixel gives 127 *
    // 255 / 256 = 126, so the new alpha is 254, and a channel of 200 over 100 becomes (100 * 126 +
    // 200 * 128) / 256 = 149.
    const int m = (255 - sa) * da / 256;
    auto channel = [&](int shift) {
        const int dc = static_cast<int>((d >> shift) & 0xFF);
        const int sc = static_cast<int>((s >> shift) & 0xFF);
        return (dc * m + sc * sa) / 256;
    };
    return PackPixel(sa + m, channel(16), channel(8), channel(0));
}

void PixelBuffer::CopyFrom(const PixelBuffer& source, int mode)
{
    CopyFromAt(source, source.m_xOrigin, source.m_yOrigin, mode);
}

void PixelBuffer::CopyFromAt(const PixelBuffer& source, int x, int y, int mode)
{
    if ((mode != 0 && mode != 1) || m_pixels == nullptr || source.m_pixels == nullptr)
        return;
    // The overlap is computed in 64 bits, since x plus a width can exceed an int; destination
    // pixels outside it stay as they were.
    const int64_t left = std::max<int64_t>(x, m_xOrigin);
    const int64_t right = std::min<int64_t>(static_cast<int64_t>(x) + source.m_width,
                                            static_cast<int64_t>(m_xOrigin) + m_width);
    const int64_t top = std::max<int64_t>(y, m_yOrigin);
    const int64_t bottom = std::min<int64_t>(static_cast<int64_t>(y) + source.m_height,
                                             static_cast<int64_t>(m_yOrigin) + m_height);
    if (left >= right || top >= bottom)
        return;
    for (int64_t py = top; py < bottom; py++) {
        const uint32_t* from = source.RowPointer(static_cast<int>(py - y)) + (left - x);
        uint32_t* to = RowPointer(static_cast<int>(py - m_yOrigin)) + (left - m_xOrigin);
        for (int64_t px = left; px < right; px++, from++, to++)
            *to = mode == 0 ? *from : CompositeOver(*from, *to);
    }
}

void PixelBuffer::CopyResizedFrom(const PixelBuffer& source, int x, int y, int width, int height,
                                  int mode)
{
    if ((mode != 0 && mode != 1) || m_pixels == nullptr || source.m_pixels == nullptr ||
        width <= 0 || height <= 0)
        return;
    const int64_t left = std::max<int64_t>(x, m_xOrigin);
    const int64_t right = std::min<int64_t>(static_cast<int64_t>(x) + width,
                                            static_cast<int64_t>(m_xOrigin) + m_width);
    const int64_t top = std::max<int64_t>(y, m_yOrigin);
    const int64_t bottom = std::min<int64_t>(static_cast<int64_t>(y) + height,
                                             static_cast<int64_t>(m_yOrigin) + m_height);
    for (int64_t py = top; py < bottom; py++) {
        // Picks the nearest source row, rounded down: offset 7 in a target height of 10 takes row
        // 7 * 4 / 10 = 2 of a source with 4 rows. Offsets count from y rather than top, so
        // clipping doesn't shift the picture.
        const int64_t sy = (py - y) * source.m_height / height;
        const uint32_t* from = source.RowPointer(static_cast<int>(sy));
        uint32_t* to = RowPointer(static_cast<int>(py - m_yOrigin));
        for (int64_t px = left; px < right; px++) {
            const int64_t sx = (px - x) * source.m_width / width;
            uint32_t& d = to[px - m_xOrigin];
            d = mode == 0 ? from[sx] : CompositeOver(from[sx], d);
        }
    }
}

// row.pixels points at firstX, not at the buffer's left edge, which is why PixelOf subtracts
// row.firstX. For a y outside the buffer pixels isn't assigned, and the painters test it for null;
// a column range that misses the buffer comes out empty.
PixelRow PixelBuffer::Row(int y, int firstX, int endX) const
{
    PixelRow row;
    row.firstX = std::max(firstX, m_xOrigin);
    row.endX = std::min<int64_t>(endX, static_cast<int64_t>(m_xOrigin) + m_width);
    if (row.endX < row.firstX)
        row.endX = row.firstX;
    row.firstXAgain = row.firstX;
    row.y = y;
    if (m_pixels != nullptr && y >= m_yOrigin && y - m_yOrigin < m_height)
        row.pixels = RowPointer(y - m_yOrigin) + (row.firstX - m_xOrigin);
    return row;
}

// x and y count from the buffer's own corner and ignore the origin, unlike in Row, which takes
// coordinates that include it.
uint32_t PixelBuffer::PixelAt(int x, int y) const
{
    if (m_pixels == nullptr || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return RowPointer(y)[x];
}

void PixelBuffer::SetPixelAt(int x, int y, uint32_t value)
{
    if (m_pixels == nullptr || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    RowPointer(y)[x] = value;
}

// ---- run painters ----

void PaintSolidRun(const PixelRow& row, const SolidPaint& paint, int firstX, int endX,
                   double startCoverage, double endCoverage)
{
    const int r = std::min<int>(paint.red, 255);
    const int g = std::min<int>(paint.green, 255);
    const int b = std::min<int>(paint.blue, 255);
    // A single pixel skips WalkRun: its ends are averaged as they come and clamped afterwards, so
    // ends of -0.5 and 0.5 paint nothing.
    if (endX == firstX + 1) {
        if (row.pixels == nullptr || firstX < row.firstX || firstX >= row.endX)
            return;
        const double mean = std::clamp(0.5 * (startCoverage + endCoverage), 0.0, 1.0);
        const int a = static_cast<int>(mean * 255.0 * paint.opacity);
        if (a > 0)
            PutPixel(PixelOf(row, firstX), a, r, g, b);
        return;
    }
    WalkRun(row, firstX, endX, startCoverage, endCoverage, [&](int x, double k, bool constant) {
        const int a = static_cast<int>(k * 255.0 * paint.opacity);
        if (a <= 0)
            return;
        uint32_t* pixel = PixelOf(row, x);
        // Full constant coverage writes paint.packed as it is, so that value has to agree with
        // red, green and blue.
        if (constant && a >= 255)
            *pixel = paint.packed;
        else
            PutPixel(pixel, a, r, g, b);
    });
}

void PaintLinearGradientRun(const PixelRow& row, const LinearGradientPaint& paint, int firstX,
                            int endX, double startCoverage, double endCoverage)
{
    const double base = row.y * paint.yFactor + paint.offset;
    WalkRun(row, firstX, endX, startCoverage, endCoverage, [&](int x, double k, bool) {
        double a = 0, r = 0, g = 0, b = 0;
        if (!GradientColour(paint.stops, paint.stopCount, paint.spread, base + x * paint.xFactor,
                            a, r, g, b))
            return;
        PaintGradientPixel(PixelOf(row, x), k, a, r, g, b);
    });
}

void PaintRadialGradientRun(const PixelRow& row, const RadialGradientPaint& paint, int firstX,
                            int endX, double startCoverage, double endCoverage)
{
    BuildPaintTables();
    const double dy = row.y - paint.centreY;
    WalkRun(row, firstX, endX, startCoverage, endCoverage, [&](int x, double k, bool) {
        const double dx = x - paint.centreX;
        const double u = paint.a * dx + paint.b * dy;
        const double v = paint.c * dx + paint.d * dy;
        // The length goes on squared; RadialParameter takes the root and applies the spread mode.
        const double t = RadialParameter(u * u + v * v, paint.spread);
        double a = 0, r = 0, g = 0, b = 0;
        if (!GradientColour(paint.stops, paint.stopCount, paint.spread, t, a, r, g, b))
            return;
        PaintGradientPixel(PixelOf(row, x), k, a, r, g, b);
    });
}

void PaintHookRun(const PixelRow& row, HookPaint& paint, int firstX, int endX,
                  double startCoverage, double endCoverage)
{
    const int r = Clamp255(paint.red);
    const int g = Clamp255(paint.green);
    const int b = Clamp255(paint.blue);
    bool started = false;
    int clippedFirst = 0;
    double c0 = 0.0;
    double c1 = 0.0;
    WalkRun(
        row, firstX, endX, startCoverage, endCoverage,
        [&](int x, double k, bool) {
            // runStart fires on the first pixel handed over, so a run that is clipped away or has
            // no coverage never triggers it, while one whose alpha truncates to 0 still does. The
            // position it gets counts from row.firstX.
            if (!started) {
                started = true;
                if (paint.runStart != nullptr)
                    paint.runStart(&paint, clippedFirst - row.firstX, c0, c1);
            }
            const int a = static_cast<int>(k * paint.alphaScale);
            if (a <= 0)
                return;
            uint32_t* pixel = PixelOf(row, x);
            const bool blended = PutPixel(pixel, a, r, g, b);
            // After a replacement the hook gets the pixel's alpha times 256, so 128 arrives as
            // 32768; after a blend it gets 0xFF00, as the pixel is then opaque.
            if (paint.afterPixel != nullptr)
                paint.afterPixel(&paint, blended ? 0xFF00 : std::min(a, 255) * 256, *pixel);
        },
        &clippedFirst, &c0, &c1);
}

// ---- shared tables ----

void BuildPaintTables()
{
    // Threads that arrive together wait for one build. Running out of memory for the two tables
    // returns normally, which counts as done: the build isn't tried again, and the readers use
    // their fallback from then on.
    static std::once_flag once;
    std::call_once(once, [] {
        std::vector<double> roots;
        std::vector<double> shuffled;
        try {
            roots.resize(kSqrtTableSize);
            shuffled.resize(kShuffleTableSize);
        } catch (const std::bad_alloc&) {
            return;
        }
        for (int i = 0; i < kSqrtTableSize; i++)
            roots[static_cast<size_t>(i)] = std::sqrt(i / 16384.0);
        std::vector<int> order(kShuffleTableSize);
        for (int i = 0; i < kShuffleTableSize; i++)
            order[static_cast<size_t>(i)] = i;
        for (int k = 1; k < kShuffleTableSize; k++) {
            // Position k - 1 swaps with a later one, k to 1023, so each value from 0 to 1023 stays
            // in the table exactly once.
            const int j = k + static_cast<int>(random() % (kShuffleTableSize - k));
            std::swap(order[static_cast<size_t>(k - 1)], order[static_cast<size_t>(j)]);
        }
        for (int i = 0; i < kShuffleTableSize; i++)
            shuffled[static_cast<size_t>(i)] = order[static_cast<size_t>(i)] / 1024.0 - 0.5;
        SqrtTable().swap(roots);
        ShuffleTable().swap(shuffled);
        g_shuffleReadIndex = 0;
    });
}

double PaintSqrtTable(int i)
{
    BuildPaintTables();
    const std::vector<double>& table = SqrtTable();
    if (table.empty())
        return std::sqrt(std::clamp(i, 0, kSqrtTableSize - 1) / 16384.0);
    return table[static_cast<size_t>(std::clamp(i, 0, kSqrtTableSize - 1))];
}

double PaintShuffleTable(int i)
{
    BuildPaintTables();
    const std::vector<double>& table = ShuffleTable();
    if (table.empty())
        return 0.0;
    // An index past the end is clamped, not wrapped: 1024 reads the last entry again.
    return table[static_cast<size_t>(std::clamp(i, 0, kShuffleTableSize - 1))];
}
