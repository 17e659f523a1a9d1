#include "cutters/families/CDV_VrimCutter_Saga.h"

#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "ui/CDV_ControlDropList.h"

namespace {

constexpr int64_t kRidoRiva = 1;
constexpr int64_t kSecaboTII = 5;
constexpr int64_t kSecaboTIII = 6;

const TDV_VrimFamilyRow& SagaRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(101, "Saga", "saga", VrimDeviceOf<EDV_VrimDeviceClass::Saga>, 83);
    r.m_SpeedRange = TDV_VrimValueRange{1, 19};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_pszSpeedUnit = "mm/s";
    r.m_vecRecords = {{"Saga", VrimMakeSettings<CDV_VrimCutterSettings_Saga>},
                      {"Rido RIVA", VrimMakeSettings<CDV_VrimCutterSettings_SagaArms>}};
    r.m_vecRegistration = {0, 1};
    return r;
  }();
  return row;
}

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

// ---------------------------------------------------------------- Saga

CDV_VrimCutter_Saga::CDV_VrimCutter_Saga() : CDV_VrimTableCutter(SagaRow()) {}

void CDV_VrimCutter_Saga::TransformToDevice(double x, double y, double& dx, double& dy)
{
  if (m_nSubModelIndex != kRidoRiva)
    return CDV_VrimCutter::TransformToDevice(x, y, dx, dy);
  VrimFourPointTransformToDevice(*this, m_FourPoint, x, y, dx, dy);
}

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

void RegisterSagaFamilyTraits()
{
  RegisterCutterFamily(101, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak, .m_bHpglAutoPrintCut = true});  // Saga
  RegisterCutterFamily(102, TDV_VrimFamilyTraits{});  // Secabo
  RegisterCutterFamily(103,
                       {.m_Calibration = EDV_VrimPrintCutCalibration::None, .m_bHpglAutoPrintCut = true});  // Seiki
}
