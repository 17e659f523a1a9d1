// PixelBuffer: fills, compositing, scaled copies and the run painters.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "geometry/internal/PixelBuffer.h"

namespace pixel_buffer_test {

namespace {

// Only the packed colour and the opacity are set. The separate channels keep their defaults, which
// the partial coverage test needs to be 0.
SolidPaint OpaqueBlack()
{
    SolidPaint paint;
    paint.packed = 0xFF000000u;
    paint.opacity = 1.0;
    return paint;
}

} // namespace

// Coverage runs in a straight line from v0 at x0 to v1 at x1. From -1 to 1 over 0..10 it reaches
// zero at x = 5, which is where painting starts in the first case and stops in the second.
TEST(PixelBufferTest, RunCoverageRules)
{
    struct Case
    {
        int x0, x1;
        double v0, v1;
        int firstPainted, endPainted; // [first, end) painted, others untouched
    };
    const Case cases[] = {
        {0, 10, -1.0, 1.0, 5, 10}, // the negative start moves the run right
        {0, 10, 1.0, -1.0, 0, 5},  // the negative end cuts it
        {0, 10, 0.0, 0.0, 0, 0},   // no coverage: untouched
        {0, 10, -1.0, -0.5, 0, 0}, // never positive: untouched
        {-5, 20, 1.0, 1.0, 0, 10}, // clipped to the row
    };
    for (const Case& c : cases) {
        PixelBuffer buffer(10, 1);
        buffer.Fill(0);
        const PixelRow row = buffer.Row(0, 0, 10);
        PaintSolidRun(row, OpaqueBlack(), c.x0, c.x1, c.v0, c.v1);
        for (int x = 0; x < 10; x++) {
            const bool painted = x >= c.firstPainted && x < c.endPainted;
            // Comparing with 0 is enough to tell painted pixels, because opaque black still has
            // its alpha byte set.
            EXPECT_EQ(buffer.PixelAt(x, 0) != 0, painted)
                << "run " << c.x0 << ".." << c.x1 << " pixel " << x;
        }
    }
}

TEST(PixelBufferTest, SolidOnePixelRunClampsCoverage)
{
    PixelBuffer buffer(3, 1);
    buffer.Fill(0);
    SolidPaint paint;
    paint.red = 10;
    paint.green = 20;
    paint.blue = 30;
    // The packed value repeats the three channels in hex (10 = 0A, 20 = 14, 30 = 1E) under full
    // alpha. Coverage of 1.5 has to act as 1 for exactly this value to land in the buffer.
    paint.packed = 0xFF0A141Eu;
    PaintSolidRun(buffer.Row(0, 0, 3), paint, 1, 2, 1.5, 1.5);
    EXPECT_EQ(buffer.PixelAt(1, 0), 0xFF0A141Eu);
    EXPECT_EQ(buffer.PixelAt(0, 0), 0u);
    EXPECT_EQ(buffer.PixelAt(2, 0), 0u);
}

TEST(PixelBufferTest, PartialCoverageBlendsTowardThePaint)
{
    PixelBuffer buffer(2, 1);
    buffer.Fill(0xFFFFFFFFu); // opaque white
    // Rounding down matters: (-255 x 127 + 128) / 256 is about -126.004, which floors to -127 and
    // gives 128. Cutting towards zero would give 129, or 0x81.
    PaintSolidRun(buffer.Row(0, 0, 2), OpaqueBlack(), 0, 2, 0.5, 0.5);
    // a = trunc(0.5 x 255) = 127; 255 + floor(((0 - 255) x 127 + 128) / 256) = 128.
    EXPECT_EQ(buffer.PixelAt(0, 0), 0xFF808080u);
    EXPECT_EQ(buffer.PixelAt(1, 0), 0xFF808080u);
}

TEST(PixelBufferTest, FillMinusOneSetsBytesBetweenRows)
{
    std::vector<uint32_t> memory(3 * 2, 0u);
    // The buffer borrows the vector's memory, so the vector is declared first and outlives it.
    // With 3 words per row and a width of 2, words 2 and 5 lie between rows.
    PixelBuffer buffer(memory.data(), 12, 2, 2); // stride of 3 pixels, width 2
    EXPECT_FALSE(buffer.OwnsPixels());
    buffer.Fill(0xFFFFFFFFu);
    for (uint32_t word : memory)
        EXPECT_EQ(word, 0xFFFFFFFFu);
    // An ordinary colour writes just the two visible pixels of each row, so the gap words keep the
    // ones left by the fill before.
    buffer.Fill(0x11223344u);
    EXPECT_EQ(memory[0], 0x11223344u);
    EXPECT_EQ(memory[1], 0x11223344u);
    EXPECT_EQ(memory[2], 0xFFFFFFFFu); // between rows: untouched by a colour fill
    EXPECT_EQ(memory[3], 0x11223344u);
    // Zero behaves like all ones and covers the whole block, gap words included.
    buffer.Fill(0);
    for (uint32_t word : memory)
        EXPECT_EQ(word, 0u);
}

TEST(PixelBufferTest, CompositeOverTable)
{
    struct Case
    {
        uint32_t s, d, expected;
    };
    // The divisor is 256 and not 255, so even an opaque destination ends with alpha 128 + 126 =
    // 254 in the last case.
    const Case cases[] = {
        {0x80102030u, 0x00000000u, 0x80102030u}, // over an empty pixel: copied
        {0xFF102030u, 0xFFFFFFFFu, 0xFF102030u}, // opaque source: copied
        // sa 128, m = 127 x 255 / 256 = 126; alpha 254; red (255 x 126 + 0) / 256 = 125.
        {0x80000000u, 0xFFFFFFFFu, 0xFE7D7D7Du},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompositeOver(c.s, c.d), c.expected) << std::hex << c.s << " over " << c.d;
}

TEST(PixelBufferTest, CopiesRespectOrigins)
{
    PixelBuffer target(4, 4);
    target.Fill(0);
    PixelBuffer source(2, 2);
    source.Fill(0xFF00FF00u);
    // The source now covers 3..4 in both directions and the target 0..3, which leaves (3, 3) as
    // the one shared pixel.
    source.SetOrigin(3, 3); // only its top-left pixel overlaps
    target.CopyFrom(source, 0);
    EXPECT_EQ(target.PixelAt(3, 3), 0xFF00FF00u);
    EXPECT_EQ(target.PixelAt(2, 2), 0u);
    // The position given here replaces the source's own origin. At x = -1 its left column falls
    // outside the target and its right column lands on x = 0, rows 0 and 1.
    target.CopyFromAt(source, -1, 0, 1);
    EXPECT_EQ(target.PixelAt(0, 0), 0xFF00FF00u);
    EXPECT_EQ(target.PixelAt(0, 1), 0xFF00FF00u);
    EXPECT_EQ(target.PixelAt(1, 0), 0u);
    target.CopyFromAt(source, 1, 1, 7); // unknown mode: nothing
    EXPECT_EQ(target.PixelAt(1, 1), 0u);
}

TEST(PixelBufferTest, ScaledCopyRepeatsInBlocks)
{
    PixelBuffer source(2, 2);
    source.SetPixelAt(0, 0, 0xFF000001u);
    source.SetPixelAt(1, 0, 0xFF000002u);
    source.SetPixelAt(0, 1, 0xFF000003u);
    source.SetPixelAt(1, 1, 0xFF000004u);
    PixelBuffer target(4, 4);
    target.Fill(0);
    // Each source pixel fills a 2 x 2 block. Target (3, 2), for example, comes from source (1, 1),
    // and the check gives 1 + 3 / 2 + 2 x (2 / 2) = 4 in whole numbers.
    target.CopyResizedFrom(source, 0, 0, 4, 4, 0);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            EXPECT_EQ(target.PixelAt(x, y), 0xFF000001u + static_cast<uint32_t>(x / 2 + 2 * (y / 2)))
                << x << "," << y;
}

TEST(PixelBufferTest, FlattenOnWhite)
{
    PixelBuffer buffer(2, 1);
    // With alpha 0 the stored colour must not show: the result is pure white whatever the other
    // bytes hold.
    buffer.SetPixelAt(0, 0, 0x00123456u);
    buffer.SetPixelAt(1, 0, 0x80000000u);
    buffer.FlattenOnWhite();
    EXPECT_EQ(buffer.PixelAt(0, 0), 0xFFFFFFFFu);
    // (127 x 255 + 0) / 255 = 127.
    EXPECT_EQ(buffer.PixelAt(1, 0), 0xFF7F7F7Fu);
}

TEST(PixelBufferTest, LinearGradientRunInterpolatesStops)
{
    LinearGradientPaint paint;
    paint.xFactor = 0.25; // pixel x has parameter x / 4
    paint.stopCount = 2;
    paint.stops = {{0.0, 255.0, 0.0, 0.0, 0.0, 1.0}, {1.0, 255.0, 255.0, 0.0, 0.0, 0.0}};
    PixelBuffer buffer(5, 1);
    buffer.Fill(0);
    // Red climbs from 0 to 255 between the stops. Pixel 2 has parameter 0.5, and 127.5 is cut to
    // 127 (0x7F). Pixel 4 lies exactly on the last stop and gets the full 255.
    PaintLinearGradientRun(buffer.Row(0, 0, 5), paint, 0, 5, 1.0, 1.0);
    EXPECT_EQ(buffer.PixelAt(0, 0), 0xFF000000u);
    EXPECT_EQ(buffer.PixelAt(2, 0), 0xFF7F0000u);
    EXPECT_EQ(buffer.PixelAt(4, 0), 0xFFFF0000u);
}

TEST(PixelBufferTest, PaintTables)
{
    // The three values fit sqrt(i / 16384): for 4096 that is sqrt(0.25) = 0.5.
    EXPECT_DOUBLE_EQ(PaintSqrtTable(0), 0.0);
    EXPECT_DOUBLE_EQ(PaintSqrtTable(4096), 0.5);
    EXPECT_DOUBLE_EQ(PaintSqrtTable(16384), 1.0);
    // The shuffled table holds each of (0..1023) / 1024 - 0.5 once.
    std::vector<int> seen(1024, 0);
    for (int i = 0; i < 1024; i++) {
        // This undoes the table's formula to get back the whole number k. The last 0.5 rounds to
        // the nearest before the cast cuts, so an entry of -0.5 gives 0 and an entry of 0 gives
        // 512.
        const int k = static_cast<int>((PaintShuffleTable(i) + 0.5) * 1024.0 + 0.5);
        // These two checks must stop the test, since k is used as an index just below.
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 1024);
        seen[static_cast<size_t>(k)]++;
    }
    for (int count : seen)
        EXPECT_EQ(count, 1);
}

TEST(PixelBufferTest, HookPainterReportsRunsAndPixels)
{
    struct Log
    {
        int runs = 0;
        int pixels = 0;
        int lastOffset = -1;
    };
    Log log;
    HookPaint paint;
    // The callbacks capture nothing, so this pointer is their only way to the log, which has to
    // live until painting is done.
    paint.user = &log;
    paint.runStart = [](HookPaint* p, int offset, double, double) {
        auto* l = static_cast<Log*>(p->user);
        l->runs++;
        l->lastOffset = offset;
    };
    paint.afterPixel = [](HookPaint* p, int alpha256, uint32_t) {
        auto* l = static_cast<Log*>(p->user);
        l->pixels++;
        // Full coverage arrives as 255 x 256 = 65280, that is, the alpha scaled by 256.
        EXPECT_EQ(alpha256, 255 * 256);
    };
    PixelBuffer buffer(6, 1);
    buffer.Fill(0);
    PaintHookRun(buffer.Row(0, 0, 6), paint, 2, 5, 1.0, 1.0);
    // The run 2..5 is half-open: one start report at offset 2, then pixels 2, 3 and 4.
    EXPECT_EQ(log.runs, 1);
    EXPECT_EQ(log.lastOffset, 2);
    EXPECT_EQ(log.pixels, 3);
    EXPECT_EQ(buffer.PixelAt(2, 0), 0xFF000000u);
}

TEST(PixelBufferTest, UnusableSizesGiveAnEmptyBuffer)
{
    PixelBuffer negative(-3, 4);
    EXPECT_EQ(negative.Width(), 0);
    EXPECT_EQ(negative.Pixels(), nullptr);
    negative.Fill(0xFFFFFFFFu); // harmless
    // 65536 x 65536 is 2^32 pixels, which does not fit in 32 bits. Such a size has to end as an
    // empty buffer with no pixels and no height.
    PixelBuffer huge(1 << 16, 1 << 16);
    EXPECT_EQ(huge.Pixels(), nullptr);
    EXPECT_EQ(huge.Height(), 0);
}

}  // namespace pixel_buffer_test
