// Intersection of two convex polygons with rotating calipers.
#include "geometry/internal/CDV_ConvexIntersector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Vector helpers on vertex coordinates; lengths take the root in single precision.
CDV_Point VSub(const CDV_Point& a, const CDV_Point& b) { return CDV_Point(a.x - b.x, a.y - b.y); }
CDV_Point VAdd(const CDV_Point& a, const CDV_Point& b) { return CDV_Point(a.x + b.x, a.y + b.y); }
CDV_Point VScale(const CDV_Point& a, double f) { return CDV_Point(a.x * f, a.y * f); }
double VLength(const CDV_Point& a) { return std::sqrt(static_cast<float>(a.x * a.x + a.y * a.y)); }
CDV_Point VNormalise(const CDV_Point& a)
{
    const double l = VLength(a);
    return l == 0.0 ? CDV_Point(0.0, 0.0) : CDV_Point(a.x / l, a.y / l);
}
double VCross(const CDV_Point& a, const CDV_Point& b) { return a.x * b.y - a.y * b.x; }

size_t Next(size_t i, size_t n) { return (i + 1) % n; }
size_t Prev(size_t i, size_t n) { return (i + n - 1) % n; }

// acos clamped to its domain; an angle that is not a number counts as 0.
double SafeAcos(double c)
{
    if (!(c == c))
        return 0.0;
    return std::acos(std::clamp(c, -1.0, 1.0));
}

double SignedArea(const ConvexPolygon& poly)
{
    double area = 0.0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const ConvexVertex& a = *poly[i];
        const ConvexVertex& b = *poly[Next(i, poly.size())];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2.0;
}

size_t LeftmostIndex(const ConvexPolygon& poly)
{
    size_t best = 0;
    for (size_t i = 1; i < poly.size(); ++i)
        if (poly[i]->x < poly[best]->x)
            best = i;
    return best;
}

// The angle between the incoming and the outgoing edge at vertex i.
double TurnAngle(const ConvexPolygon& poly, size_t i)
{
    const size_t n = poly.size();
    const CDV_Point in = VNormalise(VSub(poly[i]->Point(), poly[Prev(i, n)]->Point()));
    const CDV_Point out = VNormalise(VSub(poly[Next(i, n)]->Point(), poly[i]->Point()));
    return SafeAcos(in.x * out.x + in.y * out.y);
}

bool SegmentsMeet(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c, const CDV_Point& d)
{
    const int o1 = ConvexIntersector::Orientation(a, b, c);
    const int o2 = ConvexIntersector::Orientation(a, b, d);
    const int o3 = ConvexIntersector::Orientation(c, d, a);
    const int o4 = ConvexIntersector::Orientation(c, d, b);
    if (o1 * o2 > 0 || o3 * o4 > 0)
        return false;
    // Collinear segments: no single crossing point.
    return !(o1 == 0 && o2 == 0);
}

// The box around the four pocket points.
CDV_Box2d BoxOf(const CDV_Point (&pts)[4])
{
    CDV_Box2d box{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const CDV_Point& p : pts) {
        box.minX = std::min(box.minX, p.x);
        box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

} // namespace

bool ConvexSegment::operator==(const ConvexSegment& other) const
{
    return start.x == other.start.x && start.y == other.start.y && end.x == other.end.x && end.y == other.end.y &&
           kind == other.kind;
}

ConvexVertexCopy ConvexVertex::Copy() const
{
    ConvexVertexCopy copy;
    copy.x = x;
    copy.y = y;
    copy.kind = kind;
    copy.markFirst = markFirst;
    copy.markSecond = markSecond;
    return copy;
}

ConvexIntersector::ConvexIntersector()
{
    Reset();
}

void ConvexIntersector::Reset()
{
    m_P.clear();
    m_Q.clear();
    m_result.clear();
    m_caliperAngleP = m_caliperAngleQ = 0.0;
    m_pCurrentP = m_pCurrentQ = nullptr;
    m_resultKind = kConvexResult;
    m_bridges.clear();
    m_indexP = m_indexQ = m_startP = m_startQ = 0;
    m_edgeAngleP = m_edgeAngleQ = 0.0;
    m_wrappedP = m_wrappedQ = false;
    m_side = 0;
    m_bridgeP.clear();
    m_bridgeQ.clear();
    m_crossP.clear();
    m_crossQ.clear();
    m_pocketSides.clear();
    m_bridgeIndex = 0;
    m_pocketPhase = false;
    m_firstPocketSide = m_pocketSide = 0;
    m_done = m_resultBuilt = m_running = m_endAfterStep = false;
    m_stepCount = 0;
    m_currentBridge = ConvexSegment();
}

int ConvexIntersector::Orientation(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c)
{
    const double v = VCross(VSub(b, a), VSub(c, a));
    return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0);
}

void ConvexIntersector::AddVertex(int polygon, double x, double y)
{
    auto vertex = std::make_unique<ConvexVertex>();
    vertex->x = x;
    vertex->y = y;
    vertex->kind = polygon == 1 ? kConvexFirstPolygon : kConvexSecondPolygon;
    Polygon(polygon).push_back(std::move(vertex));
}

void ConvexIntersector::BuildSegments(int polygon)
{
    ConvexPolygon& poly = polygon == 1 ? m_P : (polygon == 2 ? m_Q : m_result);
    const int64_t kind = polygon == 1 ? kConvexFirstPolygon : (polygon == 2 ? kConvexSecondPolygon : m_resultKind);
    for (auto& vertex : poly) {
        vertex->segments.clear();
        vertex->kind = kind;
    }
    auto link = [](ConvexVertex& from, const ConvexVertex& to) {
        ConvexSegment segment;
        segment.start = from.Copy();
        segment.end = to.Copy();
        segment.kind = from.kind;
        from.segments.push_back(segment);
    };
    for (size_t i = 1; i < poly.size(); ++i)
        link(*poly[i - 1], *poly[i]);
    if (poly.size() >= 3)
        link(*poly.back(), *poly.front());
}

bool ConvexIntersector::Begin()
{
    // The calipers turn counterclockwise: polygons given clockwise are reversed first.
    for (ConvexPolygon* poly : {&m_P, &m_Q})
        if (SignedArea(*poly) < 0.0)
            std::reverse(poly->begin(), poly->end());
    BuildSegments(1);
    BuildSegments(2);
    m_result.clear();
    m_done = false;
    m_resultBuilt = false;
    m_running = false;
    if (m_P.size() < 3 || m_Q.size() < 3)
        return false;
    m_indexP = m_indexQ = 0;
    m_wrappedP = m_wrappedQ = false;
    m_bridges.clear();
    m_bridgeP.clear();
    m_bridgeQ.clear();
    m_crossP.clear();
    m_crossQ.clear();
    m_pocketSides.clear();
    m_pocketPhase = false;
    m_endAfterStep = false;
    m_stepCount = 0;

    m_startP = m_indexP = LeftmostIndex(m_P);
    m_startQ = m_indexQ = LeftmostIndex(m_Q);
    const CDV_Point uP = VNormalise(VSub(m_P[Next(m_startP, m_P.size())]->Point(), m_P[m_startP]->Point()));
    const CDV_Point uQ = VNormalise(VSub(m_Q[Next(m_startQ, m_Q.size())]->Point(), m_Q[m_startQ]->Point()));
    m_edgeAngleP = SafeAcos(-uP.y);
    m_edgeAngleQ = SafeAcos(-uQ.y);
    m_caliperAngleP = m_caliperAngleQ = std::numbers::pi / 2.0;
    m_pCurrentP = m_P[m_indexP].get();
    m_pCurrentQ = m_Q[m_indexQ].get();
    const CDV_Point dir(std::cos(m_caliperAngleP), -std::sin(m_caliperAngleP));
    m_side = Orientation(m_pCurrentP->Point(), m_pCurrentQ->Point(), VAdd(m_pCurrentP->Point(), dir));
    m_running = true;
    return true;
}

int ConvexIntersector::EndRun()
{
    m_running = false;
    m_pCurrentP = nullptr;
    m_pCurrentQ = nullptr;
    if (m_bridges.size() >= 2 && m_bridges.back() == m_bridges.front()) {
        m_bridges.pop_back();
        m_bridgeP.pop_back();
        m_bridgeQ.pop_back();
    }
    return 1;
}

int ConvexIntersector::Step()
{
    if (!m_running)
        return m_bridges.empty() ? -1 : 1;
    const size_t nP = m_P.size();
    const size_t nQ = m_Q.size();
    const size_t prevP = m_indexP;
    const size_t prevQ = m_indexQ;

    const bool advanceP = m_edgeAngleP <= m_edgeAngleQ;
    const bool advanceQ = m_edgeAngleQ <= m_edgeAngleP;
    const double turn = advanceP ? m_edgeAngleP : m_edgeAngleQ;
    m_caliperAngleP -= turn;
    m_caliperAngleQ -= turn;
    bool fullCircle = false;
    // One polygon's caliper: on to its next edge when it advances (noting when it comes round
    // to its start again), else turned with the other one.
    auto move = [&](bool advance, const ConvexPolygon& poly, size_t& index, double& edgeAngle,
                    size_t start, bool& wrapped) {
        if (!advance) {
            edgeAngle -= turn;
            return;
        }
        index = Next(index, poly.size());
        edgeAngle = TurnAngle(poly, index);
        if (index != Next(start, poly.size()))
            return;
        if (!wrapped)
            wrapped = true;
        else if (m_wrappedP && m_wrappedQ)
            fullCircle = true;
    };
    move(advanceP, m_P, m_indexP, m_edgeAngleP, m_startP, m_wrappedP);
    move(advanceQ, m_Q, m_indexQ, m_edgeAngleQ, m_startQ, m_wrappedQ);
    // A full turn takes one step per vertex of each polygon; degenerate input (repeated
    // vertices, angles that are not numbers) must not keep the calipers turning for ever.
    if (++m_stepCount > 2 * (nP + nQ) + 4)
        fullCircle = true;
    m_pCurrentP = m_P[m_indexP].get();
    m_pCurrentQ = m_Q[m_indexQ].get();
    if (fullCircle && m_bridges.empty()) {
        m_running = false;
        m_pCurrentP = nullptr;
        m_pCurrentQ = nullptr;
        return -1;
    }

    const CDV_Point dir(std::cos(m_caliperAngleP), -std::sin(m_caliperAngleP));
    const int side = Orientation(m_pCurrentP->Point(), m_pCurrentQ->Point(), VAdd(m_pCurrentP->Point(), dir));
    if (side != 0 && side != m_side) {
        const bool isSwap = m_side != 0;
        m_side = side;
        if (isSwap) {
            ConvexVertex& p = *m_P[prevP];
            const ConvexVertex& q = *m_Q[prevQ];
            ConvexSegment bridge;
            bridge.start = p.Copy();
            bridge.end = q.Copy();
            bridge.kind = kConvexBridge;
            p.segments.push_back(bridge);
            m_bridges.push_back(bridge);
            m_bridgeP.push_back(prevP);
            m_bridgeQ.push_back(prevQ);
        }
    }
    if (fullCircle)
        return EndRun();
    return 2;
}

bool ConvexIntersector::BeginPockets()
{
    if (m_bridges.empty())
        return false;
    m_currentBridge = m_bridges.front();
    m_bridgeIndex = 0;
    m_indexP = m_indexQ = 0;
    m_crossP.assign(m_bridges.size(), 0);
    m_crossQ.assign(m_bridges.size(), 0);
    m_pocketSides.assign(m_bridges.size(), 0);
    m_pocketPhase = true;
    m_done = false;
    for (ConvexPolygon* poly : {&m_P, &m_Q})
        for (auto& vertex : *poly)
            vertex->markFirst = vertex->markSecond = 0;
    return true;
}

int ConvexIntersector::SearchPocket()
{
    if (!m_pocketPhase)
        return -2;
    if (m_bridgeIndex >= m_bridges.size()) {
        m_done = true;
        return 1;
    }
    const size_t i = m_bridgeIndex;
    m_currentBridge = m_bridges[i];
    const size_t bp = m_bridgeP[i];
    const size_t bq = m_bridgeQ[i];
    int side = Orientation(m_P[bp]->Point(), m_Q[bq]->Point(), m_P[Next(bp, m_P.size())]->Point());
    if (side == 0)
        side = 1;
    if (i == 0)
        m_firstPocketSide = side;
    m_pocketSide = side;
    // Side +1: P is walked forward and Q backward; side −1 the other way round.
    const ConvexPolygon& F = side > 0 ? m_P : m_Q;
    const ConvexPolygon& B = side > 0 ? m_Q : m_P;
    const size_t nF = F.size();
    const size_t nB = B.size();
    const size_t gStart = side > 0 ? bp : bq;
    const size_t hStart = side > 0 ? bq : bp;
    size_t g = gStart;
    size_t h = hStart;
    auto fail = [this]() {
        m_pCurrentP = nullptr;
        m_pCurrentQ = nullptr;
        return -2;
    };
    for (;;) {
        bool stepped = false;
        // The backward chain steps while its previous vertex lies strictly on the negative
        // side of the forward chain's current edge.
        if (Orientation(F[g]->Point(), F[Next(g, nF)]->Point(), B[Prev(h, nB)]->Point()) < 0) {
            h = Prev(h, nB);
            stepped = true;
            if (h == hStart)
                return fail();
        }
        // The forward chain steps while its next vertex lies strictly on the positive side of
        // the backward chain's current edge (walked from h to h − 1).
        if (Orientation(B[h]->Point(), B[Prev(h, nB)]->Point(), F[Next(g, nF)]->Point()) > 0) {
            g = Next(g, nF);
            stepped = true;
            if (g == gStart)
                return fail();
        }
        if (!stepped)
            break;
    }
    const size_t e = Prev(h, nB);  // the backward chain's crossing edge runs from e to h
    if (!SegmentsMeet(F[g]->Point(), F[Next(g, nF)]->Point(), B[e]->Point(), B[h]->Point()))
        return fail();
    F[g]->markFirst = 1;
    B[e]->markSecond = 1;
    m_crossP[i] = side > 0 ? g : e;
    m_crossQ[i] = side > 0 ? e : g;
    m_pocketSides[i] = side;
    m_pCurrentP = m_P[m_crossP[i]].get();
    m_pCurrentQ = m_Q[m_crossQ[i]].get();
    ++m_bridgeIndex;
    return 2;
}

bool ConvexIntersector::BuildResult()
{
    if (!m_done)
        return false;
    m_result.clear();
    const size_t pockets = m_bridges.size();
    for (size_t i = 0; i < pockets; ++i) {
        const bool pForward = m_pocketSides[i] > 0;
        const ConvexPolygon& F = pForward ? m_P : m_Q;
        const ConvexPolygon& B = pForward ? m_Q : m_P;
        const size_t g = pForward ? m_crossP[i] : m_crossQ[i];
        const size_t e = pForward ? m_crossQ[i] : m_crossP[i];
        const CDV_Point q = F[g]->Point();
        const CDV_Point d1 = VSub(F[Next(g, F.size())]->Point(), q);
        const CDV_Point r = B[e]->Point();
        const CDV_Point d2 = VSub(B[Next(e, B.size())]->Point(), r);
        const double den = VCross(d1, d2);
        const double t = den == 0.0 ? 0.0 : -VCross(d1, VSub(r, q)) / den;
        auto crossing = std::make_unique<ConvexVertex>();
        const CDV_Point x = VAdd(r, VScale(d2, t));
        crossing->x = x.x;
        crossing->y = x.y;
        crossing->kind = m_resultKind;
        m_result.push_back(std::move(crossing));
        // After the crossing the outline follows the forward chain up to the start of that
        // polygon's crossing edge in the next pocket.
        const size_t next = (i + 1) % pockets;
        const size_t stop = pForward ? m_crossP[next] : m_crossQ[next];
        size_t v = g;
        for (size_t count = 0; count < F.size() && v != stop; ++count) {
            v = Next(v, F.size());
            auto copy = std::make_unique<ConvexVertex>();
            copy->x = F[v]->x;
            copy->y = F[v]->y;
            copy->kind = m_resultKind;
            m_result.push_back(std::move(copy));
        }
    }
    BuildSegments(6);
    m_P.clear();
    m_Q.clear();
    m_resultBuilt = true;
    for (const auto& vertex : m_result) {
        std::printf("POLYI: %f, %f\n", vertex->x, vertex->y);
        std::printf("nsegs: %d\n", static_cast<int>(vertex->segments.size()));
        for (const ConvexSegment& s : vertex->segments)
            std::printf("SEG: %f, %f -> %f, %f\n", s.start.x, s.start.y, s.end.x, s.end.y);
    }
    std::fflush(stdout);
    return m_done;
}

bool ConvexIntersector::PocketPoints(CDV_Point points[4]) const
{
    if (!m_pocketPhase || m_bridgeIndex == 0 || m_P.empty() || m_Q.empty())
        return false;
    const size_t i = m_bridgeIndex - 1;
    points[0] = m_P[m_crossP[i]]->Point();
    points[1] = m_P[Next(m_crossP[i], m_P.size())]->Point();
    points[2] = m_Q[m_crossQ[i]]->Point();
    points[3] = m_Q[Next(m_crossQ[i], m_Q.size())]->Point();
    return true;
}

bool ConvexIntersector::PocketCentre(CDV_Point& out) const
{
    CDV_Point pts[4];
    if (!PocketPoints(pts))
        return false;
    const CDV_Box2d box = BoxOf(pts);
    out = CDV_Point((box.minX + box.maxX) / 2.0, (box.minY + box.maxY) / 2.0);
    return true;
}

double ConvexIntersector::PocketExtent() const
{
    CDV_Point pts[4];
    if (!PocketPoints(pts))
        return 1.0;
    const CDV_Box2d box = BoxOf(pts);
    return std::max(box.maxX - box.minX, box.maxY - box.minY);
}
