// The Silhouette command family: moves, lines, curves with their flattened points, path ends
// and tool changes, which the GPGL devices walk and write themselves.
#pragma once

#include "cutcommands/CDV_VrimCommandBase.h"
#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "geometry/CDV_Point.h"

class CDV_VrimSilhouetteCommand : public CDV_VrimCommandBase
{
};

class CDV_VrimSilhouetteCommandMoveData : public CDV_VrimSilhouetteCommand
{
public:
    double m_dX = 0.0;
    double m_dY = 0.0;
};
class CDV_VrimSilhouetteCommandLineData : public CDV_VrimSilhouetteCommand
{
public:
    double m_dX0 = 0.0, m_dY0 = 0.0, m_dX1 = 0.0, m_dY1 = 0.0;
};
class CDV_VrimSilhouetteCommandToolData : public CDV_VrimSilhouetteCommand
{
public:
    CDV_VrimBuilderToolData* m_pToolData = nullptr;  // not owned
};

using CDV_VrimSilhouetteCommandMove = TDV_VrimValueCommand<CDV_VrimCommandKind::Move, CDV_VrimSilhouetteCommandMoveData>;
using CDV_VrimSilhouetteCommandCutLine = TDV_VrimValueCommand<CDV_VrimCommandKind::CutLine, CDV_VrimSilhouetteCommandLineData>;
using CDV_VrimSilhouetteCommandEndCut = TDV_VrimValueCommand<CDV_VrimCommandKind::EndCut, CDV_VrimSilhouetteCommand>;
using CDV_VrimSilhouetteCommandCutToolData =
    TDV_VrimValueCommand<CDV_VrimCommandKind::CutToolData, CDV_VrimSilhouetteCommandToolData>;

// A cubic: start, two control points, end, and the points it is flattened into.
class CDV_VrimSilhouetteCommandCutCurve : public CDV_VrimSilhouetteCommand
{
public:
    CDV_VrimSilhouetteCommandCutCurve() = default;
    // Stores the four points and flattens the curve (pieces above 200 units are halved first,
    // then L / 12 points per piece).
    CDV_VrimSilhouetteCommandCutCurve(const CDV_Point& p0, const CDV_Point& p1, const CDV_Point& p2,
                                      const CDV_Point& p3);
    int Kind() const override { return CDV_VrimCommandKind::CutCurve; }
    // The four points without flattened points.
    CDV_VrimCommandBase* Clone() const override;

    CDV_Point m_p[4];
    std::vector<CDV_Point> m_vFlattened;
};

class CDV_VrimSilhouetteCommandList : public CDV_VrimCommandBaseList
{
public:
    using CDV_VrimCommandBaseList::CDV_VrimCommandBaseList;
    void Add(CDV_VrimCommandBase* record) { Append(record); }
};

class CDV_VrimSilhouetteCommandBuilder : public CDV_VrimCommandBuilderBase
{
public:
    explicit CDV_VrimSilhouetteCommandBuilder(const CDV_VrimCutterSettings* settings);
    ~CDV_VrimSilhouetteCommandBuilder() override;

    void Reset() override { m_List.Clear(); }
    bool Begin() override;
    void SetToolData(CDV_VrimBuilderToolData* tool) override;
    void Move(double x, double y) override;
    void CutLine(double x0, double y0, double x1, double y1) override;
    void CutCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) override;
    void EndPath(bool closed) override;
    void Mirror(bool mirrorX, bool mirrorY) override;
    int64_t GetCommandCount() override { return static_cast<int64_t>(m_List.GetCount()); }

    CDV_VrimSilhouetteCommandList m_List;
};
