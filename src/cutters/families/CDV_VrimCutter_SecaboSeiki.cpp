#include "cutters/families/CDV_VrimCutter_SecaboSeiki.h"

#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "ui/CDV_ControlDropList.h"

namespace {

constexpr int64_t kSecaboTII = 5;
constexpr int64_t kSecaboTIII = 6;

bool IsSecaboSagaModel(int64_t index)
{
  return index == kSecaboTII || index == kSecaboTIII;
}

// The Saga device for "TII" and "TIII", the Secabo device otherwise.
CDV_VrimDevice* MakeSecaboDevice(CDV_VrimCutter* cutter)
{
  return CreateDeviceOfClass(
      IsSecaboSagaModel(cutter->m_nSubModelIndex) ? EDV_VrimDeviceClass::Saga : EDV_VrimDeviceClass::Secabo, cutter);
}

// The CIV ends its jobs with a plain "PG;".
CDV_VrimCutterSettings* MakeSecaboCivSettings(CDV_VrimCutter* cutter, const char* modelName)
{
  CDV_VrimCutterSettings* settings = VrimMakeSettings<CDV_VrimCutterSettings_SecaboCIV>(cutter, modelName);
  settings->m_bPlainPageEnd = true;
  return settings;
}

const TDV_VrimFamilyRow& SecaboRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(102, "Secabo", "secabo", MakeSecaboDevice, 84);
    r.m_vecRecords = {{"Secabo", VrimMakeSettings<CDV_VrimCutterSettings_Secabo>},
                      {"CIII", VrimMakeSettingsSpeaking<CDV_VrimCutterSettings_SecaboCIII, 2>},
                      {"CIV", MakeSecaboCivSettings},
                      {"CV", VrimMakeSettings<CDV_VrimCutterSettings_SecaboCV>},
                      {"S", VrimMakeSettings<CDV_VrimCutterSettings_SecaboS>},
                      {"SII", VrimMakeSettings<CDV_VrimCutterSettings_SecaboSII>},
                      {"TII", VrimMakeSettings<CDV_VrimCutterSettings_SecaboTI>},
                      {"TIII", VrimMakeSettings<CDV_VrimCutterSettings_SecaboTI>}};
    r.m_vecRegistration = {1, 2, 3, 4, 5, 6, 7};
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& SeikiRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(103, "Seiki", "Seiki", VrimDeviceOf<EDV_VrimDeviceClass::Saga>, 33);
    r.m_vecRecords = {{"Seiki", VrimMakeSettings<CDV_VrimCutterSettings_Saga>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

// ---------------------------------------------------------------- Secabo

CDV_VrimCutter_Secabo::CDV_VrimCutter_Secabo() : CDV_VrimTableCutter(SecaboRow()) {}

int64_t CDV_VrimCutter_Secabo::GetDeviceModelIndex()
{
  return IsSecaboSagaModel(m_nSubModelIndex) ? 1 : m_nSubModelIndex;
}

// ---------------------------------------------------------------- Seiki

CDV_VrimCutter_Seiki::CDV_VrimCutter_Seiki() : CDV_VrimTableCutter(SeikiRow()) {}

void CDV_VrimCutter_Seiki::FillModelDropList(CDV_ControlDropList* list)
{
  if (!list)
    return;
  list->ResetContent();
  list->AddString("T Series", 0);
}

int64_t CDV_VrimCutter_Seiki::GetDeviceModelIndex()
{
  return 0;
}

void RegisterSecaboSeikiFamilyTraits()
{
  RegisterCutterFamily(102, TDV_VrimFamilyTraits{});  // Secabo
  RegisterCutterFamily(103,
                       {.m_Calibration = EDV_VrimPrintCutCalibration::None, .m_bHpglAutoPrintCut = true});  // Seiki
}
