/*
 * Holds a cubic curve's four control points and, on construction, flattens it into a point list
 * whose step count follows the curve's approximate length.
 */
#include "brands/ecraft/internal/CDV_VrimEcraftCommands.h"

#include "cutcommands/CDV_VrimCurveSteps.h"

CDV_VrimEcraftCommandCutCurve::CDV_VrimEcraftCommandCutCurve(const CDV_Point& p0, const CDV_Point& p1,
                                                             const CDV_Point& p2, const CDV_Point& p3)
    : m_p{p0, p1, p2, p3}
{
    const CDV_VrimCubic c(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    // One step per two units of length, truncated: a length of 7 gives 3 steps, and below 2 the
    // list stays empty.
    const long n = static_cast<long>(c.LengthApprox() * 0.5);
    if (n <= 0)
        return;
    m_vFlattened.reserve(static_cast<size_t>(n));
    StepCubic(c, n, false, [&](const CDV_Point& p) { m_vFlattened.push_back(p); });
}

CDV_VrimEcraftCommand* CDV_VrimEcraftCommandCutCurve::Clone() const
{
    auto* c = new CDV_VrimEcraftCommandCutCurve;
    for (int i = 0; i < 4; ++i)
        c->m_p[i] = m_p[i];
    return c;
}
