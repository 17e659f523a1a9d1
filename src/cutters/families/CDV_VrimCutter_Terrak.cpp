#include "cutters/internal/families/CDV_VrimCutter_Terrak.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include <utility>

#include "cutters/internal/families/CDV_VrimFamilyRowMaking.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_BlackCat.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToLiyu.h"

namespace {

TDV_VrimFamilyRow TerrakLineRow(int32_t code, const char* name, const char* key, FDV_VrimDeviceMaker device, int logo,
                                int64_t forceMax, std::vector<TDV_VrimSubModelRow> records)
{
  TDV_VrimFamilyRow r = VrimListedFamilyRow(code, name, key, device, 3, logo, std::move(records));
  r.m_SpeedRange = TDV_VrimValueRange{1, 19};
  r.m_ForceRange = TDV_VrimValueRange{1, forceMax};
  r.m_pszSpeedUnit = "mm/s";
  return r;
}

const TDV_VrimFamilyRow& TerrakRow()
{
  static const TDV_VrimFamilyRow row =
      TerrakLineRow(49, "Terrak", "terrak", VrimDeviceOf<EDV_VrimDeviceClass::Terrak>, 30, 255,
                    {VrimRecordRow<CDV_VrimCutterSettings_Terrak>("TerrakRx"),
                     VrimRecordRow<CDV_VrimCutterSettings_TerrakPro>("TerrakRxPro"),
                     VrimRecordRow<CDV_VrimCutterSettings_Terrak>("TerrakVx")});
  return row;
}

const TDV_VrimFamilyRow& TessunRow()
{
  static const TDV_VrimFamilyRow row =
      TerrakLineRow(67, "TESSUN", "terrak_tessun", VrimDeviceOf<EDV_VrimDeviceClass::Tessun>, 55, 160,
                    {VrimRecordRow<CDV_VrimCutterSettings_TessunAutoMark>("Tessun"),
                     VrimRecordRow<CDV_VrimCutterSettings_TessunManual>("TessunManual")});
  return row;
}

}  // namespace

CDV_VrimCutter_Terrak::CDV_VrimCutter_Terrak()
    : CDV_VrimTerrakLineCutter(TerrakRow(), {"R12/24/48", "R12/24/48 Pro", "V24/48"})
{
}

CDV_VrimCutter_TerrakTessun::CDV_VrimCutter_TerrakTessun()
    : CDV_VrimTerrakLineCutter(TessunRow(), {"TESSUN (AutoMark)", "TESSUN (Manual)"}, true)
{
}

void RegisterTerrakFamilyTraits()
{
  RegisterCutterFamily(kVrimFamilyTerrak, {.m_Frame = EDV_VrimPreviewFrame::SilverBullet,
                                           .m_bFeedsFromFar = true,
                                           .m_Calibration = EDV_VrimPrintCutCalibration::Terrak,
                                           .m_Wizard = EDV_VrimPrintCutWizard::Terrak,
                                           .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                           .m_bHpglAutoPrintCut = true});  // Terrak
  RegisterCutterFamily(67, {.m_Frame = EDV_VrimPreviewFrame::Tessun,
                            .m_bFeedsFromFar = true,
                            .m_Calibration = EDV_VrimPrintCutCalibration::Terrak,
                            .m_Wizard = EDV_VrimPrintCutWizard::Terrak,
                            .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                            .m_bHpglAutoPrintCut = true});  // TESSUN
}
