// Intersection of two convex polygons with rotating calipers. Two parallel supporting lines
// turn around both polygons at once; every place where the polygons swap sides of the lines
// gives a bridge; inside the pocket that each bridge closes the two crossing edges are
// searched; the intersection polygon is assembled from the crossing points and the vertices
// between them and printed to standard output.
//
// Calling order: AddVertex for both polygons (each in convex order), Begin, Step until it
// answers 1 or −1, BeginPockets, SearchPocket until it answers 1 (or −2), BuildResult.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/CDV_Point.h"

// Vertex kinds.
enum : int64_t
{
    kConvexFirstPolygon = 1,
    kConvexSecondPolygon = 2,
    kConvexBridge = 3,  // segment kind
    kConvexResult = 6,
};

// What a segment keeps of its end vertices.
struct ConvexVertexCopy
{
    double x = 0.0;
    double y = 0.0;
    int64_t kind = 0;
    uint8_t markFirst = 0;
    uint8_t markSecond = 0;
};

struct ConvexSegment
{
    ConvexVertexCopy start;
    ConvexVertexCopy end;
    int64_t kind = 0;  // 3 for a bridge

    // Same start and end coordinates and the same kind.
    bool operator==(const ConvexSegment& other) const;
};

struct ConvexVertex
{
    std::vector<ConvexSegment> segments;  // outgoing
    double x = 0.0;
    double y = 0.0;
    int64_t kind = 0;  // 1 first polygon, 2 second polygon, 6 result
    uint8_t markFirst = 0;  // marked on the first (forward) chain of a pocket
    uint8_t markSecond = 0;  // marked on the second (backward) chain of a pocket

    ConvexVertexCopy Copy() const;
    CDV_Point Point() const { return CDV_Point(x, y); }
};

using ConvexPolygon = std::vector<std::unique_ptr<ConvexVertex>>;

class ConvexIntersector
{
public:
    ConvexIntersector();
    // Empty polygons and bridges; indices, angles and flags zero.
    void Reset();

    // Appends a vertex to polygon 1 (P) or 2 (Q).
    void AddVertex(int polygon, double x, double y);
    // Rebuilds the polygon's segments: each vertex to the next, and the last to the first
    // when there are three or more vertices.
    void BuildSegments(int polygon);

    // Prepares the calipers; false unless both polygons have three or more vertices.
    bool Begin();
    // One caliper event: 2 running, 1 finished, −1 full circle without a bridge.
    int Step();
    // Prepares the pocket phase; false without bridges.
    bool BeginPockets();
    // 2 a pocket searched, 1 all done, −2 no crossing found in the pocket.
    int SearchPocket();
    // After the pockets: builds the intersection polygon and prints, for every vertex,
    // "POLYI: %f, %f", "nsegs: %d" and a "SEG: %f, %f -> %f, %f" line per segment.
    // Answers whether the pocket search was done.
    bool BuildResult();

    // The centre and the larger side of the bounding box of the last searched pocket's four
    // points; outside the pocket phase no centre (false) and an extent of 1.
    bool PocketCentre(CDV_Point& out) const;
    double PocketExtent() const;

    // Sign of the doubled signed area of a, b, c: +1, −1 or 0.
    static int Orientation(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c);

    const ConvexPolygon& GetPolygon(int polygon) const { return polygon == 1 ? m_P : m_Q; }
    const ConvexPolygon& GetResult() const { return m_result; }
    const std::vector<ConvexSegment>& GetBridges() const { return m_bridges; }
    const ConvexVertex* GetCurrentP() const { return m_pCurrentP; }
    const ConvexVertex* GetCurrentQ() const { return m_pCurrentQ; }

private:
    ConvexPolygon& Polygon(int polygon) { return polygon == 1 ? m_P : m_Q; }
    bool PocketPoints(CDV_Point points[4]) const;
    int EndRun();

    ConvexPolygon m_P;
    ConvexPolygon m_Q;
    ConvexPolygon m_result;
    double m_caliperAngleP = 0.0;  // the two caliper angles always change together
    double m_caliperAngleQ = 0.0;
    const ConvexVertex* m_pCurrentP = nullptr;
    const ConvexVertex* m_pCurrentQ = nullptr;
    int64_t m_resultKind = kConvexResult;
    std::vector<ConvexSegment> m_bridges;
    size_t m_indexP = 0;
    size_t m_indexQ = 0;
    size_t m_startP = 0;
    size_t m_startQ = 0;
    double m_edgeAngleP = 0.0;
    double m_edgeAngleQ = 0.0;
    bool m_wrappedP = false;
    bool m_wrappedQ = false;
    int m_side = 0;
    std::vector<size_t> m_bridgeP;  // bridge ends on P and Q
    std::vector<size_t> m_bridgeQ;
    std::vector<size_t> m_crossP;  // start of the crossing edge found on P and on Q
    std::vector<size_t> m_crossQ;
    std::vector<int> m_pocketSides;  // +1: P walked forward, −1: Q walked forward
    size_t m_bridgeIndex = 0;
    bool m_pocketPhase = false;
    int m_firstPocketSide = 0;
    int m_pocketSide = 0;
    bool m_done = false;
    bool m_resultBuilt = false;
    bool m_running = false;
    bool m_endAfterStep = false;
    size_t m_stepCount = 0;
    ConvexSegment m_currentBridge;
};
