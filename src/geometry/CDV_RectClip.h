// Clipping outlines to an axis-aligned rectangle, one side at a time. Cubic segments are
// split exactly where they cross a side, so curves stay curves.
//
// Sides: 1 left edge (keeps x ≥ the edge's x), 2 top edge (keeps y ≥ the edge's y), 4 right
// edge (keeps x ≤ the edge's x), 5 bottom edge (keeps y ≤ the edge's y). Each side is given
// as a segment along the rectangle's edge, from (x0, y0) to (x1, y1).
#pragma once

#include <functional>
#include <vector>

#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimBezier.h"

class CDV_VrimSubpath;

// What the clipping writes its output through: the building operations of a path list.
class CDV_VrimPathSink
{
public:
    virtual ~CDV_VrimPathSink() = default;
    // Finishes any subpath under construction, closing it when its ends meet, and starts a
    // new one at (x, y).
    virtual void MoveTo(double x, double y) = 0;
    // A straight segment (a MoveTo first when no subpath is open).
    virtual void LineTo(double x, double y) = 0;
    // A cubic segment; nothing when no subpath is open.
    virtual void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) = 0;
    // Finishes the subpath under construction, closing it when its ends meet.
    virtual void FinishSubpath() = 0;
};

// Both end points are inside the side: false; otherwise, and for any other side number, true.
bool IsSegmentOutsideSide(int side, const CDV_Point& p, const CDV_Point& e, const CDV_Point& edgeStart);
// The point is inside the side; true for any other side number.
bool IsPointInsideSide(int side, const CDV_Point& point, const CDV_Point& edgeStart);
// The curve's point at t = 0.5 is outside the side; false for any other side number.
bool IsCurveOutsideSide(const CDV_VrimBezier& curve, int side, const CDV_Point& edgeStart);
// Splits the cubic where it crosses the segment a–b and appends the pieces (two, three or
// four for one, two or three crossings; nothing otherwise).
void SplitCubicAtLine(const CDV_VrimBezier& curve, const CDV_Point& a, const CDV_Point& b,
                      std::vector<CDV_VrimBezier>& out);

// Writes the parts of the subpaths that lie inside one side to the sink, then finishes its
// last subpath. Crossings are found along the whole line of the edge.
void ClipSubpathsToSide(const std::vector<CDV_VrimSubpath*>& subpaths, int side, double x0, double y0, double x1,
                        double y1, CDV_VrimPathSink& sink);
// Cuts a cubic where it crosses a side's line: appends the pieces in order along the curve,
// nothing when the curve is to be judged whole.
using CDV_CubicSplitter = std::function<void(const CDV_VrimBezier& curve, std::vector<CDV_VrimBezier>& pieces)>;
// Told of each crossing of a straight segment with a side's line.
using CDV_CrossingObserver = std::function<void(const CDV_Point& crossing)>;

// The walk ClipSubpathsToSide makes, for callers that choose the line and how cubics are cut.
// Straight segments are cut where they cross the segment a–b; the inside tests compare with
// edgeStart. Each piece of a cut cubic that is inside the side starts a subpath of its own. An
// empty observer is not called.
void ClipSubpathsAlongLine(const std::vector<CDV_VrimSubpath*>& subpaths, int side, const CDV_Point& a,
                           const CDV_Point& b, const CDV_Point& edgeStart, const CDV_CubicSplitter& splitCubic,
                           const CDV_CrossingObserver& onLineCrossing, CDV_VrimPathSink& sink);
// Clips against the left, right, top and bottom sides in turn; appends the resulting
// subpaths (owned by the caller) to out.
void CropSubpathsToRect(const std::vector<CDV_VrimSubpath*>& subpaths, double left, double top, double right,
                        double bottom, std::vector<CDV_VrimSubpath*>& out);
