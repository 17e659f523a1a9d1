// Fakes shared by the cut job tests: a tool record with passes and blade values, and an
// identity cutter mapping.
#pragma once

#include <string>
#include <vector>

#include "cutjob/build/CDV_VrimCutJobCutter.h"
#include "cutjob/build/CDV_VrimCutToolAccess.h"
#include "geometry/CDV_PathCommands.h"

namespace cutjobtest {

class FakeTool : public CDV_VrimToolPasses, public CDV_VrimBladeToolData
{
public:
    explicit FakeTool(int64_t passes = 1, double offset = 0.0, double overcut = 0.0)
        : m_nPasses(passes), m_dOffset(offset), m_dOvercut(overcut)
    {
    }
    int64_t GetMultic() const override { return m_nPasses; }
    void GetBladeValues(double& offset, double& overcut) const override
    {
        offset = m_dOffset;
        overcut = m_dOvercut;
    }
    int64_t m_nPasses;
    double m_dOffset;
    double m_dOvercut;
};

class IdentityMapping : public CDV_VrimCutterMapping
{
public:
    void MapToMachine(double x, double y, double& X, double& Y) override
    {
        X = x;
        Y = y;
    }
    void AdjustMachinePoint(double&, double&) override {}
};

// A cutter with an identity mapping, an origin corner, a tool count and no material presets
// unless given some.
class FakeCutter : public CDV_VrimCutJobCutter
{
public:
    FakeCutter(int corner = 1, int64_t tools = 1) : m_nCorner(corner), m_nTools(tools) {}
    void MapToMachine(double x, double y, double& X, double& Y) override
    {
        X = x;
        Y = y;
    }
    void AdjustMachinePoint(double&, double&) override {}
    int GetOriginCorner() override { return m_nCorner; }
    int64_t GetToolCount() override { return m_nTools; }
    int64_t MaterialPresetIndexOf(const CDV_VrimCutMaterialPreset* preset) override
    {
        for (size_t i = 0; i < m_vPresets.size(); ++i)
            if (m_vPresets[i] == preset)
                return static_cast<int64_t>(i);
        return -1;
    }
    const CDV_VrimCutMaterialPreset* MaterialPresetAt(int64_t i) override
    {
        return i >= 0 && i < static_cast<int64_t>(m_vPresets.size()) ? m_vPresets[static_cast<size_t>(i)] : nullptr;
    }
    int m_nCorner;
    int64_t m_nTools;
    std::vector<const CDV_VrimCutMaterialPreset*> m_vPresets;
};

}  // namespace cutjobtest
