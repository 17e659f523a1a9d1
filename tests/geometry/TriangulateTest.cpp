#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "geometry/CDV_Triangulate.h"
#include "geometry/CDV_VrimSubpath.h"

namespace triangulate_test {

namespace {

// A closed polygon of straight segments.
std::unique_ptr<CDV_VrimSubpath> Polygon(const std::vector<CDV_Point>& pts)
{
    auto sp = std::make_unique<CDV_VrimSubpath>(0);
    sp->MoveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i)
        sp->LineTo(pts[i].x, pts[i].y);
    sp->ClosePath();
    return sp;
}

// Stands in for the document model: records the shapes instead of making objects.
class RecordingHost : public CDV_TriangulationHost
{
public:
    struct Shape
    {
        std::vector<CDV_Point> outline;
        double matrix[9];
        int colour;
    };

    std::vector<const CDV_VrimSubpath*> subpaths;
    std::vector<Shape> shapes;
    int groups = 0;
    double resolution = 1.0;

    std::vector<const CDV_VrimSubpath*> GetOutlineSubpaths(CDV_VrimObject*) override { return subpaths; }
    CDV_VrimObjectGroup* CreateGroup() override
    {
        ++groups;
        return reinterpret_cast<CDV_VrimObjectGroup*>(&m_group);
    }
    CDV_VrimObject* AddShape(CDV_VrimObjectGroup* group, const std::vector<CDV_Point>& outline, const double matrix[9],
                             int colour) override
    {
        EXPECT_EQ(group, reinterpret_cast<CDV_VrimObjectGroup*>(&m_group));
        Shape s;
        s.outline = outline;
        std::copy(matrix, matrix + 9, s.matrix);
        s.colour = colour;
        shapes.push_back(s);
        return reinterpret_cast<CDV_VrimObject*>(&shapes.back());
    }
    double GetCoordinateResolution() const override { return resolution; }

private:
    char m_group = 0;
};

CDV_Point Apply(const double m[9], const CDV_Point& p)
{
    return CDV_Point(p.x * m[0] + p.y * m[3] + m[6], p.x * m[1] + p.y * m[4] + m[7]);
}

double TriangleArea(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c)
{
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
}

} // namespace

TEST(Triangulate, RectangleGivesTwoTrianglesAndTwoShapes)
{
    auto rect = Polygon({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    RecordingHost host;
    host.subpaths = {rect.get()};
    TriangulatorRecord record;
    TriangulationOptions options;
    options.Init();
    EXPECT_EQ(options.scale, 96.0);
    EXPECT_EQ(options.triangleShapes, 1);
    EXPECT_EQ(options.edgeShapes, 0);
    CDV_VrimObjectGroup* group = TriangulateOutlines(record, nullptr, &options, host);
    EXPECT_NE(group, nullptr);
    EXPECT_EQ(host.groups, 1);
    EXPECT_EQ(record.vertices.size(), 4u);
    ASSERT_EQ(record.segments.size(), 4u);
    EXPECT_EQ(record.segments.back(), std::make_pair(3, 0));  // redirected to the first vertex
    EXPECT_EQ(record.mesh.triangles.size(), 2u);
    EXPECT_EQ(record.mesh.edges.size(), 5u);
    EXPECT_EQ(record.mesh.segments.size(), 4u);
    EXPECT_EQ(record.visitCount, 2);
    ASSERT_EQ(host.shapes.size(), 2u);
    EXPECT_EQ(record.shapes.size(), 2u);
    for (const auto& s : host.shapes) {
        EXPECT_EQ(s.colour, 1);
        EXPECT_EQ(s.outline.size(), 3u);
    }
    // Triangles run counterclockwise; their neighbours are each other.
    for (size_t t = 0; t < 2; ++t) {
        const auto& c = record.mesh.triangles[t];
        EXPECT_GT(TriangleArea(record.mesh.points[c[0]], record.mesh.points[c[1]], record.mesh.points[c[2]]), 0.0);
        int inner = 0;
        for (int n : record.mesh.neighbours[t])
            inner += n >= 0;
        EXPECT_EQ(inner, 1);
    }

    // With edge shapes on, the shared edge gets a shape from both sides.
    RecordingHost host2;
    host2.subpaths = {rect.get()};
    options.edgeShapes = 1;
    TriangulatorRecord record2;
    TriangulateOutlines(record2, nullptr, &options, host2);
    int edges = 0, triangles = 0;
    for (const auto& s : host2.shapes) {
        edges += s.colour == 2;
        triangles += s.colour == 1;
        if (s.colour == 2) {
            EXPECT_EQ(s.outline.size(), 4u);
        }
    }
    EXPECT_EQ(edges, 2);
    EXPECT_EQ(triangles, 2);
}

TEST(Triangulate, TriangleShapesCoverTheGrownTriangles)
{
    auto tri = Polygon({{0, 0}, {40, 0}, {0, 30}});
    RecordingHost host;
    host.resolution = 96.0;
    host.subpaths = {tri.get()};
    TriangulationOptions options;
    const double box[4] = {0, 1, 2, 3};  // template (0, 3), (1, 2), (2, 3)
    std::copy(box, box + 4, options.triangleTemplate);
    options.absolute = 1;
    TriangulatorRecord record;
    TriangulateOutlines(record, nullptr, &options, host);
    ASSERT_EQ(host.shapes.size(), 1u);
    const auto& s = host.shapes[0];
    ASSERT_EQ(s.outline.size(), 3u);
    EXPECT_EQ(s.outline[0], CDV_Point(0, 3));
    EXPECT_EQ(s.outline[1], CDV_Point(1, 2));
    EXPECT_EQ(s.outline[2], CDV_Point(2, 3));
    // The template corners land on the mesh triangle's corners, each pushed 0.1 outwards
    // (in path units, then divided by the resolution).
    std::vector<CDV_Point> placed;
    for (const CDV_Point& p : s.outline)
        placed.push_back(Apply(s.matrix, p));
    const double area = std::abs(TriangleArea(placed[0], placed[1], placed[2])) * 96.0 * 96.0;
    EXPECT_GT(area, 600.0);
    EXPECT_LT(area, 600.0 + 0.1 * (40 + 30 + 50) + 1.0);
    const std::vector<CDV_Point> corners = {{0, 0}, {40, 0}, {0, 30}};
    for (const CDV_Point& c : corners) {
        double nearest = 1e9;
        for (const CDV_Point& p : placed)
            nearest = std::min(nearest, std::hypot(p.x * 96.0 - c.x, p.y * 96.0 - c.y));
        EXPECT_LT(nearest, 0.5);
    }
}

TEST(Triangulate, OutlineGraphSampling)
{
    // A curve shorter than 10 units adds nothing, not even its end anchor.
    CDV_VrimSubpath sp(0);
    sp.MoveTo(0, 0);
    sp.LineTo(100, 0);
    sp.CurveTo(102, 1, 103, 2, 104, 3);
    sp.LineTo(0, 50);
    TriangulatorRecord record;
    CollectOutlineGraph(record, {&sp});
    ASSERT_EQ(record.vertices.size(), 2u);  // (0, 0), (100, 0); (0, 50) is the removed last one
    EXPECT_EQ(record.vertices[1], CDV_Point(100, 0));
    ASSERT_EQ(record.segments.size(), 2u);
    EXPECT_EQ(record.segments[1], std::make_pair(1, 0));

    // A long straight curve is sampled every 10 units; samples within 2 units are skipped.
    CDV_VrimSubpath curve(0);
    curve.MoveTo(0, 0);
    curve.CurveTo(100.0 / 3, 0, 200.0 / 3, 0, 100, 0);
    curve.LineTo(50, 50);
    curve.ClosePath();
    CollectOutlineGraph(record, {&curve});
    // The length falls just short of 100 in single precision: 9 samples at every ninth of
    // the curve, the last one on its end (100, 0); then (50, 50). The closing point goes.
    ASSERT_EQ(record.vertices.size(), 11u);
    EXPECT_NEAR(record.vertices[1].x, 100.0 / 9, 1e-4);
    EXPECT_NEAR(record.vertices[9].x, 100.0, 1e-4);
    EXPECT_EQ(record.vertices[10], CDV_Point(50, 50));
    EXPECT_EQ(record.segments.size(), 11u);
    EXPECT_EQ(record.segments.back(), std::make_pair(10, 0));

    CDV_VrimSubpath dense(0);
    dense.MoveTo(0, 0);
    dense.CurveTo(0, 0, 1.5, 10, 1.5, 10);  // every sample moves less than 2 in x
    dense.LineTo(0, 20);
    CollectOutlineGraph(record, {&dense});
    for (size_t i = 1; i < record.vertices.size(); ++i) {
        const double dx = std::abs(record.vertices[i].x - record.vertices[i - 1].x);
        const double dy = std::abs(record.vertices[i].y - record.vertices[i - 1].y);
        EXPECT_TRUE(dx > 2 || dy > 2) << i;
    }
}

TEST(Triangulate, ConcavitiesAreRemovedHolesAreNot)
{
    // An L of six corners: four triangles, none across the notch.
    auto l = Polygon({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    TriangleMesh mesh;
    TriangulatorRecord record;
    CollectOutlineGraph(record, {l.get()});
    ASSERT_TRUE(TriangulateGraph(record.vertices, record.segments, mesh));
    EXPECT_EQ(mesh.triangles.size(), 4u);
    double area = 0;
    for (const auto& c : mesh.triangles)
        area += TriangleArea(mesh.points[c[0]], mesh.points[c[1]], mesh.points[c[2]]);
    EXPECT_DOUBLE_EQ(area, 300.0);

    // A square with a square inside: without hole points the inside stays triangulated.
    auto outer = Polygon({{0, 0}, {30, 0}, {30, 30}, {0, 30}});
    auto inner = Polygon({{10, 10}, {20, 10}, {20, 20}, {10, 20}});
    CollectOutlineGraph(record, {outer.get(), inner.get()});
    EXPECT_EQ(record.vertices.size(), 8u);
    EXPECT_EQ(record.segments.size(), 8u);
    ASSERT_TRUE(TriangulateGraph(record.vertices, record.segments, mesh));
    EXPECT_EQ(mesh.triangles.size(), 10u);
    EXPECT_EQ(mesh.segments.size(), 8u);
}

TEST(Triangulate, GraphsTheTriangulationRefuses)
{
    TriangleMesh mesh;
    EXPECT_FALSE(TriangulateGraph({{0, 0}, {1, 1}}, {{0, 1}}, mesh));
    EXPECT_FALSE(TriangulateGraph({{0, 0}, {1, 1}, {2, 0}}, {{0, 5}}, mesh));
    EXPECT_FALSE(TriangulateGraph({{0, 0}, {1, NAN}, {2, 0}}, {}, mesh));
    EXPECT_TRUE(mesh.triangles.empty());
    // Repeated points and crossing segments are taken: the crossing becomes a vertex.
    ASSERT_TRUE(TriangulateGraph({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}, {{0, 1}, {2, 3}, {3, 4}}, mesh));
    EXPECT_EQ(mesh.points.size(), 6u);
    EXPECT_EQ(mesh.points[5], CDV_Point(5, 5));

    // An empty outline gives an empty group and no shapes.
    RecordingHost host;
    TriangulatorRecord record;
    EXPECT_NE(TriangulateOutlines(record, nullptr, nullptr, host), nullptr);
    EXPECT_TRUE(host.shapes.empty());
}

TEST(Triangulate, AffineFromThreePoints)
{
    double m[9];
    AffineFromThreePoints({0, 0}, {1, 0}, {0, 1}, {5, 5}, {5, 7}, {3, 5}, m);
    EXPECT_EQ(Apply(m, {0, 0}), CDV_Point(5, 5));
    EXPECT_EQ(Apply(m, {1, 0}), CDV_Point(5, 7));
    EXPECT_EQ(Apply(m, {0, 1}), CDV_Point(3, 5));
    EXPECT_EQ(m[8], 1.0);
    // A degenerate template maps everything to the first target.
    AffineFromThreePoints({0, 0}, {0, 0}, {0, 0}, {5, 5}, {5, 7}, {3, 5}, m);
    EXPECT_EQ(Apply(m, {4, 4}), CDV_Point(5, 5));
}

}  // namespace triangulate_test
