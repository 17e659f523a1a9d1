/*
 * Collects the moves, lines, arcs and curves of a job as owned records, in the order they are
 * added. Each addition also widens the bounds, whose centre Mirror uses as its axis, so mirroring
 * belongs after the last record.
 */
#include "brands/ecraft/internal/CDV_VrimEcraftCommandBuilder.h"

#include "cutcommands/CDV_VrimCurveSteps.h"
#include "geometry/CDV_Biarc.h"

namespace {

double MirrorValue(double value, double centre)
{
    // Value and result are both cut to whole units: 10.7 about the centre 50.25 becomes 100.5 - 10
    // = 90.5, stored as 90.
    return static_cast<double>(static_cast<int64_t>(2.0 * centre - static_cast<double>(static_cast<int64_t>(value))));
}

void MirrorPoint(double& x, double& y, bool mirrorX, bool mirrorY, double cx, double cy)
{
    // An axis that is not mirrored is cut to whole units too.
    x = mirrorX ? MirrorValue(x, cx) : static_cast<double>(static_cast<int64_t>(x));
    y = mirrorY ? MirrorValue(y, cy) : static_cast<double>(static_cast<int64_t>(y));
}

}  // namespace

CDV_VrimEcraftCommandBuilder::CDV_VrimEcraftCommandBuilder(const CDV_VrimCutterSettings* settings)
    : CDV_VrimCommandBuilderBase(settings)
{
    SetBiarcFitMode(1);
    StartBounds();
}

CDV_VrimEcraftCommandBuilder::~CDV_VrimEcraftCommandBuilder()
{
    Reset();
}

void CDV_VrimEcraftCommandBuilder::Reset()
{
    for (CDV_VrimEcraftCommand* record : m_Records)
        delete record;
    m_Records.clear();
}

bool CDV_VrimEcraftCommandBuilder::Begin()
{
    Reset();
    // Restarted with the records, so that an earlier job cannot shift the mirror centre.
    StartBounds();
    return true;
}

void CDV_VrimEcraftCommandBuilder::Move(double x, double y)
{
    WidenBounds(x, y);
    Add(new CDV_VrimEcraftCommandMove(x, y));
}

void CDV_VrimEcraftCommandBuilder::CutLine(double x0, double y0, double x1, double y1)
{
    (void)x0;
    (void)y0;
    // The start is not stored: a line runs from wherever the record before it ended, so a path
    // needs a Move first.
    WidenBounds(x1, y1);
    Add(new CDV_VrimEcraftCommandCutLine(x1, y1));
}

void CDV_VrimEcraftCommandBuilder::CutCurve(double x0, double y0, double x1, double y1, double x2, double y2,
                                            double x3, double y3)
{
    const CDV_VrimCubic cubic(x0, y0, x1, y1, x2, y2, x3, y3);
    // Covers the whole curve once, since the arc records added below do not widen the bounds
    // themselves.
    WidenBounds(cubic.Bounds());
    if (cubic.LengthApprox() > kEcraftArcFitThreshold)
    {
        std::vector<BiarcPiece> pieces;
        // If the fit fails, its pieces are dropped and the cubic is stored as one curve record,
        // just like one of 24 units or less.
        if (FitBiarcsToBezier(pieces, x0, y0, x1, y1, x2, y2, x3, y3))
        {
            for (const BiarcPiece& piece : pieces)
            {
                // The sign of the sweep becomes the direction: a sweep of -0.5 gives 1, and 0.5
                // gives 0.
                if (piece.kind == 1)
                    Add(new CDV_VrimEcraftCommandCutArc(piece.start, piece.centre, piece.end, piece.sweep < 0.0 ? 1 : 0));
                else
                    CutLine(piece.start.x, piece.start.y, piece.end.x, piece.end.y);
            }
            return;
        }
    }
    Add(new CDV_VrimEcraftCommandCutCurve(cubic.p0, cubic.p1, cubic.p2, cubic.p3));
}

void CDV_VrimEcraftCommandBuilder::Mirror(bool mirrorX, bool mirrorY)
{
    if (!mirrorX && !mirrorY)
        return;
    double cx = 0.0, cy = 0.0;
    GetBoundsCenter(cx, cy);
    for (CDV_VrimEcraftCommand* record : m_Records)
    {
        if (auto* move = dynamic_cast<CDV_VrimEcraftCommandMove*>(record))
            MirrorPoint(move->m_dX, move->m_dY, mirrorX, mirrorY, cx, cy);
        else if (auto* line = dynamic_cast<CDV_VrimEcraftCommandCutLine*>(record))
            MirrorPoint(line->m_dX, line->m_dY, mirrorX, mirrorY, cx, cy);
        else if (auto* arc = dynamic_cast<CDV_VrimEcraftCommandCutArc*>(record))
        {
            MirrorPoint(arc->m_ptStart.x, arc->m_ptStart.y, mirrorX, mirrorY, cx, cy);
            MirrorPoint(arc->m_ptCentre.x, arc->m_ptCentre.y, mirrorX, mirrorY, cx, cy);
            MirrorPoint(arc->m_ptEnd.x, arc->m_ptEnd.y, mirrorX, mirrorY, cx, cy);
        }
    }
}
