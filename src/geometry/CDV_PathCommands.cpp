/*
 * Feeds a subpath to a cutter's command builder, once per tool pass or exactly twice, and
 * separately turns a subpath into a list of path records. Both builder functions first map every
 * point into a buffer that runs parallel to the subpath's points, then let EmitSegments walk the
 * two together, so an unusable point stops the work before any cut is issued. AppendPathCommands
 * works on the unmapped positions and leaves the splitting into segments to ForEachSegment.
 */
#include "geometry/CDV_PathCommands.h"

#include <cmath>

#include "foundation/CDV_Log.h"
#include "geometry/CDV_Point.h"
#include "geometry/internal/CDV_SubpathWalk.h"
#include "geometry/CDV_VrimSubpath.h"

using namespace subpathwalk;

namespace {

// Maps every point of the subpath into machine coordinates (MapToMachine, then
// AdjustMachinePoint). False when a position has no finite image: such a point must never
// reach a cutter.
bool MapAll(const CDV_VrimSubpath& s, CDV_VrimCutterMapping& cutter, std::vector<CDV_Point>& out)
{
    // out[i] belongs to m_vecPoints[i]; EmitSegments relies on the shared index. After a false
    // return the buffer is incomplete and must not be used.
    out.resize(s.m_vecPoints.size());
    for (size_t i = 0; i < s.m_vecPoints.size(); ++i) {
        const CDV_VrimPathPoint* p = s.m_vecPoints[i];
        if (!std::isfinite(p->m_dX) || !std::isfinite(p->m_dY))
            return false;
        double X = 0.0, Y = 0.0;
        cutter.MapToMachine(p->m_dX, p->m_dY, X, Y);
        cutter.AdjustMachinePoint(X, Y);
        if (!std::isfinite(X) || !std::isfinite(Y))
            return false;
        out[i] = CDV_Point(X, Y);
    }
    return true;
}

// Emits the segments after the first point: curves and lines from the previous mapped point
// (pierce subpaths: a move and a zero-length cut at each anchor). Calls onSegment after each.
template <class OnSegment>
void EmitSegments(const CDV_VrimSubpath& s, const std::vector<CDV_Point>& m, CDV_VrimCutCommandBuilder& b,
                  bool pierce, OnSegment onSegment)
{
    const std::vector<CDV_VrimPathPoint*>& pts = s.m_vecPoints;
    // r is the anchor where the next segment starts. For anchor, control, control, anchor, anchor
    // it goes from 0 to 3 after the curve, and the line then runs from point 3 to point 4.
    size_t r = 0;
    size_t i = 1;
    while (i < pts.size()) {
        if (pts[i]->IsControlPoint()) {
            // A curve needs two more points after its first control; an incomplete one at the end
            // is dropped and ends the walk.
            if (i + 2 >= pts.size())
                break;
            b.CutCurve(m[r].x, m[r].y, m[i].x, m[i].y, m[i + 1].x, m[i + 1].y, m[i + 2].x, m[i + 2].y);
            r = i + 2;
            i += 3;
        } else {
            if (pierce) {
                b.Move(m[i].x, m[i].y);
                b.CutLine(m[i].x, m[i].y, m[i].x, m[i].y);
            } else {
                b.CutLine(m[r].x, m[r].y, m[i].x, m[i].y);
            }
            r = i;
            i += 1;
        }
        onSegment();
    }
}

}  // namespace

bool PathUSBCommands(const CDV_VrimSubpath* S, CDV_VrimCutterMapping* cutter, CDV_VrimCutCommandBuilder* B,
                     int64_t* emitted)
{
    if (!cutter || !S || !B)
        return false;
    if (const char* log = B->GetLogTarget())
        LogToFile(log, "PathUSBCommands: %d", S->GetPointCount());
    if (S->m_vecPoints.empty())
        return true;
    const CDV_VrimToolPasses* tool = B->GetToolData();
    if (!tool)
        return false;
    // Mapped before the blackout and pierce brackets open, so a bad point cannot leave one of them
    // unclosed.
    std::vector<CDV_Point> m;
    if (!MapAll(*S, *cutter, m))
        return false;

    const bool inner = S->m_nContainment == CDV_VrimSubpath::kInner;
    const bool pierce = S->m_bPierce;
    if (inner)
        B->BeginBlackout();
    if (pierce)
        B->BeginPierce();
    const int64_t passes = tool->GetMultic();
    B->SetMultiCutPass(passes);
    // With zero or negative passes the brackets and the pass count are still sent, but no moves or
    // cuts.
    if (passes > 0) {
        long segments = 0;
        for (int64_t pass = 0; pass < passes; ++pass) {
            const CDV_Point& P = m[0];
            bool markPending = true;
            // A closed subpath is moved to once and later passes run on from there; an open one
            // needs a move back to its start for each pass.
            if (pass == 0 || !S->m_bClosed) {
                B->Move(P.x, P.y);
                if (pierce) {
                    B->CutLine(P.x, P.y, P.x, P.y);
                    if (B->MarkPassStart(pass))
                        markPending = false;
                }
            }
            EmitSegments(*S, m, *B, pierce, [&] {
                // MarkPassStart refuses when no segment followed the last move, so the mark stays
                // pending and is tried again after the next segment.
                if (markPending && B->MarkPassStart(pass + 1))
                    markPending = false;
                ++segments;
            });
            // An open subpath ends after each pass, a closed one once after all of them. Without
            // pierce, three lines and two passes give six cuts either way, but two moves and two
            // ends when open, one of each when closed.
            if (segments > 0 && !S->m_bClosed)
                B->EndPath(false);
        }
        if (segments > 0 && S->m_bClosed)
            B->EndPath(true);
        if (emitted)
          *emitted += segments;
    }
    if (inner)
        B->EndBlackout();
    if (pierce)
        B->EndPierce();
    return true;
}

bool PathUSBCommandsTwice(const CDV_VrimSubpath* S, CDV_VrimCutterMapping* cutter, CDV_VrimCutCommandBuilder* B)
{
    if (!cutter || !S || !B)
        return false;
    if (S->m_vecPoints.empty())
        return true;
    std::vector<CDV_Point> m;
    if (!MapAll(*S, *cutter, m))
        return false;
    long segments = 0;
    // One move and one EndPath cover both passes, for open subpaths as well.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0)
            B->Move(m[0].x, m[0].y);
        EmitSegments(*S, m, *B, false, [&] { ++segments; });
    }
    if (segments > 0)
        B->EndPath(S->m_bClosed);
    return true;
}

namespace {

// One append step: a non-null record goes to the end of the list.
bool AppendCommand(CDV_VrimPathCommandList& commands, CDV_VrimPathCommand* command)
{
    if (!command)
        return false;
    commands.emplace_back(command);
    return true;
}

}  // namespace

void AppendPathCommands(const CDV_VrimSubpath* subpath, CDV_VrimPathCommandList& commands)
{
    if (!subpath)
        return;
    const std::vector<CDV_VrimPathPoint*>& pts = subpath->m_vecPoints;
    const size_t first = FirstAnchorIndex(pts);
    // A lone anchor produces nothing, not even the move.
    if (first + 1 >= pts.size())
        return;
    AppendCommand(commands, new CDV_VrimPathCommandMove(pts[first]->m_dX, pts[first]->m_dY));
    ForEachSegment(pts, first, [&](const Segment& s) {
        if (s.cubic)
            AppendCommand(commands, new CDV_VrimPathCommandCubic(s.start->m_dX, s.start->m_dY, s.c1->m_dX, s.c1->m_dY,
                                                                 s.c2->m_dX, s.c2->m_dY, s.end->m_dX, s.end->m_dY));
        else
            AppendCommand(commands,
                          new CDV_VrimPathCommandLine(s.start->m_dX, s.start->m_dY, s.end->m_dX, s.end->m_dY));
        return true;
    });
}
