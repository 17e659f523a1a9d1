/*
 * Defines the Galdro and Galdro-DIY families as catalogue rows and registers them. Each row is
 * built on first use and handed to the table-driven cutter base, so the cutter classes hold no
 * logic of their own. Registration has two parts: a factory for each family's cutter, and a traits
 * record under the family's code.
 */
#include "brands/galdor/internal/CDV_VrimCutter_Galdor.h"

#include "brands/galdor/internal/CDV_VrimCutterSettings_GaldorCraft.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorA.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorA2.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorHpgl.h"

namespace {

const TDV_VrimFamilyRow& GaldorCatalogueRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimFamilyRow(
        127, "Galdro", "galdor", VrimDeviceOf<EDV_VrimDeviceClass::Galdor>, 100, 3, TDV_VrimValueRange{0, 200},
        TDV_VrimValueRange{1, 255},
        {VrimRecord<CDV_VrimCutterSettings_GaldorL>("GALDRO-L"), VrimRecord<CDV_VrimCutterSettings_GaldorA>("GALDRO-A"),
         VrimRecord<CDV_VrimCutterSettings_GaldorA2>("GALDRO-A2"),
         VrimRecord<CDV_VrimCutterSettings_GaldorAN2>("Sheet Cutter"),
         VrimRecord<CDV_VrimCutterSettings_GaldorJCut>("GALDRO-JCut")});
    // The generic records are built with the others and stay unlisted and unanswered.
    r.m_vecRecords.push_back(VrimRecord<CDV_VrimCutterSettings_GaldorHpgl>("Generic HPGL"));
    // Appended after VrimFamilyRow has made the row, so only the five models above go through its
    // record list.
    r.m_vecRecords.push_back(VrimRecord<CDV_VrimCutterSettings_GaldorDmpl>("Generic DMPL"));
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& GaldorCraftCatalogueRow()
{
  static const TDV_VrimFamilyRow row =
      VrimFamilyRow(128, "Galdro-DIY", "galdordiy", VrimDeviceOf<EDV_VrimDeviceClass::GaldorCraft>, 100, 3,
                    TDV_VrimValueRange{10, 1000}, TDV_VrimValueRange{10, 500},
                    {VrimRecord<CDV_VrimCutterSettings_GaldorCraft>("DIY")});
  return row;
}

}  // namespace

CDV_VrimCutter_Galdor::CDV_VrimCutter_Galdor() : CDV_VrimTableCutter(GaldorCatalogueRow()) {}
CDV_VrimCutter_GaldorCraft::CDV_VrimCutter_GaldorCraft() : CDV_VrimTableCutter(GaldorCraftCatalogueRow()) {}

bool RegisterGaldorCatalogue()
{
  // The factories capture nothing and make a new cutter on each call, which the caller receives as
  // a plain pointer.
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Galdor(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_GaldorCraft(); });
  // Traits not named here keep their defaults; the DIY record below therefore leaves
  // m_bFeedsFromFar unset.
  const bool galdro = RegisterCutterFamily(
      kVrimFamilyGaldro,
      {.m_bFeedsFromFar = true, .m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton, .m_bHpglAutoPrintCut = true});
  const bool diy = RegisterCutterFamily(
      kVrimFamilyGaldroDiy, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Galdro, .m_bHpglAutoPrintCut = true});
  // Both results are taken before they are combined, so a failure of the first registration does
  // not skip the second.
  return galdro && diy;
}
