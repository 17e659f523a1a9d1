/*
 * Finds pairs of matching subpaths in an object's own path list and takes one of the pair out.
 * RemoveDoubleLines stores the tolerance that IsDouble reads and hands the inputs on one by one.
 * IsDouble goes from cheap to costly tests: boxes, then sampled lengths, then point distances.
 * Losers are first marked, then removed after the search, and the bounds are recomputed if
 * something went.
 */
#include "effects/CDV_VrimObjectUtilsRemoveDoubleLines.h"

#include <cmath>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/CDV_SubpathSampling.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Points are taken every kSampleStep units; kSampleSlack covers the chords' sag and the
// difference between two samplings of the same curve.
constexpr double kSampleStep = 1.0;
constexpr double kSampleSlack = 0.1;

bool BoxesMatch(const CDV_Box2d& a, const CDV_Box2d& b, double tolerance)
{
    return std::fabs(a.minX - b.minX) <= tolerance && std::fabs(a.minY - b.minY) <= tolerance &&
           std::fabs(a.maxX - b.maxX) <= tolerance && std::fabs(a.maxY - b.maxY) <= tolerance;
}

// One direction is not enough: a short outline lying on a longer one passes from the short side,
// so IsDouble asks both ways. An empty sample list passes.
bool RunsAlong(const std::vector<CDV_Point>& samples, const std::vector<CDV_Point>& outline, bool closed,
               double limit)
{
    for (const CDV_Point& p : samples)
        if (DistanceToPolyline(p, outline, closed) > limit)
            return false;
    return true;
}

}  // namespace

CDV_VrimObjectUtilsRemoveDoubleLines::~CDV_VrimObjectUtilsRemoveDoubleLines() = default;

bool CDV_VrimObjectUtilsRemoveDoubleLines::RemoveDoubleLines(double tolerance)
{
    m_dTolerance = tolerance;
    for (CDV_VrimObject* input : m_Inputs)
        RemoveDoubleLinesOf(input);
    return true;
}

bool CDV_VrimObjectUtilsRemoveDoubleLines::IsDouble(const CDV_VrimSubpath& a, const CDV_VrimSubpath& b) const
{
    if (!BoxesMatch(a.m_rcBounds, b.m_rcBounds, m_dTolerance))
        return false;
    std::vector<CDV_Point> pa, pb;
    const double lengthA = FlattenSubpathPoints(a, kSampleStep, pa);
    const double lengthB = FlattenSubpathPoints(b, kSampleStep, pb);
    // With a tolerance of 0.5 the limit is 0.6: lengths 100.0 and 100.55 go on to the distance
    // test, 100.0 and 100.7 do not.
    const double limit = m_dTolerance + kSampleSlack;
    if (std::fabs(lengthA - lengthB) > limit)
        return false;
    return RunsAlong(pa, pb, b.m_bClosed, limit) && RunsAlong(pb, pa, a.m_bClosed, limit);
}

bool CDV_VrimObjectUtilsRemoveDoubleLines::RemoveDoubleLinesOf(CDV_VrimObject* object)
{
    if (!object)
        return false;
    CDV_VrimPathList& list = object->GetOwnPathList();
    std::vector<CDV_VrimSubpath*>& subpaths = list.m_vecSubpaths;
    const size_t n = subpaths.size();
    std::vector<bool> gone(n, false);
    for (size_t i = 0; i < n; ++i) {
        if (gone[i])
            continue;
        const CDV_VrimSubpath& s = *subpaths[i];
        size_t chosen = n;
        double chosenLength = 0.0;
        for (size_t j = 0; j < n; ++j) {
            if (j == i || gone[j] || !IsDouble(s, *subpaths[j]))
                continue;
            const double length = CDV_VrimSubpath::GetSubpathLength(subpaths[j]->m_vecPoints);
            if (chosen == n || length < chosenLength) {
                chosen = j;
                chosenLength = length;
            }
        }
        if (chosen == n)
            continue;
        const double widthS = s.m_rcBounds.maxX - s.m_rcBounds.minX;
        const CDV_Box2d& c = subpaths[chosen]->m_rcBounds;
        // The narrower box loses, and on equal width subpath i does. Of three identical subpaths,
        // 0 goes in favour of 1, then 1 in favour of 2, so the last stays.
        gone[(c.maxX - c.minX) >= widthS ? i : chosen] = true;
    }
    // gone is indexed by positions in the list as it was, so the pointers are gathered before the
    // first removal.
    std::vector<CDV_VrimSubpath*> doomed;
    for (size_t i = 0; i < n; ++i)
        if (gone[i])
            doomed.push_back(subpaths[i]);
    for (CDV_VrimSubpath* s : doomed)
        list.RemoveSubpath(s);
    if (!doomed.empty())
        object->RecomputeBoundsFromPaths();
    return true;
}
