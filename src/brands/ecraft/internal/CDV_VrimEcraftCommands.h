// The Ecraft record family: moves, lines (end point only), flattened curves, fitted arcs and
// the two tool actions, read by the Ecraft device frame by frame.
#pragma once

#include <vector>

#include "geometry/CDV_Point.h"

enum : int
{
    kVrimEcraftMove = 1,
    kVrimEcraftCutLine = 2,
    kVrimEcraftCutCurve = 3,
    kVrimEcraftCutArc = 4,
    kVrimEcraftCutActionDraw = 6,
    kVrimEcraftCutActionCut = 7,
};

class CDV_VrimEcraftCommand
{
public:
    virtual ~CDV_VrimEcraftCommand() = default;
    virtual CDV_VrimEcraftCommand* Clone() const = 0;
    virtual int Kind() const = 0;
};

template <int K>
class TDV_VrimEcraftPointCommand : public CDV_VrimEcraftCommand
{
public:
    TDV_VrimEcraftPointCommand(double x, double y) : m_dX(x), m_dY(y) {}
    CDV_VrimEcraftCommand* Clone() const override { return new TDV_VrimEcraftPointCommand(*this); }
    int Kind() const override { return K; }
    double m_dX, m_dY;
};

template <int K>
class TDV_VrimEcraftActionCommand : public CDV_VrimEcraftCommand
{
public:
    CDV_VrimEcraftCommand* Clone() const override { return new TDV_VrimEcraftActionCommand; }
    int Kind() const override { return K; }
};

using CDV_VrimEcraftCommandMove = TDV_VrimEcraftPointCommand<kVrimEcraftMove>;
using CDV_VrimEcraftCommandCutLine = TDV_VrimEcraftPointCommand<kVrimEcraftCutLine>;
using CDV_VrimEcraftCommandCutActionDraw = TDV_VrimEcraftActionCommand<kVrimEcraftCutActionDraw>;
using CDV_VrimEcraftCommandCutActionCut = TDV_VrimEcraftActionCommand<kVrimEcraftCutActionCut>;

// A cubic flattened into n = trunc(L * 0.5) points, never split.
class CDV_VrimEcraftCommandCutCurve : public CDV_VrimEcraftCommand
{
public:
    CDV_VrimEcraftCommandCutCurve(const CDV_Point& p0, const CDV_Point& p1, const CDV_Point& p2, const CDV_Point& p3);
    // The four points without flattened points.
    CDV_VrimEcraftCommand* Clone() const override;
    int Kind() const override { return kVrimEcraftCutCurve; }
    CDV_Point m_p[4];
    std::vector<CDV_Point> m_vFlattened;

private:
    CDV_VrimEcraftCommandCutCurve() = default;
};

// A fitted arc: start, centre, end and the direction (1 when the signed radius is negative).
class CDV_VrimEcraftCommandCutArc : public CDV_VrimEcraftCommand
{
public:
    CDV_VrimEcraftCommandCutArc(const CDV_Point& start, const CDV_Point& centre, const CDV_Point& end, int direction)
        : m_ptStart(start), m_ptCentre(centre), m_ptEnd(end), m_nDirection(direction)
    {
    }
    CDV_VrimEcraftCommand* Clone() const override { return new CDV_VrimEcraftCommandCutArc(*this); }
    int Kind() const override { return kVrimEcraftCutArc; }
    CDV_Point m_ptStart, m_ptCentre, m_ptEnd;
    int m_nDirection;
};
