/*
 * Keeps and frees the records of a command stream, and computes the angles and arc points that go
 * into them.
 */
#include "cutcommands/CDV_VrimCommandBase.h"

#include <cmath>

CDV_VrimCommandBaseList::~CDV_VrimCommandBaseList()
{
    CDV_VrimCommandBaseList::Clear();
}

void CDV_VrimCommandBaseList::Clear()
{
    for (CDV_VrimCommandBase* record : m_vRecords)
        delete record;
    m_vRecords.clear();
    // The record it pointed to has just been deleted.
    m_pLast = nullptr;
}

// On success the list owns the record and Clear deletes it.
bool CDV_VrimCommandBaseList::Append(CDV_VrimCommandBase* record)
{
    if (!record)
        return false;
    m_vRecords.push_back(record);
    m_pLast = record;
    return true;
}

double CommandDirection(double dx, double dy)
{
    double a = std::atan2(dy, dx) * (180.0 / M_PI);
    while (a < 0.0)
        a += 360.0;
    return a;
}

void AppendSwivelArc(CDV_VrimCommandPoints& out, const CDV_VrimCommandPoint& from, const CDV_VrimCommandPoint& to,
                     double cx, double cy, double r, double step, bool withStart)
{
    double a = std::atan2(from.y - cy, from.x - cx) * (180.0 / M_PI);
    double b = std::atan2(to.y - cy, to.x - cx) * (180.0 / M_PI);
    double d = b - a;
    auto raise = [](double& v) {
        while (v < 0.0)
            v += 360.0;
    };
    // Brings both angles onto one scale when the arc crosses 180 degrees. From 170 to -170, d is
    // -340; raising gives 170 and 190, and d becomes 20, so the arc steps up the short way.
    if (d > 180.0) {
        raise(a);
        raise(b);
        d -= 360.0;
    } else if (d < -180.0) {
        raise(a);
        raise(b);
        d += 360.0;
    }
    auto at = [&](double t) {
        const double rad = t * (M_PI / 180.0);
        CDV_VrimCommandPoint p;
        p.x = cx + r * std::cos(rad);
        p.y = cy + r * std::sin(rad);
        out.push_back(p);
    };
    if (d > 0.0) {
        for (double t = withStart ? a : a + step; t < b; t += step)
            at(t);
    } else if (d < 0.0) {
        for (double t = withStart ? a : a - step; t > b; t -= step)
            at(t);
    }
    // The exact end point closes the arc, and is the only point when both angles are equal.
    out.push_back(to);
}
