// Fakes shared by the cut job tests: a tool record with passes and blade values, and an
// identity cutter mapping.
#pragma once

#include <string>
#include <vector>

#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutcommands/internal/CDV_VrimCutToolAccess.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "geometry/CDV_PathCommands.h"

namespace cutjobtest {

// Stands in for a tool record by handing back the pass count and blade values it was built with.
// The fields are public and read at call time, so a test may change them after construction and
// the next query sees the new values. The defaults are one pass with zero offset and overcut.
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

// Hands coordinates through unchanged, so expected machine points can be written in the same
// numbers as the input.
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
    FakeCutter(int corner = 1, int64_t tools = 1) : m_nCorner(corner), m_nTools(tools)
    {
        for (int64_t i = 0; i < 2; ++i) {
            m_Cut[i].m_nToolIndex = m_Draw[i].m_nToolIndex = i;
            m_Draw[i].m_nKind = kVrimToolDraw;
        }
    }
    // Never null: index 1 gives the second record and every other index, such as -1 or 5, falls
    // back to the first.
    CDV_VrimCutterSettingsToolData* GetCutToolData(int64_t i) override { return &m_Cut[i == 1 ? 1 : 0]; }
    CDV_VrimCutterSettingsToolData* GetDrawToolData(int64_t i) override { return &m_Draw[i == 1 ? 1 : 0]; }
    CDV_VrimCutterSettingsToolData* GetActiveToolData(int64_t i) override
    {
        // Unlike the two getters above, an index outside 0 and 1 gives null here, even when the
        // reported tool count is larger.
        if (i < 0 || i > 1)
            return nullptr;
        return m_nSelector[i] ? &m_Draw[i] : &m_Cut[i];
    }
    bool HasSettings() override { return m_bHasSettings; }
    bool SplitsPenJobs() override { return m_bSplitPens; }
    bool SplitsFirstToolPenJobsOnly() override { return m_bFirstToolPens; }
    bool MergesCutObjects() override { return m_bMerge; }
    CDV_VrimCutterSettingsToolData m_Cut[2] = {{nullptr, 0, kVrimToolCut}, {nullptr, 1, kVrimToolCut}};
    CDV_VrimCutterSettingsToolData m_Draw[2] = {{nullptr, 0, kVrimToolDraw}, {nullptr, 1, kVrimToolDraw}};
    // With these defaults GetActiveToolData(0) gives m_Cut[0] and GetActiveToolData(1) gives
    // m_Draw[1].
    int m_nSelector[2] = {0, 1};  // tool 1 uses its draw record
    bool m_bHasSettings = true;
    bool m_bSplitPens = false;
    bool m_bFirstToolPens = false;
    bool m_bMerge = false;
    void MapToMachine(double x, double y, double& X, double& Y) override
    {
        X = x;
        Y = y;
    }
    void AdjustMachinePoint(double&, double&) override {}
    int GetOriginCorner() override { return m_nCorner; }
    int64_t GetToolCount() override { return m_nTools; }
    // Compares addresses, not contents; the first match wins for a repeated preset, and -1 means
    // it is not in the list.
    int64_t MaterialPresetIndexOf(const CDV_VrimCutMaterialPreset* preset) override
    {
        for (size_t i = 0; i < m_vPresets.size(); ++i)
            if (m_vPresets[i] == preset)
                return static_cast<int64_t>(i);
        return -1;
    }
    const CDV_VrimCutMaterialPreset* MaterialPresetAt(int64_t i) override
    {
        // The sign is checked before the cast to size_t, so the -1 of a failed lookup comes back
        // as null.
        return i >= 0 && i < static_cast<int64_t>(m_vPresets.size()) ? m_vPresets[static_cast<size_t>(i)] : nullptr;
    }
    int m_nCorner;
    // Only reported by GetToolCount; the record arrays keep two entries whatever its value.
    int64_t m_nTools;
    // Plain pointers that are not deleted here, so the presets must outlive their use through this
    // cutter.
    std::vector<const CDV_VrimCutMaterialPreset*> m_vPresets;
};

}  // namespace cutjobtest
