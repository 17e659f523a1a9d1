#include "document/CDV_ShapeRectClip.h"

#include <cstdio>
#include <string>
#include <vector>

#include "document/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_NumberText.h"
#include "geometry/CDV_BezierProximity.h"
#include "geometry/CDV_GeomHelpers.h"
#include "geometry/CDV_RectClip.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// The selector of the output path list: the style outline's list when the style shows one.
const int kOutputPathList = 4;
// Crossings this close to a curve's ends do not split it.
const double kParamEpsilon = 1e-9;

// Writes the clipping's output through the building operations of a path list.
class PathListSink : public CDV_VrimPathSink
{
public:
    explicit PathListSink(CDV_VrimPathList& list) : m_list(list) {}

    void MoveTo(double x, double y) override { m_list.MoveTo(2, x, y); }
    void LineTo(double x, double y) override { m_list.LineTo(x, y); }
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) override
    {
        m_list.CurveTo(x1, y1, x2, y2, x3, y3);
    }
    void FinishSubpath() override { m_list.EndSubpath(2); }

private:
    CDV_VrimPathList& m_list;
};

std::vector<CDV_VrimSubpath*> OutputSubpaths(CDV_VrimObject* shape)
{
    CDV_VrimPathList* list = shape->GetPathList(kOutputPathList);
    if (!list)
        return {};
    return list->m_vecSubpaths;
}

void PrintCrossing(const char* what, const CDV_Point& p)
{
    const double upi = g_dUnitsPerInch;
    const std::string line = FormatCLocale("%s INTERSECT: %f, %f -> %f, %f\n", what, p.x, p.y, p.x / upi, p.y / upi);
    std::fputs(line.c_str(), stdout);
}

}  // namespace

CDV_VrimObjectShape* ClipShapeToSide(CDV_VrimObject* shape, int side, double x0, double y0, double x1, double y1)
{
    if (!shape)
        return nullptr;
    CDV_VrimObjectShape* result = CDV_VrimObjectShape::Create();
    PathListSink sink(result->GetOwnPathList());
    ClipSubpathsToSide(OutputSubpaths(shape), side, x0, y0, x1, y1, sink);
    result->RecomputeBoundsFromPaths();
    return result;
}

CDV_VrimObjectShape* CropShapeToRect(CDV_VrimObject* shape, double left, double top, double right, double bottom)
{
    if (!shape)
        return nullptr;
    CDV_VrimObjectShape* a = ClipShapeToSide(shape, 1, left, top, left, bottom);
    CDV_VrimObjectShape* b = ClipShapeToSide(a, 4, right, top, right, bottom);
    delete a;
    CDV_VrimObjectShape* c = ClipShapeToSide(b, 2, left, top, right, top);
    delete b;
    CDV_VrimObjectShape* d = ClipShapeToSide(c, 5, left, bottom, right, bottom);
    delete c;
    shape->CopyStyleTo(d);
    shape->CopyNamesTo(d);
    return d;
}

CDV_VrimObjectShape* ClipShapeRightOfLineDebug(CDV_VrimObject* shape, double x0, double y0, double x1, double y1)
{
    if (!shape)
        return nullptr;
    const int side = 1;
    const CDV_Point a(x0, y0), b(x1, y1);
    const CDV_Point& edge = a;
    CDV_VrimObjectShape* result = CDV_VrimObjectShape::Create();
    PathListSink sink(result->GetOwnPathList());

    for (const CDV_VrimSubpath* subpath : OutputSubpaths(shape)) {
        const std::vector<CDV_VrimPathPoint*>& pts = subpath->m_vecPoints;
        size_t i = 0;
        while (i < pts.size() && pts[i]->IsControlPoint())
            ++i;
        if (i >= pts.size())
            continue;
        int k = 0;
        CDV_Point P(pts[i]->m_dX, pts[i]->m_dY);
        ++i;
        while (i < pts.size()) {
            if (pts[i]->IsControlPoint()) {
                if (pts.size() - i < 3)
                    break;
                CDV_VrimBezier G;
                G.Set(P.x, P.y, pts[i]->m_dX, pts[i]->m_dY, pts[i + 1]->m_dX, pts[i + 1]->m_dY, pts[i + 2]->m_dX,
                      pts[i + 2]->m_dY);
                i += 3;
                // Split only at the first crossing along the curve, its parameter found again as the
                // nearest curve point.
                std::vector<CDV_VrimBezier> pieces;
                std::vector<CDV_Point> crossings;
                std::vector<double> params;
                G.IntersectLine(a, b, crossings, params);
                if (!crossings.empty()) {
                    size_t first = 0;
                    for (size_t c = 1; c < params.size() && c < crossings.size(); ++c)
                        if (params[c] < params[first])
                            first = c;
                    const CDV_Point& X = crossings[first];
                    PrintCrossing("CURVE", X);
                    CDV_Point nearest;
                    double t = -1.0;
                    NearestPointOnBezier(G, X, nearest, &t);
                    if (t > kParamEpsilon && t < 1.0 - kParamEpsilon) {
                        CDV_VrimBezier l, r;
                        G.SplitAt(l, r, t);
                        pieces.push_back(l);
                        pieces.push_back(r);
                    }
                }
                if (pieces.empty()) {
                    if (IsCurveOutsideSide(G, side, edge)) {
                        k = 0;
                    } else {
                        if (k == 0)
                            sink.MoveTo(P.x, P.y);
                        sink.CurveTo(G.p1.x, G.p1.y, G.p2.x, G.p2.y, G.p3.x, G.p3.y);
                        ++k;
                    }
                } else {
                    for (const CDV_VrimBezier& piece : pieces) {
                        if (IsCurveOutsideSide(piece, side, edge)) {
                            k = 0;
                        } else {
                            sink.MoveTo(piece.p0.x, piece.p0.y);
                            sink.CurveTo(piece.p1.x, piece.p1.y, piece.p2.x, piece.p2.y, piece.p3.x, piece.p3.y);
                            ++k;
                        }
                    }
                }
                P = G.p3;
                continue;
            }
            const CDV_Point E(pts[i]->m_dX, pts[i]->m_dY);
            ++i;
            CDV_Point X;
            const int code = IntersectSegmentsOfPoints(P, E, a, b, X, false);
            const bool bothInside = !IsSegmentOutsideSide(side, P, E, edge);
            if (code == 1)
                PrintCrossing("LINE", X);
            // A segment that touches the line without leaving the side is kept whole.
            if (code == 1 && !bothInside) {
                if (P.x < edge.x) {
                    if (k == 0)
                        sink.MoveTo(X.x, X.y);
                    sink.LineTo(E.x, E.y);
                    ++k;
                } else {
                    if (k == 0)
                        sink.MoveTo(P.x, P.y);
                    sink.LineTo(X.x, X.y);
                    k = 0;
                }
            } else if (!bothInside) {
                k = 0;
            } else {
                if (k == 0)
                    sink.MoveTo(P.x, P.y);
                sink.LineTo(E.x, E.y);
                ++k;
            }
            P = E;
        }
    }
    sink.FinishSubpath();
    result->RecomputeBoundsFromPaths();
    return result;
}
