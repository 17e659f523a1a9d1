#include "cutters/internal/families/CDV_VrimCutter_Graphtec.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/internal/families/CDV_VrimFamilyTraitFiles.h"
#include "cutters/internal/families/CDV_VrimFlipFrame.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Graphtec.h"

namespace {

constexpr size_t kGraphtecModels = 10;

// The CC100 keeps the cut area of a job without marks off the mat's edges.
CDV_VrimCutterSettings* MakeGraphtecCc100Settings(CDV_VrimCutter* cutter, const char* modelName)
{
  CDV_VrimCutterSettings* settings = VrimMakeSettings<CDV_VrimCutterSettings_Graphtec>(cutter, modelName);
  settings->m_bCutAreaIsWholeMat = false;
  return settings;
}

const TDV_VrimFamilyRow& GraphtecRow()
{
  static const TDV_VrimFamilyRow row = [] {
    using Graphtec = CDV_VrimCutterSettings_Graphtec;
    TDV_VrimFamilyRow r;
    r.m_nCode = 46;
    r.m_pszDisplayName = "Graphtec";
    r.m_pszShownName = "Graphtec/CraftROBO";
    r.m_pszKey = "graphtec";
    r.m_MakeDevice = VrimDeviceOf<EDV_VrimDeviceClass::Graphtec>;
    r.m_nOriginCorner = 3;
    r.m_nMatLogo = 34;
    r.m_ForceRange = TDV_VrimValueRange{1, 33};
    r.m_vecRecords.push_back({"CC100", MakeGraphtecCc100Settings});
    for (const char* name : {"CC200", "CC300", "CE-3000", "CE-5000", "CE-6000", "CE-7000", "CE-8000", "CE-Lite", "FC"})
      r.m_vecRecords.push_back({name, VrimMakeSettings<Graphtec>});
    r.m_vecRecords.push_back({"Graphtec", VrimMakeSettings<Graphtec>});
    for (size_t i = 0; i < kGraphtecModels; ++i)
      r.m_vecRegistration.push_back(i);
    // The first model stands as the row's fallback so that the table gives no defaults to the
    // last record; `GetCurrentSettings` answers that record itself.
    r.m_nFallback = 0;
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Graphtec::CDV_VrimCutter_Graphtec() : CDV_VrimTableCutter(GraphtecRow()) {}

CDV_VrimCutterSettings* CDV_VrimCutter_Graphtec::GetCurrentSettings()
{
  if (m_nSubModelIndex >= 0 && m_nSubModelIndex < static_cast<int64_t>(kGraphtecModels))
    return GetRecord(static_cast<size_t>(m_nSubModelIndex));
  return GetRecord(kGraphtecModels);
}

void CDV_VrimCutter_Graphtec::GetSpeedRange(int64_t& min, int64_t& max)
{
  min = 1;
  max = m_nSubModelIndex == 9 ? 110 : m_nSubModelIndex == 5 ? 50 : 10;
}

void CDV_VrimCutter_Graphtec::FlipOrigin(double& x, double& y)
{
  const TDV_VrimFlipFrame f = VrimGetFlipFrame(*this);
  if (f.m_bTurned)
  {
    x = f.m_dHeight * f.m_dUnitsX - x;
    y = f.m_dWidth * f.m_dUnitsY - y;
    return;
  }
  const double oldX = x;
  x = y;
  y = f.m_dWidth * f.m_dUnitsX - oldX;
}

void RegisterGraphtecFamilyTraits()
{
  RegisterCutterFamily(kVrimFamilyGraphtec,
                       {.m_CutWindow = EDV_VrimCutWindow::Graphtec,
                        .m_RunSteps = kVrimWindowedRunSteps,
                        .m_bFeedsFromFar = true,
                        .m_Calibration = EDV_VrimPrintCutCalibration::None,
                        .m_Wizard = EDV_VrimPrintCutWizard::None,
                        .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Graphtec});  // Graphtec/CraftROBO
}
