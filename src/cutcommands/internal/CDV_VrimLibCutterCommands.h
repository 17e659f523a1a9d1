// The LibCutter record family: moves, lines, curves, the arc starts and continuations, and the
// path end. Coordinates are device units (404 per inch for this family).
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/CDV_Point.h"

// The values are what GetKind returns, so code holding a base pointer can tell the records apart
// without a cast. The enum is unscoped with int beneath it, so its names convert to the int result
// by themselves.
enum : int
{
    kVrimLibCutterMove = 1,
    kVrimLibCutterCutLine = 2,
    kVrimLibCutterCutCurve = 3,
    kVrimLibCutterCutLineStart = 4,
    kVrimLibCutterCutLineStartStraight = 5,
    kVrimLibCutterCutLineContinue = 6,
    kVrimLibCutterFinished = 7,
    kVrimLibCutterStartCut = 8,
    kVrimLibCutterEndCut = 9,
};

// Records are handled through this base, so a copy has to go through Clone: copying by way of the
// base type would lose the derived fields.
class CDV_VrimLibCutterCommand
{
public:
    // Virtual because the curve and arc records hold vectors, which must be released when a record
    // is deleted through a base pointer.
    virtual ~CDV_VrimLibCutterCommand() = default;
    // A copy of the record, owned by the caller.
    virtual CDV_VrimLibCutterCommand* Clone() const = 0;
    virtual int GetKind() const = 0;
};

// Carries the target alone; where the move starts is not part of the record.
class CDV_VrimLibCutterCommandMove : public CDV_VrimLibCutterCommand
{
public:
    CDV_VrimLibCutterCommandMove(double x, double y) : m_pt(x, y) {}
    CDV_VrimLibCutterCommand* Clone() const override { return new CDV_VrimLibCutterCommandMove(*this); }
    int GetKind() const override { return kVrimLibCutterMove; }
    CDV_Point m_pt;
};

// Holds both ends, so a line can be read without looking at the record before it.
class CDV_VrimLibCutterCommandCutLine : public CDV_VrimLibCutterCommand
{
public:
    CDV_VrimLibCutterCommandCutLine(double x0, double y0, double x1, double y1) : m_ptStart(x0, y0), m_ptEnd(x1, y1) {}
    CDV_VrimLibCutterCommand* Clone() const override { return new CDV_VrimLibCutterCommandCutLine(*this); }
    int GetKind() const override { return kVrimLibCutterCutLine; }
    CDV_Point m_ptStart, m_ptEnd;
};

// The four control points; the point vector is never filled and a clone leaves it empty.
class CDV_VrimLibCutterCommandCutCurve : public CDV_VrimLibCutterCommand
{
public:
    CDV_VrimLibCutterCommandCutCurve(const CDV_Point& p0, const CDV_Point& p1, const CDV_Point& p2, const CDV_Point& p3)
        : m_p{p0, p1, p2, p3}
    {
    }
    // Goes through the four-point constructor instead of the copy constructor, which would take
    // m_vPoints along.
    CDV_VrimLibCutterCommand* Clone() const override
    {
        return new CDV_VrimLibCutterCommandCutCurve(m_p[0], m_p[1], m_p[2], m_p[3]);
    }
    int GetKind() const override { return kVrimLibCutterCutCurve; }
    CDV_Point m_p[4];
    std::vector<CDV_Point> m_vPoints;
};

// An arc from `from` to `to` about the centre, with its points every 20 degrees after the start
// angle, then the end point.
class CDV_VrimLibCutterArcCommand : public CDV_VrimLibCutterCommand
{
public:
    // Fills m_vArc as well, so a new record is complete. The fields are public, but changing an
    // end, the centre or the radius afterwards does not rebuild the points.
    CDV_VrimLibCutterArcCommand(const CDV_Point& from, const CDV_Point& to, const CDV_Point& centre, double radius);
    CDV_Point m_ptFrom, m_ptTo, m_ptCentre;
    double m_dRadius;
    // Derived from the four values above; the last entry is meant to be the arc's end.
    std::vector<CDV_Point> m_vArc;
};

// Shares its data and constructor with the continuing arc and differs from it in GetKind and in
// the type that Clone makes.
class CDV_VrimLibCutterCommandCutLineStart : public CDV_VrimLibCutterArcCommand
{
public:
    using CDV_VrimLibCutterArcCommand::CDV_VrimLibCutterArcCommand;
    CDV_VrimLibCutterCommand* Clone() const override
    {
        // Clone works the arc out again from the stored values, so a direct change to m_vArc is
        // not carried into the copy.
        return new CDV_VrimLibCutterCommandCutLineStart(m_ptFrom, m_ptTo, m_ptCentre, m_dRadius);
    }
    int GetKind() const override { return kVrimLibCutterCutLineStart; }
};

// A separate type, so that an arc that carries on a cut can be told by its kind from one that
// starts it.
class CDV_VrimLibCutterCommandCutLineContinue : public CDV_VrimLibCutterArcCommand
{
public:
    using CDV_VrimLibCutterArcCommand::CDV_VrimLibCutterArcCommand;
    CDV_VrimLibCutterCommand* Clone() const override
    {
        return new CDV_VrimLibCutterCommandCutLineContinue(m_ptFrom, m_ptTo, m_ptCentre, m_dRadius);
    }
    int GetKind() const override { return kVrimLibCutterCutLineContinue; }
};

// The start without an arc: it derives from the base itself, so it has no centre, radius or
// m_vArc, and code that casts to the arc type must not expect to find it there.
class CDV_VrimLibCutterCommandCutLineStartStraight : public CDV_VrimLibCutterCommand
{
public:
    CDV_VrimLibCutterCommandCutLineStartStraight(const CDV_Point& from, const CDV_Point& to) : m_ptFrom(from), m_ptTo(to) {}
    CDV_VrimLibCutterCommand* Clone() const override { return new CDV_VrimLibCutterCommandCutLineStartStraight(*this); }
    int GetKind() const override { return kVrimLibCutterCutLineStartStraight; }
    CDV_Point m_ptFrom, m_ptTo;
};

// Has no fields, so a new object is already a full copy.
class CDV_VrimLibCutterCommandFinished : public CDV_VrimLibCutterCommand
{
public:
    CDV_VrimLibCutterCommand* Clone() const override { return new CDV_VrimLibCutterCommandFinished; }
    int GetKind() const override { return kVrimLibCutterFinished; }
};

// Both points are copied by value, so the record does not depend on the caller's points staying
// alive.
class CDV_VrimLibCutterCommandStartCut : public CDV_VrimLibCutterCommand
{
public:
    CDV_VrimLibCutterCommandStartCut(const CDV_Point& a, const CDV_Point& b) : m_pt{a, b} {}
    CDV_VrimLibCutterCommand* Clone() const override { return new CDV_VrimLibCutterCommandStartCut(*this); }
    int GetKind() const override { return kVrimLibCutterStartCut; }
    CDV_Point m_pt[2];
};

// Ends a path; the value it carries is not read.
class CDV_VrimLibCutterCommandEndCut : public CDV_VrimLibCutterCommand
{
public:
    // The copy constructor is used here so that the sixteen bytes go along with the clone.
    CDV_VrimLibCutterCommand* Clone() const override { return new CDV_VrimLibCutterCommandEndCut(*this); }
    int GetKind() const override { return kVrimLibCutterEndCut; }
    uint8_t m_Value[16] = {};
};
