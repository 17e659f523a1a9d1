#include "cutters/internal/families/CDV_VrimCutter_Gerber.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/families/CDV_VrimFlipFrame.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Bridge.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Janome.h"

namespace {

const TDV_VrimFamilyRow& GerberRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 42;
    r.m_pszDisplayName = "Gerber";
    r.m_pszKey = "Gerber";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Roland>;
    r.m_nOriginCorner = 2;
    r.m_nMatLogo = 40;
    r.m_SpeedRange = TDV_VrimValueRange{1, 50};
    r.m_ForceRange = TDV_VrimValueRange{1, 255};
    r.m_vecRecords = {{"FasTrack", VrimMakeSettings<CDV_VrimCutterSettings_Gerber>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

const TDV_VrimFamilyRow& GerCutterRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r;
    r.m_nCode = 43;
    r.m_pszDisplayName = "Gercutter";
    r.m_pszKey = "Gercutter";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::GerCutter>;
    r.m_nOriginCorner = 3;
    r.m_nMatLogo = 41;
    r.m_vecRecords = {{"Ger", VrimMakeSettings<CDV_VrimCutterSettings_GerCutter>}};
    r.m_vecRegistration = {0};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Gerber::CDV_VrimCutter_Gerber() : CDV_VrimTableCutter(GerberRow()) {}

void CDV_VrimCutter_Gerber::FlipOrigin(double& x, double& y)
{
  const TDV_VrimFlipFrame f = VrimGetFlipFrame(*this);
  if (f.m_bTurned)
  {
    y = f.m_dWidth * f.m_dUnitsY - y;
    return;
  }
  const double oldX = x;
  x = f.m_dHeight * f.m_dUnitsX - y;
  y = f.m_dWidth * f.m_dUnitsY - oldX;
}

CDV_VrimCutter_GerCutter::CDV_VrimCutter_GerCutter() : CDV_VrimOneNameCutter(GerCutterRow(), "PRO") {}

void RegisterGerberFamilyTraits()
{
  RegisterCutterFamily(kVrimFamilyGerber, {.m_CutWindow = EDV_VrimCutWindow::Roland,
                                           .m_RunSteps = kVrimWindowedRunSteps,
                                           .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                           .m_Wizard = EDV_VrimPrintCutWizard::None,
                                           .m_bHpglAutoPrintCut = true});  // Gerber
  RegisterCutterFamily(
      43, {.m_Calibration = EDV_VrimPrintCutCalibration::None, .m_Wizard = EDV_VrimPrintCutWizard::None});  // Gercutter
}
