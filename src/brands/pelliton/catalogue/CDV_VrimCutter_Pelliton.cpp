#include "brands/pelliton/internal/CDV_VrimCutter_Pelliton.h"

#include "brands/pelliton/internal/CDV_VrimCutterSettings_Pelliton.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"

namespace {

const TDV_VrimFamilyRow& PellitonFamilyRow()
{
  static const TDV_VrimFamilyRow row = VrimFamilyRow(
      54, "Pelliton", "pelliton", VrimDeviceOf<EDV_VrimDeviceClass::Pelliton>, 47, 3, std::nullopt, std::nullopt,
      {VrimRecord<CDV_VrimCutterSettings_PellitonOqx>("OQX"),
       VrimRecord<CDV_VrimCutterSettings_PellitonUqd720>("UQD720"),
       VrimRecord<CDV_VrimCutterSettings_PellitonUqd720s>("UQD720S"),
       VrimRecord<CDV_VrimCutterSettings_PellitonTc>("TC")});
  return row;
}

}  // namespace

CDV_VrimCutter_Pelliton::CDV_VrimCutter_Pelliton() : CDV_VrimTableCutter(PellitonFamilyRow()) {}

bool RegisterPellitonCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Pelliton(); });
  return RegisterCutterFamily(54, {.m_bFeedsFromFar = true,
                                   .m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton,
                                   .m_bHpglAutoPrintCut = true});  // Pelliton
}
