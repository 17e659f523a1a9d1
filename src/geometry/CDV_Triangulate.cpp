// Triangulation of object outlines: the outline graph, the visit of the triangles and the
// template shapes. The mesh itself comes from TriangulateGraph.
#include "geometry/CDV_Triangulate.h"

#include <cmath>

#include "geometry/internal/CDV_BezierSteps.h"
#include "geometry/CDV_GeomHelpers.h"
#include "geometry/internal/CDV_SubpathWalk.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Curves are sampled every 10 units; samples within 2 units of the last vertex on both axes
// are skipped.
const double kSampleStep = 10.0;
const double kSampleSkip = 2.0;
// Triangle edges move outwards by 0.1 units and extend 2000 units for the corner search.
const double kGrowDistance = 0.1;
const double kGrowExtension = 2000.0;
// Edge shapes sit 0.2 template widths across the edge.
const double kEdgeOffsetShare = 0.2;

struct TemplateForm
{
    double left, middle, right, base, apex;
};

TemplateForm MakeTemplateForm(const TriangulationOptions& o, const double box[4])
{
    const double w = box[2] - box[0];
    TemplateForm f;
    if (o.templateMode == 2 || o.templateMode == 1) {
        f.left = 0.035;
        f.middle = w / 2.0 + 0.035;
        f.right = w + 0.035;
        f.base = o.templateMode == 2 ? 1.0 : 0.0;
        f.apex = o.templateMode == 2 ? 0.0 : -box[1];
    } else {
        f.left = box[0];
        f.middle = box[0] + w / 2.0;
        f.right = box[2];
        f.base = box[3];
        f.apex = box[3] - box[1];
    }
    if (o.absolute == 0) {
        f.left *= o.scale;
        f.middle *= o.scale;
        f.right *= o.scale;
        f.base *= o.scale;
        f.apex *= o.scale;
    }
    return f;
}

// Mesh coordinates in the shapes' units: divided by the coordinate resolution and, unless
// absolute, multiplied by the scale.
CDV_Point ConvertMeshPoint(const CDV_Point& p, const TriangulationOptions& o, double resolution)
{
    const double factor = (o.absolute == 0 ? o.scale : 1.0) / resolution;
    return CDV_Point(p.x * factor, p.y * factor);
}

CDV_Point Extend(const CDV_Point& from, const CDV_Point& to, double d)
{
    CDV_Point out;
    OffsetPointAlongDirection(from, to, to, out, d);
    return out;
}

// The triangle with each edge line moved outwards (to the right of its direction); corner
// i is where the moved edges next to vertex i meet.
std::array<CDV_Point, 3> GrowTriangle(const std::array<CDV_Point, 3>& t)
{
    std::array<CDV_Point, 3> a;  // moved edge i runs from a[i] to b[i]
    std::array<CDV_Point, 3> b;
    for (int i = 0; i < 3; ++i) {
        const CDV_Point& p = t[i];
        const CDV_Point& q = t[(i + 1) % 3];
        CDV_Point mp, mq;
        OffsetPointPerpendicular(p, q, mp, true, kGrowDistance);
        OffsetPointPerpendicular(q, p, mq, false, kGrowDistance);
        a[i] = Extend(mq, mp, kGrowExtension);
        b[i] = Extend(mp, mq, kGrowExtension);
    }
    std::array<CDV_Point, 3> grown = t;
    for (int i = 0; i < 3; ++i) {
        const int before = (i + 2) % 3;  // the edge that ends at vertex i
        CDV_Point corner;
        if (IntersectSegmentsOfPoints(a[before], b[before], a[i], b[i], corner, false) == 1)
            grown[i] = corner;
    }
    return grown;
}

std::array<CDV_Point, 3> MeshTriangle(const TriangleMesh& mesh, int32_t t)
{
    const auto& c = mesh.triangles[t];
    return {mesh.points[c[0]], mesh.points[c[1]], mesh.points[c[2]]};
}

// The edge of triangle a shared with triangle b: the first pair of coinciding edge
// midpoints, else the edge of a whose midpoint is nearest to one of b's.
bool SharedEdge(const TriangleMesh& mesh, int32_t a, int32_t b, CDV_Point& e0, CDV_Point& e1)
{
    if (a < 0 || b < 0)
        return false;
    const auto ta = MeshTriangle(mesh, a);
    const auto tb = MeshTriangle(mesh, b);
    CDV_Point ma[3], mb[3];
    for (int i = 0; i < 3; ++i) {
        Midpoint(ta[i], ta[(i + 1) % 3], ma[i]);
        Midpoint(tb[i], tb[(i + 1) % 3], mb[i]);
    }
    int best = -1;
    double bestDistance = 0.0;
    for (int i = 0; i < 3 && best < 0; ++i)
        for (int j = 0; j < 3; ++j)
            if (PointDistance(ma[i], mb[j]) == 0.0) {
                best = i;
                break;
            }
    if (best < 0) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const double d = PointDistance(ma[i], mb[j]);
                if (best < 0 || d < bestDistance) {
                    best = i;
                    bestDistance = d;
                }
            }
    }
    e0 = ta[best];
    e1 = ta[(best + 1) % 3];
    return true;
}

class ShapePlacer
{
public:
    ShapePlacer(TriangulatorRecord& record, CDV_TriangulationHost& host)
        : m_record(record), m_host(host), m_options(*record.options),
          m_resolution(host.GetCoordinateResolution())
    {
    }

    // Template corners (left, base), (middle, apex), (right, base) to the corners given.
    void PlaceTriangle(const CDV_Point& toLeft, const CDV_Point& toMiddle, const CDV_Point& toRight)
    {
        const TemplateForm f = MakeTemplateForm(m_options, m_options.triangleTemplate);
        const CDV_Point a(f.left, f.base), b(f.middle, f.apex), c(f.right, f.base);
        double matrix[9];
        AffineFromThreePoints(a, b, c, toLeft, toMiddle, toRight, matrix);
        Add({a, b, c}, matrix, 1);
    }

    void PlaceGrownTriangle(int32_t t)
    {
        const auto grown = GrowTriangle(MeshTriangle(m_record.mesh, t));
        std::array<CDV_Point, 3> converted;
        for (int i = 0; i < 3; ++i)
            converted[i] = ConvertMeshPoint(grown[i], m_options, m_resolution);
        PlaceTriangle(converted[1], converted[2], converted[0]);
    }

    void PlacePlainTriangle(int32_t t)
    {
        const auto corners = MeshTriangle(m_record.mesh, t);
        std::array<CDV_Point, 3> converted;
        for (int i = 0; i < 3; ++i)
            converted[i] = ConvertMeshPoint(corners[i], m_options, m_resolution);
        PlaceTriangle(converted[0], converted[1], converted[2]);
    }

    void PlaceEdge(const CDV_Point& meshStart, const CDV_Point& meshEnd)
    {
        const TemplateForm f = MakeTemplateForm(m_options, m_options.edgeTemplate);
        const double s = m_options.absolute == 0 ? m_options.scale : 1.0;
        const CDV_Point a(f.left, f.base - s / 2.0), b(f.middle, f.base), c(f.right, f.base - s / 2.0),
            d(f.middle, f.apex);
        const CDV_Point e0 = ConvertMeshPoint(meshStart, m_options, m_resolution);
        const CDV_Point e1 = ConvertMeshPoint(meshEnd, m_options, m_resolution);
        // The template's left and right corners go beside the edge's ends on its right-hand
        // side, its apex beside the start on the other side.
        const double offset = kEdgeOffsetShare * (f.right - f.left);
        CDV_Point t0, t1, t2;
        OffsetPointPerpendicular(e0, e1, t0, true, offset);
        OffsetPointPerpendicular(e1, e0, t2, false, offset);
        OffsetPointPerpendicular(e0, e1, t1, false, offset);
        double matrix[9];
        AffineFromThreePoints(a, d, c, t0, t1, t2, matrix);
        Add({a, b, c, d}, matrix, 2);
    }

private:
    void Add(const std::vector<CDV_Point>& outline, const double matrix[9], int colour)
    {
        CDV_VrimObject* shape = m_host.AddShape(m_record.group, outline, matrix, colour);
        if (shape)
            m_record.shapes.push_back(shape);
    }

    TriangulatorRecord& m_record;
    CDV_TriangulationHost& m_host;
    const TriangulationOptions& m_options;
    double m_resolution;
};

// Visits the triangles by adjacency from triangle 0: a triangle's neighbours first (with
// edge shapes on, an edge shape on each shared edge before the neighbour's visit), then the
// triangle's own shape. Iterative, so that large meshes cannot exhaust the stack.
void VisitTriangles(TriangulatorRecord& record, ShapePlacer& placer)
{
    const TriangleMesh& mesh = record.mesh;
    const TriangulationOptions& o = *record.options;
    struct Frame
    {
        int32_t triangle;
        int next;  // the neighbour to handle next (0..3)
    };
    auto enter = [&record](std::vector<Frame>& stack, int32_t t) {
        if (t < 0 || record.visited[t])
            return;
        ++record.visitCount;
        record.visited[t] = 1;
        stack.push_back({t, 0});
    };
    std::vector<Frame> stack;
    enter(stack, 0);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next < 3) {
            const int32_t a = frame.triangle;
            const int32_t n = mesh.neighbours[a][frame.next++];
            if (o.edgeShapes) {
                CDV_Point e0, e1;
                if (SharedEdge(mesh, a, n, e0, e1))
                    placer.PlaceEdge(e0, e1);
            }
            enter(stack, n);
            continue;
        }
        const int32_t a = frame.triangle;
        stack.pop_back();
        if (o.triangleShapes)
            placer.PlaceGrownTriangle(a);
    }
}

} // namespace

void AffineFromThreePoints(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c, const CDV_Point& ta,
                           const CDV_Point& tb, const CDV_Point& tc, double m[9])
{
    const CDV_Point u(b.x - a.x, b.y - a.y), v(c.x - a.x, c.y - a.y);
    const CDV_Point U(tb.x - ta.x, tb.y - ta.y), V(tc.x - ta.x, tc.y - ta.y);
    const double det = u.x * v.y - u.y * v.x;
    for (int i = 0; i < 9; ++i)
        m[i] = 0.0;
    m[8] = 1.0;
    if (det != 0.0 && std::isfinite(det)) {
        m[0] = (v.y * U.x - u.y * V.x) / det;
        m[1] = (v.y * U.y - u.y * V.y) / det;
        m[3] = (u.x * V.x - v.x * U.x) / det;
        m[4] = (u.x * V.y - v.x * U.y) / det;
    }
    m[6] = ta.x - (a.x * m[0] + a.y * m[3]);
    m[7] = ta.y - (a.x * m[1] + a.y * m[4]);
}

std::array<CDV_Point, 3> TriangleTemplateCorners(const TriangulationOptions& options)
{
    const TemplateForm f = MakeTemplateForm(options, options.triangleTemplate);
    return {CDV_Point(f.left, f.base), CDV_Point(f.middle, f.apex), CDV_Point(f.right, f.base)};
}

void CollectOutlineGraph(TriangulatorRecord& record, const std::vector<const CDV_VrimSubpath*>& subpaths)
{
    std::vector<CDV_Point>& vertices = record.vertices;
    auto& segments = record.segments;
    vertices.clear();
    segments.clear();
    for (const CDV_VrimSubpath* subpath : subpaths) {
        if (!subpath)
            continue;
        const std::vector<CDV_VrimPathPoint*>& pts = subpath->m_vecPoints;
        size_t i = subpathwalk::FirstAnchorIndex(pts);
        if (i >= pts.size())
            continue;
        const size_t first = vertices.size();
        auto addVertex = [&](const CDV_Point& p) {
            if (vertices.size() > first)
                segments.emplace_back(static_cast<int32_t>(vertices.size() - 1), static_cast<int32_t>(vertices.size()));
            vertices.push_back(p);
        };
        CDV_Point current(pts[i]->m_dX, pts[i]->m_dY);
        addVertex(current);
        ++i;
        while (i < pts.size()) {
            if (!pts[i]->IsControlPoint()) {
                current = CDV_Point(pts[i]->m_dX, pts[i]->m_dY);
                addVertex(current);
                ++i;
                continue;
            }
            if (pts.size() - i < 3)
                break;
            CDV_VrimBezier cubic;
            cubic.Set(current.x, current.y, pts[i]->m_dX, pts[i]->m_dY, pts[i + 1]->m_dX, pts[i + 1]->m_dY,
                      pts[i + 2]->m_dX, pts[i + 2]->m_dY);
            const double steps = cubic.GetLengthApprox() / kSampleStep;
            const int n = steps >= 1.0 ? (steps >= 1e7 ? 10000000 : static_cast<int>(steps)) : 0;
            ForEachBezierStep(cubic, n, [&](const CDV_Point& sample, double) {
                const CDV_Point& last = vertices.back();
                if (std::fabs(sample.x - last.x) > kSampleSkip || std::fabs(sample.y - last.y) > kSampleSkip)
                    addVertex(sample);
            });
            current = cubic.p3;
            i += 3;
        }
        // The last vertex goes (on a closed subpath it repeats the first point); the last
        // segment is redirected to the subpath's first vertex.
        vertices.pop_back();
        if (!segments.empty() && static_cast<size_t>(segments.back().second) == vertices.size())
            segments.back().second = static_cast<int32_t>(first);
    }
}

void CollectOutlineGraph(TriangulatorRecord& record, CDV_VrimObject* object, CDV_TriangulationHost& host)
{
    CollectOutlineGraph(record, host.GetOutlineSubpaths(object));
}

CDV_VrimObjectGroup* TriangulateOutlines(TriangulatorRecord& record, CDV_VrimObject* object,
                                         const TriangulationOptions* options, CDV_TriangulationHost& host)
{
    static const TriangulationOptions defaults;
    record.options = options ? options : &defaults;
    record.shapes.clear();
    record.visited.clear();
    record.visitCount = 0;
    CollectOutlineGraph(record, object, host);
    // A graph the triangulation refuses (fewer than three vertices and the like) gives an
    // empty mesh and an empty group.
    TriangulateGraph(record.vertices, record.segments, record.mesh);
    record.group = host.CreateGroup();
    if (!record.mesh.triangles.empty()) {
        record.visited.assign(record.mesh.triangles.size(), 0);
        record.visitCount = 0;
        ShapePlacer placer(record, host);
        VisitTriangles(record, placer);
        record.visited.clear();
    }
    return record.group;
}

void PlaceShapesOnAllTriangles(TriangulatorRecord& record, CDV_TriangulationHost& host)
{
    static const TriangulationOptions defaults;
    if (!record.options)
        record.options = &defaults;
    ShapePlacer placer(record, host);
    for (size_t t = 0; t < record.mesh.triangles.size(); ++t)
        placer.PlacePlainTriangle(static_cast<int32_t>(t));
}

void PlaceShapesOnAllEdges(TriangulatorRecord& record, CDV_TriangulationHost& host)
{
    static const TriangulationOptions defaults;
    if (!record.options)
        record.options = &defaults;
    ShapePlacer placer(record, host);
    for (const auto& [a, b] : record.mesh.edges)
        placer.PlaceEdge(record.mesh.points[a], record.mesh.points[b]);
}

CDV_Point OffsetSegmentStart(const CDV_Point& a, const CDV_Point& b, double d)
{
    CDV_Point out;
    OffsetPointPerpendicular(a, b, out, true, d);
    return out;
}

void OffsetSegment(const CDV_Point& a, const CDV_Point& b, double d, CDV_Point& outA, CDV_Point& outB)
{
    OffsetPointPerpendicular(a, b, outA, true, d);
    OffsetPointPerpendicular(b, a, outB, false, d);
}

CDV_Point MoveAlongSegment(const CDV_Point& a, const CDV_Point& b, const CDV_Point& p, double d)
{
    CDV_Point out;
    OffsetPointAlongDirection(a, b, p, out, d);
    return out;
}
