// The Graphtec record family: a small set of its own (kinds 1 move, 2 line, 3 curve, 9 end of
// path) in a plain store that the Graphtec device walks.
#pragma once

#include <cstddef>
#include <vector>

#include "geometry/CDV_Point.h"

enum : int
{
    kVrimGraphtecMove = 1,
    kVrimGraphtecCutLine = 2,
    kVrimGraphtecCutCurve = 3,
    kVrimGraphtecEndCut = 9,
};

class CDV_VrimGraphtecCommand
{
public:
    virtual ~CDV_VrimGraphtecCommand() = default;
    virtual CDV_VrimGraphtecCommand* Clone() const = 0;
    virtual int Kind() const = 0;
};

class CDV_VrimGraphtecCommandMove : public CDV_VrimGraphtecCommand
{
public:
    CDV_VrimGraphtecCommandMove(double x, double y) : m_dX(x), m_dY(y) {}
    CDV_VrimGraphtecCommand* Clone() const override { return new CDV_VrimGraphtecCommandMove(*this); }
    int Kind() const override { return kVrimGraphtecMove; }
    double m_dX, m_dY;
};

class CDV_VrimGraphtecCommandCutLine : public CDV_VrimGraphtecCommand
{
public:
    CDV_VrimGraphtecCommandCutLine(double x0, double y0, double x1, double y1) : m_dX0(x0), m_dY0(y0), m_dX1(x1), m_dY1(y1) {}
    CDV_VrimGraphtecCommand* Clone() const override { return new CDV_VrimGraphtecCommandCutLine(*this); }
    int Kind() const override { return kVrimGraphtecCutLine; }
    double m_dX0, m_dY0, m_dX1, m_dY1;
};

// A cubic that flattens itself when made: n = L / 20 points (4 when that is below 3).
class CDV_VrimGraphtecCommandCutCurve : public CDV_VrimGraphtecCommand
{
public:
    CDV_VrimGraphtecCommandCutCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                                    double y3);
    // The four points without flattened points.
    CDV_VrimGraphtecCommand* Clone() const override;
    int Kind() const override { return kVrimGraphtecCutCurve; }
    CDV_Point m_p[4];
    std::vector<CDV_Point> m_vFlattened;

private:
    CDV_VrimGraphtecCommandCutCurve() = default;
};

class CDV_VrimGraphtecCommandEndCut : public CDV_VrimGraphtecCommand
{
public:
    CDV_VrimGraphtecCommand* Clone() const override { return new CDV_VrimGraphtecCommandEndCut; }
    int Kind() const override { return kVrimGraphtecEndCut; }
};

class CDV_VrimGraphtecCommandList
{
public:
    CDV_VrimGraphtecCommandList() = default;
    CDV_VrimGraphtecCommandList(const CDV_VrimGraphtecCommandList&) = delete;
    CDV_VrimGraphtecCommandList& operator=(const CDV_VrimGraphtecCommandList&) = delete;
    ~CDV_VrimGraphtecCommandList() { Clear(); }

    // Appends a record (taken over); null changes nothing.
    void Add(CDV_VrimGraphtecCommand* record);
    void Clear();
    // Mirrors every move target, line end and curve (flattened points, then the four points)
    // about (cx, cy); every coordinate is truncated toward zero.
    void MirrorAbout(bool mirrorX, bool mirrorY, double cx, double cy);
    size_t GetCount() const { return m_vRecords.size(); }

    std::vector<CDV_VrimGraphtecCommand*> m_vRecords;  // owned
    CDV_VrimGraphtecCommand* m_pLast = nullptr;
};
