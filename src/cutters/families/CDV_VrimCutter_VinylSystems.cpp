#include "cutters/internal/families/CDV_VrimCutter_VinylSystems.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"

namespace {

const TDV_VrimFamilyRow& VinylSystemsFamilyRow()
{
  static const TDV_VrimFamilyRow row =
      VrimFamilyRow(140, "Vinyl Systems", "vinylsystems", VrimDeviceOf<EDV_VrimDeviceClass::Jinka>, 109, 3,
                    std::nullopt, std::nullopt,
                    {VrimRecord<CDV_VrimCutterSettings_Jinka>("Edge"), VrimRecord<CDV_VrimCutterSettings_Jinka>("Evo"),
                     VrimRecord<CDV_VrimCutterSettings_Jinka>("Specialist")});
  return row;
}

}  // namespace

CDV_VrimCutter_VinylSystems::CDV_VrimCutter_VinylSystems() : CDV_VrimTableCutter(VinylSystemsFamilyRow()) {}

void RegisterVinylSystemsFamilyTraits()
{
  RegisterCutterFamily(140, TDV_VrimFamilyTraits{});  // Vinyl Systems
}
