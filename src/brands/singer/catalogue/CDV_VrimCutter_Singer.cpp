#include "brands/singer/internal/CDV_VrimCutter_Singer.h"

#include <utility>

#include "brands/singer/internal/CDV_VrimCutterSettings_Singer.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace {

const TDV_VrimFamilyRow& SingerFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 116;
    r.m_pszDisplayName = "Singer";
    r.m_pszKey = "singer";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Singer>;
    r.m_nOriginCorner = 0;
    r.m_nMatLogo = 33;
    r.m_SpeedRange = TDV_VrimValueRange{100, 500};
    r.m_ForceRange = TDV_VrimValueRange{100, 1400};
    r.m_vecRecords = {{"Momento", VrimMakeSettings<CDV_VrimCutterSettings_Singer>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Singer::CDV_VrimCutter_Singer() : CDV_VrimOwnUsbIdsFamily(SingerFamilyRow(), {{0x0483, 0x5750}}) {}

void CDV_VrimCutter_Singer::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& mat = GetPageRotation();
  if (mat.m_nRotation == 0)
    y = mat.m_dHeight * GetUnitsY() - y;
  else
    std::swap(x, y);
}

bool RegisterSingerCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Singer(); });
  return RegisterCutterFamily(116, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                                    .m_Wizard = EDV_VrimPrintCutWizard::None,
                                    .m_bHpglAutoPrintCut = true});
}
