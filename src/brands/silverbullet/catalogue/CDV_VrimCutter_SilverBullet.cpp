#include "brands/silverbullet/internal/CDV_VrimCutter_SilverBullet.h"

#include "brands/silverbullet/internal/CDV_VrimCutterSettings_SilverBullet.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"

namespace {

const TDV_VrimFamilyRow& SilverBulletFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 121;
    r.m_pszDisplayName = "Silver Bullet";
    r.m_pszKey = "silverbullet";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::SilverBullet>;
    r.m_nOriginCorner = 3;
    r.m_nMatLogo = 95;
    r.m_SpeedRange = TDV_VrimValueRange{1, 167};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_pszSpeedUnit = "mm/s";
    r.m_vecRecords = {{"Professional", VrimMakeSettings<CDV_VrimCutterSettings_SilverBullet>},
                      {"Platinum Pro", VrimMakeSettings<CDV_VrimCutterSettings_SilverBulletPlatinumPro>}};
    r.m_vecRegistration = {0, 1};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_SilverBullet::CDV_VrimCutter_SilverBullet() : CDV_VrimTableCutter(SilverBulletFamilyRow()) {}

int64_t CDV_VrimCutter_SilverBullet::SpeedToDevice(int64_t value)
{
  return value <= 9 ? value + 1 : 5 * value - 35;
}

int64_t CDV_VrimCutter_SilverBullet::SpeedFromDevice(int64_t value)
{
  if (value <= 10)
    return value - 1;
  return static_cast<int64_t>(static_cast<uint64_t>(value - 10) / 5u) + 9;
}

bool RegisterSilverBulletCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilverBullet(); });
  return RegisterCutterFamily(121, {.m_Frame = EDV_VrimPreviewFrame::SilverBullet,
                                    .m_bFeedsFromFar = true,
                                    .m_Calibration = EDV_VrimPrintCutCalibration::SilverBullet,
                                    .m_Wizard = EDV_VrimPrintCutWizard::SilverBullet,
                                    .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                    .m_bHpglAutoPrintCut = true});  // Silver Bullet
}
