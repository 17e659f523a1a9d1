#include "cutters/families/CDV_VrimCutter_Janome.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/families/CDV_VrimFlipFrame.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Janome.h"

namespace {

const TDV_VrimFamilyRow& JanomeRow()
{
  static const TDV_VrimFamilyRow row = [] {
    using Artistic = CDV_VrimCutterSettings_JanomeArtisticCut;
    TDV_VrimFamilyRow r;
    r.m_nCode = 58;
    r.m_pszDisplayName = "Janome";
    r.m_pszKey = "janome";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Janome>;
    r.m_nMatLogo = 49;
    r.m_SpeedRange = TDV_VrimValueRange{1, 100};
    r.m_ForceRange = TDV_VrimValueRange{1, 160};
    r.m_vecRecords = {{"JanomeArtisticCut (BL)", VrimMakeSettings<Artistic>},
                      {"JanomeArtisticCut (TL)", VrimMakeSettings<Artistic>}};
    r.m_vecRegistration = {0, 1};
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Janome::CDV_VrimCutter_Janome() : CDV_VrimTableCutter(JanomeRow()) {}

int CDV_VrimCutter_Janome::GetOriginCorner()
{
  return m_nSubModelIndex == 1 ? 0 : 2;
}

void CDV_VrimCutter_Janome::FlipOrigin(double& x, double& y)
{
  if (GetOriginCorner() == 0)
    return VrimFlipFromFirstCorner(*this, x, y);
  const TDV_VrimFlipFrame f = VrimGetFlipFrame(*this);
  if (f.m_bTurned)
  {
    const double oldX = x;
    x = f.m_dWidth * f.m_dUnitsX - y;
    y = oldX;
    return;
  }
  x = f.m_dWidth * f.m_dUnitsX - x;
  y = f.m_dHeight * f.m_dUnitsY - y;
}

void RegisterJanomeFamilyTraits()
{
  RegisterCutterFamily(kVrimFamilyJanome, {.m_Frame = EDV_VrimPreviewFrame::None,
                                           .m_Calibration = EDV_VrimPrintCutCalibration::Janome,
                                           .m_Wizard = EDV_VrimPrintCutWizard::Janome,
                                           .m_AutoMark = EDV_VrimAutoMarkCalibration::Terrak,
                                           .m_bHpglAutoPrintCut = true,
                                           .m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner2FeedsFromFar});  // Janome
}
