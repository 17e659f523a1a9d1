// The lattice record's plain operations.
#include "document/fills/CDV_VrimFillSettings.h"

// Copies from a fresh record, so the starting values are defined only by the class.
void InitLatticeSettings(CDV_VrimLatticeSettings& settings)
{
    CopyLatticeSettings(settings, CDV_VrimLatticeSettings());
}

// Lists its fields one by one; a new field has to be added here and in LatticeSettingsEqual.
void CopyLatticeSettings(CDV_VrimLatticeSettings& target, const CDV_VrimLatticeSettings& source)
{
    target.m_dLineWidth = source.m_dLineWidth;
    target.m_dGap = source.m_dGap;
    target.m_dAngle = source.m_dAngle;
    target.m_dRotation = source.m_dRotation;
    target.m_bInvert = source.m_bInvert;
    target.m_nLines = source.m_nLines;
}

// Compares doubles exactly, so the smallest rounding difference counts as a change.
bool LatticeSettingsEqual(const CDV_VrimLatticeSettings& a, const CDV_VrimLatticeSettings& b)
{
    return a.m_dLineWidth == b.m_dLineWidth && a.m_dGap == b.m_dGap && a.m_dAngle == b.m_dAngle &&
           a.m_dRotation == b.m_dRotation && a.m_bInvert == b.m_bInvert && a.m_nLines == b.m_nLines;
}
