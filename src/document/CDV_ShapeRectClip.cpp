/*
 * Clips a shape by passing its output subpaths to the geometry routines, which write what remains
 * through a PathListSink into the own path list of a new shape. Cropping runs four such clips in a
 * row, each reading the shape made by the one before, and the source's outline is not changed. The
 * debug function feeds the same kind of sink but supplies its own curve splitter and a crossing
 * observer.
 */
#include "document/CDV_ShapeRectClip.h"

#include <cstdio>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_NumberText.h"
#include "geometry/CDV_BezierProximity.h"
#include "geometry/CDV_RectClip.h"
#include "geometry/CDV_VrimBezier.h"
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
    // Holds only a reference, so the shape that owns the list must outlive the sink.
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

// The vector is a copy but its pointers still refer to the shape's own subpaths, so the shape must
// live until the clipping is done. A shape without an output list gives an empty vector, and the
// clip then works on nothing.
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
    // The two x sides come first, then the two y sides. An outline spanning x 0 to 200, cropped to
    // 10 to 110, spans 10 to 200 after the first step and 10 to 110 after the second.
    CDV_VrimObjectShape* a = ClipShapeToSide(shape, 1, left, top, left, bottom);
    CDV_VrimObjectShape* b = ClipShapeToSide(a, 4, right, top, right, bottom);
    // Deleted only now, because the clip into b read the subpaths of a through pointers.
    delete a;
    CDV_VrimObjectShape* c = ClipShapeToSide(b, 2, left, top, right, top);
    delete b;
    CDV_VrimObjectShape* d = ClipShapeToSide(c, 5, left, bottom, right, bottom);
    delete c;
    // ClipShapeToSide copies no attributes, so style and names are taken from the source at the
    // end and the intermediate shapes go without.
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
    CDV_VrimObjectShape* result = CDV_VrimObjectShape::Create();
    PathListSink sink(result->GetOwnPathList());

    // Split only at the first crossing along the curve, its parameter found again as the
    // nearest curve point.
    const CDV_CubicSplitter splitAtFirstCrossing = [&a, &b](const CDV_VrimBezier& G,
                                                            std::vector<CDV_VrimBezier>& pieces) {
        std::vector<CDV_Point> crossings;
        std::vector<double> params;
        G.IntersectLine(a, b, crossings, params);
        if (crossings.empty())
            return;
        // Crossings need not come in curve order, so the smallest parameter decides: with 0.8 and
        // 0.3 the second is taken.
        size_t first = 0;
        for (size_t c = 1; c < params.size() && c < crossings.size(); ++c)
            if (params[c] < params[first])
                first = c;
        const CDV_Point& X = crossings[first];
        PrintCrossing("CURVE", X);
        CDV_Point nearest;
        // Starts outside the curve's range, so the curve stays unsplit unless the search sets a
        // parameter.
        double t = -1.0;
        NearestPointOnBezier(G, X, nearest, &t);
        // A crossing at an end of the curve would give a piece of no length, so `pieces` is then
        // left as it came, just as without a crossing.
        if (t > kParamEpsilon && t < 1.0 - kParamEpsilon) {
            CDV_VrimBezier l, r;
            G.SplitAt(l, r, t);
            pieces.push_back(l);
            pieces.push_back(r);
        }
    };
    // Reports straight segments; curve crossings are printed by the splitter above.
    const CDV_CrossingObserver printLineCrossing = [](const CDV_Point& X) { PrintCrossing("LINE", X); };
    // The line is taken as given, and its start is the edge the inside tests compare with.
    ClipSubpathsAlongLine(OutputSubpaths(shape), side, a, b, a, splitAtFirstCrossing, printLineCrossing, sink);
    result->RecomputeBoundsFromPaths();
    return result;
}
