/*
 * Supplies the static family row that each cutter object is built from, and registers the family's
 * constructor and traits.
 */
#include "brands/hefeikaxing/internal/CDV_VrimCutter_HefeiKaxing.h"

#include "brands/hefeikaxing/internal/CDV_VrimCutterSettings_HefeiKaxing.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"

namespace {

const TDV_VrimFamilyRow& HefeiKaxingFamilyRow()
{
  static const TDV_VrimFamilyRow row =
      VrimFamilyRow(51, "HefeiKaxing", "hefeikaxing", VrimDeviceOf<EDV_VrimDeviceClass::HefeiKaxing>, 44, 3,
                    TDV_VrimValueRange{1, 12}, TDV_VrimValueRange{1, 160},
                    {VrimRecord<CDV_VrimCutterSettings_HefeiKaxing>("GC-ABJ")});
  return row;
}

}  // namespace

CDV_VrimCutter_HefeiKaxing::CDV_VrimCutter_HefeiKaxing() : CDV_VrimTableCutter(HefeiKaxingFamilyRow()) {}

bool RegisterHefeiKaxingCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_HefeiKaxing(); });
  // The code 51 must equal the one in the family row above, as the traits are filed under it. The
  // constructor's registration does not affect the returned result.
  return RegisterCutterFamily(
      51, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton, .m_bHpglAutoPrintCut = true});  // HefeiKaxing
}
