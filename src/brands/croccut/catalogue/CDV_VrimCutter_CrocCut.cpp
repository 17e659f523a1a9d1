#include "brands/croccut/internal/CDV_VrimCutter_CrocCut.h"

#include "brands/croccut/internal/CDV_VrimCutterSettings_CrocCut.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"

namespace {

const TDV_VrimFamilyRow& CrocCutFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimFamilyRow(24, "Croc-Cut", "croccut", VrimDeviceOf<EDV_VrimDeviceClass::CrocCut>, 20, 3,
                                        TDV_VrimValueRange{1, 19}, TDV_VrimValueRange{1, 255},
                                        {VrimRecord<CDV_VrimCutterSettings_CrocCut>("Croc-Cut")});
    r.m_pszSpeedUnit = "mm/s";
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_CrocCut::CDV_VrimCutter_CrocCut() : CDV_VrimTableCutter(CrocCutFamilyRow()) {}

bool RegisterCrocCutCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_CrocCut(); });
  return RegisterCutterFamily(
      24, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak, .m_bHpglAutoPrintCut = true});  // Croc-Cut
}
