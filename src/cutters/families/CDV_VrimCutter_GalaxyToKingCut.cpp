#include "cutters/families/CDV_VrimCutter_GalaxyToKingCut.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"
#include "cutters/models/CDV_VrimCutterSettings_RheinsternToBlacksail.h"
#include "cutters/models/CDV_VrimCutterSettings_Summa.h"

namespace {

// Identity, device and mat logo of a row; the far corner unless a row says otherwise.
TDV_VrimFamilyRow Row(int32_t code, const char* name, const char* key, FDV_VrimDeviceMaker device, int matLogo)
{
  TDV_VrimFamilyRow r;
  r.m_nCode = code;
  r.m_pszDisplayName = name;
  r.m_pszKey = key;
  r.m_MakeDevice = device;
  r.m_nOriginCorner = 3;
  r.m_nMatLogo = matLogo;
  return r;
}

// Every record registered in the order it is built; the first answers every other index.
void RegisterAll(TDV_VrimFamilyRow& r)
{
  for (size_t i = 0; i < r.m_vecRecords.size(); ++i)
    r.m_vecRegistration.push_back(i);
  r.m_nFallback = 0;
}

// The brand record is built first and answers every index past the models, which follow it.
void RegisterAfterBrandRecord(TDV_VrimFamilyRow& r)
{
  for (size_t i = 1; i < r.m_vecRecords.size(); ++i)
    r.m_vecRegistration.push_back(i);
  r.m_nFallback = 0;
}

const TDV_VrimFamilyRow& GalaxyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = Row(37, "Galaxy", "galaxy", VrimDeviceOf<EDV_VrimDeviceClass::Saga>, 5);
    r.m_SpeedRange = TDV_VrimValueRange{1, 19};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_pszSpeedUnit = "mm/s";
    r.m_vecRecords = {{"Elite", VrimMakeSettings<CDV_VrimCutterSettings_Saga>},
                      {"Pro", VrimMakeSettings<CDV_VrimCutterSettings_Saga>}};
    RegisterAll(r);
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& GoldcutRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = Row(44, "Goldcut", "goldcut", VrimDeviceOf<EDV_VrimDeviceClass::Goldcut>, 42);
    r.m_vecRecords = {{"Goldcut", VrimMakeSettings<CDV_VrimCutterSettings_Goldcut>},
                      {"JK", VrimMakeSettings<CDV_VrimCutterSettings_GoldcutJk>}};
    RegisterAfterBrandRecord(r);
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& HighLightRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = Row(53, "HighLight", "highlight", VrimDeviceOf<EDV_VrimDeviceClass::Jinka>, 46);
    r.m_vecRecords = {{"HL", VrimMakeSettings<CDV_VrimCutterSettings_Jinka>}};
    RegisterAll(r);
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& HpRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = Row(56, "HP", "hp", VrimDeviceOf<EDV_VrimDeviceClass::Summa>, 33);
    using Dmpl = CDV_VrimCutterSettings_SummaDmpl;
    r.m_vecRecords = {{"Latex 54 Plus", VrimMakeSettings<Dmpl>},
                      {"Latex 54 Basic", VrimMakeSettings<Dmpl>},
                      {"Latex 64 Plus", VrimMakeSettings<Dmpl>}};
    r.m_vecRegistration = {1, 0, 2};
    r.m_nFallback = 1;
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& IolineRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = Row(57, "Ioline", "ioline", VrimDeviceOf<EDV_VrimDeviceClass::Ioline>, 48);
    r.m_vecRecords = {{"Ioline", VrimMakeSettings<CDV_VrimCutterSettings_Ioline>},
                      {"600Ae", VrimMakeSettings<CDV_VrimCutterSettings_Ioline600Ae>},
                      {"Classic", VrimMakeSettings<CDV_VrimCutterSettings_IolineClassic>},
                      {"LP", VrimMakeSettings<CDV_VrimCutterSettings_IolineLP>},
                      {"SmartTrac", VrimMakeSettings<CDV_VrimCutterSettings_IolineSmartTrac>},
                      {"Studio", VrimMakeSettings<CDV_VrimCutterSettings_IolineStudio>},
                      {"Summit", VrimMakeSettings<CDV_VrimCutterSettings_IolineSummit>},
                      {"Super 88", VrimMakeSettings<CDV_VrimCutterSettings_IolineSuper88>}};
    RegisterAfterBrandRecord(r);
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& JiaChenRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = Row(59, "JiaChen", "jiachen", VrimDeviceOf<EDV_VrimDeviceClass::JiaChen>, 22);
    r.m_vecRecords = {{"JC-H", VrimMakeSettings<CDV_VrimCutterSettings_JiaChen>},
                      {"JC-DS", VrimMakeSettings<CDV_VrimCutterSettings_JiaChen>},
                      {"JC-E", VrimMakeSettings<CDV_VrimCutterSettings_JiaChen>}};
    RegisterAll(r);
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& JinkaRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = Row(60, "Jinka", "jinka", VrimDeviceOf<EDV_VrimDeviceClass::Jinka>, 50);
    r.m_vecRecords = {{"Jinka", VrimMakeSettings<CDV_VrimCutterSettings_Jinka>},
                      {"JK", VrimMakeSettings<CDV_VrimCutterSettings_JinkaJK>},
                      {"GC-ABJ", VrimMakeSettings<CDV_VrimCutterSettings_JinkaGC_ABJ>},
                      {"GC-ASF", VrimMakeSettings<CDV_VrimCutterSettings_JinkaGC_ASF>},
                      {"PE", VrimMakeSettings<CDV_VrimCutterSettings_JinkaPE>},
                      {"XE", VrimMakeSettings<CDV_VrimCutterSettings_JinkaXE>},
                      {"XL", VrimMakeSettings<CDV_VrimCutterSettings_JinkaXL>},
                      {"YS", VrimMakeSettings<CDV_VrimCutterSettings_JinkaYS>}};
    RegisterAfterBrandRecord(r);
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& KasaRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = Row(61, "Kasa", "kasa", VrimDeviceOf<EDV_VrimDeviceClass::Kasa>, 51);
    r.m_vecRecords = {{"Kasa", VrimMakeSettings<CDV_VrimCutterSettings_Kasa>},
                      {"PRO Series IV", VrimMakeSettings<CDV_VrimCutterSettings_KasaProSeriesIV>}};
    RegisterAfterBrandRecord(r);
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& KingCutRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = Row(63, "KingCut", "kingcut", VrimDeviceOf<EDV_VrimDeviceClass::KingCut>, 53);
    r.m_vecRecords = {{"KingCut", VrimMakeSettings<CDV_VrimCutterSettings_KingCut>},
                      {"CA", VrimMakeSettings<CDV_VrimCutterSettings_KingCutCA>},
                      {"CA-H", VrimMakeSettings<CDV_VrimCutterSettings_KingCutCAH>},
                      {"CB", VrimMakeSettings<CDV_VrimCutterSettings_KingCutCB>},
                      {"CB-H", VrimMakeSettings<CDV_VrimCutterSettings_KingCutCBH>},
                      {"CT", VrimMakeSettings<CDV_VrimCutterSettings_KingCutCT>},
                      {"CT-H", VrimMakeSettings<CDV_VrimCutterSettings_KingCutCTH>}};
    RegisterAfterBrandRecord(r);
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Galaxy::CDV_VrimCutter_Galaxy() : CDV_VrimTableCutter(GalaxyRow()) {}
CDV_VrimCutter_Goldcut::CDV_VrimCutter_Goldcut() : CDV_VrimTableCutter(GoldcutRow()) {}
CDV_VrimCutter_HighLight::CDV_VrimCutter_HighLight() : CDV_VrimTableCutter(HighLightRow()) {}
CDV_VrimCutter_Hp::CDV_VrimCutter_Hp() : CDV_VrimTableCutter(HpRow()) {}
CDV_VrimCutter_Ioline::CDV_VrimCutter_Ioline() : CDV_VrimTableCutter(IolineRow()) {}
CDV_VrimCutter_JiaChen::CDV_VrimCutter_JiaChen() : CDV_VrimTableCutter(JiaChenRow()) {}
CDV_VrimCutter_Jinka::CDV_VrimCutter_Jinka() : CDV_VrimTableCutter(JinkaRow()) {}
CDV_VrimCutter_Kasa::CDV_VrimCutter_Kasa() : CDV_VrimTableCutter(KasaRow()) {}
CDV_VrimCutter_KingCut::CDV_VrimCutter_KingCut() : CDV_VrimTableCutter(KingCutRow()) {}

void RegisterGalaxyToKingCutFamilyTraits()
{
  RegisterCutterFamily(37, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak});  // Galaxy
  RegisterCutterFamily(44, {.m_bFeedsFromFar = true});                            // Goldcut
  RegisterCutterFamily(53, TDV_VrimFamilyTraits{});                               // HighLight
  RegisterCutterFamily(56, {.m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton, .m_bHpglAutoPrintCut = true});  // HP
  RegisterCutterFamily(57, {.m_bFeedsFromFar = true});  // Ioline
  RegisterCutterFamily(59, TDV_VrimFamilyTraits{});     // JiaChen
  RegisterCutterFamily(60, TDV_VrimFamilyTraits{});     // Jinka
  RegisterCutterFamily(61, TDV_VrimFamilyTraits{});     // Kasa
  RegisterCutterFamily(63, TDV_VrimFamilyTraits{});     // KingCut
}
