/*
 * Turns rhinestone settings into the lines that fill stones follow, and adjusts such lines
 * afterwards. The settings become a line-fill record with lengths in inches; contour mode feeds
 * that record to a loop that offsets the region again and again, each inset made from the one
 * before. Grid runs are edited in place, either to share columns with the first line or to shift
 * alternate lines by half a pitch. Clipping cuts lines to an area while keeping their order and
 * direction, and the line generator reaches it through a hook that must be installed first.
 */
#include "effects/CDV_VrimRhinestoneFill.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "document/objects/CDV_VrimObjectShape.h"
#include "effects/CDV_ClipperOffset.h"
#include "effects/CDV_ClipperShapes.h"
#include "geometry/CDV_Point.h"

namespace {

// Generator styles of the line-fill record.
constexpr int32_t kStyleByFillMode[7] = {
    kVrimLineFillContour,        // 0 contour
    kVrimLineFillFresnelLinear,  // 1 linear fade
    kVrimLineFillFresnelRadial,  // 2 radial fade
    kVrimLineFillLines,          // 3 grid
    kVrimLineFillLines,          // 4 linear
    kVrimLineFillRadial,         // 5 ray
    kVrimLineFillLines,          // 6 inner scatter
};

// Crossing of segments a0-a1 and b0-b1 (both ends included); false when they do not cross.
bool CrossSegments(const CDV_Point& a0, const CDV_Point& a1, const CDV_Point& b0, const CDV_Point& b1,
                   CDV_Point& at)
{
    const double rx = a1.x - a0.x, ry = a1.y - a0.y;
    const double sx = b1.x - b0.x, sy = b1.y - b0.y;
    // The cross product of the two directions. It is near zero for parallel segments, and those
    // count as not crossing even when they overlap, which also keeps the divisions below away from
    // a zero divisor.
    const double denom = rx * sy - ry * sx;
    if (std::fabs(denom) < 1e-12)
        return false;
    const double qx = b0.x - a0.x, qy = b0.y - a0.y;
    // t and u are fractions along a and b that solve a0 + t*r = b0 + u*s. For a from (0,0) to
    // (10,0) and b from (4,-2) to (4,2), denom is 40, t is 0.4 and u is 0.5, so the crossing is
    // (4,0).
    const double t = (qx * sy - qy * sx) / denom;
    const double u = (qx * ry - qy * rx) / denom;
    // The slack is a fraction of a segment's length, not a distance; it keeps a crossing at an end
    // from being lost to rounding.
    const double eps = 1e-9;
    if (t < -eps || t > 1.0 + eps || u < -eps || u > 1.0 + eps)
        return false;
    at = CDV_Point(a0.x + t * rx, a0.y + t * ry);
    return true;
}

// The first crossing of the polyline with the segment, walking from the polyline's start.
bool CrossPolyline(const std::vector<CDV_Point>& points, const CDV_Point& b0, const CDV_Point& b1, CDV_Point& at)
{
    // Adding to i, rather than subtracting from the unsigned size, keeps an empty polyline from
    // wrapping round to a huge count.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        if (CrossSegments(points[i], points[i + 1], b0, b1, at))
            return true;
    return false;
}

// The point `distance` from `from` towards `to` (from itself when they coincide).
CDV_Point Towards(const CDV_Point& from, const CDV_Point& to, double distance)
{
    const double len = std::hypot(to.x - from.x, to.y - from.y);
    if (len <= 0.0)
        return from;
    // The distance is not limited to the gap between the points: a larger one lands beyond `to`,
    // which AlignGridLines relies on to extend a line backwards.
    return CDV_Point(from.x + (to.x - from.x) / len * distance, from.y + (to.y - from.y) / len * distance);
}

}  // namespace

CDV_VrimObject* MakeStoneContourLines(const CDV_VrimLineFillSettings& s, CDV_VrimObject* region)
{
    // The same insets the line-fill generator makes for its contour kind (distances, the closing
    // fit, mitred corners), but kept as polylines: the stones are walked along the points, so
    // refitting every inset with curves would only cost time.
    constexpr int kStoneMaxInsets = 10000;
    constexpr int32_t kStoneInsetCorner = 2;
    constexpr double kStoneInsetMiter = 8.0;
    // The record's spacing is in inches and paths have 96 units to the inch, so 0.2 becomes 19.2.
    const double g = s.m_dSpacing * 96.0;
    // Testing !(g > 0.0) instead of g <= 0.0 also refuses NaN.
    if (!region || !(g > 0.0) || !std::isfinite(g))
        return nullptr;
    const double tolerance = s.m_dFitTolerance / 100.0;
    // The caller owns this shape. It is returned even when the first inset already fails, so a
    // non-null result may hold no lines.
    auto* result = new CDV_VrimObjectShape();
    std::unique_ptr<CDV_VrimObject> owned;
    CDV_VrimObject* input = region;
    bool last = false;
    for (int i = 0; i < kStoneMaxInsets && !last; ++i) {
        double distance = -g;
        const CDV_Box2d& box = input->GetBounds();
        const double half = (box.maxY - box.minY) / 2.0;
        // The closing fit: a full step would pass the middle, but the shortfall is within the
        // tolerance, so one shorter inset ends just short of the middle. With g 20, half 18 and
        // tolerance 0.15, 3 >= 2 holds and the distance becomes -17.5. Only the height of the
        // bounds is considered.
        if (g > half && s.m_bFit == 1 && tolerance * g >= g - half) {
            distance = -(half - 0.5);
            last = true;
        }
        ClipperShapeParams params;
        params.joinKind = kStoneInsetCorner;
        params.miterLimit = kStoneInsetMiter;
        params.distance = distance;
        params.simplifyResult = 0;
        params.useBasePositions = 1;
        params.pathSelector = 4;
        std::unique_ptr<CDV_VrimObject> inset(OffsetObjectWithClipper(input, params));
        const CDV_VrimPathList* insetPaths = inset ? inset->GetPathList(0xFFFF) : nullptr;
        // An offset that leaves fewer than two points means the region is used up; this is the
        // usual way out of the loop.
        if (!insetPaths || insetPaths->GetTotalPointCount() < 2)
            break;
        result->GetOwnPathList().AppendCopy(insetPaths, 0);
        // Taking over the new inset frees the previous one, so input must be pointed at the new
        // object before the next pass reads its bounds.
        owned = std::move(inset);
        input = owned.get();
    }
    if (s.m_bKeepOutline)
        result->GetOwnPathList().AppendCopy(&region->GetOwnPathList(), 0);
    return result;
}

bool MakeStoneFillLineSettings(const CDV_VrimRhinestoneSettings& s, CDV_VrimLineFillSettings& out)
{
    // This check guards the table lookup below. The scatter window's mode 7 is refused here too.
    if (s.m_nFillMode < 0 || s.m_nFillMode > 6)
        return false;
    const int32_t mode = s.m_nFillMode;
    const double radiusInches = s.m_dFillStoneSize / 2.0 / 25.4;
    out.m_nKind = kStyleByFillMode[mode];
    // Centre to centre distance: the gap plus one whole stone. A 2.54 mm stone with a 2.54 mm gap
    // gives 0.1 + 0.1 = 0.2 inches.
    out.m_dSpacing = s.m_dFillSpacing / 25.4 + 2.0 * radiusInches;
    out.m_dAngle = static_cast<double>(s.m_nAngle);
    out.m_bFit = s.m_bFillAdjustSpacing ? 1 : 0;
    out.m_dFitTolerance = static_cast<double>(s.m_nFillAdjustPercent);
    out.m_nFitMode = static_cast<uint32_t>(s.m_nFillAdjustMode);
    // Every line runs the same way (columns line up), centred in its span, left to right.
    out.m_bAlternate = 0;
    out.m_bCentred = 1;
    out.m_bReverse = 0;
    out.m_bOwnBounds = 0;
    // The fade fields, and the centre fields below, are written only for the modes that use them;
    // for other modes the caller's values in the record stay.
    if (mode == 1 || mode == 2)
    {
        out.m_dFresnelExtent = s.m_dFadeLength;
        out.m_dFresnelStart = s.m_dFadeGap + 2.0 * radiusInches;
        out.m_dFresnelGrowth = static_cast<double>(s.m_nFadePercent);
    }
    if (mode == 2 || mode == 5)
    {
        out.m_nOrigin = s.m_nCentreMode;
        out.m_dOriginX = s.m_dCentreX;
        out.m_dOriginY = s.m_dCentreY;
    }
    out.m_bKeepOutline = mode == 0 ? 1 : 0;
    return true;
}

double StoneFillInset(const CDV_VrimRhinestoneSettings& s)
{
    if (!s.m_bOutline)
        return 0.0;
    const double d0 = StoneMmToUnits(s.m_dStoneSize);
    const double s0 = StoneMmToUnits(s.m_dSpacing);
    const double d1 = StoneMmToUnits(s.m_dFillStoneSize);
    // Outline stone radius plus one gap plus fill stone radius, as a negative offset. With d0 4,
    // s0 1 and d1 2 the result is -(2 + 1) - 1 = -4.
    double inset = -(d0 / 2.0 + s0) - d1 / 2.0;
    // Each further outline row takes one more stone and gap when the row spacing is negative.
    // Three rows with the numbers above add 2 * 5, giving -14.
    if (s.m_dRowSpacing < 0.0 && s.m_nOutlineRows > 1)
        inset -= static_cast<double>(s.m_nOutlineRows - 1) * (d0 + s0);
    return inset;
}

void AlignGridLines(std::vector<CDV_VrimStoneRun>& lines, const CDV_VrimStoneRunContext& context)
{
    const double pitch = StoneMmToUnits(context.spacingMm + context.stoneSizeMm);
    if (lines.empty() || lines.front().points.size() < 2 || !(pitch > 0.0))
        return;
    CDV_Box2d box{lines.front().points[0].x, lines.front().points[0].y, lines.front().points[0].x,
                  lines.front().points[0].y};
    for (const CDV_VrimStoneRun& line : lines)
        for (const CDV_Point& p : line.points)
        {
            box.minX = std::min(box.minX, p.x);
            box.minY = std::min(box.minY, p.y);
            box.maxX = std::max(box.maxX, p.x);
            box.maxY = std::max(box.maxY, p.y);
        }
    const double diagonal = std::hypot(box.maxX - box.minX, box.maxY - box.minY);
    // The first line's start lies inside the box, so no point is farther from it than the
    // diagonal; twice that on both sides carries the perpendicular past every line.
    const double reach = 2.0 * diagonal;
    const CDV_Point origin = lines.front().points[0];
    const CDV_Point next = lines.front().points[1];
    const double len = std::hypot(next.x - origin.x, next.y - origin.y);
    if (len <= 0.0)
        return;
    // The perpendicular to the first line at its first point.
    const double nx = -(next.y - origin.y) / len, ny = (next.x - origin.x) / len;
    const CDV_Point r0(origin.x - nx * reach, origin.y - ny * reach);
    const CDV_Point r1(origin.x + nx * reach, origin.y + ny * reach);

    for (size_t i = 1; i < lines.size(); ++i)
    {
        std::vector<CDV_Point>& points = lines[i].points;
        if (points.size() < 2)
            continue;
        const CDV_Point first = points.front();
        CDV_Point crossing;
        CDV_Point start;
        if (CrossPolyline(points, r0, r1, crossing))
        {
            // The start goes back from the crossing by as many whole pitches as fit before the
            // line's first point. With pitch 10 and u 27, k is 20, so the start lies 7 inside the
            // line.
            const double u = std::hypot(first.x - crossing.x, first.y - crossing.y);
            const double k = std::floor(u / pitch) * pitch;
            start = k > 0.0 ? Towards(crossing, first, k) : crossing;
        }
        else
        {
            // Extended backwards from the last point through the first to the diagonal's length.
            const CDV_Point last = points.back();
            const CDV_Point far = Towards(last, first, diagonal);
            // A line that ends before the perpendicular has no crossing behind it either, and
            // keeps its points.
            if (!CrossSegments(last, far, r0, r1, crossing))
                continue;
            const double u = std::hypot(first.x - crossing.x, first.y - crossing.y);
            // Here the line begins past the perpendicular, so the count is rounded up to land on
            // the line and not before it. With pitch 10 and u 27 the start is 30 from the
            // crossing, 3 past the first point.
            start = Towards(crossing, first, (std::floor(u / pitch) + 1.0) * pitch);
        }
        // The start only moves forward along the (straight) line: points it passed are dropped,
        // so that the walk does not turn back.
        const double moved = std::hypot(start.x - first.x, start.y - first.y);
        size_t keep = 1;
        // The last point is never dropped, so the run still has two points after the new start is
        // written.
        while (keep + 1 < points.size() &&
               std::hypot(points[keep].x - first.x, points[keep].y - first.y) <= moved)
            ++keep;
        points.erase(points.begin() + 1, points.begin() + static_cast<std::ptrdiff_t>(keep));
        points.front() = start;
    }
}

void StaggerGridLines(std::vector<CDV_VrimStoneRun>& lines, double halfPitch)
{
    const size_t n = lines.size();
    // With five lines, indexes 3 and 1 move. Stopping at back <= n keeps the unsigned index from
    // going below zero.
    for (size_t back = 2; back <= n; back += 2)
    {
        std::vector<CDV_Point>& points = lines[n - back].points;
        if (points.size() < 2)
            continue;
        const CDV_Point start = Towards(points[0], points[1], halfPitch);
        points[0] = start;
        size_t keep = 1;
        // Unlike in AlignGridLines, the last point may go too, leaving a run of one point. With x
        // at 0, 4 and 10 and half a pitch of 5, the start becomes 5, 4 is dropped and 10 stays.
        while (keep < points.size() &&
               std::hypot(points[keep].x - start.x, points[keep].y - start.y) < halfPitch)
            ++keep;
        points.erase(points.begin() + 1, points.begin() + static_cast<std::ptrdiff_t>(keep));
    }
}

CDV_VrimObject* ClipLinesInsideArea(CDV_VrimObject* shape, CDV_VrimObject* area, int operation, int /*flags*/)
{
    if (!shape || !area || operation != 1)
        return nullptr;
    ClipperShapeParams params;
    params.simplifyResult = 0;
    ClipperLib::Paths regionClosed, regionOpen;
    ObjectToClipperPaths(area, regionClosed, regionOpen, params);
    ClipperShapeParams lineParams;
    lineParams.closedAsPolygons = 0;
    ClipperLib::Paths unused, lines;
    ObjectToClipperPaths(shape, unused, lines, lineParams);

    ClipperLib::Paths pieces;
    if (!regionClosed.empty())
    {
        // Lines are clipped one at a time, so that each piece can be traced to its line and the
        // pieces come out in line order.
        for (const ClipperLib::Path& line : lines)
        {
            if (line.size() < 2)
                continue;
            ClipperLib::Paths clipped;
            try
            {
                ClipperLib::Clipper clipper;
                clipper.AddPath(line, ClipperLib::ptSubject, false);
                clipper.AddPaths(regionClosed, ClipperLib::ptClip, true);
                // Clipper returns open paths only through a PolyTree; executing into plain Paths
                // is an error when the subject is open.
                ClipperLib::PolyTree tree;
                clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
                ClipperLib::OpenPathsFromPolyTree(tree, clipped);
            }
            catch (...)
            {
                // A line that Clipper throws on is left out, and the rest are still clipped.
                continue;
            }
            // Each piece runs the line's way; the pieces follow each other along the line.
            const double dx = static_cast<double>(line.back().X - line.front().X);
            const double dy = static_cast<double>(line.back().Y - line.front().Y);
            // Position along the line's chord, unscaled because it is only compared. For a line
            // from x 100 to 0, a piece from 20 to 60 scores 8000 then 4000 and is reversed. A line
            // that ends where it starts scores 0 everywhere, so its pieces keep their order.
            auto along = [&](const ClipperLib::IntPoint& p) {
                return static_cast<double>(p.X - line.front().X) * dx + static_cast<double>(p.Y - line.front().Y) * dy;
            };
            for (ClipperLib::Path& piece : clipped)
                if (piece.size() >= 2 && along(piece.front()) > along(piece.back()))
                    std::reverse(piece.begin(), piece.end());
            std::stable_sort(clipped.begin(), clipped.end(),
                             [&](const ClipperLib::Path& a, const ClipperLib::Path& b) {
                                 return along(a.front()) < along(b.front());
                             });
            for (ClipperLib::Path& piece : clipped)
                if (piece.size() >= 2)
                    pieces.push_back(std::move(piece));
        }
    }
    return ShapeFromClipperPaths(ClipperLib::Paths(), pieces, params);
}

void InstallRhinestoneFillHooks()
{
    // Only the function pointer is stored, so calling this again changes nothing.
    GetLineFillHooks().combineShapes = &ClipLinesInsideArea;
}
