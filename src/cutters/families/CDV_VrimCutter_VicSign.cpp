#include "cutters/internal/families/CDV_VrimCutter_VicSign.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"

namespace {

const TDV_VrimFamilyRow& VicSignFamilyRow()
{
  static const TDV_VrimFamilyRow row = VrimWithUnlistedFallback(
      VrimFamilyRow(
          136, "VicSign", "vicsign", VrimDeviceOf<EDV_VrimDeviceClass::VicSign>, 105, 3, std::nullopt, std::nullopt,
          {VrimRecord<CDV_VrimCutterSettings_VicSignHL>("HL"), VrimRecord<CDV_VrimCutterSettings_VicSignHP>("HP"),
           VrimRecord<CDV_VrimCutterSettings_VicSignHS>("HS"), VrimRecord<CDV_VrimCutterSettings_VicSignHSF>("HSF"),
           VrimRecord<CDV_VrimCutterSettings_VicSignHSQ>("HSQ"), VrimRecord<CDV_VrimCutterSettings_VicSignHW>("HW"),
           VrimRecord<CDV_VrimCutterSettings_VicSignHWF>("HWF"), VrimRecord<CDV_VrimCutterSettings_VicSignHWQ>("HWQ")}),
      VrimRecord<CDV_VrimCutterSettings_VicSign>("VicSign"));
  return row;
}

}  // namespace

CDV_VrimCutter_VicSign::CDV_VrimCutter_VicSign() : CDV_VrimTableCutter(VicSignFamilyRow()) {}

void RegisterVicSignFamilyTraits()
{
  RegisterCutterFamily(136, TDV_VrimFamilyTraits{});  // VicSign
}
