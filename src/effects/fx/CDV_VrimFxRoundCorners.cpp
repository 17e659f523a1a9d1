/*
 * Replaces the corners of the input paths with cubic arcs and copies the other points. For each
 * subpath RoundSubpath walks the points in order: FindCorner looks for a point at the radius
 * distance on either side, and if both exist EmitCorner writes the arc. The searches read a view
 * that joins the output already written in m_out to the rest of the input in m_work, so later
 * corners can see earlier arcs. The view depends on m_nHead and m_nBase, which must be moved
 * together, and FlushOutputSubpath turns the finished nodes into path segments.
 */
#include "effects/fx/CDV_VrimFxRoundCorners.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

constexpr double kDegrees = 57.29577951308232;
// Handle length, as a share of the radius, with which a cubic comes close to a quarter circle.
constexpr double kArcConstant = 0.5522847498;
// Length of path the run-in covers before the reference direction is taken.
constexpr double kRunIn = 3.0;
// Largest change of direction along a tangent search (degrees).
constexpr double kMaxBend = 10.0;

double Direction(const CDV_Point& from, const CDV_Point& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * kDegrees;
}

// The difference of two directions brought into (−180, 180], so that directions on either side
// of ±180 compare as the near neighbours they are.
double DirectionDifference(double a, double b)
{
    // For 179 and −179 the remainder is 358, which becomes −2.
    double d = std::fmod(a - b, 360.0);
    if (d <= -180.0)
        d += 360.0;
    else if (d > 180.0)
        d -= 360.0;
    return d;
}

// The first hit of the segment p + t (q − p), 0 ≤ t ≤ 1, with the circle of radius r around c.
bool SegmentCircle(const CDV_Point& p, const CDV_Point& q, const CDV_Point& c, double r, CDV_Point& hit)
{
    // Solves a t² + b t + k = 0 for the points at distance r from c. From p = c = (0,0) to q =
    // (10,0) with r = 4 the roots are −0.4 and 0.4; only the second lies on the segment, and the
    // hit is (4,0). A segment wholly inside the circle gives no hit.
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double fx = p.x - c.x, fy = p.y - c.y;
    const double a = dx * dx + dy * dy;
    if (a == 0.0)
        return false;
    const double b = 2.0 * (fx * dx + fy * dy);
    const double k = fx * fx + fy * fy - r * r;
    const double disc = b * b - 4.0 * a * k;
    if (disc < 0.0)
        return false;
    const double s = std::sqrt(disc);
    // Here a is positive, so the smaller root comes first and the hit nearer p wins.
    for (double t : {(-b - s) / (2.0 * a), (-b + s) / (2.0 * a)}) {
        if (t >= 0.0 && t <= 1.0) {
            hit = CDV_Point(p.x + t * dx, p.y + t * dy);
            return true;
        }
    }
    return false;
}

// The distance is not capped at the gap between the points, so a large one passes beyond the
// target. Coinciding points give no direction and return the start.
CDV_Point MoveTowards(const CDV_Point& from, const CDV_Point& to, double distance)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double len = std::hypot(dx, dy);
    if (len == 0.0)
        return from;
    return CDV_Point(from.x + dx / len * distance, from.y + dy / len * distance);
}

// Parameter of the point of the cubic nearest to p: a coarse scan refined by Newton steps.
double NearestParameter(const CDV_VrimBezier& curve, const CDV_Point& p)
{
    double best = 0.0, bestDist = 1e300;
    // A cubic can have several points of locally least distance; the scan picks the region in
    // which Newton starts. Each refined value is clamped because a step may leave the range of the
    // curve.
    for (int i = 0; i <= 64; ++i) {
        const double t = i / 64.0;
        CDV_Point q;
        curve.PointAt(q, false, t);
        const double d = std::hypot(q.x - p.x, q.y - p.y);
        if (d < bestDist) {
            bestDist = d;
            best = t;
        }
    }
    for (int i = 0; i < 4; ++i)
        best = std::clamp(curve.NewtonStep(p, best), 0.0, 1.0);
    return best;
}

}  // namespace

// Each tag holds its own address, which makes the two differ from each other and from null.
CDV_VrimFxRoundCorners::CDV_VrimFxRoundCorners()
    : m_tagArc(&m_tagArc), m_tagConsumed(&m_tagConsumed)
{
}

CDV_VrimFxRoundCorners::~CDV_VrimFxRoundCorners() = default;

bool CDV_VrimFxRoundCorners::Calculate()
{
    ClearResults();
    for (auto& entry : m_inputs) {
        // An input without a source path gives null and is left without a result.
        CDV_VrimPathList* result = RoundPathList(entry.second.m_pSource);
        if (result)
            entry.second.m_pResult = result;
    }
    return true;
}

bool CDV_VrimFxRoundCorners::RefitResults()
{
    return true;
}

CDV_VrimPathList* CDV_VrimFxRoundCorners::RoundPathList(const CDV_VrimPathList* pathList)
{
    if (!pathList)
        return nullptr;
    // The radius and the least turn (degrees) must be set before a subpath is walked, since the
    // searches and FindCorner read them.
    m_dRadiusPath = m_settings.m_dRadius * g_dUnitsPerInch;
    m_dMinTurn = 10.0;
    m_pOutput = new CDV_VrimPathList();
    for (CDV_VrimSubpath* subpath : pathList->m_vecSubpaths)
        RoundSubpath(subpath);
    CDV_VrimPathList* out = m_pOutput;
    // The caller takes the list; clearing the member keeps a later flush from writing into it.
    m_pOutput = nullptr;
    return out;
}

void CDV_VrimFxRoundCorners::StartOutputSubpath(double x, double y)
{
    if (m_bOutputOpen)
        FlushOutputSubpath(false);
    m_out.clear();
    Node start;
    start.x = x;
    start.y = y;
    m_out.push_back(start);
    m_bOutputOpen = true;
}

void CDV_VrimFxRoundCorners::FlushOutputSubpath(bool closed)
{
    if (!m_bOutputOpen || m_out.empty() || !m_pOutput)
        return;
    m_pOutput->MoveTo(2, m_out[0].x, m_out[0].y);
    for (size_t i = 1; i < m_out.size(); ++i) {
        // A control node opens a cubic only if two more nodes follow it; the extra step of 2 then
        // uses up all three together.
        if (m_out[i].bControl && i + 2 < m_out.size()) {
            m_pOutput->CurveTo(m_out[i].x, m_out[i].y, m_out[i + 1].x, m_out[i + 1].y, m_out[i + 2].x,
                               m_out[i + 2].y);
            i += 2;
        } else {
            m_pOutput->LineTo(m_out[i].x, m_out[i].y);
        }
    }
    m_pOutput->EndSubpath(closed ? 1 : 0);
    m_out.clear();
    m_bOutputOpen = false;
}

size_t CDV_VrimFxRoundCorners::ViewSize() const
{
    // The view is the first m_nHead nodes of m_out followed by m_work from m_nBase on. With a head
    // of 4, a base of 1 and 5 work nodes it has 4 + 4 = 8 entries, and index 4 is m_work[1].
    return m_nHead + (m_work.size() - m_nBase);
}

// The reference points into m_out or m_work. One into m_out can go stale when a node is added
// there, so it must not be held across a write to the output.
CDV_VrimFxRoundCorners::Node& CDV_VrimFxRoundCorners::At(size_t index)
{
    return index < m_nHead ? m_out[index] : m_work[m_nBase + (index - m_nHead)];
}

CDV_VrimFxRoundCorners::Segment CDV_VrimFxRoundCorners::Leaving(size_t index)
{
    // Returned unfilled where no segment starts, at the last point or before an incomplete cubic;
    // the searches then give up.
    Segment s;
    const size_t n = ViewSize();
    if (index + 1 >= n)
        return s;
    if (At(index + 1).bControl) {
        if (index + 3 < n && At(index + 2).bControl && !At(index + 3).bControl) {
            s.n = 4;
            for (int k = 0; k < 4; ++k)
                s.idx[k] = index + k;
        }
        return s;
    }
    s.n = 2;
    s.idx[0] = index;
    s.idx[1] = index + 1;
    return s;
}

CDV_VrimFxRoundCorners::Segment CDV_VrimFxRoundCorners::Arriving(size_t index)
{
    // Mirror of Leaving: the segment that ends at index, with its indices still in path order.
    Segment s;
    if (index == 0 || index >= ViewSize())
        return s;
    if (At(index - 1).bControl) {
        if (index >= 3 && At(index - 2).bControl && !At(index - 3).bControl) {
            s.n = 4;
            for (int k = 0; k < 4; ++k)
                s.idx[k] = index - 3 + k;
        }
        return s;
    }
    s.n = 2;
    s.idx[0] = index - 1;
    s.idx[1] = index;
    return s;
}

CDV_VrimBezier CDV_VrimFxRoundCorners::CurveOf(const Segment& segment)
{
    CDV_VrimBezier curve;
    curve.Set(At(segment.idx[0]).x, At(segment.idx[0]).y, At(segment.idx[1]).x, At(segment.idx[1]).y,
              At(segment.idx[2]).x, At(segment.idx[2]).y, At(segment.idx[3]).x, At(segment.idx[3]).y);
    return curve;
}

double CDV_VrimFxRoundCorners::SegmentLength(const Segment& segment)
{
    if (!segment.IsCubic()) {
        const Node& a = At(segment.idx[0]);
        const Node& b = At(segment.idx[1]);
        return std::hypot(b.x - a.x, b.y - a.y);
    }
    CDV_VrimBezier curve = CurveOf(segment);
    return curve.GetLengthApprox();
}

void CDV_VrimFxRoundCorners::FlattenCubic(const Segment& segment, std::vector<CDV_Point>& out)
{
    out.clear();
    CDV_VrimBezier curve = CurveOf(segment);
    // About one point per path unit, and at least one. The start is left out and t = 1 is
    // included, so a length of 7.8 gives points at 1/7, 2/7 and so on up to 1.
    const int n = std::max(1, static_cast<int>(std::floor(curve.GetLengthApprox())));
    for (int k = 1; k <= n; ++k) {
        CDV_Point p;
        curve.PointAt(p, false, static_cast<float>(static_cast<double>(k) / n));
        // Equal neighbours would make a piece without a direction and upset the bend tests.
        if (!out.empty() && out.back().x == p.x && out.back().y == p.y)
            continue;
        out.push_back(p);
    }
}

bool CDV_VrimFxRoundCorners::FindCorner(size_t cornerIndex, size_t& backIndex, CDV_Point& back,
                                        size_t& forwardIndex, CDV_Point& forward)
{
    if (!FindTangentBackward(cornerIndex, backIndex, back))
        return false;
    if (!FindTangentForward(cornerIndex, forwardIndex, forward))
        return false;
    // The turn is measured between the chords back to corner and corner to forward. For back
    // (−4,0), corner (0,0) and forward (0,4) the directions are 0 and 90, so the turn is 90 and
    // the corner is rounded.
    const CDV_Point c(At(cornerIndex).x, At(cornerIndex).y);
    const double a = Direction(c, forward);
    const double b = Direction(back, c);
    const double d = std::fabs(DirectionDifference(a, b));
    return d >= m_dMinTurn;
}

// Walks back in two passes. The first covers segments until their length exceeds kRunIn, so that
// tiny segments at the corner do not set the reference direction. The second begins at the segment
// where the first stopped and looks for the circle of the radius around the corner. It fails when
// an open path runs out, an arc is met or the path bends too far from the reference.
bool CDV_VrimFxRoundCorners::FindTangentBackward(size_t cornerIndex, size_t& backIndex, CDV_Point& back)
{
    const size_t n = ViewSize();
    const CDV_Point c(At(cornerIndex).x, At(cornerIndex).y);
    const double r = m_dRadiusPath;
    size_t i = cornerIndex;
    double total = 0.0;
    Segment last;
    for (size_t steps = 0;; ++steps) {
        // Without this limit a closed subpath of no length would be walked round for ever.
        if (steps > n)
            return false;
        if (i == 0) {
            if (!m_bClosed || (total <= kRunIn && m_out.size() <= 1))
                return false;
            // The jump from point 0 to point n − 1 adds no length: a closed subpath is taken to
            // repeat its start as its last point.
            i = n - 1;
        }
        if (At(i).tag == m_tagArc)
            return false;
        last = Arriving(i);
        if (last.n == 0)
            return false;
        total += SegmentLength(last);
        i = last.Start();
        if (total > kRunIn)
            break;
    }
    std::vector<CDV_Point> flat;
    double reference = 0.0;
    if (last.IsCubic()) {
        FlattenCubic(last, flat);
        const CDV_Point from = flat.size() >= 2 ? flat[flat.size() - 2]
                                                : CDV_Point(At(last.Start()).x, At(last.Start()).y);
        // The last flattened piece gives the direction at the end nearer the corner, where the
        // search below begins.
        reference = Direction(from, flat.back());
    } else {
        reference = Direction(CDV_Point(At(last.Start()).x, At(last.Start()).y), c);
    }
    Segment seg = last;
    for (size_t count = 0; count <= n; ++count) {
        if (seg.IsCubic()) {
            FlattenCubic(seg, flat);
            for (size_t k = flat.size(); k-- > 1;) {
                if (std::fabs(DirectionDifference(Direction(flat[k - 1], flat[k]), reference)) > kMaxBend)
                    return false;
                if (SegmentCircle(flat[k - 1], flat[k], c, r, back)) {
                    // The hit nearer the piece's start: of the two roots, the one with the larger
                    // distance along the piece from its end is the first root found.
                    backIndex = seg.Start();
                    return true;
                }
            }
        } else {
            const CDV_Point s(At(seg.Start()).x, At(seg.Start()).y);
            const CDV_Point e(At(seg.End()).x, At(seg.End()).y);
            if (std::fabs(DirectionDifference(Direction(s, e), reference)) > kMaxBend)
                return false;
            // The line is drawn from the corner and not from the end of the segment, so the hit
            // lies r away from the corner towards the segment's start, even if short segments lie
            // between.
            if (SegmentCircle(c, s, c, r, back)) {
                backIndex = seg.Start();
                return true;
            }
        }
        size_t j = seg.Start();
        if (j == 0) {
            if (!m_bClosed)
                return false;
            j = n - 1;
        }
        // Roundings must not run into an arc already written. With a radius of 10 and corners 15
        // apart on a line, the first rounding takes 10, only 5 remain, and the second corner stays
        // sharp.
        if (At(j).tag == m_tagArc)
            return false;
        seg = Arriving(j);
        if (seg.n == 0)
            return false;
    }
    return false;
}

// Mirror of FindTangentBackward: it follows the path onwards, and in a closed subpath the last
// point leads on to point 0.
bool CDV_VrimFxRoundCorners::FindTangentForward(size_t cornerIndex, size_t& forwardIndex, CDV_Point& forward)
{
    const size_t n = ViewSize();
    const CDV_Point c(At(cornerIndex).x, At(cornerIndex).y);
    const double r = m_dRadiusPath;
    size_t i = cornerIndex;
    double total = 0.0;
    Segment last;
    for (size_t steps = 0;; ++steps) {
        if (steps > n)
            return false;
        if (i + 1 >= n) {
            if (!m_bClosed)
                return false;
            i = 0;
        }
        if (i != cornerIndex && At(i).tag == m_tagArc)
            return false;
        last = Leaving(i);
        if (last.n == 0)
            return false;
        total += SegmentLength(last);
        i = last.End();
        if (total > kRunIn)
            break;
    }
    std::vector<CDV_Point> flat;
    double reference = 0.0;
    if (last.IsCubic()) {
        FlattenCubic(last, flat);
        const CDV_Point to = flat.size() >= 2 ? flat[1] : flat[0];
        const CDV_Point from = flat.size() >= 2 ? flat[0] : CDV_Point(At(last.Start()).x, At(last.Start()).y);
        reference = Direction(from, to);
    } else {
        reference = Direction(c, CDV_Point(At(last.End()).x, At(last.End()).y));
    }
    Segment seg = last;
    for (size_t count = 0; count <= n; ++count) {
        if (seg.IsCubic()) {
            FlattenCubic(seg, flat);
            for (size_t k = 1; k < flat.size(); ++k) {
                if (std::fabs(DirectionDifference(Direction(flat[k - 1], flat[k]), reference)) > kMaxBend)
                    return false;
                // The test runs along the chord from the corner to each curve point, so the first
                // point at least r away decides, and the hit lies on that chord.
                if (SegmentCircle(c, flat[k], c, r, forward)) {
                    forwardIndex = seg.End();
                    return true;
                }
            }
        } else {
            const CDV_Point s(At(seg.Start()).x, At(seg.Start()).y);
            const CDV_Point e(At(seg.End()).x, At(seg.End()).y);
            if (std::fabs(DirectionDifference(Direction(s, e), reference)) > kMaxBend)
                return false;
            if (SegmentCircle(c, e, c, r, forward)) {
                forwardIndex = seg.End();
                return true;
            }
        }
        size_t j = seg.End();
        if (j + 1 >= n) {
            if (!m_bClosed)
                return false;
            j = 0;
        }
        seg = Leaving(j);
        // The far end is tested, so a segment that leads into an arc is refused as well.
        if (seg.n == 0 || At(seg.End()).tag == m_tagArc)
            return false;
    }
    return false;
}

void CDV_VrimFxRoundCorners::TruncateOutputTo(size_t index)
{
    // An index in the head is the output index itself; other nodes remember where they were
    // written. A negative value cuts nothing, and the output never grows here.
    int64_t outIndex = -1;
    if (index < m_nHead)
        outIndex = static_cast<int64_t>(index);
    else
        outIndex = At(index).nOutIndex;
    if (outIndex >= 0 && static_cast<size_t>(outIndex) + 1 < m_out.size())
        m_out.resize(static_cast<size_t>(outIndex) + 1);
}

void CDV_VrimFxRoundCorners::WriteLine(size_t index)
{
    // The index has to lie past the head, as it does in RoundSubpath: a reference into m_out might
    // not survive the push_back before its last use.
    Node& p = At(index);
    Node out;
    out.x = p.x;
    out.y = p.y;
    out.tag = p.tag;
    m_out.push_back(out);
    p.nOutIndex = static_cast<int64_t>(m_out.size()) - 1;
}

void CDV_VrimFxRoundCorners::WriteCubic(const CDV_Point& c1, const CDV_Point& c2, const CDV_Point& end,
                                        const void* tag)
{
    for (const CDV_Point* p : {&c1, &c2, &end}) {
        Node out;
        out.x = p->x;
        out.y = p->y;
        out.bControl = p != &end;
        out.tag = tag;
        m_out.push_back(out);
    }
}

void CDV_VrimFxRoundCorners::EmitCorner(size_t cornerIndex, size_t backIndex, const CDV_Point& back,
                                        size_t forwardIndex, const CDV_Point& forward, const CDV_Point& corner)
{
    // The radius is the distance from the corner to the tangent points. At a right angle with
    // radius 10, corner (0,0), back (−10,0) and forward (0,10), the handles are about 5.52 long
    // and end near (−4.48,0) and (0,4.48).
    const double k = kArcConstant * m_dRadiusPath;
    const size_t n = ViewSize();
    // Incoming part: the output is cut back to the segment that holds B (it may already hold
    // segments past it when B lies more than one segment before the corner).
    const bool wrappedBack = backIndex > cornerIndex;
    if (!wrappedBack)
        TruncateOutputTo(backIndex);
    const Segment in = Leaving(backIndex);
    if (in.IsCubic()) {
        const CDV_VrimBezier curve = CurveOf(in);
        CDV_VrimBezier first, second;
        // The back point was found on a flattened piece, so its parameter must be looked up before
        // the split. The first half is then made to end at the back point itself, where the arc
        // begins.
        curve.SplitAt(first, second, NearestParameter(curve, back));
        if (m_out.size() == 1) {
            m_out[0].x = first.p0.x;
            m_out[0].y = first.p0.y;
        }
        WriteCubic(first.p1, first.p2, back, nullptr);
    } else {
        Node b;
        b.x = back.x;
        b.y = back.y;
        m_out.push_back(b);
    }
    // The arc.
    const CDV_Point h1 = MoveTowards(back, corner, k);
    const CDV_Point h2 = MoveTowards(forward, corner, k);
    // Tagging the first point of the arc too stops a forward search that comes round to it.
    m_out.back().tag = m_tagArc;
    WriteCubic(h1, h2, forward, m_tagArc);

    // Fetched only now, since the writes above may have moved the nodes of m_out.
    Node& cp = At(cornerIndex);
    const bool cornerIsLast = cornerIndex + 1 == n;
    // Outgoing part.
    const Segment out = Arriving(forwardIndex);
    if (out.IsCubic()) {
        const CDV_VrimBezier curve = CurveOf(out);
        CDV_VrimBezier first, second;
        curve.SplitAt(first, second, NearestParameter(curve, forward));
        const CDV_Point parts[4] = {second.p0, second.p1, second.p2, second.p3};
        for (int i = 0; i < 4; ++i) {
            // The rest of the curve overwrites the original in place, so the main walk later meets
            // it as an ordinary cubic.
            At(out.idx[i]).x = parts[i].x;
            At(out.idx[i]).y = parts[i].y;
        }
        // Points between the corner and the shortened cubic were replaced by the arc.
        for (size_t j = cornerIndex; j != out.Start();) {
            if (j != cornerIndex)
                At(j).tag = m_tagConsumed;
            j = (j + 1 >= n) ? (m_bClosed ? 0 : out.Start()) : j + 1;
        }
        if (out.Start() != cornerIndex) {
            cp.x = forward.x;
            cp.y = forward.y;
        }
    } else {
        // The corner's node moves to the end of the arc, where the next line then starts. Nodes
        // between it and forwardIndex are replaced by the arc and get the tag that the main walk
        // skips.
        cp.x = forward.x;
        cp.y = forward.y;
        for (size_t j = cornerIndex + 1;;) {
            if (j >= n) {
                if (!m_bClosed)
                    break;
                j = 0;
            }
            if (j == forwardIndex || j == cornerIndex)
                break;
            At(j).tag = m_tagConsumed;
            ++j;
        }
        // A corner at the closing point moves the start as well. In a square that begins (0,0),
        // (100,0), a radius of 10 makes the output start at (10,0).
        if (cornerIsLast && m_bClosed) {
            m_out[0].x = forward.x;
            m_out[0].y = forward.y;
        }
    }
}

bool CDV_VrimFxRoundCorners::RoundSubpath(CDV_VrimSubpath* subpath)
{
    if (!subpath)
        return false;
    if (subpath->m_vecPoints.empty())
        return true;
    m_work.clear();
    m_work.reserve(subpath->m_vecPoints.size());
    for (const CDV_VrimPathPoint* p : subpath->m_vecPoints) {
        Node node;
        node.x = p->m_dBaseX;
        node.y = p->m_dBaseY;
        node.bControl = p->IsControlPoint();
        m_work.push_back(node);
    }
    m_bClosed = subpath->m_bClosed;
    m_nHead = 0;
    m_nBase = 0;
    size_t i = 0;
    // Controls before the first anchor belong to no segment; a subpath of controls alone writes
    // nothing.
    while (i < m_work.size() && m_work[i].bControl)
        ++i;
    if (i >= m_work.size())
        return true;
    StartOutputSubpath(m_work[i].x, m_work[i].y);
    m_work[i].nOutIndex = 0;
    ++i;
    while (i < ViewSize()) {
        if (At(i).tag == m_tagConsumed) {
            ++i;
            continue;
        }
        size_t cornerIndex = i;
        const bool cubic = At(i).bControl;
        if (cubic) {
            // An incomplete cubic ends the walk; what has been written so far is still flushed.
            if (i + 2 >= ViewSize())
                break;
            cornerIndex = i + 2;
        }
        size_t backIndex = 0, forwardIndex = 0;
        CDV_Point back, forward;
        if (!FindCorner(cornerIndex, backIndex, back, forwardIndex, forward)) {
            if (cubic) {
                const Node& c1 = At(i);
                const Node& c2 = At(i + 1);
                const Node& e = At(i + 2);
                WriteCubic(CDV_Point(c1.x, c1.y), CDV_Point(c2.x, c2.y), CDV_Point(e.x, e.y), e.tag);
                // A later corner may have its back point on the segment that starts here, and then
                // the output is cut back to this node.
                At(i + 2).nOutIndex = static_cast<int64_t>(m_out.size()) - 1;
                i += 3;
            } else {
                WriteLine(i);
                ++i;
            }
            continue;
        }
        // Copied first, because EmitCorner can move the corner's node to the forward point.
        const CDV_Point corner(At(cornerIndex).x, At(cornerIndex).y);
        EmitCorner(cornerIndex, backIndex, back, forwardIndex, forward, corner);
        // Stops later backward searches at the end of this arc.
        At(cornerIndex).tag = m_tagArc;
        if (cornerIndex < m_nHead) {
            i = cornerIndex + 1;
            continue;
        }
        // The head of the view now mirrors the output up to the forward tangent point, where
        // the corner's record stands.
        const size_t workIndex = m_nBase + (cornerIndex - m_nHead);
        m_nHead = m_out.size() - 1;
        m_nBase = workIndex;
        i = m_nHead + 1;
    }
    // Rounding the closing corner moves the end of the path, so the start has to follow it. Five
    // nodes are what a start and one corner rounded between two lines take.
    if (m_bClosed && m_out.size() >= 5) {
        m_out[0].x = m_out.back().x;
        m_out[0].y = m_out.back().y;
    }
    FlushOutputSubpath(m_bClosed);
    return true;
}
