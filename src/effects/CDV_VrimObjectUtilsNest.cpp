// Nesting parts and the no-fit polygon cache.
#include "effects/CDV_VrimObjectUtilsNest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const double kNestPi = 3.141592653589793;

}  // namespace

ClipperLib::cInt NestTruncateToInt(double v)
{
    // NaN fails both limit comparisons below and would reach the cast, where converting it to an
    // integer is undefined.
    if (std::isnan(v))
        return 0;
    // The limit stays under the 64-bit maximum of about 9.22e18, so the clamped value still fits
    // the cast.
    const double limit = 9.0e18;
    if (v > limit)
        v = limit;
    if (v < -limit)
        v = -limit;
    return static_cast<ClipperLib::cInt>(v);
}

CDV_VrimObjectUtilsNest_ObjectClipper::CDV_VrimObjectUtilsNest_ObjectClipper()
{
    m_nKind = kVrimKindNestPart;
}

CDV_VrimObjectUtilsNest_ObjectClipper::~CDV_VrimObjectUtilsNest_ObjectClipper() = default;

// A second call does not switch the outline, because GetOutline keeps answering the front polygon.
// Growing the list can move its polygons, so a pointer taken from GetOutline earlier must be
// fetched again.
void CDV_VrimObjectUtilsNest_ObjectClipper::AddOutline()
{
    m_polygons.emplace_back();
}

void CDV_VrimObjectUtilsNest_ObjectClipper::AddOutlinePoint(double x, double y)
{
    if (m_polygons.empty())
        AddOutline();
    CDV_VrimNestPoint p;
    p.x = x;
    p.y = y;
    m_polygons.front().push_back(p);
}

void CDV_VrimObjectUtilsNest_ObjectClipper::RotateInPlace(double degrees)
{
    CDV_VrimNestPolygon* outline = GetOutline();
    if (!outline || outline->empty())
        return;
    const double a = degrees * kNestPi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    bool first = true;
    for (CDV_VrimNestPoint& p : *outline)
    {
        // Both new coordinates need the old x and y, so they go through temporaries. At 90 degrees
        // the point (1, 0) becomes (0, 1).
        const double x = p.x * c - p.y * s;
        const double y = p.x * s + p.y * c;
        p.x = x;
        p.y = y;
        // The first point seeds all four bounds; starting from 0 would wrongly pull the origin
        // into the box.
        if (first || x < minX)
            minX = x;
        if (first || x > maxX)
            maxX = x;
        if (first || y < minY)
            minY = y;
        if (first || y > maxY)
            maxY = y;
        first = false;
    }
    m_boundsX = minX;
    m_boundsY = minY;
    m_boundsWidth = maxX - minX;
    m_boundsHeight = maxY - minY;
}

double CDV_VrimObjectUtilsNest_ObjectClipper::GetArea() const
{
    const CDV_VrimNestPolygon* outline = GetOutline();
    if (!outline || outline->empty())
        return 0.0;
    double sum = 0.0;
    size_t prev = outline->size() - 1;
    for (size_t i = 0; i < outline->size(); ++i)
    {
        const CDV_VrimNestPoint& a = (*outline)[prev];
        const CDV_VrimNestPoint& b = (*outline)[i];
        // The sign tells the direction: the square (0,0), (1,0), (1,1), (0,1) sums to -2 and gives
        // -1. NestRecords relies on this to orient its polygons.
        sum += (a.y - b.y) * (a.x + b.x);
        prev = i;
    }
    return 0.5 * sum;
}

void CDV_VrimObjectUtilsNest_ObjectClipper::ToClipperPath(ClipperLib::Path& out, bool scaled) const
{
    out.clear();
    const CDV_VrimNestPolygon* outline = GetOutline();
    if (!outline)
        return;
    const double factor = scaled ? kNestClipperScale : 1.0;
    // Scaled, a coordinate of 1.26 becomes 12.6 + 0.5 = 13.1 and is stored as 13.
    for (const CDV_VrimNestPoint& p : *outline)
        out.emplace_back(NestTruncateToInt(p.x * factor + 0.5), NestTruncateToInt(p.y * factor + 0.5));
}

void CDV_VrimObjectUtilsNest_ObjectClipper::GetBounds(double& minX, double& minY, double& maxX, double& maxY) const
{
    minX = minY = maxX = maxY = 0.0;
    const CDV_VrimNestPolygon* outline = GetOutline();
    if (!outline || outline->size() < 3)
        return;
    // GetExtents takes both x limits before the y limits, unlike this method's own parameter
    // order.
    GetExtents(minX, maxX, minY, maxY);
}

bool CDV_VrimObjectUtilsNest_ObjectClipper::AlmostEqual(double a, double b, double tolerance) const
{
    if (tolerance == 0.0)
        tolerance = m_tolerance;
    return std::fabs(a - b) < tolerance;
}

CDV_VrimObjectUtilsNest::~CDV_VrimObjectUtilsNest()
{
    Reset();
    // The table holds raw pointers, which destroying the map would not free.
    ClearNfpTable();
}

// Placement and computation must build identical text to meet in the table. Sheet -1 with part 3
// at 90.0 degrees gives "A:-1,B:3,inside:1,Arotation:0,Brotation:90"; angles that differ in the
// fraction alone share a key.
std::string CDV_VrimObjectUtilsNest::FormatNfpKey(int64_t a, int64_t b, int inside, double aRotation,
                                                  double bRotation)
{
    char text[160];
    std::snprintf(text, sizeof(text), "A:%d,B:%d,inside:%d,Arotation:%d,Brotation:%d", static_cast<int32_t>(a),
                  static_cast<int32_t>(b), inside, static_cast<int32_t>(NestTruncateToInt(aRotation)),
                  static_cast<int32_t>(NestTruncateToInt(bRotation)));
    return text;
}

const std::vector<CDV_VrimObjectUtilsNest_ObjectClipper*>* CDV_VrimObjectUtilsNest::FindNfp(
    const std::string& key) const
{
    // Looking up with find, not with brackets, keeps a missing key from becoming an empty entry.
    auto it = m_nfpCache.find(key);
    return it == m_nfpCache.end() ? nullptr : &it->second;
}
