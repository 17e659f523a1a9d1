// Triangulation of object outlines through the document's host: groups and shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/internal/CDV_VrimTriangulationHost.h"
#include "geometry/CDV_VrimSubpath.h"
#include "ObjectTestShapes.h"

namespace triangulation_host_test {

using vrimtest::NewRectShape;

namespace {

CDV_Color Standard(int n)
{
    CDV_Color c;
    c.SetStandardColor(n);
    return c;
}

// Template boxes of one unit (x0, y0, x1, y1), so that the triangle template is (0, 1),
// (0.5, 0), (1, 1) before the scale.
TriangulationOptions UnitTemplates()
{
    // Init fills in the defaults first; the templates must be written after it or they would be
    // overwritten.
    TriangulationOptions o;
    o.Init();
    const double box[4] = {0.0, 1.0, 1.0, 1.0};
    std::copy(box, box + 4, o.triangleTemplate);
    std::copy(box, box + 4, o.edgeTemplate);
    return o;
}

std::vector<CDV_Point> OutlineOf(CDV_VrimObject* shape)
{
    std::vector<CDV_Point> out;
    const CDV_VrimPathList& list = shape->GetOwnPathList();
    // Anything but exactly one subpath gives an empty result, so a test that checks the point
    // count also checks that the shape has a single outline.
    if (list.GetSubpathCount() != 1)
        return out;
    for (const CDV_VrimPathPoint* p : list.GetSubpath(0)->m_vecPoints)
        out.emplace_back(p->m_dX, p->m_dY);
    return out;
}

int CountWithStroke(CDV_VrimObject* group, int standard)
{
    int n = 0;
    // The comparison adds 1 or 0. Stroke colour is how the tests tell the shapes apart: standard
    // colour 1 marks triangle shapes and 2 marks edge shapes.
    for (CDV_VrimObject* c : group->m_vecChildren)
        n += c->m_clrStroke == Standard(standard);
    return n;
}

}  // namespace

TEST(TriangulationHost, RectangleGivesAWeldedGroupOfTwoTriangleShapes)
{
    std::unique_ptr<CDV_VrimObjectShape> rect(NewRectShape(0, 0, 100, 50));
    const TriangulationOptions options = UnitTemplates();
    TriangulatorRecord record;
    std::unique_ptr<CDV_VrimObjectGroup> group(TriangulateOutlines(record, rect.get(), &options));
    ASSERT_NE(group, nullptr);
    // The record keeps a plain pointer to the group, and the caller owns the returned one. Once
    // the unique_ptr lets go, record.group must not be used.
    EXPECT_EQ(record.group, group.get());
    EXPECT_EQ(group->m_nKind, 1);
    EXPECT_EQ(group->m_bWeld, 1);
    EXPECT_EQ(record.vertices.size(), 4u);
    EXPECT_EQ(record.segments.size(), 4u);
    // Four corners and four sides go in; one diagonal splits the rectangle into two triangles.
    EXPECT_EQ(record.mesh.triangles.size(), 2u);

    ASSERT_EQ(group->m_vecChildren.size(), 2u);
    EXPECT_EQ(record.shapes, group->m_vecChildren);
    EXPECT_EQ(CountWithStroke(group.get(), 1), 2);
    for (CDV_VrimObject* child : group->m_vecChildren) {
        EXPECT_EQ(child->m_nKind, 2);
        EXPECT_EQ(child->m_pParent, group.get());
        const std::vector<CDV_Point> outline = OutlineOf(child);
        ASSERT_EQ(outline.size(), 4u);  // a closed triangle stores its start twice
        EXPECT_TRUE(child->GetOwnPathList().GetSubpath(0)->m_bClosed);
        // Each corner lies just outside a corner of the rectangle (the triangle is grown by
        // 0.1 units across each edge).
        for (size_t i = 0; i < 3; ++i) {
            // Distance from this point to the nearest rectangle corner. The loop stops at 3
            // because the fourth stored point repeats the first.
            double best = 1e9;
            for (const CDV_Point& c : {CDV_Point(0, 0), CDV_Point(100, 0), CDV_Point(100, 50), CDV_Point(0, 50)})
                best = std::min(best, std::hypot(outline[i].x - c.x, outline[i].y - c.y));
            // Pushing both edges out by 0.1 moves their corner by 0.1 / sin(half the angle), which
            // is more than 0.1. The right angle gives about 0.14, the 63.4 degree corner about
            // 0.19 and the 26.6 degree corner about 0.44, all below 1.
            EXPECT_GT(best, 0.1) << i;
            EXPECT_LT(best, 1.0) << i;
        }
    }
    // Together the two triangles cover the rectangle.
    const CDV_Box2d& b = group->GetBounds();
    EXPECT_LT(b.minX, 0.0);
    EXPECT_LT(b.minY, 0.0);
    EXPECT_GT(b.maxX, 100.0);
    EXPECT_GT(b.maxY, 50.0);
    EXPECT_GT(b.minX, -1.0);
    EXPECT_LT(b.maxX, 101.0);
}

TEST(TriangulationHost, PlacedOutlinesStayWhenTheShapesAreTransformedAgain)
{
    std::unique_ptr<CDV_VrimObjectShape> rect(NewRectShape(0, 0, 100, 50));
    const TriangulationOptions options = UnitTemplates();
    TriangulatorRecord record;
    std::unique_ptr<CDV_VrimObjectGroup> group(TriangulateOutlines(record, rect.get(), &options));
    ASSERT_EQ(group->m_vecChildren.size(), 2u);
    CDV_VrimObject* first = group->m_vecChildren[0];
    // OutlineOf returns copies of the points, so this snapshot is unaffected by the later
    // transforms and can serve as the reference.
    const std::vector<CDV_Point> placed = OutlineOf(first);
    ASSERT_EQ(placed.size(), 4u);

    // The shape shows its placed outline under an identity transform: applying the transform
    // again changes nothing.
    first->ReapplyTransform(0);
    std::vector<CDV_Point> again = OutlineOf(first);
    for (size_t i = 0; i < placed.size(); ++i) {
        // Compared almost bit for bit, because reapplying an identity may not drift. The shifted
        // outline below gets a small tolerance for rounding in the additions.
        EXPECT_DOUBLE_EQ(again[i].x, placed[i].x);
        EXPECT_DOUBLE_EQ(again[i].y, placed[i].y);
    }
    // Moving the group moves the placed outline.
    const double shift[9] = {1, 0, 0, 0, 1, 0, 10, 5, 1};
    // Elements 6 and 7 hold the translation, so a point (x, y) should come out at (x + 10, y + 5).
    // The call is made on the group and checked on a child, which shows that the move reaches the
    // children's points.
    group->Transform(shift, 4);
    again = OutlineOf(first);
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(again[i].x, placed[i].x + 10, 1e-9);
        EXPECT_NEAR(again[i].y, placed[i].y + 5, 1e-9);
    }
}

TEST(TriangulationHost, EdgeShapesAreColouredTwoOnEachSideOfTheSharedEdge)
{
    std::unique_ptr<CDV_VrimObjectShape> rect(NewRectShape(0, 0, 100, 50));
    TriangulationOptions options = UnitTemplates();
    // Triangle shapes are already on after Init, so switching this on adds the edge shapes to them
    // instead of replacing them.
    options.edgeShapes = 1;
    TriangulatorRecord record;
    std::unique_ptr<CDV_VrimObjectGroup> group(TriangulateOutlines(record, rect.get(), &options));
    ASSERT_NE(group, nullptr);
    // Two triangle shapes and two edge shapes. The mesh has five edges, the four sides and the
    // diagonal, so an edge does not get a shape merely by being there.
    ASSERT_EQ(group->m_vecChildren.size(), 4u);
    EXPECT_EQ(CountWithStroke(group.get(), 1), 2);
    EXPECT_EQ(CountWithStroke(group.get(), 2), 2);
    for (CDV_VrimObject* child : group->m_vecChildren) {
        // Closed outlines store their start again at the end: an edge shape has 4 corners and 5
        // points, a triangle 3 corners and 4 points.
        const size_t expected = child->m_clrStroke == Standard(2) ? 5u : 4u;  // four corners, closed
        EXPECT_EQ(OutlineOf(child).size(), expected);
    }

    // Triangle shapes off: only the edge shapes.
    options.triangleShapes = 0;
    // A fresh record, since the first one still holds the vertices, shapes and group pointer of
    // the earlier run.
    TriangulatorRecord record2;
    std::unique_ptr<CDV_VrimObjectGroup> edges(TriangulateOutlines(record2, rect.get(), &options));
    EXPECT_EQ(edges->m_vecChildren.size(), 2u);
    EXPECT_EQ(CountWithStroke(edges.get(), 2), 2);
}

TEST(TriangulationHost, ObjectsWithoutOutlinesGiveAnEmptyGroup)
{
    std::unique_ptr<CDV_VrimObjectShape> empty(CDV_VrimObjectShape::Create());
    TriangulatorRecord record;
    // Null options are accepted. An object with nothing to triangulate gives an empty group and
    // not null, so a caller can go through the children without a separate check.
    std::unique_ptr<CDV_VrimObjectGroup> group(TriangulateOutlines(record, empty.get(), nullptr));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->m_vecChildren.empty());
    EXPECT_TRUE(record.vertices.empty());

    TriangulatorRecord nullRecord;
    // A null object is treated like an empty one and still yields a group that the caller owns.
    std::unique_ptr<CDV_VrimObjectGroup> none(TriangulateOutlines(nullRecord, nullptr, nullptr));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->m_vecChildren.empty());

    // The host refuses what cannot make a shape.
    CDV_VrimTriangulationHost host;
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Three good points but no parent group to put the shape in; the next call has the parent but
    // a single point, which cannot enclose an area.
    EXPECT_EQ(host.AddShape(nullptr, {CDV_Point(0, 0), CDV_Point(1, 0), CDV_Point(0, 1)}, identity, 1), nullptr);
    EXPECT_EQ(host.AddShape(group.get(), {CDV_Point(0, 0)}, identity, 1), nullptr);
    // A refused call must leave the parent as it was, with no half-made child attached.
    EXPECT_TRUE(group->m_vecChildren.empty());
    EXPECT_EQ(host.GetCoordinateResolution(), 96.0);
}

TEST(TriangulationHost, CollectsTheGraphOfTheObjectsPathList)
{
    std::unique_ptr<CDV_VrimObjectShape> two(NewRectShape(0, 0, 100, 50));
    CDV_Box2d inner;
    inner.minX = 20;
    inner.minY = 10;
    inner.maxX = 40;
    inner.maxY = 30;
    // Appended to the same path list as a second subpath, lying wholly inside the first rectangle.
    two->GetOwnPathList().AddRectangle(inner);
    TriangulatorRecord record;
    // Only the collecting step runs here, so the record can be checked before any triangles are
    // made.
    CollectOutlineGraph(record, two.get());
    ASSERT_EQ(record.vertices.size(), 8u);
    ASSERT_EQ(record.segments.size(), 8u);
    // Vertex indices count through both subpaths; each ring closes on its own first vertex.
    EXPECT_EQ(record.segments[3], std::make_pair(3, 0));
    // The second ring starts at index 4, after the four vertices of the first.
    EXPECT_EQ(record.segments[4], std::make_pair(4, 5));
    // The closing segment goes back to 4, the first vertex of its own ring. Wrapping to 0 would
    // join the inner rectangle to the outer one.
    EXPECT_EQ(record.segments[7], std::make_pair(7, 4));
}

}  // namespace triangulation_host_test
