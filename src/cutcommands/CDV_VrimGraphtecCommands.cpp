/*
 * Flattens a curve as its record is built, and keeps the records in a list that owns them and can
 * mirror them in place.
 */
#include "cutcommands/internal/CDV_VrimGraphtecCommands.h"

#include "cutcommands/CDV_VrimCurveSteps.h"
#include "cutcommands/CDV_VrimCommandMirror.h"

CDV_VrimGraphtecCommandCutCurve::CDV_VrimGraphtecCommandCutCurve(double x0, double y0, double x1, double y1, double x2,
                                                                 double y2, double x3, double y3)
    : m_p{CDV_Point(x0, y0), CDV_Point(x1, y1), CDV_Point(x2, y2), CDV_Point(x3, y3)}
{
    const CDV_VrimCubic c(x0, y0, x1, y1, x2, y2, x3, y3);
    // One step per 20 units of approximate length, with counts below 3 raised to 4: 130 units give
    // 6 steps, 50 units give 4.
    long n = static_cast<long>(c.LengthApprox() / 20.0);
    if (n < 3)
        n = 4;
    m_vFlattened.reserve(static_cast<size_t>(n));
    StepCubic(c, n, true, [&](const CDV_Point& p) { m_vFlattened.push_back(p); });
}

CDV_VrimGraphtecCommand* CDV_VrimGraphtecCommandCutCurve::Clone() const
{
    auto* c = new CDV_VrimGraphtecCommandCutCurve;
    for (int i = 0; i < 4; ++i)
        c->m_p[i] = m_p[i];
    return c;
}

// The list takes ownership, since Clear deletes the records; a record must come from new and
// belong to one list only. Null is ignored.
void CDV_VrimGraphtecCommandList::Add(CDV_VrimGraphtecCommand* record)
{
    if (!record)
        return;
    m_vRecords.push_back(record);
    m_pLast = record;
}

void CDV_VrimGraphtecCommandList::Clear()
{
    for (CDV_VrimGraphtecCommand* r : m_vRecords)
        delete r;
    m_vRecords.clear();
    // The last record has just been deleted, so the pointer to it must go as well.
    m_pLast = nullptr;
}

void CDV_VrimGraphtecCommandList::MirrorAbout(bool mirrorX, bool mirrorY, double cx, double cy)
{
    MirrorGpglRecords<CDV_VrimGraphtecCommandMove, CDV_VrimGraphtecCommandCutLine, CDV_VrimGraphtecCommandCutCurve,
                      kVrimGraphtecMove, kVrimGraphtecCutLine, kVrimGraphtecCutCurve>(m_vRecords, mirrorX, mirrorY, cx,
                                                                                     cy);
}
