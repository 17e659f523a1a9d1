// Triangulation of object outlines: the outlines are sampled into a planar straight-line
// graph, triangulated (constrained Delaunay), and small template shapes are placed on every
// triangle (on by default) and across every edge shared by two neighbouring triangles (off
// by default), visiting the triangles by adjacency from the first one.
//
// The mesh is made by TriangulateGraph (CDV_TriangulateMesh.cpp); the document objects
// (the group and its shapes) are made through CDV_TriangulationHost, which the document
// model implements.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/CDV_Point.h"

class CDV_VrimObject;
class CDV_VrimObjectGroup;
class CDV_VrimSubpath;

struct TriangulationOptions
{
    double triangleTemplate[4] = {0.0, 0.0, 0.0, 0.0};  // x0, y0, x1, y1
    double edgeTemplate[4] = {0.0, 0.0, 0.0, 0.0};
    uint8_t absolute = 0;  // 0: template values and mesh coordinates are multiplied by scale
    double scale = 96.0;
    int32_t templateMode = 0;  // 1 and 2 select fixed template forms; others use the boxes
    uint8_t flag1 = 0;  // not read here
    int64_t value1 = 0;  // not read here
    uint8_t flag2 = 1;  // not read here
    double value2 = 0.01;  // not read here
    uint8_t triangleShapes = 1;  // a shape on every triangle
    uint8_t edgeShapes = 0;  // a shape across every shared edge

    // Sets the defaults above.
    void Init() { *this = TriangulationOptions(); }
};

// The constrained Delaunay triangulation of a planar straight-line graph, in the form of
// the "pzAen" switches: zero-based indices, the edge list and the neighbour list. Triangles
// run counterclockwise; neighbour i lies opposite corner i (−1 for none). Triangles outside
// the outlines (reached from the hull without crossing a segment) are removed; no holes and
// no regions are given.
struct TriangleMesh
{
    std::vector<CDV_Point> points;  // the input vertices, then any made where segments cross
    std::vector<std::array<int32_t, 3>> triangles;
    std::vector<std::array<int32_t, 3>> neighbours;
    std::vector<std::pair<int32_t, int32_t>> segments;  // constrained edges of the result
    std::vector<std::pair<int32_t, int32_t>> edges;  // every edge of the result
};

// False (an empty mesh) for fewer than three vertices, a segment index out of range,
// coordinates that are not finite numbers, or a triangulation that cannot be made.
bool TriangulateGraph(const std::vector<CDV_Point>& vertices,
                      const std::vector<std::pair<int32_t, int32_t>>& segments, TriangleMesh& mesh);

// What the triangulation needs of the document model.
class CDV_TriangulationHost
{
public:
    virtual ~CDV_TriangulationHost() = default;
    // The subpaths of the object's path list chosen by selector 0xFFFF.
    virtual std::vector<const CDV_VrimSubpath*> GetOutlineSubpaths(CDV_VrimObject* object) = 0;
    // A new empty group whose state flag is set to 1; the caller of TriangulateOutlines owns it.
    virtual CDV_VrimObjectGroup* CreateGroup() = 0;
    // A new shape whose path is the closed outline through the points, with the affine
    // matrix applied (flag 1) and the standard colour set (1 triangles, 2 edges), appended to
    // the group. Returns the shape (owned by the group).
    virtual CDV_VrimObject* AddShape(CDV_VrimObjectGroup* group, const std::vector<CDV_Point>& outline,
                                     const double matrix[9], int standardColour) = 0;
    // Path units per inch (the document's coordinate resolution).
    virtual double GetCoordinateResolution() const { return 96.0; }
};

struct TriangulatorRecord
{
    CDV_VrimObjectGroup* group = nullptr;  // the result, handed to the caller
    std::vector<CDV_VrimObject*> shapes;  // not owned (the group owns them)
    std::vector<CDV_Point> vertices;
    std::vector<std::pair<int32_t, int32_t>> segments;
    std::vector<uint8_t> visited;
    int64_t visitCount = 0;
    const TriangulationOptions* options = nullptr;
    TriangleMesh mesh;  // the triangulation's output
};

// Samples the subpaths into the record's vertex and segment lists (both emptied first).
void CollectOutlineGraph(TriangulatorRecord& record, const std::vector<const CDV_VrimSubpath*>& subpaths);
void CollectOutlineGraph(TriangulatorRecord& record, CDV_VrimObject* object, CDV_TriangulationHost& host);

// Collects the object's outline graph, triangulates it and builds the group of shapes.
CDV_VrimObjectGroup* TriangulateOutlines(TriangulatorRecord& record, CDV_VrimObject* object,
                                         const TriangulationOptions* options, CDV_TriangulationHost& host);

// The triangle template (left, base), (middle, apex), (right, base) of the options.
std::array<CDV_Point, 3> TriangleTemplateCorners(const TriangulationOptions& options);
// The affine matrix (nine doubles, row vectors) taking a, b, c to ta, tb, tc; a degenerate
// a, b, c maps everything to ta.
void AffineFromThreePoints(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c, const CDV_Point& ta,
                           const CDV_Point& tb, const CDV_Point& tc, double matrix[9]);

// The module's further helpers: a shape on every triangle of the mesh (ungrown, template
// corners to the first, second and third vertex) and on every edge of the mesh's edge list.
void PlaceShapesOnAllTriangles(TriangulatorRecord& record, CDV_TriangulationHost& host);
void PlaceShapesOnAllEdges(TriangulatorRecord& record, CDV_TriangulationHost& host);
// A point moved sideways from the segment's start by d along its right-hand normal; both
// ends moved that way; a point moved by d along the segment's direction.
CDV_Point OffsetSegmentStart(const CDV_Point& a, const CDV_Point& b, double d);
void OffsetSegment(const CDV_Point& a, const CDV_Point& b, double d, CDV_Point& outA, CDV_Point& outB);
CDV_Point MoveAlongSegment(const CDV_Point& a, const CDV_Point& b, const CDV_Point& p, double d);
