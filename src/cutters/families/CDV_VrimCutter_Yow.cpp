#include "cutters/internal/families/CDV_VrimCutter_Yow.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"

namespace {

const TDV_VrimFamilyRow& YowFamilyRow()
{
  static const TDV_VrimFamilyRow row =
      VrimFamilyRow(145, "YOW!", "yow", VrimDeviceOf<EDV_VrimDeviceClass::SkyCut>, 33, 3, TDV_VrimValueRange{1, 12},
                    TDV_VrimValueRange{1, 160}, {VrimRecord<CDV_VrimCutterSettings_SkyCut>("CraftY")});
  return row;
}

}  // namespace

CDV_VrimCutter_Yow::CDV_VrimCutter_Yow() : CDV_VrimTableCutter(YowFamilyRow()) {}

void RegisterYowFamilyTraits()
{
  RegisterCutterFamily(145, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                             .m_Wizard = EDV_VrimPrintCutWizard::None,
                             .m_bHpglAutoPrintCut = true});  // YOW!
}
