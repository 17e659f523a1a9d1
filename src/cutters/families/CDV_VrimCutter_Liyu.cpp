#include "cutters/internal/families/CDV_VrimCutter_Liyu.h"

#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include <cstring>

#include "cutters/families/CDV_VrimFixedModelList.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_PCutToRefine.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToLiyu.h"
#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"

namespace {

const TDV_VrimFamilyRow& LiyuRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 68;
    r.m_pszDisplayName = "Liyu";
    r.m_pszKey = "liyu";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Liyu>;
    r.m_nMatLogo = 56;
    r.m_vecRecords = {{"Liyu", VrimMakeSettings<CDV_VrimCutterSettings_Liyu>},
                      {"TC", VrimMakeSettings<CDV_VrimCutterSettings_LiyuTC>},
                      {"SC-L", VrimMakeSettings<CDV_VrimCutterSettings_LiyuSCL>},
                      {"DF", VrimMakeSettings<CDV_VrimCutterSettings_LiyuDF>},
                      {"HF", VrimMakeSettings<CDV_VrimCutterSettings_LiyuHF>},
                      {"HT", VrimMakeSettings<CDV_VrimCutterSettings_LiyuHT>},
                      {"SC-E", VrimMakeSettings<CDV_VrimCutterSettings_LiyuSCE>},
                      {"HC", VrimMakeSettings<CDV_VrimCutterSettings_LiyuHC>},
                      {"SC-A", VrimMakeSettings<CDV_VrimCutterSettings_LiyuSCA>},
                      {"SC-AM", VrimMakeSettings<CDV_VrimCutterSettings_LiyuSCAM>},
                      {"TC-A", VrimMakeSettings<CDV_VrimCutterSettings_LiyuTCA>},
                      {"TC-AA", VrimMakeSettings<CDV_VrimCutterSettings_LiyuTCAA>},
                      {"HC-AF", VrimMakeSettings<CDV_VrimCutterSettings_LiyuHCAF>}};
    // Listed in the order of their names; the brand record "Liyu" is never listed.
    r.m_vecRegistration = {3, 7, 12, 4, 5, 8, 9, 6, 2, 1, 10, 11};
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& PixMaxRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 88;
    r.m_pszDisplayName = "PixMax";
    r.m_pszKey = "pixmax";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::PixMax>;
    r.m_nMatLogo = 70;
    r.m_vecRecords = {{"721", VrimMakeSettings<CDV_VrimCutterSettings_PixMax721>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& MagicTransferRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 71;
    r.m_pszDisplayName = "MagicTransfer";
    r.m_pszKey = "magictransfer";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Jinka>;
    r.m_nMatLogo = 33;
    r.m_vecRecords = {{"MT", VrimMakeSettings<CDV_VrimCutterSettings_Jinka>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& MarshRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 72;
    r.m_pszDisplayName = "Marsh";
    r.m_pszKey = "marsh";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Marsh>;
    r.m_nMatLogo = 48;
    // The brand record answers the indexes outside the list and gets its full defaults
    // after "Stencil Express" is registered.
    r.m_vecRecords = {{"Stencil Express", VrimMakeSettings<CDV_VrimCutterSettings_MarshStencilExpress>},
                      {"Marsh", VrimMakeSettings<CDV_VrimCutterSettings_Marsh>}};
    r.m_vecRegistration = {0};
    r.m_nFallback = 1;
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& MasterPlexCutterRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 73;
    r.m_pszDisplayName = "Master Plex Cutter";
    r.m_pszKey = "masterplexcutter";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::MasterPlexCutter>;
    r.m_nMatLogo = 59;
    r.m_vecRecords = {{"MasterPC", VrimMakeSettings<CDV_VrimCutterSettings_MasterPlexCutter>},
                      {"XY-P", VrimMakeSettings<CDV_VrimCutterSettings_MasterPlexCutter_XYP>}};
    r.m_vecRegistration = {0, 1};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Liyu::CDV_VrimCutter_Liyu() : CDV_VrimTableCutter(LiyuRow()) {}

CDV_VrimCutter_PixMax::CDV_VrimCutter_PixMax() : CDV_VrimTableCutter(PixMaxRow()) {}

CDV_VrimCutter_MagicTransfer::CDV_VrimCutter_MagicTransfer() : CDV_VrimTableCutter(MagicTransferRow()) {}

CDV_VrimCutter_Marsh::CDV_VrimCutter_Marsh() : CDV_VrimTableCutter(MarshRow()) {}

// -------------------------------------------------------------------------- Master Plex Cutter

CDV_VrimCutter_MasterPlexCutter::CDV_VrimCutter_MasterPlexCutter() : CDV_VrimTableCutter(MasterPlexCutterRow()) {}

void CDV_VrimCutter_MasterPlexCutter::FillModelDropList(CDV_ControlDropList* list)
{
  VrimFillFixedModelList(list, {"PC2000"});
}

bool CDV_VrimCutter_MasterPlexCutter::SelectSubModelByName(const char* name)
{
  if (!name || std::strcmp(name, "PC2000") != 0)
    return false;
  m_nSubModelIndex = 0;
  return true;
}

void RegisterLiyuFamilyTraits()
{
  RegisterCutterFamily(68, {.m_bFeedsFromFar = true,
                            .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                            .m_bHpglAutoPrintCut = true});  // Liyu
  RegisterCutterFamily(71, TDV_VrimFamilyTraits{});         // MagicTransfer
  RegisterCutterFamily(72, TDV_VrimFamilyTraits{});         // Marsh
  RegisterCutterFamily(73, {.m_bFeedsFromFar = true,
                            .m_Calibration = EDV_VrimPrintCutCalibration::None,
                            .m_Wizard = EDV_VrimPrintCutWizard::None});  // Master Plex Cutter
  RegisterCutterFamily(88, TDV_VrimFamilyTraits{});                      // PixMax
}
