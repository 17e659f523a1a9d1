#include "cutters/families/CDV_VrimCutter_Workhorse.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"

namespace {

const TDV_VrimFamilyRow& WorkhorseFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimFamilyRow(142, "Workhorse", "workhorse", VrimDeviceOf<EDV_VrimDeviceClass::Saga>, 33, 3,
                                        TDV_VrimValueRange{1, 19}, TDV_VrimValueRange{1, 255},
                                        {VrimRecord<CDV_VrimCutterSettings_Saga>("Workhorse 2")});
    r.m_pszSpeedUnit = "mm/s";
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Workhorse::CDV_VrimCutter_Workhorse() : CDV_VrimTableCutter(WorkhorseFamilyRow()) {}

void RegisterWorkhorseFamilyTraits()
{
  RegisterCutterFamily(142,
                       {.m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak, .m_bHpglAutoPrintCut = true});  // Workhorse
}
