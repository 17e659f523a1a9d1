/*
 * Describes the AM.CO.ZA family as one catalogue row and registers it. The row joins the family's
 * code, device, value ranges and USB id with a list of records, in which a model name is paired
 * with the function that makes its settings object. The cutter class adds nothing but this row to
 * the table-driven base class. Registration has two steps: first a function that creates the
 * cutter, then the traits that choose the print-and-cut windows.
 */
#include "brands/amcoza/internal/CDV_VrimCutter_AmCoZa.h"

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "brands/amcoza/internal/CDV_VrimCutterSettings_AmCoZa.h"

namespace {

const TDV_VrimFamilyRow& AmCoZaCatalogueRow()
{
  using Com = CDV_VrimCutterSettings_AmCoZaVSeriesCom;
  using Printer = CDV_VrimCutterSettings_AmCoZaVSeriesPrinter;
  using Smart = CDV_VrimCutterSettings_AmCoZaVSmartV3;
  using Auto = CDV_VrimCutterSettings_AmCoZaVAutoV6;
  using SmartPlus = CDV_VrimCutterSettings_AmCoZaVSmartPlusV31360;
  // The lambda fills the row once, at the first use; later cutters share the same row, so it must
  // not depend on a particular cutter.
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    // The family code has to equal the 3 given with the traits in RegisterAmCoZaCatalogue, or the
    // traits would belong to another family.
    r.m_nCode = 3;
    r.m_pszDisplayName = "AM.CO.ZA";
    r.m_pszKey = "amcoza";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::AmCoZa>;
    r.m_nOriginCorner = 3;
    // The same number as kVrimAmCoZaMatLogo, under which the brand registers its mat label.
    r.m_nMatLogo = 1;
    r.m_SpeedRange = TDV_VrimValueRange{0, 200};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_vecUsbIds = {{0x0483, 0x5448}};
    // A record's position matters, because m_vecRegistration refers to it. For example, the list
    // starts its V-Series with 6, 7, 2, 8: V-360, V-800, V-850, V-1120. A record inserted in the
    // middle shifts the later numbers there and the FlatCUT's 21, which the device class compares
    // with. The registration list must name each record once; it now holds 22 entries for 22
    // records.
    r.m_vecRecords = {
        {"AM-Generic HPGL", VrimMakeSettings<CDV_VrimCutterSettings_AmCoZaHpgl>},  // 0
        {"AM-Generic DMPL", VrimMakeSettings<CDV_VrimCutterSettings_AmCoZaDmpl>},  // 1
        {"V-Series V-850", VrimMakeSettings<Com>},                                 // 2
        {"V-Series V-1130", VrimMakeSettings<Com>},                                // 3
        {"V-Series V-1330", VrimMakeSettings<Com>},                                // 4
        {"V-Series V-1660", VrimMakeSettings<Com>},                                // 5
        {"V-Series V-360", VrimMakeSettings<Printer>},                             // 6
        {"V-Series V-800", VrimMakeSettings<Printer>},                             // 7
        {"V-Series V-1120", VrimMakeSettings<Printer>},                            // 8
        {"V-Series V-1360", VrimMakeSettings<Printer>},                            // 9
        {"V-Series V-1700", VrimMakeSettings<Printer>},                            // 10
        {"V-Smart V3-440", VrimMakeSettings<Smart>},                               // 11
        {"V-Smart V3-740", VrimMakeSettings<Smart>},                               // 12
        {"V-Smart V3-1080", VrimMakeSettings<Smart>},                              // 13
        {"V-Smart V3-1310", VrimMakeSettings<Smart>},                              // 14
        {"V-Smart V3-1660", VrimMakeSettings<Smart>},                              // 15
        {"V-Auto V6-900", VrimMakeSettings<Auto>},                                 // 16
        {"V-Auto V6-1500", VrimMakeSettings<Auto>},                                // 17
        {"V-Auto V6-1800", VrimMakeSettings<Auto>},                                // 18
        {"V-Smart+ V3-1360", VrimMakeSettings<SmartPlus>},                         // 19
        {"V-Smart+ V3-1660", VrimMakeSettings<SmartPlus>},                         // 20
        {"FlatCUT", VrimMakeSettings<CDV_VrimCutterSettings_AmCoZaFlatCut>},       // 21
    };
    // The model list: DMPL, HPGL, the V-Series by number, then V-Smart, V-Smart+, V-Auto,
    // FlatCUT.
    r.m_vecRegistration = {1, 0, 6, 7, 2, 8, 3, 4, 9, 5, 10, 11, 12, 13, 14, 15, 19, 20, 16, 17, 18, 21};
    // Counts in m_vecRecords, where 0 is "AM-Generic HPGL"; in the model list that record comes
    // second, after the DMPL one.
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_AmCoZa::CDV_VrimCutter_AmCoZa() : CDV_VrimTableCutter(AmCoZaCatalogueRow()) {}

bool RegisterAmCoZaCatalogue()
{
  // The function makes a new cutter at each call. This step's result is not looked at; the return
  // value comes from the traits step alone.
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_AmCoZa(); });
  // Fields not named here keep their defaults. The automatic mark calibration uses the Pelliton
  // key, while the wizard and the manual calibration use the brand's own keys.
  return RegisterCutterFamily(3, {.m_bFeedsFromFar = true,
                                  .m_Calibration = EDV_VrimPrintCutCalibration::AmCoZa,
                                  .m_Wizard = EDV_VrimPrintCutWizard::AmCoZa,
                                  .m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton,
                                  .m_bHpglAutoPrintCut = true});
}
