#include "brands/pazzles/internal/CDV_VrimCutter_Pazzles.h"

#include <cstring>
#include <utility>

#include "brands/pazzles/internal/CDV_VrimCutterSettings_Pazzles.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFixedModelList.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace {

// The Inspiration and the Vue: origin corner 1, ranges 1..5 and 1..50.
TDV_VrimFamilyRow PazzlesLineRow()
{
  TDV_VrimFamilyRow row;
  row.m_nOriginCorner = 1;
  row.m_SpeedRange = TDV_VrimValueRange{1, 5};
  row.m_ForceRange = TDV_VrimValueRange{1, 50};
  return row;
}

const TDV_VrimFamilyRow& PazzlesRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = PazzlesLineRow();
    r.m_nCode = 84;
    r.m_pszDisplayName = "Pazzles";
    r.m_pszShownName = "Pazzles Inspiration";
    r.m_pszKey = "pazzles";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Pazzles>;
    r.m_nMatLogo = 67;
    r.m_vecRecords = {{"Pazzles", VrimMakeSettings<CDV_VrimCutterSettings_Pazzles>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& PazzlesVueRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r = PazzlesLineRow();
    r.m_nCode = 85;
    r.m_pszDisplayName = "Pazzles Vue";
    r.m_pszKey = "pazzlesvue";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::PazzlesVue>;
    r.m_nMatLogo = 68;
    r.m_vecRecords = {{"PazzlesVue", VrimMakeSettings<CDV_VrimCutterSettings_PazzlesVue>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& PazzlesMightyRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 86;
    r.m_pszDisplayName = "Pazzles Mighty Cutter";
    r.m_pszKey = "pazzlesmighty";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::PazzlesMighty>;
    r.m_nMatLogo = 67;
    r.m_vecRecords = {{"PazzlesMighty", VrimMakeSettings<CDV_VrimCutterSettings_PazzlesMighty>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

void SetPazzlesMargins(CDV_VrimCutter& family)
{
  family.m_dMarginLeft = family.m_dMarginRight = family.m_dMarginTop = family.m_dMarginBottom = 0.1;
}

}  // namespace

// ---------------------------------------------------------------------------------- Inspiration

CDV_VrimCutter_Pazzles::CDV_VrimCutter_Pazzles() : CDV_VrimTableCutter(PazzlesRow())
{
  SetPazzlesMargins(*this);
}

void CDV_VrimCutter_Pazzles::FillModelDropList(CDV_ControlDropList* list)
{
  VrimFillFixedModelList(list, {"Inspiration"});
}

void CDV_VrimCutter_Pazzles::FlipOrigin(double& x, double& y)
{
  // Mirrored over the width of the mat in use, which need not be the 12-inch mat.
  const CDV_VrimPageRotation& mat = GetPageRotation();
  if (mat.m_nRotation == 0)
    x = mat.m_dWidth * GetUnitsX() - x;
  else if (mat.m_nRotation > 0)
    std::swap(x, y);
}

// ----------------------------------------------------------------------------------------- Vue

CDV_VrimCutter_PazzlesVue::CDV_VrimCutter_PazzlesVue() : CDV_VrimTableCutter(PazzlesVueRow())
{
  SetPazzlesMargins(*this);
}

void CDV_VrimCutter_PazzlesVue::FillModelDropList(CDV_ControlDropList* list)
{
  VrimFillFixedModelList(list, {"Vue"});
}

void CDV_VrimCutter_PazzlesVue::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& mat = GetPageRotation();
  if (mat.m_nRotation == 0)
    x = mat.m_dHeight * GetUnitsX() - x;
  else
    std::swap(x, y);
}

// ------------------------------------------------------------------------------- Mighty Cutter

CDV_VrimCutter_PazzlesMighty::CDV_VrimCutter_PazzlesMighty() : CDV_VrimTableCutter(PazzlesMightyRow()) {}

void CDV_VrimCutter_PazzlesMighty::FillModelDropList(CDV_ControlDropList* list)
{
  VrimFillFixedModelList(list, {"Mighty Cutter"});
}

bool CDV_VrimCutter_PazzlesMighty::SelectSubModelByName(const char* name)
{
  if (!name || std::strcmp(name, "Mighty Cutter") != 0)
    return false;
  m_nSubModelIndex = 0;
  return true;
}

bool RegisterPazzlesCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Pazzles(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_PazzlesVue(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_PazzlesMighty(); });
  bool traits = true;
  traits = RegisterCutterFamily(kVrimFamilyPazzlesInspiration, {.m_bTurnsMat = true,
                                                                .m_Frame = EDV_VrimPreviewFrame::Pazzles,
                                                                .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                                .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                                .m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner1}) &&
           traits;  // Pazzles Inspiration
  traits = RegisterCutterFamily(kVrimFamilyPazzlesVue, {.m_bTurnsMat = true,
                                                        .m_Frame = EDV_VrimPreviewFrame::Pazzles,
                                                        .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                        .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                        .m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner1,
                                                        .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Pazzles}) &&
           traits;  // Pazzles Vue
  traits = RegisterCutterFamily(
               86, {.m_Calibration = EDV_VrimPrintCutCalibration::None, .m_Wizard = EDV_VrimPrintCutWizard::None}) &&
           traits;  // Pazzles Mighty Cutter
  return traits;
}
