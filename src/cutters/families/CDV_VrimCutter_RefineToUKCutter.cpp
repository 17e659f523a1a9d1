#include "cutters/internal/families/CDV_VrimCutter_RefineToUKCutter.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include <cstring>

#include "transport/CDV_VrimDevicePort.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_UKCutter.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"
#include "ui/CDV_ControlDropList.h"

namespace {

constexpr const char* kRheinsternShownModel = "LB";

const TDV_VrimFamilyRow& RefineRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(97, "Refine", "refine", VrimDeviceOf<EDV_VrimDeviceClass::Refine>, 79);
    r.m_vecRecords = {{"Refine", VrimMakeSettings<CDV_VrimCutterSettings_Refine>},
                      {"ECO", VrimMakeSettings<CDV_VrimCutterSettings_RefineECO>},
                      {"EH", VrimMakeSettings<CDV_VrimCutterSettings_RefineEH>},
                      {"EU", VrimMakeSettings<CDV_VrimCutterSettings_RefineEU>},
                      {"KW", VrimMakeSettings<CDV_VrimCutterSettings_RefineKW>},
                      {"Pro", VrimMakeSettings<CDV_VrimCutterSettings_RefinePro>}};
    r.m_vecRegistration = {1, 2, 3, 4, 5};
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& RheinsternRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r =
        VrimIdentityRow(98, "Rheinstern", "rheinstern", VrimDeviceOf<EDV_VrimDeviceClass::Rheinstern>, 80);
    r.m_vecRecords = {{"Rheinstern", VrimMakeSettings<CDV_VrimCutterSettings_Rheinstern>},
                      {"RheinsternLB", VrimMakeSettings<CDV_VrimCutterSettings_RheinsternLB>}};
    r.m_vecRegistration = {1};
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& RohsRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(99, "ROHS", "rohs", VrimDeviceOf<EDV_VrimDeviceClass::Jinka>, 81);
    r.m_vecRecords = {{"KW", VrimMakeSettings<CDV_VrimCutterSettings_Jinka>},
                      {"MT", VrimMakeSettings<CDV_VrimCutterSettings_Jinka>},
                      {"PE", VrimMakeSettings<CDV_VrimCutterSettings_Jinka>},
                      {"XE", VrimMakeSettings<CDV_VrimCutterSettings_Jinka>}};
    r.m_vecRegistration = {0, 1, 2, 3};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& SignKeyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(104, "SignKey", "signkey", VrimDeviceOf<EDV_VrimDeviceClass::SignKey>, 85);
    r.m_SpeedRange = TDV_VrimValueRange{0, 200};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_vecRecords = {{"SK", VrimMakeSettings<CDV_VrimCutterSettings_SignKeySK>},
                      {"SKA", VrimMakeSettings<CDV_VrimCutterSettings_SignKeySKA>}};
    r.m_vecRegistration = {0, 1};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& SignMaxRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(105, "SignMax", "signmax", VrimDeviceOf<EDV_VrimDeviceClass::SignMax>, 86);
    r.m_vecRecords = {{"SM", VrimMakeSettings<CDV_VrimCutterSettings_SignMaxSm>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

// The SkyCut device for "C-series", "D-series" and "V-series" (indexes 0, 1 and 4), which are
// SkyCut machines, the UKCutter device otherwise.
CDV_VrimDevice* MakeUKCutterDevice(CDV_VrimCutter* cutter)
{
  const int64_t index = cutter->m_nSubModelIndex;
  return CreateDeviceOfClass(
      index == 0 || index == 1 || index == 4 ? EDV_VrimDeviceClass::SkyCut : EDV_VrimDeviceClass::UKCutter, cutter);
}

const TDV_VrimFamilyRow& UKCutterRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(130, "UKCutter", "ukcutter", MakeUKCutterDevice, 101);
    r.m_vecRecords = {{"UKCutter", VrimMakeSettings<CDV_VrimCutterSettings_UKCutter>},
                      {"C-series", VrimMakeSettings<CDV_VrimCutterSettings_SkyCut>},
                      {"D-series", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutD>},
                      {"EH", VrimMakeSettings<CDV_VrimCutterSettings_UKCutterEH>},
                      {"SMURF", VrimMakeSettings<CDV_VrimCutterSettings_UKCutterSmurf>},
                      {"V-series", VrimMakeSettings<CDV_VrimCutterSettings_SkyCut>}};
    r.m_vecRegistration = {1, 2, 3, 4, 5};
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Refine::CDV_VrimCutter_Refine() : CDV_VrimTableCutter(RefineRow()) {}

// ---------------------------------------------------------------- Rheinstern

CDV_VrimCutter_Rheinstern::CDV_VrimCutter_Rheinstern() : CDV_VrimTableCutter(RheinsternRow()) {}

void CDV_VrimCutter_Rheinstern::FillModelDropList(CDV_ControlDropList* list)
{
  if (!list)
    return;
  list->ResetContent();
  list->AddString(kRheinsternShownModel, 0);
}

bool CDV_VrimCutter_Rheinstern::SelectSubModelByName(const char* name)
{
  if (!name || std::strcmp(name, kRheinsternShownModel) != 0)
    return false;
  m_nSubModelIndex = 0;
  return true;
}

void CDV_VrimCutter_Rheinstern::GetModelName(CDV_String& out)
{
  out.Assign(m_nSubModelIndex == 0 ? kRheinsternShownModel : "");
}

CDV_VrimCutter_Rohs::CDV_VrimCutter_Rohs() : CDV_VrimTableCutter(RohsRow()) {}
CDV_VrimCutter_SignKey::CDV_VrimCutter_SignKey() : CDV_VrimTableCutter(SignKeyRow()) {}
CDV_VrimCutter_SignMax::CDV_VrimCutter_SignMax() : CDV_VrimTableCutter(SignMaxRow()) {}

// ---------------------------------------------------------------- UKCutter

CDV_VrimCutter_UKCutter::CDV_VrimCutter_UKCutter() : CDV_VrimTableCutter(UKCutterRow()) {}

void RegisterRefineToUKCutterFamilyTraits()
{
  RegisterCutterFamily(97, TDV_VrimFamilyTraits{});  // Refine
  RegisterCutterFamily(98, {.m_Calibration = EDV_VrimPrintCutCalibration::Rheinstern,
                            .m_Wizard = EDV_VrimPrintCutWizard::Rheinstern});  // Rheinstern
  RegisterCutterFamily(99, TDV_VrimFamilyTraits{});                            // ROHS
  RegisterCutterFamily(104, TDV_VrimFamilyTraits{});                           // SignKey
  RegisterCutterFamily(105, TDV_VrimFamilyTraits{});                           // SignMax
  RegisterCutterFamily(130, {.m_bHpglAutoPrintCut = true});               // UKCutter
}
