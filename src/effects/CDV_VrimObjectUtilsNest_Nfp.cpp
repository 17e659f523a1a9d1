// No-fit polygons: the table key, the rectangle and Minkowski builders and the filing of one pair.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "effects/CDV_VrimObjectUtilsNest.h"

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;

void DeleteAll(std::vector<Part*>& polygons)
{
    for (Part* p : polygons)
        delete p;
    polygons.clear();
}

using NfpInt = ClipperLib::cInt;

// Twice the signed area of the triangle o, a, b (positive for a left turn).
__int128 NfpTurn(const ClipperLib::IntPoint& o, const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b)
{
    return static_cast<__int128>(a.X - o.X) * (b.Y - o.Y) - static_cast<__int128>(a.Y - o.Y) * (b.X - o.X);
}

// The path with repeated and collinear points dropped, turned counter-clockwise (positive
// Clipper area) and started at its lowest point (smallest y, then smallest x). False when the
// path is not a convex polygon that winds once.
bool NfpConvexRing(const ClipperLib::Path& in, ClipperLib::Path& out)
{
    out.clear();
    for (const ClipperLib::IntPoint& p : in)
        if (out.empty() || !(out.back() == p))
            out.push_back(p);
    while (out.size() > 1 && out.back() == out.front())
        out.pop_back();
    if (out.size() < 3)
        return false;
    if (ClipperLib::Area(out) < 0.0)
        std::reverse(out.begin(), out.end());
    // Drop collinear points until every corner turns left; a right turn is not convex.
    bool changed = true;
    while (changed && out.size() >= 3)
    {
        changed = false;
        for (size_t i = 0; i < out.size() && out.size() >= 3; ++i)
        {
            const size_t n = out.size();
            const __int128 turn = NfpTurn(out[(i + n - 1) % n], out[i], out[(i + 1) % n]);
            if (turn < 0)
                return false;
            if (turn == 0)
            {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                --i;
            }
        }
    }
    if (out.size() < 3)
        return false;
    // Left turns everywhere still allow a ring that winds twice: the edge directions must change
    // the sign of their x component at most twice around the ring.
    int signChanges = 0;
    int lastSign = 0;
    for (size_t i = 0; i <= out.size(); ++i)
    {
        const ClipperLib::IntPoint& a = out[i % out.size()];
        const ClipperLib::IntPoint& b = out[(i + 1) % out.size()];
        const int sign = b.X > a.X ? 1 : (b.X < a.X ? -1 : 0);
        if (sign == 0)
            continue;
        if (lastSign != 0 && sign != lastSign)
            ++signChanges;
        lastSign = sign;
    }
    if (signChanges > 2)
        return false;
    const auto lowest = std::min_element(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
    });
    std::rotate(out.begin(), lowest, out.end());
    return true;
}

// Dents this deep or less are taken for rounding. Hull points on whole
// document units and the integer conversion (which rounds negative values toward zero) leave
// small steps where the points of a convex outline are nearly in line; filling them moves the
// outline by no more than this.
constexpr double kNfpRoundingDentInches = 0.01;

// The convex hull of the path, counter-clockwise from its lowest point, when no point of the
// path lies deeper inside it than a rounding dent; false otherwise.
bool NfpNearlyConvexRing(const ClipperLib::Path& in, ClipperLib::Path& out)
{
    ClipperLib::Path points = in;
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3)
        return false;
    // Monotone chain over (y, x) order: the right side going up, then the left side coming down.
    ClipperLib::Path hull;
    for (int pass = 0; pass < 2; ++pass)
    {
        const size_t start = hull.size();
        for (size_t k = 0; k < points.size(); ++k)
        {
            const ClipperLib::IntPoint& p = pass == 0 ? points[k] : points[points.size() - 1 - k];
            while (hull.size() >= start + 2 && NfpTurn(hull[hull.size() - 2], hull.back(), p) <= 0)
                hull.pop_back();
            hull.push_back(p);
        }
        hull.pop_back();
    }
    if (hull.size() < 3)
        return false;
    // Every point of the path within the dent depth of the hull's boundary.
    const double dentDepth = kNfpRoundingDentInches * g_dUnitsPerInch * kNestClipperScale;
    for (const ClipperLib::IntPoint& p : in)
    {
        double nearest = -1.0;
        for (size_t k = 0; k < hull.size(); ++k)
        {
            const ClipperLib::IntPoint& a = hull[k];
            const ClipperLib::IntPoint& b = hull[(k + 1) % hull.size()];
            const double length = std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
            const double depth = static_cast<double>(NfpTurn(a, b, p)) / length;
            if (nearest < 0.0 || depth < nearest)
                nearest = depth;
        }
        if (nearest > dentDepth)
            return false;
    }
    out = std::move(hull);
    return true;
}

// The Minkowski sum of two convex rings from NfpConvexRing, by merging their edges in angle
// order: linear in the number of points. Collinear points of the sum are dropped, as Clipper's
// union drops them.
ClipperLib::Path NfpConvexSum(const ClipperLib::Path& p, const ClipperLib::Path& q)
{
    ClipperLib::Path sum;
    const size_t n = p.size();
    const size_t m = q.size();
    size_t i = 0;
    size_t j = 0;
    sum.reserve(n + m);
    while (i < n || j < m)
    {
        const ClipperLib::IntPoint& a = p[i % n];
        const ClipperLib::IntPoint& b = q[j % m];
        sum.emplace_back(a.X + b.X, a.Y + b.Y);
        const ClipperLib::IntPoint& a1 = p[(i + 1) % n];
        const ClipperLib::IntPoint& b1 = q[(j + 1) % m];
        const __int128 cross = static_cast<__int128>(a1.X - a.X) * (b1.Y - b.Y) -
                               static_cast<__int128>(a1.Y - a.Y) * (b1.X - b.X);
        if (j >= m || (i < n && cross > 0))
            ++i;
        else if (i >= n || cross < 0)
            ++j;
        else
        {
            ++i;
            ++j;
        }
    }
    ClipperLib::Path clean;
    clean.reserve(sum.size());
    for (size_t k = 0; k < sum.size(); ++k)
    {
        const size_t s = sum.size();
        if (NfpTurn(sum[(k + s - 1) % s], sum[k], sum[(k + 1) % s]) != 0)
            clean.push_back(sum[k]);
    }
    return clean;
}

// The two paths whose sum is the outer no-fit polygon of b around a: a's outline and b's
// outline turned through half a turn, both scaled.
void NfpSumPaths(const Part& a, const Part& b, ClipperLib::Path& pattern, ClipperLib::Path& path)
{
    a.ToClipperPath(pattern, true);
    b.ToClipperPath(path, true);
    for (ClipperLib::IntPoint& p : path)
    {
        p.X = -p.X;
        p.Y = -p.Y;
    }
}

}  // namespace

void NestNfpKey::Set(int64_t a, int64_t b, int inside, double aRotation, double bRotation)
{
    m_nA = a;
    m_nB = b;
    m_bInside = inside;
    m_dARotation = aRotation;
    m_dBRotation = bRotation;
}

std::string NestNfpKey::ToString() const
{
    return CDV_VrimObjectUtilsNest::FormatNfpKey(m_nA, m_nB, m_bInside, m_dARotation, m_dBRotation);
}

std::vector<Part*> CDV_VrimObjectUtilsNest_ObjectClipper::RectangleNfp(const Part& a, const Part& b)
{
    std::vector<Part*> result;
    const CDV_VrimNestPolygon* bOutline = b.GetOutline();
    if (!bOutline || bOutline->empty())
        return result;
    double aMinX, aMaxX, aMinY, aMaxY, bMinX, bMaxX, bMinY, bMaxY;
    a.GetExtents(aMinX, aMaxX, aMinY, aMaxY);
    b.GetExtents(bMinX, bMaxX, bMinY, bMaxY);
    if (bMaxX - bMinX > aMaxX - aMinX || bMaxY - bMinY > aMaxY - aMinY)
        return result;
    const CDV_VrimNestPoint& b0 = bOutline->front();
    auto* nfp = new Part();
    nfp->AddPointList();
    nfp->AddOutlinePoint(aMinX - bMinX + b0.x, aMinY - bMinY + b0.y);
    nfp->AddOutlinePoint(aMaxX - bMaxX + b0.x, aMinY - bMinY + b0.y);
    nfp->AddOutlinePoint(aMaxX - bMaxX + b0.x, aMaxY - bMaxY + b0.y);
    nfp->AddOutlinePoint(aMinX - bMinX + b0.x, aMaxY - bMaxY + b0.y);
    result.push_back(nfp);
    return result;
}

bool CDV_VrimObjectUtilsNest_ObjectClipper::MinkowskiSolution(const Part& a, const Part& b, bool linearWhenConvex,
                                                              bool fillDents, ClipperLib::Paths& solution)
{
    solution.clear();
    const CDV_VrimNestPolygon* bOutline = b.GetOutline();
    if (!bOutline || bOutline->empty() || !a.GetOutline() || a.GetOutline()->empty())
        return false;
    ClipperLib::Path pattern;
    ClipperLib::Path path;
    NfpSumPaths(a, b, pattern, path);
    ClipperLib::Path convexA;
    ClipperLib::Path convexB;
    auto convexRing = [fillDents](const ClipperLib::Path& in, ClipperLib::Path& ring) {
        return NfpConvexRing(in, ring) || (fillDents && NfpNearlyConvexRing(in, ring));
    };
    if (linearWhenConvex && convexRing(pattern, convexA) && convexRing(path, convexB))
    {
        solution.push_back(NfpConvexSum(convexA, convexB));
        return true;
    }
    try
    {
        ClipperLib::MinkowskiSum(pattern, path, solution, true);
    }
    catch (...)
    {
        solution.clear();
        return false;
    }
    return true;
}

std::vector<Part*> CDV_VrimObjectUtilsNest_ObjectClipper::NfpFromSolution(const ClipperLib::Paths& solution,
                                                                           const Part& b)
{
    std::vector<Part*> result;
    const CDV_VrimNestPolygon* bOutline = b.GetOutline();
    if (!bOutline || bOutline->empty())
        return result;
    std::unique_ptr<Part> best;
    double bestArea = 0.0;
    for (const ClipperLib::Path& s : solution)
    {
        auto candidate = std::make_unique<Part>();
        candidate->SetFromClipperPath(s);
        const double area = candidate->GetArea();
        if (!best || area < bestArea)
        {
            bestArea = area;
            best = std::move(candidate);
        }
    }
    if (!best)
        return result;
    best->Translate(bOutline->front().x, bOutline->front().y);
    result.push_back(best.release());
    return result;
}

std::vector<Part*> CDV_VrimObjectUtilsNest_ObjectClipper::MinkowskiNfp(const Part& a, const Part& b,
                                                                        bool linearWhenConvex, bool fillDents)
{
    ClipperLib::Paths solution;
    if (!MinkowskiSolution(a, b, linearWhenConvex, fillDents, solution))
        return {};
    return NfpFromSolution(solution, b);
}

std::vector<Part*> CDV_VrimObjectUtilsNest_ObjectClipper::OrbitNfp(const Part& a, const Part& b, bool inside,
                                                                    bool searchEdges)
{
    std::vector<Part*> result;
    const CDV_VrimNestPolygon* aOutline = a.GetOutline();
    const CDV_VrimNestPolygon* bOutline = b.GetOutline();
    if (!aOutline || !bOutline || aOutline->size() < 3 || bOutline->size() < 3)
        return result;
    if (!inside)
        return MinkowskiNfp(a, b);
    double aMinX, aMaxX, aMinY, aMaxY, bMinX, bMaxX, bMinY, bMaxY;
    a.GetExtents(aMinX, aMaxX, aMinY, aMaxY);
    b.GetExtents(bMinX, bMaxX, bMinY, bMaxY);
    // Only a part no larger than the sheet can lie within it; the band test below cannot tell a
    // part inside the sheet from a part around it.
    if (bMaxX - bMinX > aMaxX - aMinX || bMaxY - bMinY > aMaxY - aMinY)
        return result;
    ClipperLib::Path sheet;
    ClipperLib::Path pattern;
    a.ToClipperPath(sheet, true);
    b.ToClipperPath(pattern, true);
    const ClipperLib::IntPoint first = pattern.front();
    // -b moved so that its first point is the origin: sums are then positions of that point.
    for (ClipperLib::IntPoint& p : pattern)
    {
        p.X = first.X - p.X;
        p.Y = first.Y - p.Y;
    }
    ClipperLib::Paths band;
    ClipperLib::Paths region;
    try
    {
        ClipperLib::MinkowskiSum(pattern, sheet, band, true);
        ClipperLib::Clipper clipper;
        clipper.AddPath(sheet, ClipperLib::ptSubject, true);
        clipper.AddPaths(band, ClipperLib::ptClip, true);
        if (!clipper.Execute(ClipperLib::ctDifference, region, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
            return result;
    }
    catch (...)
    {
        return result;
    }
    for (const ClipperLib::Path& path : region)
    {
        if (path.size() < 3)
            continue;
        auto nfp = std::make_unique<Part>();
        nfp->SetFromClipperPath(path);
        result.push_back(nfp.release());
    }
    if (!searchEdges && result.size() > 1)
    {
        auto largest = std::max_element(result.begin(), result.end(), [](const Part* x, const Part* y) {
            return std::fabs(x->GetArea()) < std::fabs(y->GetArea());
        });
        Part* keep = *largest;
        *largest = nullptr;
        DeleteAll(result);
        result.push_back(keep);
    }
    return result;
}

int CDV_VrimObjectUtilsNest_ObjectClipper::PointInPolygon(const Part* polygon, const CDV_VrimNestPoint& point)
{
    const CDV_VrimNestPolygon* outline = polygon ? polygon->GetOutline() : nullptr;
    if (!outline || outline->size() < 3)
        return -1;
    const double dx = polygon->m_dOffsetX;
    const double dy = polygon->m_dOffsetY;
    bool in = false;
    const size_t n = outline->size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
    {
        CDV_VrimNestPoint a = (*outline)[i];
        CDV_VrimNestPoint b = (*outline)[j];
        a.x += dx;
        a.y += dy;
        b.x += dx;
        b.y += dy;
        if (polygon->AlmostEqual(a.x, point.x, 0.0) && polygon->AlmostEqual(a.y, point.y, 0.0))
            return -1;
        if (polygon->OnSegment(a, b, point))
            return -1;
        if (polygon->AlmostEqual(a.x, b.x, 0.0) && polygon->AlmostEqual(a.y, b.y, 0.0))
            continue;
        const bool crosses = (a.y > point.y) != (b.y > point.y) &&
                             point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x;
        if (crosses)
            in = !in;
    }
    return in ? 1 : 0;
}

void CDV_VrimObjectUtilsNest::ClearNfpTable()
{
    for (auto& entry : m_nfpCache)
        DeleteAll(entry.second);
    m_nfpCache.clear();
}

void CDV_VrimObjectUtilsNest::ComputeNfp(const NestNfpPair& pair)
{
    if (!pair.m_pA || !pair.m_pB || !pair.m_pKey)
        return;
    const NestNfpKey& key = *pair.m_pKey;
    std::unique_ptr<Part> a(pair.m_pA->CopyRotated(key.m_dARotation));
    std::unique_ptr<Part> b(pair.m_pB->CopyRotated(key.m_dBRotation));
    ComputeTurnedNfp(key, a.get(), b.get());
}

bool CDV_VrimObjectUtilsNest::ComputeTurnedNfp(const NestNfpKey& key, const Part* a, const Part* b,
                                               const ClipperLib::Paths* solution)
{
    std::vector<Part*> polygons;
    if (key.m_bInside)
    {
        polygons = a->IsRectangle() ? Part::RectangleNfp(*a, *b) : Part::OrbitNfp(*a, *b, true, false);
    }
    else
    {
        polygons = solution ? Part::NfpFromSolution(*solution, *b)
                            : Part::MinkowskiNfp(*a, *b, m_bLinearConvexNfp, m_bFillRoundingDents);
        if (polygons.empty())
            return false;
        const double aArea = std::fabs(a->GetArea());
        for (const Part* p : polygons)
            if (std::fabs(p->GetArea()) < aArea)
            {
                DeleteAll(polygons);
                return false;
            }
    }
    for (Part* p : polygons)
        if (p->GetArea() > 0.0)
            p->Reverse();
    std::vector<Part*>& entry = m_nfpCache[key.ToString()];
    DeleteAll(entry);
    entry = std::move(polygons);
    return true;
}
