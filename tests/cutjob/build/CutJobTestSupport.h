// Fakes shared by the cut job tests: a tool record with passes and blade values, and an
// identity cutter mapping.
#pragma once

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

}  // namespace cutjobtest
