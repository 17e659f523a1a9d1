#include "projectfile/CDV_VrimJurnLatticeHooks.h"

#include "document/fills/CDV_VrimFillSettings.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"

void InstallJurnLatticeHooks()
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    hooks.newLattice = [] {
        CDV_VrimLatticeSettings* settings = new CDV_VrimLatticeSettings();
        InitLatticeSettings(*settings);
        return settings;
    };
    hooks.getLattice = [](const CDV_VrimLatticeSettings& record, CDV_VrimJurnLatticeValues& values) {
        values.lines = record.m_nLines;
        values.width = record.m_dLineWidth;
        values.gap = record.m_dGap;
        values.angle = record.m_dAngle;
        values.rotation = record.m_dRotation;
        values.invert = record.m_bInvert != 0;
    };
    hooks.setLattice = [](const CDV_VrimJurnLatticeValues& values, CDV_VrimLatticeSettings& record) {
        record.m_nLines = values.lines;
        record.m_dLineWidth = values.width;
        record.m_dGap = values.gap;
        record.m_dAngle = values.angle;
        record.m_dRotation = values.rotation;
        record.m_bInvert = values.invert ? 1 : 0;
        record.Clamp();
    };
}
