#include "cutters/internal/families/CDV_VrimCutter_PCutToMorvik.h"

#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include <cstring>
#include <string>

#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_ControlDropList.h"

namespace {

// The string id of the Plotter Generic family's name.
constexpr int kPlotterGenericNameId = 1361;
constexpr const char* kPlotterGenericShown = "Plotter Generic";

const TDV_VrimFamilyRow& PCutRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r =
        VrimIdentityRow(87, "Creation PCut", "creationpcut", VrimDeviceOf<EDV_VrimDeviceClass::PCut>, 69);
    r.m_vecRecords = {{"PCut", VrimMakeSettings<CDV_VrimCutterSettings_PCut>},
                      {"CB", VrimMakeSettings<CDV_VrimCutterSettings_PCutCB>},
                      {"CR", VrimMakeSettings<CDV_VrimCutterSettings_PCutCR>},
                      {"CS", VrimMakeSettings<CDV_VrimCutterSettings_PCutCS>},
                      {"CT", VrimMakeSettings<CDV_VrimCutterSettings_PCutCT>},
                      {"CTN", VrimMakeSettings<CDV_VrimCutterSettings_PCutCTN>},
                      {"CTO", VrimMakeSettings<CDV_VrimCutterSettings_PCutCTO>}};
    r.m_vecRegistration = {1, 2, 3, 4, 5, 6};
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& PlotterGenericRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(89, kPlotterGenericShown, "plottergeneric",
                                          VrimDeviceOf<EDV_VrimDeviceClass::PlotterGeneric>, 33);
    r.m_pszShownName = kPlotterGenericShown;
    r.m_SpeedRange = TDV_VrimValueRange{0, 200};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    // "HPGL" speaks HP-GL and "DMPL" DMPL whatever language is chosen.
    r.m_vecRecords = {{"PlotterGenericHpgl", VrimMakeSettingsSpeaking<CDV_VrimCutterSettings_PlotterGenericHpgl, 1>},
                      {"PlotterGenericDmpl", VrimMakeSettingsSpeaking<CDV_VrimCutterSettings_PlotterGenericDmpl, 2>}};
    r.m_vecRegistration = {0, 1};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& PolarisRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(90, "Polaris", "polaris", VrimDeviceOf<EDV_VrimDeviceClass::Galdor>, 71);
    r.m_SpeedRange = TDV_VrimValueRange{0, 200};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_vecRecords = {{"PL", VrimMakeSettings<CDV_VrimCutterSettings_Polaris>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& StrandelRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(91, "Strandel", "strandel", VrimDeviceOf<EDV_VrimDeviceClass::Strandel>, 72);
    r.m_vecRecords = {{"530BT", VrimMakeSettings<CDV_VrimCutterSettings_Strandel530Bt>},
                      {"830BT", VrimMakeSettings<CDV_VrimCutterSettings_Strandel830Bt>},
                      {"DF", VrimMakeSettings<CDV_VrimCutterSettings_StrandelDf>},
                      {"VKQ", VrimMakeSettings<CDV_VrimCutterSettings_StrandelVkq>}};
    r.m_vecRegistration = {0, 1, 2, 3};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& RabbitRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(94, "Rabbit", "Rabbit", VrimDeviceOf<EDV_VrimDeviceClass::Rabbit>, 76);
    r.m_vecRecords = {{"HX-G", VrimMakeSettings<CDV_VrimCutterSettings_Rabbit_HX_G>},
                      {"HX-N", VrimMakeSettings<CDV_VrimCutterSettings_Rabbit_HX_N>}};
    r.m_vecRegistration = {0, 1};
    return r;
  }();
  return row;
}

const char* const kRamtinSizes[] = {"UK360", "UK720", "UK1350"};

const TDV_VrimFamilyRow& RamtinRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(95, "Ramtin", "ramtin", VrimDeviceOf<EDV_VrimDeviceClass::Ramtin>, 77);
    r.m_vecRecords = {{"Ramtin", VrimMakeSettings<CDV_VrimCutterSettings_Ramtin>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& MorvikRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = VrimIdentityRow(96, "Morvik", "morvik", VrimDeviceOf<EDV_VrimDeviceClass::Morvik>, 78);
    r.m_SpeedRange = TDV_VrimValueRange{1, 60};
    r.m_ForceRange = TDV_VrimValueRange{1, 50};
    r.m_vecRecords = {{"RS", VrimMakeSettings<CDV_VrimCutterSettings_Morvik>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_PCut::CDV_VrimCutter_PCut() : CDV_VrimTableCutter(PCutRow()) {}

// ---------------------------------------------------------------- Plotter Generic

CDV_VrimCutter_PlotterGeneric::CDV_VrimCutter_PlotterGeneric() : CDV_VrimTableCutter(PlotterGenericRow())
{
  std::string text;
  if (LookupLocalizedString(kPlotterGenericNameId, text))
    m_strDisplayName.Assign(text.c_str());
  if (!LookupBaseLocalizedString(kPlotterGenericNameId, text))
    text = kPlotterGenericShown;
  m_strPrefsFileName.Assign(text.c_str());
}

void CDV_VrimCutter_PlotterGeneric::FillModelDropList(CDV_ControlDropList* list)
{
  if (!list)
    return;
  list->ResetContent();
  list->AddString("HPGL", 0);
  list->AddString("DMPL", 0);
}

bool CDV_VrimCutter_PlotterGeneric::SelectSubModelByName(const char* name)
{
  if (!name)
    return false;
  if (std::strcmp(name, "HPGL") == 0)
    m_nSubModelIndex = 0;
  else if (std::strcmp(name, "DMPL") == 0)
    m_nSubModelIndex = 1;
  else
    return false;
  return true;
}

void CDV_VrimCutter_PlotterGeneric::GetModelName(CDV_String& out)
{
  out.Assign(m_nSubModelIndex == 1 ? "DMPL" : "HPGL");
}

CDV_VrimCutter_Polaris::CDV_VrimCutter_Polaris() : CDV_VrimTableCutter(PolarisRow()) {}
CDV_VrimCutter_Strandel::CDV_VrimCutter_Strandel() : CDV_VrimTableCutter(StrandelRow()) {}
CDV_VrimCutter_Rabbit::CDV_VrimCutter_Rabbit() : CDV_VrimTableCutter(RabbitRow()) {}

// ---------------------------------------------------------------- Ramtin

CDV_VrimCutter_Ramtin::CDV_VrimCutter_Ramtin()
    : CDV_VrimTableCutter(RamtinRow()), m_pMarks(CreateRegMarks(EDV_VrimRegMarksClass::Standard, this))
{
  if (m_pMarks)
    m_pMarks->SetDefaults();
}

CDV_VrimCutter_Ramtin::~CDV_VrimCutter_Ramtin() = default;

void CDV_VrimCutter_Ramtin::FillModelDropList(CDV_ControlDropList* list)
{
  if (!list)
    return;
  list->ResetContent();
  for (const char* size : kRamtinSizes)
    list->AddString(size, 0);
}

bool CDV_VrimCutter_Ramtin::SelectSubModelByName(const char* name)
{
  if (!name)
    return false;
  for (int64_t i = 0; i < 3; ++i)
    if (std::strcmp(name, kRamtinSizes[i]) == 0)
    {
      m_nSubModelIndex = i;
      return true;
    }
  return false;
}

void CDV_VrimCutter_Ramtin::GetModelName(CDV_String& out)
{
  out.Assign(m_nSubModelIndex >= 0 && m_nSubModelIndex < 3 ? kRamtinSizes[m_nSubModelIndex] : "");
}

CDV_VrimRegMarksBase* CDV_VrimCutter_Ramtin::GetRegMarks()
{
  return m_pMarks.get();
}

CDV_VrimCutter_Morvik::CDV_VrimCutter_Morvik() : CDV_VrimTableCutter(MorvikRow()) {}

void RegisterPCutToMorvikFamilyTraits()
{
  RegisterCutterFamily(87, TDV_VrimFamilyTraits{});  // Creation PCut
  RegisterCutterFamily(89,
                       {.m_Frame = EDV_VrimPreviewFrame::SilverBullet, .m_bFeedsFromFar = true});  // Plotter Generic
  RegisterCutterFamily(90,
                       {.m_AutoMark = EDV_VrimAutoMarkCalibration::Pelliton, .m_bHpglAutoPrintCut = true});  // Polaris
  RegisterCutterFamily(91, {.m_bFeedsFromFar = true});                                                       // Strandel
  RegisterCutterFamily(94, {.m_bFeedsFromFar = true});                                                       // Rabbit
  RegisterCutterFamily(95, TDV_VrimFamilyTraits{});                                                          // Ramtin
  RegisterCutterFamily(96, {.m_bFeedsFromFar = true});  // Blacksail, Morvik
}
