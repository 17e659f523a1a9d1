#include "cutters/internal/families/CDV_VrimCutter_Transmax.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"

namespace {

const TDV_VrimFamilyRow& TransmaxFamilyRow()
{
  // The BJ 720 speaks HP-GL and the TM 720L DMPL whatever language is chosen; the others the
  // chosen one.
  static const TDV_VrimFamilyRow row = VrimFamilyRow(
      129, "Transmax", "transmax", VrimDeviceOf<EDV_VrimDeviceClass::PlotterGeneric>, 33, 3, std::nullopt, std::nullopt,
      {{"BJ 720", VrimMakeSettingsSpeaking<CDV_VrimCutterSettings_PlotterGenericDmpl, 1>},
       {"TM 720L", VrimMakeSettingsSpeaking<CDV_VrimCutterSettings_PlotterGenericDmpl, 2>},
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
