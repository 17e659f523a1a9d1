// Large inputs of the polygon kernel's sweep: the clean-up of tangled rings with many points on
// the same place and the union of two finely flattened round outlines give exactly the results
// they gave before the point orderings moved the records once instead of at every exchange (the
// fingerprints were taken from that earlier code).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "geometry/Shape.h"

namespace shape_large_test {

namespace {

// A hash of the point coordinates (bit for bit) and of the edges' ends, in record order.
uint64_t Fingerprint(const Shape& s)
{
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        for (int i = 0; i < 8; i++) {
            h ^= (v >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    };
    mix(static_cast<uint64_t>(s.PointCount()));
    mix(static_cast<uint64_t>(s.EdgeCount()));
    for (int i = 0; i < s.PointCount(); i++) {
        uint64_t x = 0, y = 0;
        std::memcpy(&x, &s.Point(i).x, 8);
        std::memcpy(&y, &s.Point(i).y, 8);
        mix(x);
        mix(y);
    }
    for (int i = 0; i < s.EdgeCount(); i++) {
        mix(static_cast<uint64_t>(static_cast<int64_t>(s.Edge(i).start)));
        mix(static_cast<uint64_t>(static_cast<int64_t>(s.Edge(i).end)));
    }
    return h;
}

// A hash of the edges as segments between grid positions, taken in sorted order: the same for two
// shapes with the same edges whatever order their records are in.
uint64_t SegmentFingerprint(const Shape& s)
{
    std::vector<std::array<int64_t, 4>> segments;
    for (int i = 0; i < s.EdgeCount(); i++) {
        const ShapePoint& p = s.Point(s.Edge(i).start);
        const ShapePoint& q = s.Point(s.Edge(i).end);
        segments.push_back({std::llround(p.x * 32.0), std::llround(p.y * 32.0), std::llround(q.x * 32.0),
                            std::llround(q.y * 32.0)});
    }
    std::sort(segments.begin(), segments.end());
    uint64_t h = 1469598103934665603ull;
    for (const auto& segment : segments) {
        for (int64_t v : segment) {
            h ^= static_cast<uint64_t>(v);
            h *= 1099511628211ull;
        }
    }
    return h;
}

// A closed ring of n seeded points that crosses itself everywhere; every eighth point lies
// exactly on an earlier one, so that many points share their place.
void TangleRing(Shape& s, int n, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> step(0, 4000);
    const int base = s.PointCount();
    for (int i = 0; i < n; i++) {
        if (i % 8 == 7) {
            const int earlier = base + static_cast<int>(random() % static_cast<uint32_t>(i));
            s.NewPoint(s.Point(earlier).x, s.Point(earlier).y);
        } else {
            s.NewPoint(0.25 * step(random), 0.25 * step(random));
        }
    }
    for (int i = 0; i < n; i++)
        s.NewEdge(base + i, base + (i + 1) % n);
}

// A polygon of n points approximating a circle.
void CircleRing(Shape& s, int n, double cx, double cy, double r)
{
    const int base = s.PointCount();
    for (int i = 0; i < n; i++) {
        const double a = 2.0 * 3.14159265358979323846 * i / n;
        s.NewPoint(cx + r * std::cos(a), cy - r * std::sin(a));
    }
    for (int i = 0; i < n; i++)
        s.NewEdge(base + i, base + (i + 1) % n);
}

}  // namespace

TEST(ShapeLarge, TangledRingsCleanAndUniteAsBefore)
{
    Shape raw, clean;
    TangleRing(raw, 400, 99u);
    ASSERT_EQ(clean.BuildClean(&raw, kFillWinding, false), kShapeOk);
    EXPECT_EQ(clean.PointCount(), 19189);
    EXPECT_EQ(clean.EdgeCount(), 10419);
    EXPECT_EQ(Fingerprint(clean), 0x192e4a8fde08fae8ull);
    Shape raw2, clean2;
    TangleRing(raw2, 400, 7u);
    ASSERT_EQ(clean2.BuildClean(&raw2, kFillParity, false), kShapeOk);
    Shape united;
    ASSERT_EQ(united.BuildBoolean(&clean, &clean2, kOpUnite), kShapeOk);
    EXPECT_EQ(united.PointCount(), 38902);
    EXPECT_EQ(united.EdgeCount(), 21140);
    EXPECT_EQ(Fingerprint(united), 0xa577d37130fc3f9full);
}

TEST(ShapeLarge, UnionOfTwoFineCirclesAsBefore)
{
    Shape rawA, rawB, a, b, united;
    CircleRing(rawA, 16384, 400.0, 400.0, 300.0);
    CircleRing(rawB, 16384, 650.0, 450.0, 280.0);
    ASSERT_EQ(a.BuildClean(&rawA, kFillParity, false), kShapeOk);
    ASSERT_EQ(b.BuildClean(&rawB, kFillParity, false), kShapeOk);
    ASSERT_EQ(united.BuildBoolean(&a, &b, kOpUnite), kShapeOk);
    EXPECT_EQ(united.PointCount(), 32770);
    EXPECT_EQ(united.EdgeCount(), 21121);
    EXPECT_EQ(Fingerprint(united), 0xaca6b2849c5bea7full);
}

// The benchmark's largest circles: neighbouring points snap to the same grid position, and the
// point ordering once turned quadratic on them. The cleaned circles and their union have the very
// edges they had then (the fingerprints were taken from that code).
TEST(ShapeLarge, CleanAndUnionOfCirclesFinerThanTheGridAsBefore)
{
    Shape rawA, rawB, a, b, united;
    CircleRing(rawA, 65536, 400.0, 400.0, 300.0);
    CircleRing(rawB, 65536, 650.0, 450.0, 280.0);
    ASSERT_EQ(a.BuildClean(&rawA, kFillParity, false), kShapeOk);
    ASSERT_EQ(b.BuildClean(&rawB, kFillParity, false), kShapeOk);
    EXPECT_EQ(a.PointCount(), 59020);
    EXPECT_EQ(a.EdgeCount(), 59020);
    EXPECT_EQ(SegmentFingerprint(a), 0xa54dea527c76f5dbull);
    EXPECT_EQ(b.PointCount(), 56112);
    EXPECT_EQ(b.EdgeCount(), 56112);
    EXPECT_EQ(SegmentFingerprint(b), 0x5e0781a0a019ea9bull);
    ASSERT_EQ(united.BuildBoolean(&a, &b, kOpUnite), kShapeOk);
    EXPECT_EQ(united.PointCount(), 115131);
    EXPECT_EQ(united.EdgeCount(), 74387);
    EXPECT_EQ(SegmentFingerprint(united), 0x9a92adab1824092full);
}

}  // namespace shape_large_test
