/*
 * Holds the model tables of two families that share one device and the same ranges, and registers
 * them with the catalogue. Each family row starts as a copy of the common row and then adds its
 * own code, names and records. The cutter constructors pass these rows to the table cutter, which
 * they rely on for everything but the USB ids of the first family.
 */
#include "brands/skycut/internal/CDV_VrimCutter_SkyCut.h"

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "transport/CDV_VrimDevicePort.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"

namespace {

// What the SkyCut and Zephmark families share: the SkyCut device, the far corner, their ranges.
TDV_VrimFamilyRow SkyCutLineRow()
{
  // Returned by value, so a family can change its row without touching the other one.
  TDV_VrimFamilyRow row;
  row.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::SkyCut>;
  row.m_nOriginCorner = 3;
  row.m_SpeedRange = TDV_VrimValueRange{1, 12};
  row.m_ForceRange = TDV_VrimValueRange{1, 160};
  return row;
}

const TDV_VrimFamilyRow& SkyCutFamilyRow()
{
  // Initialised once, on first use; later cutters share the same row.
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = SkyCutLineRow();
    r.m_nCode = 123;
    r.m_pszDisplayName = "SkyCut";
    r.m_pszKey = "skycut";
    r.m_nMatLogo = 33;
    r.m_vecUsbIds = {{0x0483, 0x5750}, {0x0403, 0x6001}};
    // The position of a record is its index for the registration list and the fallback below. A
    // record inserted in the middle shifts the later ones, so both must be adjusted with it. C and
    // CX share one settings class and differ here only in name.
    r.m_vecRecords = {{"SkyCut", VrimMakeSettings<CDV_VrimCutterSettings_SkyCut>},
                      {"C", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutC>},
                      {"CX", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutC>},
                      {"D", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutD>},
                      {"EV", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutEV>},
                      {"F", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutF>},
                      {"JD", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutJD>},
                      {"V", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutV>},
                      {"VH", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutVH>},
                      {"A3", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutA3>},
                      {"A3 Max 5", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutA3Max5>}};
    // A3 and A3 Max 5 first, then C to VH; the "SkyCut" record answers every other index
    // and gets its defaults although it is not listed.
    r.m_vecRegistration = {9, 10, 1, 2, 3, 4, 5, 6, 7, 8};
    // Index 0 is the "SkyCut" record, the one index missing from the registration list.
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& ZephmarkRow()
{
  // Sets no mat logo and no USB ids, so those fields keep the defaults of the row type.
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = SkyCutLineRow();
    r.m_nCode = 125;
    r.m_pszDisplayName = "Zephmark";
    r.m_pszShownName = "Zephmark SOLO";
    r.m_pszKey = "zephmark";
    r.m_vecRecords = {{"SOLO", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutSolo>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_SkyCut::CDV_VrimCutter_SkyCut() : CDV_VrimTableCutter(SkyCutFamilyRow()) {}

// Does not call the base version, so just the pairs in the family row are offered to the list.
bool CDV_VrimCutter_SkyCut::AddUsbIds(CDV_VrimUsbIdList* list)
{
  for (const auto& [vendor, product] : GetFamilyRow().m_vecUsbIds)
    AddUsbIdRecord(list, vendor, product);
  return true;
}

// This family has no AddUsbIds of its own, so the inherited one applies.
CDV_VrimCutter_Zephmark::CDV_VrimCutter_Zephmark() : CDV_VrimTableCutter(ZephmarkRow()) {}

bool RegisterSkyCutCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SkyCut(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Zephmark(); });
  // Both results are stored before they are combined, so a refusal of the first family does not
  // keep the second from being registered.
  const bool skycut = RegisterCutterFamily(kVrimFamilySkyCut, {.m_Frame = EDV_VrimPreviewFrame::SkyCut,
                                                               .m_bFeedsFromFar = true,
                                                               .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                               .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                               .m_bHpglAutoPrintCut = true,
                                                               .m_bSaveCutNamesBarcodeFile = true});  // SkyCut
  const bool zephmark =
      RegisterCutterFamily(kVrimFamilyZephmarkSolo, {.m_Frame = EDV_VrimPreviewFrame::Solo,
                                                     .m_bShowsNoFeed = true,
                                                     .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                     .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                     .m_bHpglAutoPrintCut = true});  // Zephmark SOLO
  return skycut && zephmark;
}
