#include "brands/ecraft/internal/CDV_VrimCutter_Craftwell.h"

#include "brands/ecraft/internal/CDV_VrimCutterSettings_Craftwell.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimFamilyRowMaker.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "ui/CDV_ControlDropList.h"

namespace {

const TDV_VrimFamilyRow& CraftwellCatalogueRow()
{
  static const TDV_VrimFamilyRow row = [] {
    TDV_VrimFamilyRow r =
        VrimFamilyRow(33, "Craftwell", "craftwell", VrimDeviceOf<EDV_VrimDeviceClass::Ecraft>, 26, 1, std::nullopt,
                      std::nullopt, {VrimRecord<CDV_VrimCutterSettings_Craftwell>("CraftwellEcraft")});
    r.m_pszShownName = "Craftwell eCraft";
    return r;
  }();
  return row;
}

}  // namespace

CDV_VrimCutter_Craftwell::CDV_VrimCutter_Craftwell() : CDV_VrimTableCutter(CraftwellCatalogueRow()) {}

void CDV_VrimCutter_Craftwell::FillModelDropList(CDV_ControlDropList* list)
{
  if (!list)
    return;
  list->ResetContent();
  list->AddString("eCraft", false);
}

double CDV_VrimCutter_Craftwell::DeviceToDesignX(double x)
{
  return -x / GetUnitsX() * kVrimDesignUnitsPerInch;
}

double CDV_VrimCutter_Craftwell::DesignToDeviceX(double x)
{
  return -(x / kVrimDesignUnitsPerInch) * GetUnitsX();
}

void CDV_VrimCutter_Craftwell::FlipOrigin(double& x, double& y)
{
  const CDV_VrimPageRotation& page = GetPageRotation();
  if (page.m_nRotation == 0)
    return;
  const double oldX = x;
  x = y - GetUnitsY() * page.m_dHeight;
  y = -oldX;
}

bool RegisterEcraftCatalogue()
{
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Craftwell(); });
  return RegisterCutterFamily(kVrimFamilyEcraft, {.m_CutWindow = EDV_VrimCutWindow::Ecraft,
                                                  .m_RunSteps = kVrimCutOnlyRunSteps,
                                                  .m_bTurnsMat = true,
                                                  .m_Frame = EDV_VrimPreviewFrame::Ecraft,
                                                  .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                  .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                  .m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner2ShowsNoFeed,
                                                  .m_bTurnedPreviewSwapsSides = true});  // Craftwell eCraft
}
