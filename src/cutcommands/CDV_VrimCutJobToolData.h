// The tool data a design object is cut with in one job: a tool record of the cutter settings,
// owned, seen by the path emitter as its pass count and by the HP-GL list as its blade values.
#pragma once

#include "cutcommands/internal/CDV_VrimCutToolAccess.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"

class CDV_VrimCutJobToolData : public CDV_VrimToolPasses, public CDV_VrimBladeToolData
{
public:
    // A record of the settings (null allowed) for tool 0 of the given kind.
    explicit CDV_VrimCutJobToolData(CDV_VrimCutterSettings* settings, int32_t kind = kVrimToolCut)
        : m_Record(settings, 0, kind)
    {
    }
    int64_t GetMultic() const override { return m_Record.m_nPasses; }
    void GetBladeValues(double& offset, double& overcut) const override
    {
        offset = m_Record.m_dBladeOffset;
        overcut = m_Record.m_dOvercut;
    }
    // The tool record behind a builder's tool data, or null.
    static CDV_VrimCutterSettingsToolData* RecordOf(CDV_VrimToolPasses* tool)
    {
        auto* t = dynamic_cast<CDV_VrimCutJobToolData*>(tool);
        return t ? &t->m_Record : nullptr;
    }

    CDV_VrimCutterSettingsToolData m_Record;
};
