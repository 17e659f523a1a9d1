#include "cutters/internal/families/CDV_VrimCutter_Transmax.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"

namespace {

const TDV_VrimFamilyRow& TransmaxFamilyRow()
{
  static const TDV_VrimFamilyRow row = VrimFamilyRow(
      129, "Transmax", "transmax", VrimDeviceOf<EDV_VrimDeviceClass::PlotterGeneric>, 33, 3, std::nullopt, std::nullopt,
      {VrimRecord<CDV_VrimCutterSettings_PlotterGenericDmpl>("BJ 720"),
       VrimRecord<CDV_VrimCutterSettings_PlotterGenericDmpl>("TM 720L"),
       VrimRecord<CDV_VrimCutterSettings_PlotterGenericDmpl>("TM 720P"),
       VrimRecord<CDV_VrimCutterSettings_PlotterGenericDmpl>("TM 1350P")});
  return row;
}

}  // namespace

CDV_VrimCutter_Transmax::CDV_VrimCutter_Transmax() : CDV_VrimTableCutter(TransmaxFamilyRow()) {}

void RegisterTransmaxFamilyTraits()
{
  RegisterCutterFamily(129, TDV_VrimFamilyTraits{});  // Transmax
}
