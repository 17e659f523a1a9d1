// Mirroring as the GPGL record families store it: every coordinate becomes a whole number, a
// mirrored one trunc((c - trunc(v)) + c).
#pragma once

#include <cmath>
#include <vector>

inline void MirrorTruncated(double& x, double& y, bool mirrorX, bool mirrorY, double cx, double cy)
{
    const double xi = std::trunc(x);
    const double yi = std::trunc(y);
    x = mirrorX ? std::trunc((cx - xi) + cx) : xi;
    y = mirrorY ? std::trunc((cy - yi) + cy) : yi;
}

// Mirrors a family's records in order: move targets, line end points (not their starts), and
// curves' flattened points, then their four defining points. Other kinds stay as they are.
template <class Move, class Line, class Curve, int MoveKind, int LineKind, int CurveKind, class Record>
void MirrorGpglRecords(const std::vector<Record*>& records, bool mirrorX, bool mirrorY, double cx, double cy)
{
    for (Record* r : records) {
        const int kind = r->Kind();
        if (kind == MoveKind) {
            auto* m = static_cast<Move*>(r);
            MirrorTruncated(m->m_dX, m->m_dY, mirrorX, mirrorY, cx, cy);
        } else if (kind == LineKind) {
            auto* l = static_cast<Line*>(r);
            MirrorTruncated(l->m_dX1, l->m_dY1, mirrorX, mirrorY, cx, cy);
        } else if (kind == CurveKind) {
            auto* c = static_cast<Curve*>(r);
            for (auto& p : c->m_vFlattened)
                MirrorTruncated(p.x, p.y, mirrorX, mirrorY, cx, cy);
            for (auto& p : c->m_p)
                MirrorTruncated(p.x, p.y, mirrorX, mirrorY, cx, cy);
        }
    }
}
