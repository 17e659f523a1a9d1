#include "cutters/families/CDV_VrimCutter_Ssk.h"

#include "cutters/regmarks/CDV_VrimCutCorrection.h"

const TDV_VrimFamilyRow kVrimSskFamilyRow = {124, "SSK", nullptr, "ssk", "CDV_VrimDeviceGraphtec", 97, 3,
                                             1, 110, 1, 33};

CDV_VrimCutter_Ssk::CDV_VrimCutter_Ssk() : m_Designtech(this, "Designtech 60")
{
    SetRow(kVrimSskFamilyRow);
    AddSettings(&m_Designtech);
    m_pFallback = &m_Designtech;
}

CDV_VrimCutter_Ssk::~CDV_VrimCutter_Ssk() = default;

void CDV_VrimCutter_Ssk::GetSpeedRange(int64_t& min, int64_t& max)
{
    CDV_VrimTableCutter::GetSpeedRange(min, max);
    if (m_nSubModelIndex != 0)
        max = 10;
}

void CDV_VrimCutter_Ssk::FlipOrigin(double& x, double& y)
{
    const CDV_VrimPageRotation& page = GetPageRotation();
    CDV_VrimCutterSettings* settings = GetCurrentSettings();
    const double ux = static_cast<double>(settings->m_nUnitsPerInchX);
    const double uy = static_cast<double>(settings->m_nUnitsPerInchY);
    const double oldX = x;
    if (page.m_nRotation == 0) {
        x = y;
        y = ux * page.m_dWidth - oldX;
    } else {
        x = ux * page.m_dHeight - oldX;
        y = uy * page.m_dWidth - y;
    }
}
