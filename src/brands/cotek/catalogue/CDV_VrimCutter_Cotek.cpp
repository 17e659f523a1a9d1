#include "brands/cotek/internal/CDV_VrimCutter_Cotek.h"

#include "brands/cotek/internal/CDV_VrimCutterSettings_Cotek.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"

namespace {

const TDV_VrimFamilyRow& CotekFamilyRow()
{
  static const TDV_VrimFamilyRow row =
      VrimFamilyRow(22, "Cotek", "cotek", VrimDeviceOf<EDV_VrimDeviceClass::Cotek>, 15, 3, std::nullopt, std::nullopt,
                    {VrimRecord<CDV_VrimCutterSettings_Cotek>("CTK-C")});
  return row;
}

}  // namespace

CDV_VrimCutter_Cotek::CDV_VrimCutter_Cotek() : CDV_VrimTableCutter(CotekFamilyRow()) {}

bool RegisterCotekCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Cotek(); });
  return RegisterCutterFamily(22, TDV_VrimFamilyTraits{});  // Cotek
}
