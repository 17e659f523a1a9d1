/*
 * Defines the family row behind each cutter object and registers the family with default traits.
 */
#include "brands/helo/internal/CDV_VrimCutter_Helo.h"

#include "brands/helo/internal/CDV_VrimCutterSettings_Helo.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"

namespace {

const TDV_VrimFamilyRow& HeloFamilyRow()
{
  static const TDV_VrimFamilyRow row =
      VrimFamilyRow(52, "Helo", "helo", VrimDeviceOf<EDV_VrimDeviceClass::Helo>, 76, 3, std::nullopt, std::nullopt,
                    {VrimRecord<CDV_VrimCutterSettings_Helo_Hsp>("HSP")});
  return row;
}

}  // namespace

CDV_VrimCutter_Helo::CDV_VrimCutter_Helo() : CDV_VrimTableCutter(HeloFamilyRow()) {}

bool RegisterHeloCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Helo(); });
  // The code 52 must match the row's.
  return RegisterCutterFamily(52, TDV_VrimFamilyTraits{});  // Helo
}
