/*
 * Turns point lists and boxes into new shape objects for the mark sets. The builders share one
 * order: create the shape, add its paths, recompute the bounds from them, then set colours and,
 * where the shape needs it, fill type, stroke type and width. Polylines pass through NewPolyline,
 * which decides between open and closed. The caller receives the shape and is responsible for it.
 */
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

CDV_Color Packed(unsigned value)
{
    CDV_Color c;
    c.SetFromRgbValue(value);
    return c;
}

CDV_VrimSubpath* NewPolyline(const std::vector<CDV_Point>& points, bool closed)
{
    // The subpath is allocated here and handed straight to AddSubpath by the callers, which keep
    // no pointer to it. An empty point list gives a subpath without any segments.
    CDV_VrimSubpath* s = new CDV_VrimSubpath(0);
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            s->MoveTo(points[i].x, points[i].y);
        else
            s->LineTo(points[i].x, points[i].y);
    }
    // ClosePath adds the last edge, so closed lists need not repeat their first point.
    if (closed)
        s->ClosePath();
    s->RecomputeBounds();
    return s;
}

}  // namespace

CDV_VrimObjectShape* NewMarkLines(const std::vector<std::vector<CDV_Point>>& lines, double strokeWidth)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    for (const auto& line : lines)
        shape->GetOwnPathList().AddSubpath(NewPolyline(line, false));
    shape->RecomputeBoundsFromPaths();
    shape->SetFillColor(Packed(0));
    // Fill type 0 matters for bent lines such as an L, whose open outline would otherwise enclose
    // an area that could be filled.
    shape->SetFillType(0);
    shape->SetStrokeColor(Packed(0));
    shape->SetStrokeType(1);
    shape->SetStrokeWidth(strokeWidth);
    return shape;
}

CDV_VrimObjectShape* NewMarkL(CDV_Point a, CDV_Point corner, CDV_Point b, double strokeWidth)
{
    // The corner is the middle point of one polyline, so both arms belong to a single continuous
    // stroke.
    return NewMarkLines({{a, corner, b}}, strokeWidth);
}

CDV_VrimObjectShape* NewMarkSquare(double left, double top, double right, double bottom)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left, top, right, bottom});
    shape->RecomputeBoundsFromPaths();
    // Only the colours are set; fill type and stroke type stay as Create left them, unlike in
    // NewMarkCircle.
    shape->SetFillColor(Packed(0));
    shape->SetStrokeColor(Packed(0));
    return shape;
}

CDV_VrimObjectShape* NewMarkCircle(double left, double top, double right, double bottom)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddCircle(CDV_Box2d{left, top, right, bottom});
    shape->RecomputeBoundsFromPaths();
    shape->SetFillColor(Packed(0));
    shape->SetFillType(1);
    shape->SetStrokeColor(Packed(0));
    shape->SetStrokeType(0);
    return shape;
}

CDV_VrimObjectShape* NewMarkPolygon(const std::vector<CDV_Point>& points, unsigned packedColor)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddSubpath(NewPolyline(points, true));
    shape->RecomputeBoundsFromPaths();
    shape->SetFillColor(Packed(packedColor));
    shape->SetFillType(1);
    // With the outline off no stroke colour is needed, so the polygon covers just the area within
    // its points.
    shape->SetStrokeType(0);
    return shape;
}

CDV_VrimObjectShape* NewMarkOutline(const std::vector<std::vector<CDV_Point>>& open,
                                    const std::vector<std::vector<CDV_Point>>& closed)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    for (const auto& line : open)
        shape->GetOwnPathList().AddSubpath(NewPolyline(line, false));
    for (const auto& line : closed)
        shape->GetOwnPathList().AddSubpath(NewPolyline(line, true));
    // Runs once after both lists, so the bounds cover open and closed lines together.
    shape->RecomputeBoundsFromPaths();
    shape->SetFillColor(Packed(0));
    shape->SetStrokeColor(Packed(0));
    return shape;
}
