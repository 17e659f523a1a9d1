// The command builder of the Graphtec runs: one record per move, line and curve (curves flatten
// themselves), an end-cut record per path; the Graphtec device walks the list.
#pragma once

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/internal/CDV_VrimGraphtecCommands.h"

class CDV_VrimGraphtecCommandBuilder : public CDV_VrimCommandBuilderBase
{
public:
    explicit CDV_VrimGraphtecCommandBuilder(const CDV_VrimCutterSettings* settings);
    ~CDV_VrimGraphtecCommandBuilder() override = default;

    void Reset() override { m_List.Clear(); }
    // Empties the list and starts the bounding box afresh.
    bool Begin() override;
    void Move(double x, double y) override;
    // Only the end point widens the bounding box.
    void CutLine(double x0, double y0, double x1, double y1) override;
    void CutCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) override;
    // An end-cut record, unless nothing was added yet.
    void EndPath(bool closed) override;
    // Mirrors about the centre of the bounding box; nothing when neither flag is set.
    void Mirror(bool mirrorX, bool mirrorY) override;
    int64_t GetCommandCount() override { return static_cast<int64_t>(m_List.GetCount()); }

    CDV_VrimGraphtecCommandList m_List;
};
