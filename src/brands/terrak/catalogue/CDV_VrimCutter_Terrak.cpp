/*
 * Describes the Terrak and TESSUN families and enters them in the catalogue. Each family has one
 * static row with its code, device, value ranges and model records, and its cutter class passes
 * that row and the list names to the shared base. RegisterTerrakCatalogue adds the constructors
 * first and then the traits, which are looked up by the same family code as the row.
 */
#include "brands/terrak/internal/CDV_VrimCutter_Terrak.h"

#include <utility>

#include "brands/terrak/internal/CDV_VrimCutterSettings_Terrak.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToLiyu.h"

namespace {

TDV_VrimFamilyRow TerrakLineRow(int32_t code, const char* name, const char* key, FDV_VrimDeviceMaker device, int logo,
                                int64_t forceMax, std::vector<TDV_VrimSubModelRow> records)
{
  // Speed runs from 1 to 19 for both families, and SpeedToDevice multiplies by 50, so step 10
  // becomes 500 and the top step 950. Only the force maximum differs: 255 for Terrak, 160 for
  // TESSUN.
  TDV_VrimFamilyRow r = VrimFamilyRow(code, name, key, device, logo, 3, TDV_VrimValueRange{1, 19},
                                      TDV_VrimValueRange{1, forceMax}, std::move(records));
  r.m_pszSpeedUnit = "mm/s";
  return r;
}

const TDV_VrimFamilyRow& TerrakFamilyRow()
{
  // The row is made once, on first use, and each cutter of the family is constructed from it.
  static const TDV_VrimFamilyRow row =
      TerrakLineRow(49, "Terrak", "terrak", VrimDeviceOf<EDV_VrimDeviceClass::Terrak>, 30, 255,
                    {VrimRecord<CDV_VrimCutterSettings_Terrak>("TerrakRx"),
                     VrimRecord<CDV_VrimCutterSettings_TerrakPro>("TerrakRxPro"),
                     VrimRecord<CDV_VrimCutterSettings_Terrak>("TerrakVx")});
  return row;
}

const TDV_VrimFamilyRow& TessunRow()
{
  static const TDV_VrimFamilyRow row =
      TerrakLineRow(67, "TESSUN", "terrak_tessun", VrimDeviceOf<EDV_VrimDeviceClass::Tessun>, 55, 160,
                    {VrimRecord<CDV_VrimCutterSettings_TessunAutoMark>("Tessun"),
                     VrimRecord<CDV_VrimCutterSettings_TessunManual>("TessunManual")});
  return row;
}

}  // namespace

CDV_VrimCutter_Terrak::CDV_VrimCutter_Terrak()
    : CDV_VrimTerrakLineCutter(TerrakFamilyRow(), {"R12/24/48", "R12/24/48 Pro", "V24/48"})
{
}

CDV_VrimCutter_TerrakTessun::CDV_VrimCutter_TerrakTessun()
    : CDV_VrimTerrakLineCutter(TessunRow(), {"TESSUN (AutoMark)", "TESSUN (Manual)"}, true)
{
}

bool RegisterTerrakCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Terrak(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_TerrakTessun(); });
  bool traits = RegisterCutterFamily(kVrimFamilyTerrak, {.m_Frame = EDV_VrimPreviewFrame::SilverBullet,
                                                         .m_bFeedsFromFar = true,
                                                         .m_Calibration = EDV_VrimPrintCutCalibration::Terrak,
                                                         .m_Wizard = EDV_VrimPrintCutWizard::Terrak,
                                                         .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                                         .m_bHpglAutoPrintCut = true});  // Terrak
  // The call comes before && so that the TESSUN traits are registered even when the Terrak ones
  // were refused.
  traits = RegisterCutterFamily(67, {.m_Frame = EDV_VrimPreviewFrame::Tessun,
                                     .m_bFeedsFromFar = true,
                                     .m_Calibration = EDV_VrimPrintCutCalibration::Terrak,
                                     .m_Wizard = EDV_VrimPrintCutWizard::Terrak,
                                     .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                     .m_bHpglAutoPrintCut = true}) &&
           traits;  // TESSUN
  return traits;
}
