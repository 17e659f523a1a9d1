// The command builder of the Ecraft runs: moves, lines, curves (fitted with arcs and lines above
// 24 units, else sent as one curve record) and the two tool actions.
#pragma once

#include <vector>

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "brands/ecraft/internal/CDV_VrimEcraftCommands.h"

// Curves longer than this are fitted with arcs.
constexpr double kEcraftArcFitThreshold = 24.0;

class CDV_VrimEcraftCommandBuilder : public CDV_VrimCommandBuilderBase
{
public:
    // Selects the arc fitting's mode 1.
    explicit CDV_VrimEcraftCommandBuilder(const CDV_VrimCutterSettings* settings);
    ~CDV_VrimEcraftCommandBuilder() override;
    CDV_VrimEcraftCommandBuilder(const CDV_VrimEcraftCommandBuilder&) = delete;
    CDV_VrimEcraftCommandBuilder& operator=(const CDV_VrimEcraftCommandBuilder&) = delete;

    void Reset() override;
    bool Begin() override;
    void CutActionDraw() override { Add(new CDV_VrimEcraftCommandCutActionDraw); }
    void CutActionCut() override { Add(new CDV_VrimEcraftCommandCutActionCut); }
    void Move(double x, double y) override;
    void CutLine(double x0, double y0, double x1, double y1) override;
    void CutCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) override;
    // Mirrors moves, line ends and arcs about the centre of what was added; curves stay.
    void Mirror(bool mirrorX, bool mirrorY) override;
    int64_t GetCommandCount() override { return static_cast<int64_t>(m_Records.size()); }

    std::vector<CDV_VrimEcraftCommand*> m_Records;  // owned

private:
    void Add(CDV_VrimEcraftCommand* record) { m_Records.push_back(record); }
};
