/*
 * Describes the family in one static row, from which each cutter object is constructed, and
 * registers the family. The row ties the single model record, "Gazelle", to its settings class and
 * to the device class that the brand registers separately.
 */
#include "brands/gazelle/internal/CDV_VrimCutter_Gazelle.h"

#include "brands/gazelle/internal/CDV_VrimCutterSettings_Gazelle.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"

namespace {

const TDV_VrimFamilyRow& GazelleFamilyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimFamilyRow(
        kVrimFamilyGazelle, "Boss Kut", "bosskut", VrimDeviceOf<EDV_VrimDeviceClass::Gazelle>, 32, 3,
        TDV_VrimValueRange{1, 9}, TDV_VrimValueRange{1, 6}, {VrimRecord<CDV_VrimCutterSettings_Gazelle>("Gazelle")});
    // Set on the local copy, because the row is const once the lambda has returned it.
    r.m_pszShownName = "Boss Kut Gazelle";
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_BossKut::CDV_VrimCutter_BossKut() : CDV_VrimTableCutter(GazelleFamilyRow()) {}

bool RegisterGazelleCatalogue()
{
  // Two overloads are at work: this one adds the constructor, the next files the traits under the
  // family code, and only the latter's result is returned.
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_BossKut(); });
  return RegisterCutterFamily(kVrimFamilyGazelle, {.m_Frame = EDV_VrimPreviewFrame::Gazelle,
                                                   .m_bShowsNoFeed = true,
                                                   .m_Calibration = EDV_VrimPrintCutCalibration::Gazelle,
                                                   .m_Wizard = EDV_VrimPrintCutWizard::Gazelle,
                                                   .m_HintPages = "gazelle"});  // Boss Kut Gazelle
}
