/*
 * Records moves, lines and curves as they arrive, widening the bounding box alongside, and closes
 * paths with an end-cut record. Begin must come first to empty the list and restart the box,
 * because Mirror later takes its centre from that box.
 */
#include "cutcommands/CDV_VrimGraphtecCommandBuilder.h"

#include "cutcommands/CDV_VrimCurveSteps.h"

CDV_VrimGraphtecCommandBuilder::CDV_VrimGraphtecCommandBuilder(const CDV_VrimCutterSettings* settings)
    : CDV_VrimCommandBuilderBase(settings)
{
}

bool CDV_VrimGraphtecCommandBuilder::Begin()
{
    Reset();
    StartBounds();
    return true;
}

void CDV_VrimGraphtecCommandBuilder::Move(double x, double y)
{
    WidenBounds(x, y);
    m_List.Add(new CDV_VrimGraphtecCommandMove(x, y));
}

void CDV_VrimGraphtecCommandBuilder::CutLine(double x0, double y0, double x1, double y1)
{
    WidenBounds(x1, y1);
    m_List.Add(new CDV_VrimGraphtecCommandCutLine(x0, y0, x1, y1));
}

void CDV_VrimGraphtecCommandBuilder::CutCurve(double x0, double y0, double x1, double y1, double x2, double y2,
                                              double x3, double y3)
{
    WidenBounds(CDV_VrimCubic(x0, y0, x1, y1, x2, y2, x3, y3).Bounds());
    m_List.Add(new CDV_VrimGraphtecCommandCutCurve(x0, y0, x1, y1, x2, y2, x3, y3));
}

void CDV_VrimGraphtecCommandBuilder::EndPath(bool closed)
{
    (void)closed;
    // Only an empty list is tested, so a move with no cut after it still gets an end-cut record.
    if (m_List.GetCount() == 0)
        return;
    m_List.Add(new CDV_VrimGraphtecCommandEndCut);
}

void CDV_VrimGraphtecCommandBuilder::Mirror(bool mirrorX, bool mirrorY)
{
    if (!mirrorX && !mirrorY)
        return;
    double cx = 0.0, cy = 0.0;
    // The centre is that of the points seen so far, so mirroring belongs after the last path.
    GetBoundsCenter(cx, cy);
    m_List.MirrorAbout(mirrorX, mirrorY, cx, cy);
}
