/*
 * Turns an arc given by its end points, centre and radius into the stored polyline m_vArc, once,
 * when the record is made.
 */
#include "cutcommands/internal/CDV_VrimLibCutterCommands.h"

#include "cutcommands/CDV_VrimCommandBase.h"

CDV_VrimLibCutterArcCommand::CDV_VrimLibCutterArcCommand(const CDV_Point& from, const CDV_Point& to,
                                                         const CDV_Point& centre, double radius)
    : m_ptFrom(from), m_ptTo(to), m_ptCentre(centre), m_dRadius(radius)
{
    CDV_VrimCommandPoints points;
    CDV_VrimCommandPoint a, b;
    a.x = from.x, a.y = from.y;
    b.x = to.x, b.y = to.y;
    // 20.0 is the angle step in degrees; the points come back in device units like the inputs.
    AppendSwivelArc(points, a, b, centre.x, centre.y, radius, 20.0, false);
    m_vArc.reserve(points.size());
    for (const CDV_VrimCommandPoint& p : points)
        m_vArc.emplace_back(p.x, p.y);
}
