/*
 * Collects a cut job as a list of command records in drawing order, while the builder base gathers
 * the bounds. Begin must come first, as it restarts the bounds and empties the list; moves, lines
 * and curves then widen the bounds and append one record each. Mirror works on the finished list
 * and takes its axis from those bounds.
 */
#include "brands/silhouette/machine/CDV_VrimSilhouetteCommands.h"

#include <cmath>

#include "cutcommands/CDV_VrimCommandMirror.h"
#include "cutcommands/CDV_VrimCurveSteps.h"

namespace {

// Halves recursively until a piece is at most 200 units long, first half before second, so the
// points come out in path order. A fairly even curve of 500 units becomes four pieces of about
// 125, each stepped with 125 / 12, cut down to 10.
void FlattenPiece(const CDV_VrimCubic& c, std::vector<CDV_Point>& out)
{
    const double L = c.LengthApprox();
    if (L > 200.0) {
        CDV_VrimCubic a, b;
        c.Split(0.5, a, b);
        FlattenPiece(a, out);
        FlattenPiece(b, out);
        return;
    }
    StepCubic(c, static_cast<long>(L / 12.0), false, [&](const CDV_Point& p) { out.push_back(p); });
}

}  // namespace

CDV_VrimSilhouetteCommandCutCurve::CDV_VrimSilhouetteCommandCutCurve(const CDV_Point& p0, const CDV_Point& p1,
                                                                     const CDV_Point& p2, const CDV_Point& p3)
    : m_p{p0, p1, p2, p3}
{
    FlattenPiece(CDV_VrimCubic(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y), m_vFlattened);
}

CDV_VrimCommandBase* CDV_VrimSilhouetteCommandCutCurve::Clone() const
{
    auto* c = new CDV_VrimSilhouetteCommandCutCurve;
    for (int i = 0; i < 4; ++i)
        c->m_p[i] = m_p[i];
    return c;
}

CDV_VrimSilhouetteCommandBuilder::CDV_VrimSilhouetteCommandBuilder(const CDV_VrimCutterSettings* settings)
    : CDV_VrimCommandBuilderBase(settings), m_List(this)
{
}

CDV_VrimSilhouetteCommandBuilder::~CDV_VrimSilhouetteCommandBuilder()
{
    m_List.Clear();
}

bool CDV_VrimSilhouetteCommandBuilder::Begin()
{
    StartBounds();
    Reset();
    return true;
}

void CDV_VrimSilhouetteCommandBuilder::SetToolData(CDV_VrimBuilderToolData* tool)
{
    // The record keeps only the pointer, so the tool data must outlive the list.
    auto* r = new CDV_VrimSilhouetteCommandCutToolData;
    r->m_pToolData = tool;
    m_List.Add(r);
    CDV_VrimCommandBuilderBase::SetToolData(tool);
}

void CDV_VrimSilhouetteCommandBuilder::Move(double x, double y)
{
    WidenBounds(x, y);
    auto* r = new CDV_VrimSilhouetteCommandMove;
    r->m_dX = x;
    r->m_dY = y;
    m_List.Add(r);
}

void CDV_VrimSilhouetteCommandBuilder::CutLine(double x0, double y0, double x1, double y1)
{
    // Only the end point widens the bounds; the start counts on the move or cut before it having
    // done so.
    WidenBounds(x1, y1);
    auto* r = new CDV_VrimSilhouetteCommandCutLine;
    r->m_dX0 = x0;
    r->m_dY0 = y0;
    r->m_dX1 = x1;
    r->m_dY1 = y1;
    m_List.Add(r);
}

void CDV_VrimSilhouetteCommandBuilder::CutCurve(double x0, double y0, double x1, double y1, double x2, double y2,
                                                double x3, double y3)
{
    const CDV_VrimCubic c(x0, y0, x1, y1, x2, y2, x3, y3);
    // A curve can bulge past its end points, so its own bounds are used.
    WidenBounds(c.Bounds());
    m_List.Add(new CDV_VrimSilhouetteCommandCutCurve(c.p0, c.p1, c.p2, c.p3));
}

void CDV_VrimSilhouetteCommandBuilder::EndPath(bool closed)
{
    (void)closed;
    // An empty list gets no path end, so a job never starts with one.
    if (m_List.GetCount() == 0)
        return;
    m_List.Add(new CDV_VrimSilhouetteCommandEndCut);
}

void CDV_VrimSilhouetteCommandBuilder::Mirror(bool mirrorX, bool mirrorY)
{
    if (!mirrorX && !mirrorY)
        return;
    // The axis runs through the centre of the bounds, so the mirrored job stays in its place.
    // Mirroring before the whole job is recorded would use the wrong centre.
    double cx = 0.0, cy = 0.0;
    GetBoundsCenter(cx, cy);
    MirrorGpglRecords<CDV_VrimSilhouetteCommandMove, CDV_VrimSilhouetteCommandCutLine, CDV_VrimSilhouetteCommandCutCurve,
                      CDV_VrimCommandKind::Move, CDV_VrimCommandKind::CutLine, CDV_VrimCommandKind::CutCurve>(m_List.m_vRecords, mirrorX, mirrorY, cx, cy);
}
