#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

CDV_VrimCutterSettings_Hpgl::CDV_VrimCutterSettings_Hpgl(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings(cutter, modelName)
{
}

void CDV_VrimCutterSettings_Hpgl::SetDefaults(uint64_t flags)
{
    m_nDefaultLaserOffsetX = 572;
    m_nDefaultLaserOffsetY = 952;
    if (flags & kVrimDefaultsLaserOffset) {
        m_nLaserOffsetX = 572;
        m_nLaserOffsetY = 952;
    }
    SetHpglGroups(flags, 1016, false);
    if (flags & kVrimDefaultsPorts)
        ResetPorts({{kVrimPortSlotUsb, kVrimPortUsb},
                    {kVrimPortSlotSerial, kVrimPortSerial},
                    {kVrimPortSlotParallel, kVrimPortParallel},
                    {kVrimPortSlotBluetooth, kVrimPortBluetooth},
                    {kVrimPortSlotLocalNet, kVrimPortLocalNet}});
    if (flags & kVrimDefaultsLine)
        SetLineDefaults(9600, kVrimLineHardwareHandshake);
}

void CDV_VrimCutterSettings_Hpgl::SetHpglGroups(uint64_t flags, int64_t units, bool softwareSpeed)
{
    if (flags & kVrimDefaultsUnits)
        m_nUnitsPerInchDefault = m_nUnitsPerInchX = m_nUnitsPerInchY = units;
    if (flags & kVrimDefaultsOriginOffset)
        m_nOriginOffsetX = m_nOriginOffsetY = 0;
    if (flags & kVrimDefaultsBladeComp) {
        m_nBladeCompWidth = 28;
        m_nBladeCompMinAngle = 33;
    }
    if (flags & kVrimDefaultsJob)
        m_bUseSoftwareSpeed = softwareSpeed;
    if (flags & kVrimDefaultsCutMode)
        m_nCutMode = 0;
}
