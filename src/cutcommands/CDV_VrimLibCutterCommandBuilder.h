// The command builder of the LibCutter runs: moves, lines and curves as they come; a closed path
// gets its beginning repeated as an overcut of at least 200 units, and every path ends with an
// EndCut record.
#pragma once

#include <vector>

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "cutcommands/internal/CDV_VrimLibCutterCommands.h"

// The overcut length of a closed path (device units).
constexpr double kLibCutterOvercut = 200.0;

class CDV_VrimLibCutterCommandBuilder : public CDV_VrimCommandBuilderBase
{
public:
    explicit CDV_VrimLibCutterCommandBuilder(const CDV_VrimCutterSettings* settings);
    ~CDV_VrimLibCutterCommandBuilder() override;
    CDV_VrimLibCutterCommandBuilder(const CDV_VrimLibCutterCommandBuilder&) = delete;
    CDV_VrimLibCutterCommandBuilder& operator=(const CDV_VrimLibCutterCommandBuilder&) = delete;

    void Reset() override;
    bool Begin() override;
    void Move(double x, double y) override;
    void CutLine(double x0, double y0, double x1, double y1) override;
    void CutCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) override;
    void EndPath(bool closed) override;
    int64_t GetCommandCount() override { return static_cast<int64_t>(m_Records.size()); }

    std::vector<CDV_VrimLibCutterCommand*> m_Records;  // owned
    CDV_VrimLibCutterCommand* m_pLastRecord = nullptr;  // the last appended
    CDV_VrimLibCutterCommandMove* m_pLastMove = nullptr;  // one of m_Records

private:
    void Add(CDV_VrimLibCutterCommand* record);
};
