#include "brands/vinyl4/internal/CDV_VrimCutter_Vinyl4.h"

#include "brands/vinyl4/internal/CDV_VrimCutterSettings_Vinyl4.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"

namespace {

const TDV_VrimFamilyRow& Vinyl4FamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    using Studio = CDV_VrimCutterSettings_Vinyl4Studio;
    using Business = CDV_VrimCutterSettings_Vinyl4Business;
    // The display name is the shop's brand label; it also names the preferences file.
    TDV_VrimFamilyRow r =
        VrimFamilyRow(137, "Vinyl4", "vinyl4", VrimDeviceOf<EDV_VrimDeviceClass::Vinyl4>, 33, 3,
                      TDV_VrimValueRange{0, 200}, TDV_VrimValueRange{1, 255},
                      {VrimRecord<Studio>("V4-Generic HPGL"), VrimRecord<Studio>("V4-H720 Hobby"),
                       VrimRecord<Studio>("V4-S720 Studio"), VrimRecord<Studio>("V4-S1350 Studio"),
                       VrimRecord<Studio>("V4-S1750 Studio"), VrimRecord<Business>("V4-B720 Business"),
                       VrimRecord<Business>("V4-B1350 Business"), VrimRecord<Business>("V4-B1750 Business")});
    r.m_vecUsbIds = {{0x0483, 0x5448}};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Vinyl4::CDV_VrimCutter_Vinyl4() : CDV_VrimTableCutter(Vinyl4FamilyRow()) {}

bool RegisterVinyl4Catalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Vinyl4(); });
  return RegisterCutterFamily(
      137, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton, .m_bHpglAutoPrintCut = true});  // Vinyl4
}
