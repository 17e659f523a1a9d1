#include "cutters/internal/families/CDV_VrimCutter_YingHe.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"

namespace {

const TDV_VrimFamilyRow& YingHeFamilyRow()
{
  static const TDV_VrimFamilyRow row = VrimFamilyRow(
      144, "YingHe", "yinghe", VrimDeviceOf<EDV_VrimDeviceClass::Jinka>, 33, 3, std::nullopt, std::nullopt,
      {VrimRecord<CDV_VrimCutterSettings_Jinka>("YH"), VrimRecord<CDV_VrimCutterSettings_Jinka>("YHS")});
  return row;
}

}  // namespace

CDV_VrimCutter_YingHe::CDV_VrimCutter_YingHe() : CDV_VrimTableCutter(YingHeFamilyRow()) {}

void RegisterYingHeFamilyTraits()
{
  RegisterCutterFamily(144, TDV_VrimFamilyTraits{});  // YingHe
}
