#include "cutters/families/CDV_VrimCutter_MoMo.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include <cstring>

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_MoMo.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToLiyu.h"

namespace {

// The Jinka device for "H" (index 0), the SkyCut device otherwise.
CDV_VrimDevice* MakeMoMoDevice(CDV_VrimCutter* cutter)
{
  return CreateDeviceOfClass(cutter->m_nSubModelIndex == 0 ? EDV_VrimDeviceClass::Jinka : EDV_VrimDeviceClass::SkyCut,
                             cutter);
}

const TDV_VrimFamilyRow& MoMoRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 75;
    r.m_pszDisplayName = "MoMo";
    r.m_pszKey = "momo";
    r.m_MakeDevice = MakeMoMoDevice;
    r.m_nMatLogo = 60;
    r.m_SpeedRange = TDV_VrimValueRange{1, 12};
    r.m_ForceRange = TDV_VrimValueRange{1, 160};
    r.m_vecRecords = {{"MM-CAH", VrimMakeSettings<CDV_VrimCutterSettings_MoMo>},
                      {"MM-VAH", VrimMakeSettings<CDV_VrimCutterSettings_MoMo>},
                      {"MM-VAD", VrimMakeSettings<CDV_VrimCutterSettings_MoMo>},
                      {"H", VrimMakeSettings<CDV_VrimCutterSettings_JinkaJK>}};
    r.m_vecRegistration = {3, 0, 2, 1};
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& MoritzuRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 78;
    r.m_pszDisplayName = "Moritzu";
    r.m_pszKey = "moritzu";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Jinka>;
    r.m_nMatLogo = 33;
    r.m_vecRecords = {{"KSX", VrimMakeSettings<CDV_VrimCutterSettings_JinkaJK>},
                      {"KS", VrimMakeSettings<CDV_VrimCutterSettings_JinkaJK>}};
    r.m_vecRegistration = {1, 0};
    r.m_nFallback = 1;
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& MuseRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 79;
    r.m_pszDisplayName = "MUSE";
    r.m_pszKey = "muse";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::SkyCut>;
    r.m_nMatLogo = 62;
    r.m_SpeedRange = TDV_VrimValueRange{1, 12};
    r.m_ForceRange = TDV_VrimValueRange{1, 160};
    r.m_vecRecords = {{"M", VrimMakeSettings<CDV_VrimCutterSettings_SkyCut>},
                      {"ARTisan", VrimMakeSettings<CDV_VrimCutterSettings_SkyCutArtisan>}};
    r.m_vecRegistration = {1, 0};
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& MyDigiDiRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 82;
    r.m_pszDisplayName = "MyDigiDi";
    r.m_pszKey = "mydigidi";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Tessun>;
    r.m_nMatLogo = 65;
    r.m_SpeedRange = TDV_VrimValueRange{1, 19};
    r.m_ForceRange = TDV_VrimValueRange{1, 160};
    r.m_pszSpeedUnit = "mm/s";
    r.m_vecRecords = {{"Curve", VrimMakeSettings<CDV_VrimCutterSettings_TessunAutoMark>},
                      {"Pro", VrimMakeSettings<CDV_VrimCutterSettings_TessunAutoMark>}};
    r.m_vecRegistration = {0, 1};
    return r;
  }();
  return row;
}

}  // namespace

// ---------------------------------------------------------------------------------------- MoMo

CDV_VrimCutter_MoMo::CDV_VrimCutter_MoMo() : CDV_VrimTableCutter(MoMoRow()) {}

// ------------------------------------------------------------------------------- Moritzu, MUSE

CDV_VrimCutter_Moritzu::CDV_VrimCutter_Moritzu() : CDV_VrimTableCutter(MoritzuRow()) {}

CDV_VrimCutter_Muse::CDV_VrimCutter_Muse() : CDV_VrimTableCutter(MuseRow()) {}

// ------------------------------------------------------------------------------------ MyDigiDi

CDV_VrimCutter_MyDigiDi::CDV_VrimCutter_MyDigiDi() : CDV_VrimMillimetreSpeedFamily(MyDigiDiRow())
{
  // The "Curve" preset files carry the family's name; "Pro" keeps its own.
  GetRecord(0)->SetPresetFileNames("MyDigiDi");
}

bool CDV_VrimCutter_MyDigiDi::SelectSubModelByName(const char* name)
{
  if (!name)
    return false;
  if (std::strcmp(name, "Curve") == 0)
    m_nSubModelIndex = 0;
  else if (std::strcmp(name, "Pro") == 0)
    m_nSubModelIndex = 1;
  else
    return false;
  return true;
}

void RegisterMoMoFamilyTraits()
{
  RegisterCutterFamily(75, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                            .m_Wizard = EDV_VrimPrintCutWizard::None,
                            .m_bHpglAutoPrintCut = true});  // MoMo
  RegisterCutterFamily(78, TDV_VrimFamilyTraits{});         // Moritzu
  RegisterCutterFamily(79, {.m_Calibration = EDV_VrimPrintCutCalibration::None,
                            .m_Wizard = EDV_VrimPrintCutWizard::None,
                            .m_bHpglAutoPrintCut = true});  // MUSE
  RegisterCutterFamily(kVrimFamilyMyDigiDi, {.m_Frame = EDV_VrimPreviewFrame::Tessun,
                                             .m_bFeedsFromFar = true,
                                             .m_Calibration = EDV_VrimPrintCutCalibration::Terrak,
                                             .m_Wizard = EDV_VrimPrintCutWizard::Terrak,
                                             .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                             .m_bHpglAutoPrintCut = true,
                                             .m_bOffersPrintCutResend = true});  // MyDigiDi
}
