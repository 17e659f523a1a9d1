#include "cutters/internal/families/CDV_VrimCutter_Ssk.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ssk.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace {

const TDV_VrimFamilyRow& SskRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 124;
    r.m_pszDisplayName = "SSK";
    r.m_pszKey = "ssk";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Graphtec>;
    r.m_nOriginCorner = 3;
    r.m_nMatLogo = 97;
    r.m_SpeedRange = TDV_VrimValueRange{1, 110};
    r.m_ForceRange = TDV_VrimValueRange{1, 33};
    r.m_vecRecords = {{"Designtech 60", VrimMakeSettings<CDV_VrimCutterSettings_Ssk>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Ssk::CDV_VrimCutter_Ssk() : CDV_VrimTableCutter(SskRow()) {}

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
  if (page.m_nRotation == 0)
  {
    x = y;
    y = ux * page.m_dWidth - oldX;
  }
  else
  {
    x = ux * page.m_dHeight - oldX;
    y = uy * page.m_dWidth - y;
  }
}

void RegisterSskFamilyTraits()
{
  RegisterCutterFamily(kVrimFamilySsk, {.m_CutWindow = EDV_VrimCutWindow::Graphtec,
                                        .m_RunSteps = kVrimWindowedRunSteps,
                                        .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                        .m_Wizard = EDV_VrimPrintCutWizard::None,
                                        .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Graphtec});  // SSK
}
